"""Starting from a new or a damaged record, time spent away, and the back key."""
import json
import unittest

import road
import saves
from driver import DAY, START_TIME, Game, Scenario

INTERVAL = 250
SIGNED_IN = dict(LoginID="known", LoginTime=START_TIME, LoginCounter=1)


class Lifecycle(Scenario):
    def test_a_player_whose_record_was_rejected_keeps_a_copy_and_can_fight_again(self):
        saves.write_save(self.folder)
        file = self.folder / "settings.json"
        settings = json.loads(file.read_text()) | {saves.DIGEST: "edited"}
        file.write_text(json.dumps(settings))
        with Game(self.folder) as game:
            road.start(game)
            game.tap_on(2, name="ChooseCard_SelectButton1")
            game.tap_on(2, name="PickName_OKButton")
            game.tap_on(kind="CardView", inside="BagLayer")
            road.fight(game)
        [copy] = self.folder.glob("rejected-record-*")
        self.assertIn(settings[saves.RECORD], copy.read_text())
        save = saves.read_save(self.folder)
        self.assertEqual(len(save.cards), 1)
        self.assertEqual(save.TutorialStep, 19, "the guide, which needs more cards, is left out")

    def test_a_record_of_extreme_numbers_still_reaches_a_battle(self):
        numbers = "Rank CurrentLvExp FortLevel MineLevel CardSlot FirstCardIndex Coin Diamond GearScore".split()
        for extreme in (-2 ** 31, 2 ** 31 - 1):
            folder = self.new_folder()
            saves.write_save(folder, Chapter=str(extreme), **SIGNED_IN, **dict.fromkeys(numbers, extreme))
            with self.subTest(extreme), Game(folder) as game:
                road.to_hub(game)
                road.to_team_selection(game)
                road.fight(game)
                game.wait(15)

    def test_stamina_comes_once_for_each_interval_in_the_hub_and_away(self):
        saves.write_save(self.folder, stamina=10, **SIGNED_IN)
        with Game(self.folder, time=START_TIME + 1) as game:
            road.to_hub(game)
            game.wait(INTERVAL)
            game.send("background")
            game.send(f"sleep {2 * INTERVAL}")
            game.send("foreground")
            road.to_team_selection(game)
            road.fight(game)
        self.assertEqual(saves.read_save(self.folder).stamina, 10 + 3 - 5)

    def test_coming_back_on_another_day_runs_the_daily_reset(self):
        saves.write_save(self.folder, TrialRiderChance=0, **SIGNED_IN)
        with Game(self.folder) as game:
            road.to_hub(game)
            for seconds, chances in ((60, 0), (DAY, 5)):
                game.send("background")
                game.send(f"sleep {seconds}")
                game.send("foreground")
                self.assertEqual(saves.read_save(self.folder).TrialRiderChance, chances)

    def test_an_older_record_is_reset_on_the_same_day_a_year_later(self):
        # Written as older versions wrote it, with the day of the month of its last reset and not the date.
        saves.write_save(self.folder, TrialRiderChance=0, **SIGNED_IN)
        for days_away, chances in ((0, 0), (365, 5)):
            with Game(self.folder, time=START_TIME + days_away * DAY) as game:
                road.to_hub(game)
            self.assertEqual(saves.read_save(self.folder).TrialRiderChance, chances)

    def test_each_press_of_the_back_key_closes_one_screen(self):
        saves.write_save(self.folder, **SIGNED_IN)
        with Game(self.folder) as game:
            road.to_hub(game)
            road.to_team_selection(game)
            game.back(settle=0)
            game.back()  # while the first screen is still closing
            self.assertFalse(game.find(kind="BattlePreparingLayer"))
            self.assertTrue(game.find(kind="StageSelectLayer"))
            game.back()
            self.assertFalse(game.find(kind="StageSelectLayer") or game.find(kind="PopDialogLayer"))
            for asked in (True, False, True):
                game.back()
                self.assertEqual(bool(game.find(text="确认退出游戏？")), asked)


if __name__ == "__main__":
    unittest.main()
