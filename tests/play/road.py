"""The steps from the title screen to the hub, the stage map, the team selection and a battle, by touches alone."""

# The town's buildings, by their pictures.
CASTLE, MISSIONS, ARENA, TRIALS, FIGHT, BAG, MARKET = (
    f"mainmenu_{name}_btn.png" for name in ("castle", "mission", "jjc", "trial", "fight", "camp", "market"))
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
