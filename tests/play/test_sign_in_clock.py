"""The sign-in against a back end whose clock is not the device's: days are the back end's, whatever the device says."""
import json
import threading
import time
import unittest
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import road
from backend import SECRETS
from driver import DAY, Game, Scenario
from saves import read_save, write_save

HOUR = 3600
FIRST_MIDNIGHT = 1736899200  # 2025-01-15 00:00 UTC, on the back end's clock


def back_end_date(seconds):
    return time.strftime("%Y-%m-%dT%H:%M:%S.000Z", time.gmtime(seconds))


def close_sign_in(game):
    """Closes the sign-in, which claims its day, where it is open. Tells how many days that claimed."""
    if not game.find(kind="SignInLayer"):
        return 0
    game.tap_on(name="Button_close", inside="SignInLayer")
    return 1


class LoginClock(ThreadingHTTPServer):
    """Answers the login with the time that the test sets, and every other request with nothing."""

    daemon_threads = True

    def __init__(self):
        self.time = 0
        super().__init__(("127.0.0.1", 0), Answer)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.server_address[1]}"


class Answer(BaseHTTPRequestHandler):
    def answer(self):
        self.rfile.read(int(self.headers.get("Content-Length") or 0))
        if self.path.startswith("/1.1/classes/Login"):
            date = back_end_date(self.server.time)
            body = {"updatedAt": date} if self.command == "PUT" else {"objectId": "login", "createdAt": date}
        else:
            body = {"results": []} if self.command == "GET" else {}
        text = json.dumps(body).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(text)))
        self.end_headers()
        self.wfile.write(text)

    do_GET = do_PUT = do_POST = do_DELETE = answer

    def log_message(self, *_):
        pass


class SignInOnAnotherClock(Scenario):
    def setUp(self):
        super().setUp()
        self.clock = LoginClock()
        self.addCleanup(self.clock.server_close)
        self.addCleanup(self.clock.shutdown)

    def test_each_of_the_back_ends_days_opens_the_sign_in_once(self):
        # (the device's clock against the back end's, the back end's hour of each start)
        for device_ahead, hour in ((3 * HOUR, 22), (48 * HOUR, 10), (-3 * HOUR, 1), (0, 12)):
            with self.subTest(device_ahead=device_ahead // HOUR, hour=hour):
                folder = self.new_folder()
                write_save(folder)
                opened, counters = [], []
                for day in range(7):
                    self.clock.time = FIRST_MIDNIGHT + day * DAY + hour * HOUR
                    with Game(folder, time=self.clock.time + device_ahead, cloud_url=self.clock.url,
                              env=SECRETS) as game:
                        road.start(game)
                        opened.append(bool(game.find(kind="SignInLayer")))
                        if opened[-1]:
                            game.tap_on(name="Button_close")  # claims the day
                    counters.append(read_save(folder).LoginCounter)
                self.assertEqual(opened, [True] * 7)
                self.assertEqual(counters, [1, 2, 3, 4, 5, 6, 7])

    def test_a_login_answered_in_the_town_opens_its_sign_in_there(self):
        """Each start's login is answered 3 s after the town has opened; the player looks around it for 10 s."""
        for device_ahead, hour in ((0, 12), (3 * HOUR, 22)):
            with self.subTest(device_ahead=device_ahead // HOUR, hour=hour):
                folder = self.new_folder()
                write_save(folder)
                claimed = []
                for day in range(6):
                    self.clock.time = FIRST_MIDNIGHT + day * DAY + hour * HOUR
                    with Game(folder, time=self.clock.time + device_ahead, cloud_url=self.clock.url, env=SECRETS,
                              network="hold") as game:
                        road.start(game)
                        claims = close_sign_in(game)
                        game.wait(2.5)
                        game.send("network up")
                        for _ in range(10):
                            game.wait(1)
                            claims += close_sign_in(game)
                    claimed.append(claims)
                self.assertEqual(claimed, [1] * 6)
                self.assertEqual(read_save(folder).LoginCounter, 6)

    def test_a_login_answered_behind_the_settings_or_in_a_battle_opens_its_sign_in_when_the_town_is_in_view(self):
        def settings(game):
            game.tap_on(name="Button_player_pic")
            answer(game)
            self.assertFalse(game.find(kind="SignInLayer"), "over the settings")
            game.tap_on(name="Button_close", inside="SettingLayer")

        def battle(game):
            road.to_team_selection(game)
            road.fight(game)
            answer(game)
            road.quit_battle(game)

        def answer(game):
            game.send("network up")
            game.wait(1)

        for where in (settings, battle):
            with self.subTest(where.__name__):
                folder = self.new_folder()
                write_save(folder)
                for day in range(2):
                    self.clock.time = FIRST_MIDNIGHT + day * DAY + 12 * HOUR
                    with Game(folder, time=self.clock.time, cloud_url=self.clock.url, env=SECRETS,
                              network="hold" if day else None) as game:
                        road.start(game)
                        if day == 0:
                            self.assertEqual(close_sign_in(game), 1, "day 1")
                            continue
                        self.assertFalse(game.find(kind="SignInLayer"))
                        where(game)
                        game.wait(0.5)
                        self.assertEqual(close_sign_in(game), 1, "day 2")
                        self.assertFalse(game.find(kind="SignInLayer"))
                self.assertEqual((read_save(folder).LoginCounter, read_save(folder).SignInOwed), (2, False))

    def test_an_owed_day_claimed_before_the_login_is_answered_is_that_days_sign_in(self):
        for device_ahead, hour in ((3 * HOUR, 22), (-3 * HOUR, 1)):
            with self.subTest(device_ahead=device_ahead // HOUR, hour=hour):
                folder = self.new_folder()
                write_save(folder)

                def start(day, later=0, **options):
                    self.clock.time = FIRST_MIDNIGHT + day * DAY + hour * HOUR + later
                    return Game(folder, time=self.clock.time + device_ahead, cloud_url=self.clock.url, env=SECRETS,
                                **options)

                for day in range(2):  # day 1 claimed, day 2 begun and left owed
                    with start(day) as game:
                        road.start(game)
                        if day == 0:
                            game.tap_on(name="Button_close")
                with start(3, network="hold") as game:  # two days on, the login answered only after the claim
                    road.start(game)
                    game.tap_on(name="Button_close")
                    game.send("network up")
                    game.wait(0.5)
                with start(3, later=HOUR) as game:
                    road.start(game)
                    self.assertFalse(game.find(kind="SignInLayer"), "a later start that day")
                self.assertEqual((read_save(folder).LoginCounter, read_save(folder).SignInOwed), (2, False))
                with start(4) as game:
                    road.start(game)
                    self.assertTrue(game.find(kind="SignInLayer"), "the next day")
                    game.tap_on(name="Button_close")
                self.assertEqual(read_save(folder).LoginCounter, 3)


if __name__ == "__main__":
    unittest.main()
