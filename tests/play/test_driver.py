"""The driver's own contract, on which every other scenario stands."""
import subprocess
import unittest

import road
from driver import BIN, FPS, Game, Scenario
from saves import write_save


class DriverTest(Scenario):
    def trace(self, **options):
        """What is on screen, frame by frame, from the title into the town, and the save that is left."""
        folder = self.new_folder()
        with Game(folder, **options) as game:
            game.wait(2)
            game.tap(*[node for node in game.find_all(kind="Button", touch=True)][-1].center, settle=0)
            frames = []
            for _ in range(40):
                game.step(7)
                frames.append(game.send("tree")["nodes"])
        return frames, (folder / "settings.json").read_text()

    def test_a_run_repeats_exactly_with_or_without_drawing(self):
        blind = self.trace()
        self.assertNotEqual(blind[0][0], blind[0][-1])
        self.assertEqual(blind, self.trace(draw=True))
        self.assertNotEqual(blind, self.trace(seed=2))

    def test_boxes_follow_a_sliding_scene(self):
        frames, _ = self.trace()
        scenes = ([node["box"] for node in nodes if node["depth"] == 0] for nodes in frames)
        slides = [boxes for boxes in scenes if len(boxes) == 2]
        self.assertTrue(slides)
        for leaving, coming in slides:
            self.assertEqual(leaving[0] + leaving[2], coming[0])

    def test_a_bad_command_is_refused_and_the_game_goes_on(self):
        with Game(self.folder) as game:
            for line in ("", "fly", "step", "step -1", "step 1.5", "step 1 2", "tap 1", "tap nan 1", "tap 1e99 1",
                         "key home", "type hello", "shot nowhere.png", "tree now", "network sideways"):
                with self.subTest(line):
                    answer = game.ask(line)
                    self.assertFalse(answer["ok"])
                    self.assertTrue(answer["error"])
            self.assertTrue(game.find(kind="CoverScene"))

    def test_the_network_given_at_the_start_meets_its_login(self):
        """The first start of a player logs in, and the answer opens the sign-in."""
        for network, opens in (("up", True), ("down", False), ("error", False), ("garbage", False), ("hold", False)):
            with self.subTest(network):
                folder = self.new_folder()
                write_save(folder)
                with Game(folder, network=network) as game:
                    road.start(game)
                    self.assertEqual(bool(game.find(kind="SignInLayer")), opens)

        run = subprocess.run([BIN / "vexmoor-drive", "--data-dir", self.folder, "--network", "sideways"],
                             capture_output=True, text=True, timeout=60)
        self.assertEqual((run.returncode != 0, run.stdout), (True, ""))
        self.assertIn("--network", run.stderr)

    def test_a_held_login_times_out_after_the_time_that_passed_and_not_when_the_clock_is_set(self):
        """Its answer comes on release unless 30 s of frames went by while it was held, in the background too. A first
        frame lets the answer come before the hold is put to the test; without it, the answer comes in the background,
        where it is taken in only at the end, and meets its time-out if that fell within any of the holds."""
        def frames(seconds):
            return f"step {seconds * FPS}"

        def held_again(lifted, held):
            return ["network up", frames(lifted), "network hold", frames(held)]

        cases = ((["sleep -3600"], 40, False), (["step 1", "sleep 3600"], 0, True), (["background"], 40, False),
                 (["step 1", "background", "sleep 3600"], 29, True),
                 (["background", frames(40), *held_again(0, 1)], 0, False),
                 (["background", frames(40), *held_again(0, 0)], 0, False),
                 (["background", frames(10), *held_again(5, 20), *held_again(5, 10)], 0, False),
                 (["background", frames(10), *held_again(0, 10), *held_again(0, 15)], 0, False),
                 (["background", frames(20), *held_again(15, 20)], 0, True))
        for commands, seconds, answered in cases:
            with self.subTest(commands=commands, seconds=seconds):
                folder = self.new_folder()
                write_save(folder)
                with Game(folder, network="hold") as game:
                    for command in commands:
                        game.send(command)
                    game.wait(seconds)
                    game.send("foreground")
                    game.send("network up")
                    road.start(game)
                    self.assertEqual(bool(game.find(kind="SignInLayer")), answered)

if __name__ == "__main__":
    unittest.main()
