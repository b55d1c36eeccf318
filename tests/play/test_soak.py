"""A short slice of each endurance run."""
import unittest

import soak


class SoakTest(unittest.TestCase):
    def test_a_monkey_finds_no_fault(self):
        for seed in range(4):
            with self.subTest(seed=seed):
                soak.life(seed, 1400)

    def test_the_save_survives_kills(self):
        soak.kills(8, workers=1)

    def test_battles_leave_no_objects_behind(self):
        (objects, _), (last_objects, _) = soak.rounds(4, settled=2)
        self.assertEqual(last_objects, objects)


if __name__ == "__main__":
    unittest.main()
