"""The steps from the title screen to the hub, the stage map, the team selection and a battle, by touches alone."""

# The town's buildings, by their pictures.
CASTLE, MISSIONS, ARENA, TRIALS, FIGHT, BAG, MARKET = (
    f"mainmenu_{name}_btn.png" for name in ("castle", "mission", "jjc", "trial", "fight", "camp", "market"))
# The trials, by their buttons.
FOOTMAN_TRIAL, RIDER_TRIAL, SHOOTER_TRIAL, ENDLESS_TRIAL = (
    f"Button_{name}" for name in ("footman", "chariot", "shooter", "no_end"))
LANE_HEIGHTS = (420, 348, 276, 204, 132)


def wait_for_scene(game, kind):
    """Waits until the loading screen has handed over to the scene of that class, and has slid away."""
    game.wait_until(lambda: game.find(kind=kind) and not game.find(kind="VexmoorLoading"), 20, kind)


def start(game):
    """From the title to the hub, with whatever the hub opens by itself still open."""
    game.tap_on(name="Cover_StartButton")
    wait_for_scene(game, "MainMenuScene")
    game.wait(0.5)


def to_hub(game):
    """From the title to the plain hub of a player past the tutorial. Closing the sign-in pays that day's reward."""
    start(game)
    if game.find(kind="SignInLayer"):
        game.back()


def enter(game, building):
    """Taps a building, first turning the dial if it stands beyond the edge of the screen."""
    x, _ = game.wait_for(frame=building).center
    if not 20 < x < game.width - 20:
        middle = game.width / 2
        game.drag((middle, 500), (middle + (300 if x < middle else -300), 500))
        game.wait(1.2)
    game.tap_on(frame=building)


def go_back(game):
    """The back button of the resource bar or of the stage map."""
    game.tap_on(name="Button_back")


def dismiss_reveal(game):
    """Taps beside the new cards until the reveal, which ignores taps while cards still drop, has gone."""
    game.wait_until(lambda: game.tap(20, 20) or not game.find(kind="DrawCardEffectLayer"), 5, "the reveal's end")


def dismiss_popups(game):
    """Closes the reveal, the team level pop-up and dialogs (with OK), topmost first."""
    popups = ("DrawCardEffectLayer", "RankLevelUpLayer", "PopDialogLayer")
    while shown := [node.kind for node in game.tree() if node.kind in popups]:
        if shown[-1] == "DrawCardEffectLayer":
            dismiss_reveal(game)
        else:
            game.tap_on(name="Button_ok" if shown[-1] == "PopDialogLayer" else "Button_close", inside=shown[-1])


def back_to_town(game):
    """Closes every screen that is open over the town."""
    def is_there():
        dismiss_popups(game)
        if game.find(kind="SignInLayer"):
            return game.back()
        return go_back(game) if game.find(name="Button_back") else True

    game.wait_until(is_there, 2, "the town")


def choose_stage(game, stage):
    """On the open stage map, taps a stage (1 to 90), which opens the team selection."""
    chapter, mission = divmod(stage - 1, 15)
    game.tap_on(name=f"Button_chapter_{chapter + 1}")
    game.tap(*game.find_all(kind="StageIcon")[mission].center)


def to_team_selection(game, stage=1, hard=False):
    """From the plain hub."""
    enter(game, FIGHT)
    game.tap_on(name="Button_hard" if hard else "Button_normal")
    choose_stage(game, stage)
    game.wait_for(kind="BattlePreparingLayer")


def to_trial_team_selection(game, trial, difficulty=1):
    """From the trial screen. The endless trial has no difficulty."""
    game.tap_on(name=trial)
    game.tap_on(name="Button_trial_fight" if trial == ENDLESS_TRIAL else f"Button_hard_{difficulty}")
    game.wait_for(kind="BattlePreparingLayer")


def slot_cards(game):
    """The cards in the team selection's slots, from the left."""
    views = [view for view in game.find_all(kind="CardView") if view.parent.kind == "BattlePreparingLayer"]
    return sorted(views, key=lambda view: view.center[0])


def hold(game, view):
    """Holds a card of the team selection until its details open."""
    game.send("down {} {}".format(*view.center))
    game.wait(1.5)
    game.send("up {} {}".format(*view.center))
    game.wait(0.5)


def fight(game, scene="MainGame"):
    """From the team selection to the first frames of the battle ("PvPLayer" for the arena)."""
    game.tap_on(name="Button_fight")
    wait_for_scene(game, scene)


def follow_tip(game):
    """Taps what the tutorial points at."""
    game.tap_on(frame="tutorial_circle.png")


def play_out(game, seconds=400):
    """Drags the team's cards onto the lanes in turn until the result screen is up."""
    for turn in range(seconds):
        if game.find(kind="GameCompleteLayer"):
            return game.wait(4)
        cards = game.find_all(kind="CardView", inside="MainGame")
        if cards:
            game.drag(cards[turn % len(cards)].center, (300, LANE_HEIGHTS[turn % len(LANE_HEIGHTS)] + 10))
        game.wait(1)
    raise AssertionError("the battle did not end")


def leave_result(game):
    """From the result screen back to the hub, past the pop-up of a new team level."""
    if game.find(kind="RankLevelUpLayer"):
        game.tap_on(name="Button_close")
    game.tap_on(name="Button_continue")
    wait_for_scene(game, "MainMenuScene")
    game.wait(0.5)


def enter_name(game, name):
    """Replaces the text of the open name entry and confirms it."""
    box = game.wait_for(kind="EditBox")
    game.tap(*box.center)
    for _ in box.text:
        game.send("key erase")
    game.type(name)
    game.tap_on(name="PickName_OKButton")


def start_first_battle(game, name="赵子龙", card=1):
    """From the title of a new player: the first card (1 to 3), the name, the team and the opening of stage 1."""
    start(game)
    game.tap_on(name=f"ChooseCard_SelectButton{card}")
    enter_name(game, name)
    for _ in range(3):
        follow_tip(game)
    fight(game)
    game.wait(6)
    game.tap(game.width / 2, 300)  # puts the first tips away


def play_first_battle(game, name="赵子龙", card=1):
    """The same, up to the battle's result."""
    start_first_battle(game, name, card)
    play_out(game)


def finish_tutorial(game):
    """From the hub after the first battle: a draw, a feeding and the missions, which end on the stage map."""
    follow_tip(game)  # the market
    follow_tip(game)  # one card for coins
    dismiss_reveal(game)
    go_back(game)
    for _ in ("bag", "card", "upgrade", "slot", "fodder", "confirm", "feed"):
        follow_tip(game)
    back_to_town(game)
    follow_tip(game)  # the missions
    follow_tip(game)  # go and win stages
