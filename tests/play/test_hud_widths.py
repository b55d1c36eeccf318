"""The battle's head-up display at the narrowest, the usual and the widest screen."""
import unittest

import road
from driver import Game, Scenario
from saves import FOOT, RIDER, SHOOTER, team, write_save

INTRO_SECONDS = 4.5
# The ore and the skill sit in the bar's two ends, this close to the screen's sides.
CORNER = 60


class HudWidths(Scenario):
    def test_the_ore_and_the_skill_keep_to_the_corners(self):
        write_save(self.folder, cards=team((FOOT, 0), (SHOOTER, 0), (RIDER, 0)), stage=2)
        for width in (853, 1136, 1422):
            with self.subTest(width=width), Game(self.folder, width) as game:
                road.to_hub(game)
                road.to_team_selection(game, 2)
                road.fight(game)
                game.wait(INTRO_SECONDS)
                left, _, _, _ = game.find(name="Image_mine").box
                x, _, size, _ = game.find(name="Image_skill_fire").box
                self.assertTrue(0 <= left < CORNER, f"the ore starts at {left:.0f}")
                self.assertTrue(width - CORNER < x + size <= width, f"the skill ends at {x + size:.0f}")


if __name__ == "__main__":
    unittest.main()
