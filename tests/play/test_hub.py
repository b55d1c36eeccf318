"""The hub and the stage map of a player who is past the tutorial."""
import socket
import unittest

import road
from driver import DAY, START_TIME, Game, Scenario
from saves import pack_stars, read_save, write_save

STAMINA_SECONDS = 250
UNLOCK_BADGE_TAG = 1855
# Today's sign-in is done, so that no reward changes the purse.
SIGNED_IN = dict(LoginID="known", LoginTime=START_TIME, LoginCounter=1)


def shown(game, counter):
    return int(game.find(name=f"AtlasLabel_{counter}_num").text)


def show_countdown(game):
    """Pressing the plus shows the countdown to the next stamina point; sliding off lets go without the shop's dialog."""
    x, y = game.find(name="Button_add_stamina").center
    game.drag((x, y), (x + 300, y + 300))


def countdown(game):
    minutes, seconds = (game.find(name=f"AtlasLabel_stamina_num_{unit}") for unit in ("minute", "second"))
    return 60 * int(minutes.text) + int(seconds.text)


class HubScenario(Scenario):
    def open_hub(self, width=1136, cloud_url=None, **save):
        write_save(self.folder, **SIGNED_IN | save)
        game = self.enterContext(Game(self.folder, width, cloud_url=cloud_url))
        road.to_hub(game)
        return game


