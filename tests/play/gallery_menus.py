"""The gallery's tours of everything outside a battle."""
import subprocess

import road
from backend import PROGRAM, add_players, cloud_team, enter_gift_code
from driver import DAY, START_TIME
from saves import CHARIOT, FOOT, RIDER, SHOOTER, Card, champions, pack_stars, team, write_save
from test_progression import CLAIM, EVOLVE, KILLS, WIN_STAGES, daily_missions, prime_missions
from test_team import bag_cards

# The most stars that each kind can have, by camp.
MOST_STARS = {FOOT: (3, 4, 4, 5, 4, 5, 3), SHOOTER: (4, 3, 4, 5, 4, 5), RIDER: (3, 5, 4, 4, 4, 5),
              CHARIOT: (5, 3, 5, 4, 4, 4)}


def collection():
    """A team of champions, and one card of every kind with a spread of stars and levels."""
    kinds = [(camp, kind, most) for camp, row in MOST_STARS.items() for kind, most in enumerate(row)]
    return champions(72) + [Card(camp, kind, level=9 * (most - number % 3) + number % 7, stars=most - number % 3)
                            for number, (camp, kind, most) in enumerate(kinds)]


def veteran(**changes):
    """The save of a player in the middle of the game."""
    return dict(cards=collection(), stage=50, hard_stage=20, Rank=36, CurrentLvExp=420, Coin=128560, Diamond=2480,
                stamina=84, FortLevel=12, MineLevel=9) | changes


def town(studio):
    with studio.play(veteran()) as game:
        game.wait(2)
        studio.shot("title")
        game.tap_on(name="Cover_StartButton", settle=0.1)
        studio.shot("loading")
        road.wait_for_scene(game, "MainMenuScene")
        game.wait(46)  # the birds fly in
        studio.shot("hub")
        for button, subject in (("Button_add_stamina", "buy-stamina"), ("Button_player_pic", "settings"),
                                ("Button_player_name", "rename"), ("Button_grow_stronger", "advice")):
            game.tap_on(name=button)
            studio.shot(subject)
            if subject == "rename":
                road.enter_name(game, "勇敢的骑士")
            else:
                game.back()
        game.back()
        studio.shot("quit")
        game.back()
        for subject, start, end in (("left", 100, 800), ("right", 800, 50)):
            for _ in range(2):
                game.drag((start, 500), (end, 500))
                game.wait(1.5)
            studio.shot(f"hub-turned-{subject}")

    with studio.play(veteran(ShowPvPTip=False, ShowTrialTip=False, DrawCardTip=False)) as game:
        road.to_hub(game)
        studio.shot("unlock-badges")
    with studio.play(dict(Rank=3)) as game:
        road.to_hub(game)
        road.enter(game, road.ARENA)
        studio.shot("toast")


def sign_in(studio):
    """The seventh day brings the first card."""
    write_save(studio.data, **veteran())
    for day in range(1, 8):
        with studio.play(time=START_TIME + day * DAY) as game:
            road.start(game)
            if day == 7:
                studio.shot("calendar")
            game.tap_on(name=f"Button_day_{day}", settle=4)
            if day in (1, 2, 7):
                studio.shot(f"reward-{day}")


def network(studio):
    subprocess.run([PROGRAM, "add-gift-code", "--db", studio.data / "cloud.db", "--code=WELCOME", "--coins=5000",
                    "--diamonds=50"], check=True)
    with studio.play(veteran()) as game:
        road.to_hub(game)
        enter_gift_code(game, "WELCOME")
        game.tap_on(name="Button_exchange", settle=0)
        studio.shot("waiting")
        game.wait(1)
        studio.shot("gift")


def maps(studio):
    stars = pack_stars([3 - stage % 4 % 3 for stage in range(83)])
    with studio.play(veteran(stage=84, hard_stage=20, Rank=80, NormalStar=stars)) as game:
        road.to_hub(game)
        road.enter(game, road.FIGHT)
        for chapter in range(1, 7):
            game.tap_on(name=f"Button_chapter_{chapter}")
            studio.shot(f"chapter-{chapter}")
            road.choose_stage(game, 15 * chapter - 7)
            studio.shot(f"team-{chapter}")
            game.back()
        game.tap_on(name="Button_chapter_2")
        game.tap_on(name="Button_hard")
        studio.shot("hard")
        road.choose_stage(game, 18)
        studio.shot("team-hard")
    with studio.play(veteran(stage=16, hard_stage=1, ShowHardStageTip=False)) as game:
        road.to_hub(game)
        road.enter(game, road.FIGHT)
        studio.shot("hard-tip")


def teams(studio):
    with studio.play(dict(cards=team((FOOT, 0), (SHOOTER, 2), level=9, stars=1), stage=6, CardSlot=3)) as game:
        road.to_hub(game)
        road.to_team_selection(game, 5)
        studio.shot("beginner")
        game.tap_on(frame="unlock_slot.png")
        studio.shot("buy-slot")
        game.back()
        game.tap_on(name="Button_clear", settle=5)
        studio.shot("sweep-result")


