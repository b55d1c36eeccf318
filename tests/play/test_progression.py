"""The castle, the missions, the trial screen and the rankings, by touches, and what they leave on disk."""
import base64
import struct
import unittest

import road
from backend import NETWORK_FAILED, BackendScenario, expect_toast
from backend import add_players, cloud_team
from driver import DAY, START_TIME, Game, Scenario
from saves import RIDER, read_save, write_save

SIGNED_IN = dict(LoginID="x", LoginTime=START_TIME, LoginCounter=1)
WIN_STAGES, HARD_STAGES, ARENA, TRIALS, EVOLVE, DRAW, UPGRADE, STAMINA_GIFT, DIAMOND_GIFT = range(9)
NORMAL_LADDER, HARD_LADDER, STAR_CARDS, KILLS, CASTLE_LADDER, MINE_LADDER, TEAM_LEVEL = range(7)
GIFTS = (STAMINA_GIFT, DIAMOND_GIFT)
CARD, CLAIM, GO_TO = "MisstionButton.png", "mission_getrewordButton.png", "Mission_GoToButton.png"


def daily_missions(progress=None, taken=()):
    """The saved form of the daily missions, from their progress by type."""
    return base64.b64encode(bytes((progress or {}).get(kind, 0) << 1 | (kind in taken) for kind in range(9))).decode()


def prime_missions(states):
    """The saved form of the long-term missions, from their (step, progress) by type."""
    pairs = (states.get(kind, (0, 0)) for kind in range(7))
    return base64.b64encode(struct.pack("<7I", *(step | progress << 5 for step, progress in pairs))).decode()


def saved_prime(save, kind):
    """(step, finished, progress)"""
    packed = struct.unpack("<7I", base64.b64decode(save.PrimeMission))[kind]
    return packed & 15, bool(packed & 16), packed >> 5


def texts(node):
    return [node.text] * bool(node.text) + [text for child in node.children for text in texts(child)]


def numbers(game, *names):
    return [game.find(name=f"AtlasLabel_{name}").text for name in names]


def double_tap(game, node):
    """Both taps fall into one frame, before anything can be rebuilt."""
    game.tap(*node.center, settle=0)
    game.tap(*node.center)


def open_screen(game, building):
    road.to_hub(game)
    road.enter(game, building)


def mission_cards(game):
    """The texts of each card, from the top: title, task, caption, rewards, progress."""
    return [texts(card) for card in game.find_all(frame=CARD)]


def reveal_mission(game, title):
    """Scrolls down to a mission's card."""
    def in_view():
        card = game.find(text=title).parent
        if card.box[1] > 40:
            return card
        game.drag((game.width / 2, 200), (game.width / 2, 370), release=False)
        game.wait(0.5)
        game.send(f"up {game.width / 2} 370")
        return None

    return game.wait_until(in_view, 2, title)


def button_of(card, frame):
    return next(child for child in card.children if child.frame == frame)


class CastleTest(Scenario):
    def test_each_upgrade_pays_the_old_price_and_counts_for_the_missions(self):
        write_save(self.folder, Coin=9000, Diamond=109, FortLevel=5, **SIGNED_IN)
        with Game(self.folder) as game:
            open_screen(game, road.CASTLE)
            self.assertTrue(game.find(frame="CompleteSpot.png", inside="Button_upgrade_mine"))
            game.tap_on(name="Button_upgrade_castle")
            self.assertEqual(read_save(self.folder).FortLevel, 6)
            game.tap_on(name="Button_upgrade_mine")

            self.assertEqual(numbers(game, "fort_current_level", "current_hp", "next_hp", "castle_coin_needed"),
                             ["6", "16000", "17500", "4500"])
            self.assertEqual(numbers(game, "mine_current_level", "current_speed", "next_speed", "mine_coin_needed"),
                             ["2", "85", "100", "60"])
            self.assertFalse(game.find(frame="CompleteSpot.png", inside="Button_upgrade_mine"))
            game.tap_on(name="Button_upgrade_mine")
            expect_toast(game, "钻石不足！")
            self.assertFalse(game.find(frame="upgrade_tip.png"))

        save = read_save(self.folder)
        self.assertEqual((save.FortLevel, save.Coin, save.MineLevel, save.Diamond), (6, 5000, 2, 59))
        self.assertEqual(save.Mission, daily_missions({UPGRADE: 2}))
        self.assertEqual((saved_prime(save, CASTLE_LADDER), saved_prime(save, MINE_LADDER)),
                         ((0, False, 5), (0, False, 1)))

    def test_at_the_cap_the_price_is_checked_before_the_team_level(self):
        write_save(self.folder, Rank=6, FortLevel=15, MineLevel=15, Coin=4999, **SIGNED_IN)
        with Game(self.folder) as game:
            open_screen(game, road.CASTLE)
            game.tap_on(name="Button_upgrade_castle")
            expect_toast(game, "金币不足！")
            game.tap_on(name="Button_upgrade_mine")
            expect_toast(game, "等级不够！需要战队等级达到：7")
        save = read_save(self.folder)
        self.assertEqual((save.FortLevel, save.Coin, save.MineLevel, save.Diamond), (15, 4999, 15, 500))