class Hub(HubScenario):
    def test_a_button_held_while_its_screen_is_backed_out_of_does_nothing(self):
        game = self.open_hub()
        road.enter(game, road.MISSIONS)
        x, y = game.find_all(frame="Mission_GoToButton.png")[0].center
        game.send(f"down {x} {y}")
        game.back(settle=0)
        game.send(f"up {x} {y}")
        game.wait(1)
        self.assertIsNone(road.way_out(game))

    def test_a_closing_screen_leaves_no_stamina_dialog_for_the_next(self):
        game = self.open_hub()
        road.enter(game, road.CASTLE)
        plus = game.find(name="Button_add_stamina", inside="ResourceDlgLayer")
        game.back(settle=0)
        game.tap(*plus.center)
        road.enter(game, road.BAG)
        self.assertTrue(game.find(kind="BagLayer"))
        self.assertFalse(game.find(kind="PopDialogLayer"))

    def test_back_closes_one_screen_at_a_time_and_then_asks_to_quit(self):
        game = self.open_hub()
        road.to_team_selection(game)
        back = game.find(name="Button_back")
        for _ in range(2):
            game.tap(*back.center, settle=0.04)
        game.wait(0.5)
        self.assertFalse(game.find(kind="BattlePreparingLayer"))
        self.assertTrue(game.find(kind="StageSelectLayer"))

        game.back(settle=0.04)
        game.back()
        self.assertFalse(game.find(kind="StageSelectLayer") or game.find(kind="PopDialogLayer"))
        self.assertTrue(game.find(kind="ResourceShowLayer") and not game.find(kind="ResourceDlgLayer"))
        for is_asked in (True, False, True):
            game.back()
            self.assertEqual(bool(game.find(kind="PopDialogLayer")), is_asked)

    def test_arena_and_trials_name_their_team_level_and_can_be_reached_on_a_narrow_screen(self):
        game = self.open_hub(853, Rank=4)
        for building, rank in ((road.ARENA, 5), (road.TRIALS, 8)):
            road.enter(game, building)
            self.assertTrue(game.find(text=f"需要战队等级达到{rank}级!"))
            game.wait(2)

    def test_dial_keeps_its_turn_over_a_battle(self):
        game = self.open_hub()
        game.drag((700, 500), (600, 500))
        game.wait(1.2)
        turned = game.find(frame=road.CASTLE).center
        self.assertLess(turned[0], 560)
        road.to_team_selection(game)
        road.fight(game)
        road.play_out(game)
        road.leave_result(game)
        self.assertTrue(game.find(kind="StageSelectLayer"))
        self.assertAlmostEqual(game.find(frame=road.CASTLE).center[0], turned[0], delta=1)

    def test_stamina_is_sold_once_for_each_confirmation(self):
        game = self.open_hub(Diamond=100, stamina=58)
        for diamonds, stamina in ((50, 108), (0, 158), (0, 158)):
            plus = game.find(name="Button_add_stamina")
            game.tap(*plus.center, settle=0.02)
            game.tap(*plus.center)
            confirm, = game.find_all(name="Button_ok")
            game.tap(*confirm.center, settle=0.02)
            game.tap(*confirm.center, settle=0.2)
            save = read_save(self.folder)
            self.assertEqual((shown(game, "diamond"), shown(game, "stamina")), (diamonds, stamina))
            self.assertEqual((save.Diamond, save.stamina), (diamonds, stamina))
        self.assertTrue(game.find(text="钻石不足！"))

    def test_each_interval_gives_one_stamina_in_the_hub_and_in_the_background(self):
        game = self.open_hub(stamina=10)
        game.wait(2 * STAMINA_SECONDS)
        self.assertEqual(shown(game, "stamina"), 12)
        for command in ("background", f"sleep {3 * STAMINA_SECONDS}", "foreground"):
            game.send(command)
        self.assertEqual(shown(game, "stamina"), 15)

    def test_after_the_clock_is_set_back_each_countdown_brings_one_stamina_and_no_more(self):
        game = self.open_hub(stamina=0, Rank=20)
        self.assertEqual(shown(game, "total_stamina"), 78)
        show_countdown(game)
        self.assertFalse(game.find(kind="PopDialogLayer"))

        game.send(f"sleep {-DAY}")
        for stamina in range(1, 6):
            game.wait(countdown(game) - 1)
            self.assertEqual(shown(game, "stamina"), stamina - 1)
            game.wait(1)
            self.assertEqual((shown(game, "stamina"), countdown(game)), (stamina, STAMINA_SECONDS))
        for command in ("background", "foreground", "background", f"sleep {DAY}", "foreground"):
            game.send(command)
            self.assertEqual(shown(game, "stamina"), 5, command)
        game.wait(STAMINA_SECONDS)
        self.assertEqual(shown(game, "stamina"), 6)

    def test_setting_the_clock_back_and_forward_again_pays_only_the_time_played(self):
        game = self.open_hub(stamina=0, Rank=20)
        show_countdown(game)

        def away(seconds):
            for command in ("background", f"sleep {seconds}", "foreground"):
                game.send(command)

        game.wait(countdown(game) - 51)  # 199 s into the wait
        away(-210)
        game.wait(1)
        self.assertEqual((shown(game, "stamina"), countdown(game)), (0, 50), "the wait goes on where it stood")
        game.wait(49)
        self.assertEqual(shown(game, "stamina"), 0)
        game.wait(1)
        self.assertEqual((shown(game, "stamina"), countdown(game)), (1, STAMINA_SECONDS))
        game.wait(100)
        for seconds in (-DAY, DAY - 300, -3600, 55 * 60):
            away(seconds)
            game.wait(10)
        self.assertEqual((shown(game, "stamina"), countdown(game)), (1, STAMINA_SECONDS - 140))

    def test_after_the_clock_stood_past_the_largest_32_bit_time_play_pays_each_point(self):
        game = self.open_hub(stamina=0, stage=2, Rank=20)
        beyond = 2**31 + DAY - START_TIME
        for seconds in (beyond, -beyond):
            game.send(f"sleep {seconds}")
            game.wait(1)
        self.assertEqual(shown(game, "stamina"), 78)
        road.to_team_selection(game, 1)
        game.tap_on(name="Button_clear")
        road.wait_for_result(game)
        road.back_to_town(game)
        show_countdown(game)
        self.assertEqual(shown(game, "stamina"), 73)

        played = 0
        for stamina in range(74, 78):
            left = countdown(game)
            game.wait(left - 1)
            self.assertEqual(shown(game, "stamina"), stamina - 1)
            game.wait(1)
            self.assertEqual((shown(game, "stamina"), countdown(game)), (stamina, STAMINA_SECONDS))
            played += left
        game.wait(1000 - played)
        self.assertEqual(shown(game, "stamina"), 77, "1000 s of play pay four points")

    def test_failed_rename_puts_the_old_name_back(self):
        unanswered = self.enterContext(socket.socket())
        unanswered.bind(("127.0.0.1", 0))
        game = self.open_hub(cloud_url=f"http://127.0.0.1:{unanswered.getsockname()[1]}", ID="0123abcd", Name="旧名")
        game.tap_on(name="Button_player_name")
        road.enter_name(game, "新名")
        self.assertTrue(game.find(text="旧名"))
        self.assertEqual(read_save(self.folder).Name, "旧名")

    def test_a_new_team_level_is_compared_with_the_old_and_badges_the_arena(self):
        game = self.open_hub(Rank=4, CurrentLvExp=79, ShowPvPTip=False)
        road.to_team_selection(game)
        road.fight(game)
        road.play_out(game)
        labels = ("PreLvLabel", "CurrentLvLabel", "PreStaminaLimitLabel", "CurrentStaminaLimitLabel",
                  "UnlockDetailLabel")
        self.assertEqual([game.wait_for(name=name).text for name in labels], ["4", "5", "46", "48", "竞技场"])
        game.back()
        self.assertFalse(game.find(kind="RankLevelUpLayer"))

        road.leave_result(game)
        road.go_back(game)
        self.assertTrue(game.find(tag=UNLOCK_BADGE_TAG))
        road.enter(game, road.ARENA)
        self.assertFalse(game.find(tag=UNLOCK_BADGE_TAG))
        self.assertTrue(read_save(self.folder).ShowPvPTip)


