"""A real back end among many connections that send slowly, as whoever finds its port may open them."""
import resource
import time
import unittest
import urllib.request

from backend import NETWORK_FAILED, SECRETS, Backend, BackendScenario, SlowCrowd, enter_gift_code
from driver import Scenario
from saves import read_save, write_save

CONNECTION_TIME = 5  # seconds after which the server cuts off a request that has not arrived
QUICK = 1  # seconds; alone, a request takes a few milliseconds
QUICK_PRESS = 10  # seconds from a gift code's press to its reward; alone, under one


def open_file_limit(process):
    """Its soft and hard limits of open files."""
    with open(f"/proc/{process.pid}/limits") as limits:
        line = next(line for line in limits if line.startswith("Max open files"))
    return tuple(int(number) for number in line.split()[3:5])


class Crowded(BackendScenario):
    def test_a_gift_code_pays_among_two_thousand_slow_connections(self):
        self.backend.add_gift_code("SPRING", batch=7, diamonds=30)
        write_save(self.folder)
        with self.connect(self.folder) as game, SlowCrowd(self.backend.url, 2000) as crowd:
            time.sleep(CONNECTION_TIME + 1)  # for the first of them to be cut off and opened again
            self.assertGreater(crowd.ended, 0)
            before = read_save(self.folder)
            enter_gift_code(game, "SPRING")
            start = time.monotonic()
            game.tap_on(name="Button_exchange")
            self.assertEqual(game.wait_for(containing="领取", inside="PopDialogLayer").text, "领取：30钻石")
            self.assertLess(time.monotonic() - start, QUICK_PRESS)
            self.assertFalse(game.find(text=NETWORK_FAILED))
            self.assertEqual(read_save(self.folder).Diamond, before.Diamond + 30)


class OwnLimits(Scenario):
    def started(self, open_files):
        backend = Backend(self.folder / "league.db", open_files)
        backend.start()
        self.addCleanup(backend.kill)
        return backend

    def quick_request(self, backend):
        """The status of a small query, and the seconds it took."""
        request = urllib.request.Request(f"{backend.url}/1.1/classes/Player?limit=1", headers={
            "X-AVOSCloud-Application-Id": SECRETS["VEXMOOR_CLOUD_ID"],
            "X-AVOSCloud-Application-Key": SECRETS["VEXMOOR_CLOUD_KEY"]})
        start = time.monotonic()
        with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(request, timeout=10) as reply:
            return reply.status, time.monotonic() - start

    def test_it_raises_its_limit_of_open_files_to_what_the_system_allows(self):
        _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        self.assertEqual(open_file_limit(self.started((256, hard)).process), (hard, hard))

    def test_beyond_what_it_can_hold_the_longest_waiting_give_way_to_a_player(self):
        backend = self.started((256, 256))
        with SlowCrowd(backend.url, 400) as crowd:
            # Before the first is cut off for its time, only the making of room ends one.
            self.assertTrue(crowd.ended_one_within(CONNECTION_TIME - 1), "the server closed some to make room")
            status, seconds = self.quick_request(backend)
            self.assertEqual(status, 200)
            self.assertLess(seconds, QUICK)


if __name__ == "__main__":
    unittest.main()