class MissionTest(Scenario):
    def claim(self, game, title, heading):
        double_tap(game, button_of(reveal_mission(game, title), CLAIM))
        self.assertEqual(len(game.find_all(kind="PopDialogLayer")), 1)
        self.assertTrue(game.find(text=heading))
        road.dismiss_popups(game)

    def test_daily_rewards_come_first_and_pay_once(self):
        write_save(self.folder, Rank=4, Mission=daily_missions({WIN_STAGES: 4, EVOLVE: 1}), **SIGNED_IN)
        with Game(self.folder) as game:
            open_screen(game, road.MISSIONS)
            cards = mission_cards(game)
            self.assertEqual([card[0] for card in cards], ["我要进化", "体力大餐", "每日钻石", "副本杀手", "更多佣兵", "升级城堡"])
            self.assertEqual(cards[3], ["副本杀手", "任意关卡通关10次", "奖励:", "+30", "+500", "4 / 10"])

            self.claim(game, "每日钻石", "完成：每日钻石")
            self.claim(game, "体力大餐", "完成：登录送体力")
            self.claim(game, "我要进化", "完成：1次卡牌进化")
            self.assertFalse(game.find(frame=CLAIM))
            game.back()
            self.assertFalse(game.find(kind="MissionLayer"))
            self.assertFalse([spot for spot in game.find_all(frame="CompleteSpot.png")
                              if spot.parent.frame == road.MISSIONS])

        save = read_save(self.folder)
        self.assertEqual((save.Diamond, save.stamina, save.Coin, save.CurrentLvExp), (600, 150, 21000, 50))
        self.assertEqual(save.Mission, daily_missions({WIN_STAGES: 4, EVOLVE: 1}, taken=(EVOLVE, *GIFTS)))

    def test_a_reward_that_raises_the_team_level_lists_what_it_unlocks(self):
        write_save(self.folder, Rank=4, CurrentLvExp=0, Mission=daily_missions({EVOLVE: 1}, GIFTS), **SIGNED_IN)
        with Game(self.folder) as game:
            road.to_hub(game)
            needed = int(game.find(name="AtlasLabel_total_xp").text)
        write_save(self.folder, Rank=4, CurrentLvExp=needed - 1, Mission=daily_missions({EVOLVE: 1}, GIFTS),
                   **SIGNED_IN)
        with Game(self.folder) as game:
            open_screen(game, road.MISSIONS)
            game.tap_on(frame=CLAIM)
            self.assertTrue(game.find(kind="RankLevelUpLayer"))
            road.dismiss_popups(game)
            self.assertTrue(game.find(text="竞技场爱好者"))
        self.assertEqual(read_save(self.folder).Rank, 5)

    def test_prime_missions_pay_step_by_step_until_they_are_finished(self):
        states = {NORMAL_LADDER: (0, 11), STAR_CARDS: (3, 0), KILLS: (11, 10000), TEAM_LEVEL: (0, 10)}
        write_save(self.folder, stage=12, Mission=daily_missions(taken=GIFTS), PrimeMission=prime_missions(states),
                   **SIGNED_IN)
        with Game(self.folder) as game:
            open_screen(game, road.MISSIONS)
            self.assertIn(["获得卡牌", "获得1张4星卡牌", "奖励:", "+20", "0 / 1"], mission_cards(game))
            self.claim(game, "通关普通关卡", "完成：通关普通关卡")
            self.assertEqual(read_save(self.folder).Diamond, 520)
            self.claim(game, "通关普通关卡", "完成：通关普通关卡")
            self.claim(game, "奋勇杀敌", "完成：奋勇杀敌")
            self.claim(game, "战队升级", "完成：战队升级")
            self.assertEqual([card[0] for card in mission_cards(game)], ["通关普通关卡", "通关精英关卡", "获得卡牌", "升级主城", "升级矿场"])
            self.assertFalse(game.find(frame=CLAIM))

        save = read_save(self.folder)
        self.assertEqual(save.Diamond, 580)
        self.assertEqual([saved_prime(save, kind)[:2] for kind in (NORMAL_LADDER, KILLS, TEAM_LEVEL)],
                         [(2, False), (12, True), (1, True)])

    def test_a_card_left_open_overnight_pays_nothing(self):
        write_save(self.folder, Mission=daily_missions({EVOLVE: 1}, GIFTS), **SIGNED_IN)
        with Game(self.folder) as game:
            open_screen(game, road.MISSIONS)
            for command in ("background", f"sleep {DAY}", "foreground"):
                game.send(command)
            game.tap_on(frame=CLAIM)
            expect_toast(game, "任务未完成")
        self.assertEqual(read_save(self.folder).Coin, 20000)

    def test_every_go_to_button_leads_to_its_screen_and_back_to_the_town(self):
        write_save(self.folder, stage=16, Mission=daily_missions(taken=GIFTS), **SIGNED_IN)
        with Game(self.folder) as game:
            road.to_hub(game)
            for title, screen in (("副本杀手", "StageSelectLayer"), ("精英副本杀手", "StageSelectLayer"),
                                  ("竞技场爱好者", "BattlePreparePvPInfoLayer"), ("试炼之王", "TheTrialLayer"),
                                  ("我要进化", "BagLayer"), ("更多佣兵", "DrawCardLayer"), ("升级城堡", "CastleLayer")):
                road.enter(game, road.MISSIONS)
                double_tap(game, button_of(reveal_mission(game, title), GO_TO))
                self.assertFalse(game.find(kind="MissionLayer"), title)
                self.assertEqual(len(game.find_all(kind=screen)), 1, title)
                self.assertTrue(game.find(frame="UI/MainMenu/bg_gray_layer.png"), title)
                drawn = [node.name or node.kind for node in game.tree()]
                self.assertIn("Button_back", drawn[drawn.index(screen):], "the screen hides its back button")
                road.go_back(game)
                self.assertFalse(game.find(kind=screen) or game.find(frame="UI/MainMenu/bg_gray_layer.png"), title)


