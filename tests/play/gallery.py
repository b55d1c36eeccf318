"""Takes a picture of every screen, dialog and result, reaching each by touches: FOLDER/WIDTH/TOUR-NN-SUBJECT.png."""
import argparse
import sys
import tempfile
import traceback
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from itertools import product
from pathlib import Path

import gallery_battles
import gallery_menus
from driver import HEIGHT, ROOT, START_TIME, Game
from saves import write_save

WIDTHS = (853, 1136, 1422)
TOURS = {tour.__name__: tour for tour in gallery_menus.TOURS + gallery_battles.TOURS}
SIGNED_IN = dict(LoginID="known", LoginTime=START_TIME, LoginCounter=1)


class Studio:
    """Starts the games of one tour at one width, all in one data folder, and numbers the pictures taken of them."""

    def __init__(self, data, folder, tour, width, zoom):
        self.data, self.folder, self.tour, self.width, self.zoom = Path(data), folder / str(width), tour, width, zoom
        self.game, self.count, self.missing = None, 0, set()
        for stale in self.folder.glob(f"{tour}-*.png"):
            stale.unlink()

    @contextmanager
    def play(self, save=None, **options):
        """A game at its title. `save` holds the arguments of `write_save`; without it the folder stays as it is."""
        if save is not None:
            write_save(self.data, **SIGNED_IN | save)
        with Game(self.data, self.width, draw=True, zoom=self.zoom, **options) as self.game:
            yield self.game
            # What is missing fails the tour only at its end, as the remaining pictures help to find the fault.
            self.game.log()
            self.missing.update(self.game.missing)
            self.game.missing.clear()

    def shot(self, subject):
        self.count += 1
        self.game.shot(self.folder / f"{self.tour}-{self.count:02}-{subject}.png")


def take(folder, tour, width, zoom):
    """Whether the tour reached its end. One that fails does not keep the others from running."""
    try:
        with tempfile.TemporaryDirectory(prefix="vexmoor-gallery-") as data:
            studio = Studio(data, folder, tour, width, zoom)
            TOURS[tour](studio)
    except Exception:
        print(f"{tour} at {width} failed:\n{traceback.format_exc()}", file=sys.stderr)
        return False
    print(f"{tour} at {width}: {studio.count} pictures", *(f"missing {name}" for name in sorted(studio.missing)),
          sep=", ", flush=True)
    return not studio.missing


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", nargs="?", type=Path, default=ROOT / "build/screenshots")
    parser.add_argument("--tours", nargs="+", choices=TOURS, default=TOURS, metavar="NAME", help=", ".join(TOURS))
    parser.add_argument("--widths", nargs="+", type=int, default=WIDTHS, metavar="POINTS", help="visible widths")
    parser.add_argument("--height", type=int, default=HEIGHT, metavar="PIXELS", help="the pictures' height")
    parser.add_argument("--jobs", type=int, default=3, help="games to run at once")
    options = parser.parse_args()

    with ThreadPoolExecutor(options.jobs) as pool:
        runs = [pool.submit(take, options.folder.resolve(), tour, width, options.height / HEIGHT)
                for tour, width in product(options.tours, options.widths)]
    return 0 if all(run.result() for run in runs) else 1


if __name__ == "__main__":
    sys.exit(main())
