"""The loading screen's bar: a gilt frame that lies over two bars of 684 by 26 points."""
from kit import pieces
from kit.icons import *
from pipeline.assets import RESIDENT
from pipeline.picture import Picture


def frame():
    rim = box(-345, -16, 690, 32, 14)
    finial = (solid('M338-20L356-13 374 0 356 13 338 20Q348 0 338-20Z', GOLD, sh=(1, 4), w=2.4)
              + pieces.stud(355, 0, 4.5, CRIMSON))
    return line(rim, INK, 13) + line(rim, GOLD[1], 8) + at(0, -1, line(rim, GOLD[0], 4.5)) + pair(finial)


def build(assets):
    trough = fade(box(0, 0, 60, 26, 10), '#2a180a', '#5a3a1c')
    assets.atlas(RESIDENT).frames({
        'LoadingBarBG.png': Picture.centred(frame(), 760, 52),
        'LoadingShader.png': Picture(trough, 60, 26, insets=(12, 0, 12, 0)),
        'LoadingBar.png': Picture(pieces.fluid(60, 26, AMBER), 60, 26, insets=(15, 0, 15, 0))})
