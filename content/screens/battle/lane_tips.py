"""What lies on a lane during a drag. The code tints the bands, so they are white."""
from kit.digits import digits
from pen import *
from pipeline.assets import BATTLE_IMAGES
from pipeline.picture import Picture

WIDTH, CAP = 776, 12


def band(height):
    """Bright along its edges and clear in the middle, so that the units on it stay easy to see."""
    d = box(1.5, 1.5, WIDTH - 3, height - 3, CAP - 2)
    white = '#ffffff'
    return fade(d, (white, .8), (white, .32, .24), (white, .32, .76), (white, .8)) + line(d, white, 3)


def bar_end(height):
    return Picture(fill(f'M0 1H2Q{CAP} 1 {CAP} {CAP}V{height - CAP}Q{CAP} {height - 1} 2 {height - 1}H0Z', '#ffffff',
                        .7), CAP, height)


def divider(height):
    dashes = each(f'M0 {y}v7' for y in range(-height // 2 + 7, height // 2 - 9, 13))
    return Picture.centred(line(dashes, '#0d4a6b', 6, .45) + line(dashes, WHITE, 3), 8, height)


def count(number, scale):
    """The number of units, with as many soldiers beside it."""
    soldier = (solid('M-10 17Q-10 2 0 2T10 17Z', BLUE, sh=(2, 2), w=2.2) + solid(oval(0, -5, 8), SKIN, sh=(1, 1), w=2.2)
               + solid('M-9-6Q-9-16 0-16T9-6Z', STEEL, sh=(1, 1), w=2) + rod('M0-17q1-5 6-4', CRIMSON[0], 3, 1.4)
               + fill(blobs((-2, -2, 1.2), (4, -2, 1.2)), INK))
    left = -(number * 17 + 36) / 2
    art = each(at(left + 8 + 17 * i, 2, soldier) for i in range(number)) + digits(-left - 12, 0, number, 32, GOLD[0])
    return Picture.centred(put(art, scale=scale), 104 * scale, 60 * scale)


def build(assets):
    atlas = assets.atlas(BATTLE_IMAGES)
    for suffix, height in (('', 72), ('_for_3_lan', 108)):
        assets.picture(f'Game/lane_tip{suffix}.png', Picture(band(height), WIDTH, height))
        assets.picture(f'Game/lane_tip{suffix}_small.png', bar_end(height))
    atlas.frames({'lane_tip_fenge.png': divider(72), 'lane_tip_for_trial_fenge.png': divider(108)})
    for number in (1, 2, 3):
        atlas.frames({f'{number}.png': count(number, 1), f'lane_trial_{number}.png': count(number, 1.25)})

    chevrons = each(solid(f'M{x}-20h11l15 20-15 20h-11l15-20Z', paint, sh=(1, 3), w=2)
                    for x, paint in ((-22, FLAME), (-4, GOLD)))
    assets.picture('Game/lane_skill_tip.png', Picture.centred(chevrons, 52, 48))
    atlas.frame('battle_field_division.png', Picture(fill(box(0, 1, 76, 2), WHITE, .6), 76, 4))