def bag(studio):
    with studio.play(veteran()) as game:
        road.to_hub(game)
        road.enter(game, road.BAG)
        studio.shot("all")
        for tab in ("Rider", "Chariot", "FootMan"):
            game.tap_on(name=f"Bag_{tab}Button")
            game.tap(*game.find_all(kind="CardView", inside="BagLayer")[0].center)
            studio.shot(f"details-{tab.lower()}")
            game.back()
        studio.shot("footmen")
        game.tap_on(kind="CardView", inside="BagLayer")
        game.tap_on(name="CardDisplay_SellButton")
        studio.shot("sell")


def open_card(game, level, action):
    game.tap(*bag_cards(game)[level].center)
    game.tap_on(name=f"CardDisplay_{action}Button")


def growth(studio):
    monks = [Card(FOOT, 3, level, 3, story_slot=int(level == 11)) for level in (30, 11, 12, 13)]
    cards = [Card(FOOT, 4, 24, 3), *monks, *(Card(FOOT, kind, 3 + kind) for kind in (0, 1, 2, 6))]
    with studio.play(veteran(cards=cards)) as game:
        road.to_hub(game)
        road.enter(game, road.BAG)
        studio.shot("bag")
        open_card(game, 24, "Upgrade")
        studio.shot("upgrade")
        game.tap_on(name="CardUpgrade_Slot1")
        for level in (3, 4, 5, 9):
            game.tap(*bag_cards(game)[level].center)
        studio.shot("fodder")
        game.tap_on(frame="Upgrade_Bag4UpgradeConfirmButton.png")
        studio.shot("upgrade-ready")
        game.tap_on(name="CardUpgrade_OKButton", settle=0.8)
        studio.shot("upgrading")
        game.wait(3)
        game.back()
        game.back()

        open_card(game, 30, "Evolve")
        studio.shot("evolve")
        game.tap_on(name="CardEvo_EvolveButton", settle=1.5)
        studio.shot("evolving")
        game.wait(4)
        game.tap_on(name="CardDisplay_EvolveButton")
        studio.shot("evolve-short")
        game.tap_on(name="CardEvo_DropCardStageButton")
        studio.shot("drop-list")


def market(studio):
    with studio.play(veteran(Diamond=9000, DrawCardTip=False)) as game:
        road.to_hub(game)
        road.enter(game, road.MARKET)
        studio.shot("ten-draw-tip")
        game.tap_on(name="Draw_GoldTenButton", settle=5)
        road.dismiss_reveal(game)
        game.wait(1)
        game.tap_on(name="Draw_CrystalOneButton", settle=0.7)
        studio.shot("summoning")
        game.wait(3)
        studio.shot("reveal-one")
        road.dismiss_reveal(game)
        game.tap_on(name="Draw_CrystalTenButton", settle=5)
        studio.shot("reveal-ten")
    for special, camp in ((0, FOOT), (1, RIDER), (2, FOOT)):
        with studio.play(veteran(SpecialDrawType=special, SameUnitCamp=camp)) as game:
            road.to_hub(game)
            road.enter(game, road.MARKET)
            studio.shot(f"special-{special}")


def progression(studio):
    names = ("常山赵子龙", "花木兰", "娴熟的圣骑士", "关云长", "无畏的弓箭手", "岳鹏举", "穆桂英")
    add_players(studio.data, [(name.encode(), 60 - 6 * place, 2400 - 310 * place, 180000 - 21000 * place,
                               900 - 97 * place, cloud_team(place % 4, place % 6)) for place, name in enumerate(names)])
    save = veteran(Mission=daily_missions({WIN_STAGES: 4, EVOLVE: 1}), PrimeMission=prime_missions({KILLS: (3, 9000)}),
                   PvPScore=640, PvPWeeklyScore=120, NoEndTrialBestTime=245)
    with studio.play(save) as game:
        road.to_hub(game)
        road.enter(game, road.CASTLE)
        studio.shot("castle")
        game.tap_on(name="Button_upgrade_castle")
        studio.shot("castle-upgrade")
        road.go_back(game)

        road.enter(game, road.MISSIONS)
        studio.shot("missions")
        game.tap(*game.find_all(frame=CLAIM)[0].center)
        studio.shot("mission-reward")
        road.dismiss_popups(game)
        game.drag((game.width / 2, 120), (game.width / 2, 480), frames=30)
        game.wait(2)
        studio.shot("more-missions")
        game.tap_on(name="Mission_PrimeButton")
        studio.shot("prime-missions")
        game.back()

        road.enter(game, road.TRIALS)
        studio.shot("trials")
        road.to_trial_team_selection(game, road.SHOOTER_TRIAL, 3)
        studio.shot("trial-team")
        game.back()
        game.tap_on(name=road.ENDLESS_TRIAL)
        studio.shot("endless")
        game.tap_on(name="Button_trial_fight")
        studio.shot("endless-team")
        game.back()
        game.tap_on(name="Button_trial_rank", settle=1)
        for ranking in ("trial", "total", "weekly"):
            game.tap_on(name=f"Button_{ranking}_rank", settle=1)
            studio.shot(f"ranking-{ranking}")


TOURS = [town, sign_in, network, maps, teams, bag, growth, market, progression]
