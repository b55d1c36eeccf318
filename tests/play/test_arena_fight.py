"""An arena fight from the hub to its result and back, against the mirror team that an empty cloud gives."""
import unittest

import road
from driver import START_TIME, Game, Scenario
from saves import FOOT, champions, read_save, team, write_save

CHANCES = 5
MONK = (FOOT, 3)


class ArenaFightTest(Scenario):
    def start(self, cards):
        """The hub of a player with arena chances that do not grow back meanwhile."""
        write_save(self.folder, cards=cards, stage=20, Rank=20, LoginID="x", LoginTime=START_TIME, LoginCounter=1,
                   PvPChanceNum=CHANCES, PvPRcvStartTime=START_TIME)
        game = self.enterContext(Game(self.folder))
        road.to_hub(game)
        road.enter(game, road.ARENA)
        return game

    def test_formation_and_score_are_saved_with_the_result(self):
        write_save(self.folder, cards=champions(30)[:2], stage=20, Rank=20, LoginID="x", LoginTime=START_TIME,
                   LoginCounter=1)
        with Game(self.folder) as game:
            road.to_hub(game)
            road.enter(game, road.ARENA)
            road.to_arena_formation(game)
            front = game.find_all(frame="pvp_unit_position_tip_right_2.png")
            back = game.find_all(frame="pvp_unit_position_tip_left_2.png")
            game.drag(front[0].center, back[2].center)
            game.tap_on(name="Button_fight")
            road.wait_for_result(game)
            game.tap_on(name="Button_continue")
            road.wait_for_scene(game, "MainMenuScene")
            game.wait_for(kind="BattlePreparingLayer")

        record = read_save(self.folder)
        self.assertEqual([card.position for card in record.cards], [6, 2])
        self.assertIn((record.PvPScore, record.PvPTotalWinTimes, record.PvPTotalLoseTimes), [(10, 1, 0), (5, 0, 1)])

    def test_a_fight_of_monks_that_heal_faster_than_they_strike_is_left_for_the_town(self):
        game = self.start(team(MONK, MONK, MONK))
        road.to_arena_formation(game)
        game.tap_on(name="Button_fight")
        game.wait(60)
        self.assertFalse(game.find(kind="GameCompleteLayer"))
        game.back()
        game.back()  # the menu stays as it is
        game.tap_on(name="ButtonQuit")
        road.wait_for_scene(game, "MainMenuScene")
        game.wait(1)
        self.assertFalse(game.find(kind="BattlePreparingLayer"))

        record = read_save(self.folder)
        self.assertEqual(record.PvPChanceNum, CHANCES - 1)  # spent when the opponent came, and not given back
        self.assertEqual((record.PvPScore, record.PvPTotalWinTimes, record.PvPTotalLoseTimes), (0, 0, 0))

    def test_a_restart_reopens_the_arena_and_a_resumed_fight_is_scored_once(self):
        game = self.start(champions(30)[:2])
        road.to_arena_formation(game)
        game.back()
        game.tap_on(name="ButtonRestart")
        road.wait_for_scene(game, "MainMenuScene")
        game.wait_for(kind="BattlePreparingLayer")

        road.to_arena_formation(game)
        game.tap_on(name="Button_fight")
        game.wait(3)
        game.back()
        game.wait(5)
        game.tap_on(name="ButtonResume")
        road.wait_for_result(game)
        record = read_save(self.folder)
        self.assertEqual(record.PvPChanceNum, CHANCES - 2)
        self.assertIn((record.PvPScore, record.PvPTotalWinTimes, record.PvPTotalLoseTimes), [(10, 1, 0), (5, 0, 1)])


if __name__ == "__main__":
    unittest.main()
