"""Keeps the screenshot gallery in working order; tools/screenshots.sh takes all of it."""
import unittest

from PIL import Image

import gallery
from driver import Scenario


class Gallery(Scenario):
    def test_a_tour_leaves_its_pictures_at_the_size_asked_for(self):
        self.assertTrue(gallery.take(self.folder, "teams", width=960, zoom=0.5))
        pictures = sorted((self.folder / "960").iterdir())
        self.assertEqual([file.name for file in pictures],
                         ["teams-01-beginner.png", "teams-02-buy-slot.png", "teams-03-sweep-result.png"])
        with Image.open(pictures[0]) as picture:
            self.assertEqual(picture.size, (480, 320))


if __name__ == "__main__":
    unittest.main()
