"""The gallery's tours of the battles, the arena and their results."""
import road
from gallery_menus import veteran
from saves import CHARIOT, FOOT, RIDER, SHOOTER, champions, team

INTRO_SECONDS = 4.5
ARENA_CHANCES = 10
# For each battlefield, a stage and a team that is a match for it; between them the teams have every kind that throws.
FIELDS = {
    "china": (14, 22, ((FOOT, 0), (SHOOTER, 2), (RIDER, 1), (FOOT, 5), (RIDER, 5), (CHARIOT, 3))),
    "steppe": (29, 40, ((SHOOTER, 0), (FOOT, 2), (RIDER, 2), (FOOT, 3), (CHARIOT, 1), (RIDER, 4))),
    "japan": (44, 60, ((FOOT, 4), (SHOOTER, 3), (RIDER, 3), (SHOOTER, 4), (CHARIOT, 2), (FOOT, 1))),
    "persia": (59, 80, ((RIDER, 4), (SHOOTER, 1), (RIDER, 5), (SHOOTER, 5), (CHARIOT, 0), (FOOT, 6))),
    "europe": (74, 100, ((RIDER, 1), (FOOT, 1), (SHOOTER, 0), (CHARIOT, 5), (CHARIOT, 4), (RIDER, 0))),
    "maya": (89, 120, ((FOOT, 5), (SHOOTER, 2), (RIDER, 5), (CHARIOT, 3), (FOOT, 0), (RIDER, 2)))}


def to_battle(game, stage):
    road.to_hub(game)
    road.to_team_selection(game, stage)
    road.fight(game)


def battle_cards(game):
    return game.find_all(kind="CardView", inside="MainGame")


def send_troops(game, seconds):
    """Sends each card in turn, a lane further every time."""
    cards = battle_cards(game)
    first = sum(command.startswith("up") for command in game.history)  # goes on where the last call left off
    for turn in range(first, first + seconds * 2):
        lane = road.LANE_HEIGHTS[turn % len(road.LANE_HEIGHTS)]
        game.drag(cards[turn % len(cards)].center, (game.width / 2 - 260, lane + 10), frames=3)
        game.wait(0.45)


def tutorial(studio):
    with studio.play() as game:
        road.start(game)
        studio.shot("first-card")
        game.tap_on(name="ChooseCard_SelectButton1")
        studio.shot("name")
        road.enter_name(game, "赵子龙")
        studio.shot("pick-team")
        for _ in range(3):
            road.follow_tip(game)
        studio.shot("fight")
        road.fight(game)
        game.wait(6)
        studio.shot("battle-tips")
        game.tap(game.width / 2, 300)
        game.wait_for(frame="tutorial_finger.png")
        game.wait(0.5)
        studio.shot("drag-tip")
        road.play_out(game)
        studio.shot("result")
        road.leave_result(game)
        for step in ("market", "draw", "bag", "card", "upgrade", "slot", "fodder", "confirm", "feed", "missions", "go"):
            while not game.find(frame="tutorial_circle.png"):
                road.follow_tutorial(game)
            studio.shot(step)
            road.follow_tip(game)


def fields(studio):
    for name, (stage, level, kinds) in FIELDS.items():
        save = veteran(cards=team(*kinds, level=level), stage=stage, Rank=80, MineLevel=40, FortLevel=40)
        with studio.play(save) as game:
            to_battle(game, stage)
            game.wait(INTRO_SECONDS)
            send_troops(game, 16)
            studio.shot(f"{name}-home")
            game.drag((game.width - 50, 300), (50, 300), frames=20)
            game.wait(2)
            studio.shot(f"{name}-away")


def battle(studio):
    stage, level, kinds = FIELDS["china"]
    with studio.play(veteran(cards=team(*kinds, level=level), stage=stage + 1, AutoFightTip=False)) as game:
        to_battle(game, stage)
        game.wait(3.4)
        studio.shot("intro")
        game.wait(1.7)
        studio.shot("auto-fight-tip")
        game.tap(game.width / 2, 300, settle=12)
        middle = (game.width / 2, road.LANE_HEIGHTS[2] + 10)
        game.drag(battle_cards(game)[0].center, middle, release=False)
        game.wait(0.3)
        studio.shot("drag")
        game.send("up {} {}".format(*middle))
        send_troops(game, 10)
        studio.shot("fight")
        game.drag(game.find(name="Image_skill_fire").center, middle, release=False)
        game.wait(0.3)
        studio.shot("aim")
        game.send("up {} {}".format(*middle))
        for moment in range(3):
            game.wait(0.4)
            studio.shot(f"fireball-{moment}")
        game.tap_on(name="Button_pause")
        studio.shot("pause")


