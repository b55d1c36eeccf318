"""Measures the built sounds as a player's machine decodes them."""
import io
import subprocess
import sys
import unittest
import wave
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content"))
from audio.mastering import EFFECT_WINDOW, loudness
from audio.synth import RATE

AUDIO = ROOT / "build/assets/Audio"
MUSIC = {"title", "battle_pve_6", "battle_pvp"}


def decoded(file):
    with wave.open(io.BytesIO(subprocess.check_output(["oggdec", "--quiet", "--output", "-", file]))) as stream:
        return np.frombuffer(stream.readframes(stream.getnframes()), "<i2").reshape(-1, stream.getnchannels()) / 32768


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = {file.stem: decoded(file) for file in AUDIO.rglob("*.ogg")}

    def test_every_effect_is_its_own_evenly_loud_unclipped_and_ends_in_silence(self):
        effects = {name: sound for name, sound in self.sounds.items() if name not in MUSIC}
        self.assertEqual(len({sound.tobytes() for sound in effects.values()}), 55)
        for name, sound in effects.items():
            with self.subTest(name):
                self.assertLess(np.abs(sound).max(), 0.95)
                self.assertAlmostEqual(loudness(sound, EFFECT_WINDOW), -18.5, delta=4)
                self.assertLess(np.abs(sound[-20:]).max(), 0.01)

    def test_music_is_long_even_and_loops_without_a_gap_or_a_click(self):
        for name in MUSIC:
            with self.subTest(name):
                sound = self.sounds[name]
                self.assertGreater(len(sound), 45 * RATE)
                self.assertLess(np.abs(sound).max(), 0.95)
                self.assertAlmostEqual(loudness(sound), -21, delta=1)
                seam = np.concatenate((sound[-RATE // 10:], sound[:RATE // 10]))
                self.assertGreater(min(loudness(piece) for piece in np.split(seam, 4)), -38)
                self.assertLess(np.abs(sound[0] - sound[-1]).max(), np.percentile(np.abs(np.diff(sound, axis=0)), 99))


if __name__ == "__main__":
    unittest.main()