class TrialTest(Scenario):
    def test_each_day_opens_its_own_trial(self):
        names = ("射手试炼", "步兵试炼", "骑兵试炼", "射手试炼", "步兵试炼", "步兵试炼", "骑兵试炼")  # from Wednesday
        for day, name in enumerate(names):
            with self.subTest(day=day):
                folder, now = self.new_folder(), START_TIME + day * DAY
                write_save(folder, Rank=34, **SIGNED_IN | dict(LoginTime=now))
                with Game(folder, time=now) as game:
                    open_screen(game, road.TRIALS)
                    self.assertTrue(game.find(text=name))
                    closed = [cover for cover in game.find_all(kind="ShaderSprite") if cover.children]
                    self.assertEqual(len(closed), 0 if day == 4 else 2)

    def test_refusals_change_nothing_and_an_open_difficulty_leads_to_the_battle(self):
        write_save(self.folder, Rank=16, **SIGNED_IN)
        with Game(self.folder) as game:
            open_screen(game, road.TRIALS)
            self.assertAlmostEqual(game.find(name="Image_difficulty_tip").center[0],
                                   game.find(name="Button_hard_3").center[0], delta=1)
            game.tap_on(name=road.RIDER_TRIAL)
            expect_toast(game, "骑兵试炼，每周二、五、日开放")
            game.tap_on(name="Button_hard_4")
            expect_toast(game, "解锁需要战队等级达到:24")

            covers = len(game.find_all(kind="ShaderSprite"))
            road.to_trial_team_selection(game, road.SHOOTER_TRIAL, 3)
            self.assertEqual(len(game.find_all(kind="ShaderSprite", inside="TheTrialLayer")), covers)
            self.assertTrue(game.find(containing="射手试炼", inside="BattlePreparingLayer"))
            road.fight(game)
            self.assertTrue(game.find(frame="radar_bg_for_trial.png"))

    def test_the_chosen_trial_and_the_pointed_difficulty_keep_their_glow_after_a_press(self):
        write_save(self.folder, Rank=16, **SIGNED_IN)
        with Game(self.folder) as game:
            open_screen(game, road.TRIALS)

            def lit():
                glows = ("Image_shooter_pressed", "Image_btn_pressed_2", "Image_btn_pressed_3")
                return [name for name in glows if game.find(name=name)]

            self.assertEqual(lit(), ["Image_shooter_pressed", "Image_btn_pressed_3"])
            for button in (road.SHOOTER_TRIAL, "Button_hard_3", "Button_hard_2"):
                with self.subTest(slid_off=button):
                    x, y = game.find(name=button).center
                    game.drag((x, y), (x + 300, y + 200))
                    game.wait(0.3)
                    self.assertEqual(lit(), ["Image_shooter_pressed", "Image_btn_pressed_3"])
            game.tap_on(name="Button_hard_2")
            game.wait_for(kind="BattlePreparingLayer")
            game.back()
            self.assertEqual(lit(), ["Image_shooter_pressed", "Image_btn_pressed_3"])

    def test_a_trial_chosen_yesterday_gives_way_once_it_has_closed(self):
        write_save(self.folder, Rank=16, **SIGNED_IN)
        with Game(self.folder) as game:
            open_screen(game, road.TRIALS)  # on Wednesday, the shooters' day
            game.tap_on(name=road.SHOOTER_TRIAL)
            game.back()
            for command in ("background", f"sleep {DAY}", "foreground"):
                game.send(command)
            road.enter(game, road.TRIALS)  # on Thursday, the footmen's
            self.assertTrue(game.find(text="步兵试炼", inside="TheTrialLayer"))
            self.assertTrue(game.find(name="Image_footman_pressed"))
            game.tap_on(name=road.SHOOTER_TRIAL)
            expect_toast(game, "射手试炼，每周三、六、日开放")
            game.tap_on(name="Button_hard_1")
            self.assertTrue(game.wait_for(containing="步兵试炼", inside="BattlePreparingLayer"))
            road.fight(game)
        save = read_save(self.folder)
        self.assertEqual((save.TrialFootmanChance, save.TrialShooterChance), (4, 5))

    def test_the_endless_trial_shows_the_best_time_and_stays_chosen(self):
        write_save(self.folder, NoEndTrialBestTime=545, **SIGNED_IN)
        with Game(self.folder) as game:
            open_screen(game, road.TRIALS)
            game.tap_on(name=road.ENDLESS_TRIAL)
            game.back()
            road.enter(game, road.TRIALS)
            self.assertEqual(numbers(game, "trial_minute", "trial_second"), ["09", "05"])
            self.assertFalse(game.find(name="Button_hard_1") or game.find(name="Image_difficulty_tip"))
            game.tap_on(name="Button_trial_fight")
            self.assertTrue(game.find(containing="无尽试炼", inside="BattlePreparingLayer"))
            road.fight(game)


