"""The game's days, chances and timers on dates far ahead: across the last second that 32 bits hold, 2038-01-19
03:14:07 UTC, and across the end of February in 2100, a year that is not a leap year. Each is played in 2026 too,
for comparison."""
import json
import unittest
from datetime import datetime, timezone
from pathlib import Path

import road
from driver import DAY, Game, Scenario
from saves import champions, read_save, write_save

HOUR = 3600
ARENA_CHANCES, CHANCE_SECONDS = 10, 1800
SPECIAL_DRAW_SECONDS = 3 * DAY
RESEARCH_STATE, RESEARCH_INDEX, RESEARCH_START = "_6", "_5", "_4"
RESEARCHING = 2
FIRST_RESEARCH, FIRST_RESEARCH_SECONDS, FIRST_RESEARCH_PACKED = 0, 300, 1 << 12  # footmen's attack, level 1


def noon(date):
    return int(datetime.fromisoformat(f"{date}T12:00:00+00:00").timestamp())


def day_number(time):
    """The date as the record keeps it: days from 1 January 1970."""
    return time // DAY


def month_and_day(time):
    date = datetime.fromtimestamp(time, timezone.utc)
    return str(date.month), str(date.day)


# Seven days from each of these run across the date named.
EDGES = {"today": noon("2026-01-13"), "across 2038-01-19": noon("2038-01-17"), "across 2100-02-28": noon("2100-02-26")}
# Wednesdays, so that in the six days that follow no Tuesday, whose daily reset changes the special draw too, comes
# before the special draw's own change falls due. In 2100 those days run over the end of February.
LATER_DAYS = {"today": noon("2026-01-14"), "past 2038-01-19": noon("2038-01-20"), "in 2100": noon("2100-02-24")}


def store_settings(folder, **values):
    path = Path(folder) / "settings.json"
    path.write_text(json.dumps(json.loads(path.read_text()) | values))


def stored_settings(folder):
    return json.loads((Path(folder) / "settings.json").read_text())


class FarDates(Scenario):
    def test_seven_starts_a_day_apart_each_open_the_sign_in_and_reset_the_day(self):
        for edge, first in EDGES.items():
            with self.subTest(edge):
                folder = self.new_folder()
                write_save(folder)
                for day in range(1, 8):
                    start = first + (day - 1) * DAY
                    with Game(folder, time=start) as game:
                        road.start(game)
                        opened = bool(game.find(kind="SignInLayer"))
                        if opened:
                            game.tap_on(name="Button_close")
                    save = read_save(folder)
                    self.assertEqual((opened, save.LoginCounter, save.LastRefreshDate),
                                     (True, day, day_number(start)), f"start {day}")
                    # The server's time of the login, read to the minute, is kept whole.
                    self.assertEqual(save.LoginTime // 60, start // 60, f"start {day}")

    def test_an_arena_chance_comes_back_after_half_an_hour_away_and_the_fight_counts_in_the_week(self):
        for when, time in LATER_DAYS.items():
            with self.subTest(when):
                folder = self.new_folder()
                write_save(folder, cards=champions(30)[:3], stage=20, Rank=20, LoginID="x", LoginTime=time,
                           LoginCounter=1, PvPChanceNum=ARENA_CHANCES)
                with Game(folder, time=time) as game:
                    road.to_hub(game)
                    road.enter(game, road.ARENA)
                    game.tap_on(name="Button_fight")  # registers the player, and spends a chance on an opponent
                    road.wait_for_scene(game, "PvPLayer")
                spent = read_save(folder)
                self.assertEqual(spent.PvPChanceNum, ARENA_CHANCES - 1)
                self.assertGreaterEqual(spent.PvPRcvStartTime, time)

                for away, chances in ((CHANCE_SECONDS - 60, ARENA_CHANCES - 1), (CHANCE_SECONDS, ARENA_CHANCES)):
                    with Game(folder, time=spent.PvPRcvStartTime + away) as game:
                        road.to_hub(game)
                        road.enter(game, road.ARENA)
                        self.assertEqual(game.wait_for(name="AtlasLabel_chance_left").text, str(chances), away)
                        game.tap_on(name="Button_rank")
                        game.tap_on(name="Button_weekly_rank")
                        game.wait_for(text=spent.Name, inside="RankItem")

    def test_the_special_draw_changes_after_three_days_and_shows_the_day_it_changes(self):
        for when, time in LATER_DAYS.items():
            with self.subTest(when):
                folder = self.new_folder()
                write_save(folder, LoginID="x", LoginTime=time, LoginCounter=1, DiamondDrawTime=time - 4 * DAY)
                kinds = []
                for opened in (time, time + SPECIAL_DRAW_SECONDS - HOUR, time + SPECIAL_DRAW_SECONDS + HOUR):
                    with Game(folder, time=opened) as game:
                        road.to_hub(game)
                        road.enter(game, road.MARKET)
                        shown = tuple(game.wait_for(name=f"Draw_Special{part}Atlas").text for part in ("Month", "Day"))
                    save = read_save(folder)
                    kinds.append(save.SpecialDrawType)
                    self.assertEqual(shown, month_and_day(save.DiamondDrawTime + SPECIAL_DRAW_SECONDS))
                self.assertEqual(kinds[1], kinds[0], "no change before the three days are over")
                self.assertNotEqual(kinds[2], kinds[1], "a change once they are")

    def test_a_research_counts_the_time_away(self):
        for when, time in LATER_DAYS.items():
            for away, done in ((FIRST_RESEARCH_SECONDS + 100, True), (FIRST_RESEARCH_SECONDS - 100, False)):
                with self.subTest(when, away=away):
                    folder = self.new_folder()
                    write_save(folder, LoginID="x", LoginTime=time, LoginCounter=1)
                    store_settings(folder, **{RESEARCH_STATE: RESEARCHING, RESEARCH_INDEX: FIRST_RESEARCH,
                                              RESEARCH_START: time - away})
                    with Game(folder, time=time) as game:
                        road.to_hub(game)
                        self.assertEqual(read_save(folder).Research, [FIRST_RESEARCH_PACKED] if done else None)
                        if not done:  # the rest of its time, of which the start took a few seconds
                            game.wait(FIRST_RESEARCH_SECONDS - away - 10)
                            self.assertIsNone(read_save(folder).Research)
                            game.wait(20)
                            self.assertEqual(read_save(folder).Research, [FIRST_RESEARCH_PACKED])
                    self.assertNotEqual(stored_settings(folder)[RESEARCH_STATE], RESEARCHING)


if __name__ == "__main__":
    unittest.main()