def melee(studio):
    """The endless trial sends enemies of every kind."""
    _, _, kinds = FIELDS["china"]
    with studio.play(veteran(cards=team(*kinds, level=34, stars=4), stage=32, MineLevel=45, FortLevel=40)) as game:
        road.to_hub(game)
        road.enter(game, road.TRIALS)
        road.to_trial_team_selection(game, road.ENDLESS_TRIAL)
        road.fight(game)
        game.wait(INTRO_SECONDS + 24)
        send_troops(game, 6)
        for moment in range(4):
            send_troops(game, 3)
            studio.shot(f"fight-{moment}")


def results(studio):
    with studio.play(veteran(cards=champions(40), stage=15, Rank=4, CurrentLvExp=79, stamina=40)) as game:
        to_battle(game, 14)
        game.wait(INTRO_SECONDS)
        game.tap_on(name="Button_speed_up")
        studio.shot("auto-fight")
        road.wait_for_result(game)
        studio.shot("team-level")
        game.tap_on(name="Button_close")
        studio.shot("win")
    with studio.play(dict(stage=25, Rank=30)) as game:
        to_battle(game, 25)
        game.wait(45)
        studio.shot("siege")
        road.wait_for_result(game)
        studio.shot("loss")


def siege(studio):
    """A team that only holds its ground meets the boss."""
    with studio.play(veteran(cards=champions(40), stage=15, Rank=80, FortLevel=90)) as game:
        to_battle(game, 15)
        game.wait(INTRO_SECONDS)
        game.drag((game.width - 50, 300), (50, 300), frames=20)
        game.wait_for(200, frame="fort_be_attacted_warning.png")
        game.wait(0.3)
        studio.shot("castle-warning")
        game.wait_until(lambda: game.find(frame="boss_coming_tip.png"), 300, "the boss", frames=30)
        game.wait(0.6)
        studio.shot("boss-warning")
        game.wait(5)
        studio.shot("boss")


def trials(studio):
    for trial, name, cards, best in ((road.SHOOTER_TRIAL, "typed", champions(60), 0),
                                     (road.SHOOTER_TRIAL, "typed-loss", team((RIDER, 0), level=1, stars=1), 0),
                                     (road.ENDLESS_TRIAL, "endless-record", champions(10)[:3], 10),
                                     (road.ENDLESS_TRIAL, "endless", champions(10)[:3], 3000)):
        with studio.play(veteran(cards=cards, NoEndTrialBestTime=best, FortLevel=1)) as game:
            road.to_hub(game)
            road.enter(game, road.TRIALS)
            road.to_trial_team_selection(game, trial)
            road.fight(game)
            game.wait(INTRO_SECONDS + 10)
            if name == "typed":
                game.drag(battle_cards(game)[0].center, (game.width / 2 + 250, 290), release=False)
                game.wait(0.3)
                studio.shot("three-lanes")
                game.send(f"up {game.width / 2} 290")
                game.tap_on(name="Button_speed_up")
            road.wait_for_result(game)
            road.dismiss_popups(game)
            studio.shot(f"{name}-result")


def arena(studio):
    with studio.play(veteran()) as game:
        road.to_hub(game)
        road.enter(game, road.ARENA)
        studio.shot("team")
        road.fight(game, "PvPLayer")
        game.wait(1)
        studio.shot("intro")
        game.wait_for(name="Button_fight")
        game.wait(1)
        studio.shot("formation")
        game.tap(game.width / 2, 500)  # puts the tip away
        game.tap_on(name="Button_fight")
        for moment in range(3):
            game.wait(3.3)
            studio.shot(f"fight-{moment}")
        road.wait_for_result(game)
        studio.shot("result")


def arena_loss(studio):
    """An empty back end sends the player's own team as the rival, so a defeat is a matter of trying again."""
    with studio.play(veteran(cards=champions(30)[:3], PvPChanceNum=ARENA_CHANCES)) as game:
        road.to_hub(game)
        road.enter(game, road.ARENA)
        for _ in range(ARENA_CHANCES):
            road.to_arena_formation(game)
            game.tap(game.width / 2, 500)
            game.tap_on(name="Button_fight")
            road.wait_for_result(game)
            if game.find(name="Image_title_lose"):
                return studio.shot("result")
            road.leave_result(game)
        raise AssertionError("every fight was won")


TOURS = [tutorial, fields, battle, melee, results, siege, trials, arena, arena_loss]