def open_trial_ranking(game):
    road.enter(game, road.TRIALS)
    game.tap_on(name=road.ENDLESS_TRIAL)
    game.tap_on(name="Button_trial_rank")
    game.wait_for(kind="RankingLayer")
    game.wait(0.5)


def ranked_names(game):
    return [label.text for label in game.find_all(kind="Label", inside="RankItem")]


class RankingTest(Scenario):
    def test_each_tab_is_fetched_once_and_lists_its_own_order(self):
        write_save(self.folder, PvPScore=250, PvPWeeklyScore=40, NoEndTrialBestTime=65, **SIGNED_IN)
        add_players(self.folder, [(name.encode(), 20, 100 * number, 5000, 3725 // number, cloud_team(RIDER, 1))
                                  for number, name in enumerate("甲乙丙丁", 1)])
        with Game(self.folder) as game:
            road.to_hub(game)
            open_trial_ranking(game)
            rows = game.find_all(kind="RankItem")
            self.assertEqual(ranked_names(game), list("甲乙丙丁"))
            self.assertEqual(texts(rows[0]), ["甲", "20", "62", "05", "5000"])
            self.assertEqual(texts(rows[3]), ["丁", "20", "4", "15", "31", "5000"])
            self.assertEqual(numbers(game, "my_rank"), ["5"], "behind all four, having no row of its own yet")
            self.assertGreater(int(*numbers(game, "my_gs")), 0)

            for tab, names, score in (("total", "丁丙乙甲", "250"), ("weekly", "丁乙", "40"), ("total", "丁丙乙甲", "250")):
                game.tap_on(name=f"Button_{tab}_rank")
                self.assertEqual(ranked_names(game), list(names))
                self.assertEqual(numbers(game, "my_rank", "my_score"), ["3", score])
                self.assertEqual(game.find_all(kind="RankItem")[0].box, rows[0].box, "a list starts at the top")

            game.back()
            self.assertFalse(game.find(kind="RankingLayer"))
            game.back()
            self.assertFalse(game.find(kind="TheTrialLayer"))

    def test_the_own_rank_counts_only_other_players_who_are_better(self):
        # The player's own row is ahead of the record, as after going back to an older save; ties are not better.
        write_save(self.folder, ID="p0", PvPScore=250, NoEndTrialBestTime=65, **SIGNED_IN)
        add_players(self.folder, [(b"me", 20, 900, 5000, 9999, ""), ("甲".encode(), 20, 250, 5000, 100, ""),
                                  ("乙".encode(), 20, 300, 5000, 65, "")])
        with Game(self.folder) as game:
            road.to_hub(game)
            open_trial_ranking(game)
            for tab in ("trial", "total", "weekly"):
                game.tap_on(name=f"Button_{tab}_rank", inside="RankingLayer")
                self.assertEqual(numbers(game, "my_rank"), ["2"], tab)

    def test_forged_rows_stay_in_their_columns_and_a_far_rank_is_capped(self):
        most = 2 ** 31 - 1
        forged = [("龘" * 200).encode(), b"\xff\xfe\xc0bad\xe4", b"one\ntwo\r\tthree", b"%s%n%d", b""]
        write_save(self.folder, **SIGNED_IN)
        add_players(self.folder, [(name, most, most, most, most, "junk,-1,511") for name in forged]
                    + [(b"crowd", 1, 1, 1, 1, "")] * 9995)
        with Game(self.folder) as game:
            road.to_hub(game)
            open_trial_ranking(game)
            for tab in ("trial", "total"):
                game.tap_on(name=f"Button_{tab}_rank", inside="RankingLayer")
                self.assertEqual(numbers(game, "my_rank"), ["9999"])
                self.assertTrue(game.find(name="Image_plus", inside="RankingLayer"))
                rows = game.find_all(kind="RankItem")
                self.assertEqual(len(rows), 100)
                labels = [node for node in game.find_all(inside="RankItem") if node.text]
                for row in rows[:len(forged)]:
                    spans = sorted((label.box[0], label.box[0] + label.box[2]) for label in labels
                                   if row in label.ancestors())
                    edges = [row.box[0], *(edge for span in spans for edge in span), row.box[0] + row.box[2]]
                    self.assertEqual(edges, sorted(edges), texts(row))


class RankingFailureTest(BackendScenario):
    def test_a_tab_that_failed_asks_again_at_the_next_tap(self):
        write_save(self.folder, NoEndTrialBestTime=65)
        game = self.connect(self.folder)
        open_trial_ranking(game)
        self.backend.kill()
        for _ in range(2):
            game.tap_on(name="Button_total_rank")
            expect_toast(game, NETWORK_FAILED)
        self.backend.start()
        game.tap_on(name="Button_total_rank")
        self.assertFalse(game.find(text=NETWORK_FAILED))
        game.tap_on(name="Button_close")
        self.assertFalse(game.find(kind="RankingLayer"))


if __name__ == "__main__":
    unittest.main()
