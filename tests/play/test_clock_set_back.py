"""A record whose clock stood years ahead, played with the clock put back: each wait that it began up there begins
again once, at the first start that finds it ahead, and from then on counts the time that passes down here."""
import unittest

import road
from driver import DAY, Game, Scenario
from saves import champions, read_save, write_save
from test_far_dates import (ARENA_CHANCES, FIRST_RESEARCH, FIRST_RESEARCH_PACKED, HOUR, RESEARCH_INDEX,
                            RESEARCH_START, RESEARCH_STATE, RESEARCHING, SPECIAL_DRAW_SECONDS, month_and_day, noon,
                            store_settings, stored_settings)

# The few seconds from a start to the arena's panel; a wait begun at a start begins within them.
A_START = 30
AHEAD = noon("2040-06-13")
# A Wednesday, so that no Tuesday, whose daily reset changes the special draw too, falls in the three days after it.
DOWN_HERE = noon("2026-01-14")


class ClockSetBack(Scenario):
    def setUp(self):
        super().setUp()
        # Five chances, a wait for the next begun up there, and a research of 300 s begun 100 s before.
        write_save(self.folder, cards=champions(30)[:3], stage=20, Rank=20, LoginID="x", LoginTime=AHEAD,
                   LoginCounter=1, PvPChanceNum=5, PvPRcvStartTime=AHEAD, DiamondDrawTime=AHEAD)
        store_settings(self.folder, **{RESEARCH_STATE: RESEARCHING, RESEARCH_INDEX: FIRST_RESEARCH,
                                       RESEARCH_START: AHEAD - 100})

    def start_and_open_the_arena(self, time, killed=False):
        """The chances shown, and the minutes to the next. A start `killed` ends a few frames after that, as a phone
        ends a game in the background."""
        game = Game(self.folder, time=time)
        try:
            road.to_hub(game)
            road.enter(game, road.ARENA)
            return tuple(int(game.wait_for(name=f"AtlasLabel_{name}").text)
                         for name in ("chance_left", "recover_time_minute"))
        finally:
            if killed:
                game.step(3)
                game.kill()
            else:
                game.quit()

    def test_each_wait_begins_once_and_then_counts_the_time_down_here(self):
        shown = self.start_and_open_the_arena(DOWN_HERE, killed=True)
        save, settings = read_save(self.folder), stored_settings(self.folder)
        self.assertEqual(shown, (5, 29), "five chances, and a whole wait for the next")
        self.assertTrue(DOWN_HERE <= save.PvPRcvStartTime <= DOWN_HERE + A_START, "the arena's wait begun anew")
        self.assertTrue(DOWN_HERE <= settings[RESEARCH_START] <= DOWN_HERE + A_START, "the research's too")
        self.assertIsNone(save.Research)
        self.assertEqual(settings[RESEARCH_STATE], RESEARCHING)

        # An hour after those waits began: two chances are back, and the research is done.
        began = save.PvPRcvStartTime
        for time, restored in ((began + HOUR, 7), (began + DAY, ARENA_CHANCES), (began + 2 * DAY, ARENA_CHANCES)):
            chances, _ = self.start_and_open_the_arena(time)
            save, settings = read_save(self.folder), stored_settings(self.folder)
            self.assertEqual(chances, restored, time - began)
            self.assertEqual(save.Research, [FIRST_RESEARCH_PACKED], time - began)
            self.assertNotEqual(settings[RESEARCH_STATE], RESEARCHING, time - began)

    def test_the_special_draw_changes_three_days_after_the_first_look_down_here(self):
        kinds = []
        for opened in (DOWN_HERE, DOWN_HERE + HOUR, DOWN_HERE + SPECIAL_DRAW_SECONDS + HOUR):
            with Game(self.folder, time=opened) as game:
                road.to_hub(game)
                road.enter(game, road.MARKET)
                shown = tuple(game.wait_for(name=f"Draw_Special{part}Atlas").text for part in ("Month", "Day"))
            save = read_save(self.folder)
            kinds.append(save.SpecialDrawType)
            self.assertTrue(DOWN_HERE <= save.DiamondDrawTime <= opened + A_START, opened - DOWN_HERE)
            self.assertEqual(shown, month_and_day(save.DiamondDrawTime + SPECIAL_DRAW_SECONDS), opened - DOWN_HERE)
        self.assertEqual(kinds[1], kinds[0], "no change before the three days are over")
        self.assertNotEqual(kinds[2], kinds[1], "a change once they are")


if __name__ == "__main__":
    unittest.main()
