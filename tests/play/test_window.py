"""The desktop program in a real window under Xvfb."""
import os
import signal
import subprocess
import time
import unittest

from PIL import ImageGrab

from driver import BIN, HEIGHT, Game, Scenario
from saves import read_save, write_save

PATIENCE_SECONDS = 240
SCREEN = (1920, 1080)


def until(condition, what):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (found := condition()):
        assert time.monotonic() < deadline, f"waited in vain for {what}"
        time.sleep(0.2)
    return found


class StartUpTest(Scenario):
    def refusal(self, *arguments):
        bare = {name: value for name, value in os.environ.items()
                if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        result = subprocess.run([BIN / "vexmoor", "--data-dir", self.folder, *arguments], text=True,
                                env=bare | {"XDG_RUNTIME_DIR": str(self.folder)}, capture_output=True, timeout=60)
        self.assertGreater(result.returncode, 0)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        return result.stderr

    def test_what_cannot_start_says_why_in_one_line(self):
        self.assertIn("--frobnicate", self.refusal("--frobnicate"))
        self.assertIn("WIDTHxHEIGHT", self.refusal("--size", "big"))
        self.assertIn("no display", self.refusal())
        with Game(self.folder) as game:
            game.step()
            self.assertIn(str(self.folder), self.refusal())


class WindowTest(Scenario):
    def setUp(self):
        super().setUp()
        screen = "{}x{}x24".format(*SCREEN)
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.enterContext(server)
        self.addCleanup(server.terminate)
        self.display = ":" + server.stdout.readline().strip()
        self.env = os.environ | {"DISPLAY": self.display, "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "x11"}

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=self.env, capture_output=True, text=True).stdout.strip()

    def test_clicks_lead_from_the_title_to_the_town_in_a_resized_window(self):
        rehearsal = self.new_folder()
        write_save(rehearsal)
        with Game(rehearsal) as game:
            game.wait(3)
            x, y = game.find(kind="Button", touch=True).center

        write_save(self.folder, LastRefreshDay=0)  # the town makes the daily reset and saves
        game = self.enterContext(subprocess.Popen([BIN / "vexmoor", "--data-dir", self.folder], env=self.env))
        self.addCleanup(game.kill)
        window = until(lambda: self.xdotool("search", "--onlyvisible", "--name", "^Vexmoor$"), "the window")
        # Half as large, and 100 pixels too wide: the picture keeps its shape between two bars.
        self.xdotool("windowmove", window, 0, 0, "windowsize", window, 668, 320)

        def is_between_bars():
            picture = ImageGrab.grab((0, 0, 668, 320), xdisplay=self.display)
            return picture.getbbox() == (50, 0, 618, 320)

        def click_starts_the_game():
            self.xdotool("mousemove", round(50 + x / 2), round((HEIGHT - y) / 2), "click", 1)
            return read_save(self.folder).LastRefreshDay != 0

        until(is_between_bars, "the title between black bars")
        until(click_starts_the_game, "the town")
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)


if __name__ == "__main__":
    unittest.main()
