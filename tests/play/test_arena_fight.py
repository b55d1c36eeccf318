"""An arena fight from the hub to its result and back, against the mirror team that an empty cloud gives."""
import unittest

import road
from driver import START_TIME, Game, Scenario
from saves import champions, read_save, write_save


class ArenaFightTest(Scenario):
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


if __name__ == "__main__":
    unittest.main()
