"""The loading screen's bar: a gilt frame that lies over two bars of 684 by 26 points, and the night above it."""
import random

from kit import pieces
from kit.icons import *
from pipeline.assets import RESIDENT
from pipeline.picture import Picture
from screens.town import props


def frame():
    rim = box(-345, -16, 690, 32, 14)
    finial = (solid('M338-20L356-13 374 0 356 13 338 20Q348 0 338-20Z', GOLD, sh=(1, 4), w=2.4)
              + pieces.stud(355, 0, 4.5, CRIMSON))
    return line(rim, INK, 13) + line(rim, GOLD[1], 8) + at(0, -1, line(rim, GOLD[0], 4.5)) + pair(finial)


def night():
    """A round-headed window on the bar, behind the unit that marches there."""
    rng, window = random.Random(2), 'M-290-16A290 250 0 0 1 290-16Z'
    stars = each(sparkle(rng.uniform(-260, 260), rng.uniform(-260, -110), rng.uniform(2, 6), GOLD[2])
                 for _ in range(34))
    sky = (fade(box(-300, -270, 600, 260), '#141c4c', ('#3c4c9c', 1, .5), ('#e89468', 1, .85), '#ffd890') + stars
           + glow(0, -112, 150, GOLD[2], .55) + solid(oval(0, -118, 92), ('#fff4c8', '#f8dc98', WHITE), w=0, sh=(9, 7)))
    ranges = each(at(x, -30, props.mountain(w, h, '#5c5ca0'), o=.8) for x, w, h in ((-180, 130, 104), (170, 140, 90)))
    woods = each(at(side * x, -30, reinked('#14303c', props.fir()), s=rng.uniform(.6, .9))
                 for side in (-1, 1) for x in range(270, 150, -24))
    meadow = fade('M-300-30Q0-56 300-30V0H-300Z', '#6aa84c', '#2c6440')
    return (clip(window, sky, ranges, woods, meadow) + line(window, INK, 11) + line(window, GOLD[1], 6)
            + at(0, -1, line(window, GOLD[0], 3)) + at(0, -266, crown(), s=1.1))


def build(assets):
    trough = fade(box(0, 0, 60, 26, 10), '#2a180a', '#5a3a1c')
    assets.atlas(RESIDENT).frames({
        'LoadingBarBG.png': Picture.centred(night() + frame(), 760, 590),
        'LoadingShader.png': Picture(trough, 60, 26, insets=(12, 0, 12, 0)),
        'LoadingBar.png': Picture(pieces.fluid(60, 26, AMBER), 60, 26, insets=(15, 0, 15, 0))})
