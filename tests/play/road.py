"""The steps from the title screen to the hub, the stage map, the team selection and a battle, by touches alone."""
from driver import HEIGHT
from saves import read_save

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


def way_out(game):
    """The close or back button of the topmost screen, or None in the plain town."""
    return game.find(frame="kit_close.png") or game.find(name="Button_back")


def back_to_town(game):
    """Closes every screen that is open over the town."""
    def is_there():
        dismiss_popups(game)
        button = way_out(game)
        return game.tap(*button.center) if button else True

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


def quit_battle(game):
    """From the first seconds of a story battle, through its pause menu, back to the town."""
    game.wait(4.5)  # past the intro, before which the back key does nothing
    game.back(settle=0.1)
    game.tap_on(name="ButtonQuit")
    wait_for_scene(game, "MainMenuScene")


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


def wait_for_result(game):
    """Lets a battle run by itself until the result screen is up and has shown everything."""
    game.wait_until(lambda: game.find(kind="GameCompleteLayer"), 900, "the result", frames=120)
    game.wait(5)


def to_arena_formation(game):
    """From the arena's team selection to where the team can be arranged and the fight begun."""
    fight(game, "PvPLayer")
    game.wait_for(name="Button_fight")
    game.wait(0.5)  # the shade of the intro takes touches until it has faded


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


def follow_tutorial(game):
    """One move of a newcomer: follows the tip or, where there is none, takes the one way on that the screen offers."""
    if game.find(kind="VexmoorLoading"):
        game.wait(2)
    elif tip := game.find(frame="tutorial_circle.png"):
        assert 0 < tip.center[0] < game.width and 0 < tip.center[1] < HEIGHT, f"the tip is off the screen: {tip}"
        game.tap(*tip.center)
    elif game.find(kind="PickUpNameLayer"):
        game.tap_on(name="PickName_OKButton")
    elif game.find(kind="ChooseNewCardLayer"):
        game.tap_on(name="ChooseCard_SelectButton1")
    elif game.find(kind="GameCompleteLayer"):
        leave_result(game)
    elif game.find(kind="MainGame"):
        follow_tutorial_in_battle(game)
    elif game.find(kind="DrawCardEffectLayer"):
        dismiss_reveal(game)
    else:
        game.tap(*game.wait_until(lambda: way_out(game)).center)


def follow_tutorial_in_battle(game):
    if read_save(game.data_dir).TutorialStep == 8:
        return play_out(game)
    game.wait(6)
    game.tap(game.width / 2, 300)  # puts the first tips away

    # Drags as the finger does: from where it appears to where it vanishes.
    def fingertip():
        finger = game.find(frame="tutorial_finger.png")
        return finger and (finger.box[0], finger.box[1] + finger.box[3])

    path = [game.wait_until(fingertip, 30, "the finger", frames=1)]
    while tip := game.step(2) or fingertip():
        path.append(tip)
    game.drag(path[0], path[-1])