class StageMap(HubScenario):
    def test_what_is_closed_stays_closed(self):
        game = self.open_hub(stage=3)
        road.enter(game, road.FIGHT)
        self.assertEqual(len(game.find_all(frame="stage_icon_lock.png")), 12)
        game.tap(*game.find_all(kind="StageIcon")[3].center)
        self.assertFalse(game.find(kind="BattlePreparingLayer"))
        for button, refusal in (("Button_chapter_2", "需要先完成上一章关卡！"), ("Button_hard", "需要先完成本章普通关卡！")):
            game.tap_on(name=button)
            self.assertTrue(game.find(text=refusal))
            self.assertTrue(game.find(frame="chapter_name_1.png"))
            game.wait(2)
        road.choose_stage(game, 3)
        self.assertTrue(game.find(kind="BattlePreparingLayer"))

    def test_opens_at_the_chapter_that_the_team_level_has_just_unlocked(self):
        game = self.open_hub(stage=30, NormalStar=pack_stars([3] * 29 + [2]), Rank=10)
        road.enter(game, road.FIGHT)
        self.assertTrue(game.find(frame="chapter_name_3.png"))
        self.assertEqual([len(game.find_all(frame=f"stage_{badge}.png")) for badge in ("perfect", "clear")], [1, 1])
        self.assertEqual(read_save(self.folder).stage, 31)

    def test_closing_under_the_hard_tip_frees_the_back_key(self):
        game = self.open_hub(stage=16, ShowHardStageTip=False)
        road.enter(game, road.FIGHT)
        self.assertTrue(game.find(frame="tutorial_circle.png"))
        road.go_back(game)
        road.enter(game, road.BAG)
        game.back()
        self.assertFalse(game.find(kind="BagLayer"))

        road.enter(game, road.FIGHT)
        road.follow_tip(game)
        self.assertTrue(read_save(self.folder).ShowHardStageTip)
        self.assertFalse(game.find(frame="tutorial_circle.png"))


if __name__ == "__main__":
    unittest.main()
