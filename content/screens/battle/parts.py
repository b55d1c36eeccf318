"""Drawings and widgets that the battle's screens share."""
from kit import widgets as ui
from pen import *

# These screens are laid out for the narrowest window that shows them unshrunk.
SIZE = WIDTH, HEIGHT = 960, 640
MIDDLE = WIDTH / 2


def spaced_number(name, position, value, height, colour='white', spacing=0, **keys):
    """A digit label that looks right once the code has given it this character spacing."""
    label = ui.number(name, position, value, height, colour, **keys)
    label.keys['advance'] -= spacing
    return label


def keep(paint):
    """A small castle under roofs of the side's colour; about 50 by 44."""
    def eave(half, height):
        return (f'M{-half},{-height * .45}Q{-half * .6},{-height * .2} {-half * .35},{-height}H{half * .35}'
                f'Q{half * .6},{-height * .2} {half},{-height * .45}Q{half * .92},0 {half * .65},0H{-half * .65}'
                f'Q{-half * .92},0 {-half},{-height * .45}Z')

    return (cel('M-18,20L-16,-1H16L18,20Z', STEEL, 3) + cel(arch(0, 20, 12, 15), WOOD, 0)
            + cel(box(-10, -12, 20, 11), GOLD, 0) + put(cel(eave(25, 8), paint, 1), 0, 1)
            + put(cel(eave(20, 13), paint, 2), 0, -10))


def fireball():
    """A ball of fire round the origin, with its tongues 50 above it."""
    tongues = ('M20,8C16,28 -16,28 -24,6Q-30,-10 -24,-28Q-20,-18 -14,-18Q-18,-38 -2,-52Q-2,-36 8,-30Q14,-34 13,-42'
               'Q30,-20 20,8Z')
    core = put(fill(tongues, GOLD[0]), -1, 4, scale=.74) + put(fill(tongues, WHITE), -1, 8, scale=.42)
    return cel(tongues, FLAME, 2, core)


def demon_mask():
    """The sign of a boss; about 70 by 64."""
    horn = solid('M10-16Q26-16 27-36Q40-18 22-4Z', IVORY, sh=(2, 2), w=2.4)
    eye = flat('M4 0L18-8Q19 4 9 4Z', GOLD[0], 1.4) + fill(oval(10, 0, 2.2), INK) + line('M3-3L20-13', INK, 4)
    fang = flat('M5 13L9 22 12 11Z', WHITE, 1)
    face = 'M0-23C16-23 25-13 25 0C25 16 12 28 0 28S-25 16-25 0C-25-13-16-23 0-23Z'
    return (pair(horn) + solid(face, ('#e5483a', CRIMSON[1], '#ff9a78'))
            + fill('M-15 10Q0 16 15 10Q11 23 0 23T-15 10Z', INK) + pair(eye, fang))
