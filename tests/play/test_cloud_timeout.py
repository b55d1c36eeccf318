"""A server that never answers. The time-out takes its real 30 seconds, so this runs beside the other scenarios."""
import unittest

import road
from backend import NETWORK_FAILED, WAITING, BackendScenario, expect_toast
from saves import digest_on_disk, write_save


class TimeOut(BackendScenario):
    def test_the_arena_is_held_until_the_request_gives_up_and_works_afterwards(self):
        write_save(self.folder)
        with self.connect(self.folder) as game:
            road.enter(game, road.ARENA)
            before = digest_on_disk(self.folder)
            with self.backend.silenced():
                game.tap_on(name="Button_fight", settle=0)
                game.send("key back")
                self.assertTrue(game.find(text=WAITING))
                expect_toast(game, NETWORK_FAILED)
            self.assertFalse(game.find(text=WAITING))
            self.assertEqual(digest_on_disk(self.folder), before)
            road.fight(game, "PvPLayer")


if __name__ == "__main__":
    unittest.main()
