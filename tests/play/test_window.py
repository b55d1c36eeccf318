"""The desktop program in a real window under Xvfb."""
import os
import shutil
import signal
import subprocess
import time
import unittest

from PIL import ImageGrab

from driver import BIN, HEIGHT, Game, Scenario
from saves import read_save, write_save

PATIENCE_SECONDS = 240
SCREEN = (1920, 1080)
# A stopped game wakes four times a second; allowed is a hundredth of one core, measured over this long.
SLEEP_SAMPLE_SECONDS = 10
SLEEPING_SHARE = 0.01


def until(condition, what):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (found := condition()):
        assert time.monotonic() < deadline, f"waited in vain for {what}"
        time.sleep(0.2)
    return found


def processor_seconds(pid):
    """The processor time that a process has used so far."""
    with open(f"/proc/{pid}/stat") as status:
        user, system = status.read().rsplit(")", 1)[1].split()[11:13]
    return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")


class StartUpTest(Scenario):
    def run_bare(self, *arguments, program=BIN / "vexmoor", runtime_folder=True):
        """Runs the program with no display at all, and with or without a runtime folder as a desktop gives one."""
        bare = {name: value for name, value in os.environ.items()
                if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR")}
        if runtime_folder:
            bare["XDG_RUNTIME_DIR"] = str(self.folder)
        return subprocess.run([program, *arguments], text=True, env=bare, capture_output=True, timeout=60)

    def refusal(self, *arguments, program=BIN / "vexmoor", runtime_folder=True):
        result = self.run_bare("--data-dir", self.folder, *arguments, program=program, runtime_folder=runtime_folder)
        self.assertGreater(result.returncode, 0)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        return result.stderr

    def test_what_cannot_start_says_why_in_one_line(self):
        self.assertIn("--frobnicate", self.refusal("--frobnicate"))
        self.assertIn("WIDTHxHEIGHT", self.refusal("--size", "big"))
        self.assertIn("no display", self.refusal())
        self.assertIn("no display", self.refusal(runtime_folder=False))
        with Game(self.folder) as game:
            game.step()
            self.assertIn(str(self.folder), self.refusal())

        # A copy of the program looks for its assets beside its own build folder, where there are none.
        stray = self.new_folder() / "build/release/bin/vexmoor"
        stray.parent.mkdir(parents=True)
        shutil.copy(BIN / "vexmoor", stray)
        self.assertIn("assets", self.refusal(program=stray))

    def test_help_and_version_need_no_display(self):
        for option, wanted in (("--help", "--fullscreen"), ("--version", "Vexmoor ")):
            result = self.run_bare(option)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn(wanted, result.stdout)


class WindowTest(Scenario):
    def setUp(self):
        super().setUp()
        screen = "{}x{}x24".format(*SCREEN)
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.enterContext(server)
        self.addCleanup(server.terminate)
        self.display = ":" + server.stdout.readline().strip()
        # No sound card: the game plays on in silence.
        self.env = os.environ | {"DISPLAY": self.display, "SDL_AUDIODRIVER": "none-such", "SDL_VIDEODRIVER": "x11"}

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=self.env, capture_output=True, text=True).stdout.strip()

    def start(self):
        """The game in a window at the top left of the screen, once it shows a picture."""
        game = self.enterContext(subprocess.Popen([BIN / "vexmoor", "--data-dir", self.folder], env=self.env))
        self.addCleanup(game.kill)
        window = until(lambda: self.xdotool("search", "--onlyvisible", "--name", "^Vexmoor$"), "the window")
        self.xdotool("windowmove", window, 0, 0)
        until(self.shows_a_picture, "the title")
        return game, window

    def shows_a_picture(self):
        return ImageGrab.grab((0, 0, 1136, 640), xdisplay=self.display).getbbox() is not None

    def test_a_hidden_window_sleeps_until_it_is_shown_again(self):
        game, window = self.start()
        self.xdotool("windowunmap", window)
        time.sleep(1)
        used = processor_seconds(game.pid)
        time.sleep(SLEEP_SAMPLE_SECONDS)
        self.assertLess(processor_seconds(game.pid) - used, SLEEPING_SHARE * SLEEP_SAMPLE_SECONDS)

        self.xdotool("windowmap", window)  # what the window showed is gone, so a picture is a new frame
        until(self.shows_a_picture, "the title again")
        self.xdotool("windowunmap", window)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0, "also from its sleep")

    def test_with_no_sound_card_it_says_so_in_one_line_and_plays_on(self):
        self.env |= {"SDL_AUDIODRIVER": "alsa", "AUDIODEV": "hw:CARD=vexmoor_none"}
        game = self.enterContext(subprocess.Popen([BIN / "vexmoor", "--data-dir", self.folder], env=self.env,
                                                  stderr=subprocess.PIPE, text=True))
        self.addCleanup(game.kill)
        window = until(lambda: self.xdotool("search", "--onlyvisible", "--name", "^Vexmoor$"), "the window")
        self.xdotool("windowmove", window, 0, 0)
        until(self.shows_a_picture, "the title")
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
        self.assertEqual(game.stderr.read(), "vexmoor: no sound device can be opened, so the game plays silently\n")

    def test_escape_and_backspace_are_the_back_key_which_leaves_the_title(self):
        for key in ("Escape", "BackSpace"):
            with self.subTest(key):
                game, window = self.start()
                self.xdotool("windowfocus", window)
                until(lambda: self.xdotool("key", key) or game.poll() is not None, "the end of the game")
                self.assertEqual(game.returncode, 0)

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
