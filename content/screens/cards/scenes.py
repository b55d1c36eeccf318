"""The illustrations at the head of the team selection's panels: one for each chapter, each trial and the arena.

The chapters show the landmarks of their battlefields from close by.
"""
import random

from battle.fields import europe, japan, land, maya, persia, steppe
from kit.pieces import *
from pipeline.picture import Picture

SCENE_FOLDER = 'UI/BattlePreparing/Scenes'
WIDTH, HEIGHT = 406, 112
MIDDLE = WIDTH / 2
# The name's pennant covers the upper left, so the chief landmark stands on the right.
FOCUS = 306
SLATE = ('#7f7ca0', '#565377', '#b0aed0')


def framed_scene(width, height, *parts):
    window = box(3, 3, width - 6, height - 6, 9)
    return Picture(line(window, INK, 5) + clip(window, *parts), width, height)


def sky(*colours, sun=CREAM, x=FOCUS):
    return fade(box(0, 0, WIDTH, HEIGHT), *colours) + at(x, 84, rays(420, sun, .2, 18), glow(0, -10, 90, sun, .7))


def mountain(x, y, half, height, rock, shade='#5f7fc0', snow=.34):
    return put(land.peak(random.Random(x), x, half, height, rock, shade, snow), 0, y - land.HORIZON)


def hills(y, rise, *colours, seed=1):
    rng = random.Random(seed)
    crest = spline([(x, y - rise * (i % 2 * .6 + rng.uniform(0, .4)))
                    for i, x in enumerate(range(-70, WIDTH + 140, 70))])
    return fade(poly(crest + [(WIDTH + 70, y + 40), (-70, y + 40)]), *colours)


def battlements(y, paint):
    teeth = each(box(x, y - 7, 11, 9, 1.5) for x in range(0, WIDTH, 18))
    joints = line(f'M0 {y + 8}H{WIDTH}' + each(f'M{x} {y + 8}v9' for x in range(8, WIDTH, 22)), paint[1], 1.4)
    return solid(teeth + box(-4, y, WIDTH + 8, 30), paint, joints, sh=(2, 0), w=1.6, hi=1.5)


def pavilion(storeys):
    def storey(half):
        windows = each(flat(arch(x * half * .6, -4, 7, 13), AMBER[2], 1.2) for x in (-1, 0, 1))
        roof = solid(land.eave(half + 18, 16), AMBER, line(each(f'M{x} -16L{x * 1.4} 0' for x in range(-30, 31, 6)),
                                                           AMBER[1], 1.3), sh=(3, 3), w=1.7, hi=1.5)
        return solid(box(-half, -22, 2 * half, 22), CRIMSON, windows, w=1.6, sh=(5, 0), hi=0) + at(0, -20, roof)

    return each(at(0, -28 * i, storey(34 - 10 * i)) for i in reversed(range(storeys)))


def empire():
    return (sky('#f08a52', '#ffe7a0') + mountain(70, 112, 110, 78, '#d98a78', '#a85a70')
            + mountain(396, 112, 90, 84, '#d98a78', '#a85a70') + land.birds(150, 52, '#b8604c', 4)
            + at(FOCUS, 97, pavilion(2), s=1.16) + at(96, 97, pavilion(1), s=.86) + at(200, 97, pavilion(1), s=.62)
            + battlements(98, SAND))


def grassland():
    return (sky('#3f94e4', '#d4eef4') + land.cloud(120, 58, .45) + land.cloud(372, 26, .4)
            + mountain(200, 92, 120, 52, '#93b6de') + hills(88, 16, '#b4d070', '#8cb454')
            + hills(102, 8, '#d8d87a', '#b4b458', seed=4)
            + at(150, 92, steppe.ger(steppe.FLAG_COLOURS[0]), s=.6)
            + at(FOCUS, 105, steppe.ger(steppe.FLAG_COLOURS[2]), s=1.4)
            + each(at(x, 106, steppe.standard(), s=1.1) for x in (238, 378))
            + at(42, 104, steppe.horse('#a8683c', False), s=1.4) + at(100, 106, steppe.horse('#f0e8d8', True), s=1.2))


def islands():
    rng = random.Random(3)
    return (sky('#b48cd4', '#f4a8bc', '#ffe0b0') + fill(oval(244, 44, 24), '#f8604c')
            + at(176, 108, japan.volcano(), s=.62)
            + hills(106, 6, '#7cac84', '#5c8c74') + at(FOCUS + 14, 110, japan.keep(), s=.86)
            + at(108, 110, japan.torii(), s=.9) + at(30, 114, japan.cherry(rng), s=.66)
            + at(398, 116, japan.cherry(rng), s=.7, flip=True))


def crescent():
    return (sky('#38a0d8', '#a4dcdc', '#ffe8b0') + hills(90, 22, '#f6cc84', '#e0a45c')
            + hills(106, 8, '#fadfa4', '#e8b874', seed=5)
            + at(FOCUS - 12, 106, persia.palace(), s=.82) + at(30, 112, land.palm(66, 12, persia.FRONDS), s=.8)
            + each(at(x, 102, persia.camel(), s=.95) for x in (84, 124)))


def crusade():
    return (sky('#4c7cd0', '#b0ccf0', '#fce8e0') + mountain(110, 108, 130, 76, '#94a8d8', snow=.5)
            + mountain(390, 108, 100, 86, '#94a8d8', snow=.5) + hills(104, 10, '#f8fbff', '#d0def4')
            + at(FOCUS - 6, 106, europe.citadel(), s=.95) + at(118, 108, europe.church(), s=.62)
            + each(at(x, 112, europe.fir(), s=s) for x, s in ((22, .8), (58, .6), (392, .75))))


def jungle():
    rng = random.Random(6)
    canopy = each(land.crowns(rng, x, y, 20, *shades)
                  for y, shades in ((84, ('#58a888', '#78c098')), (102, ('#2f8860', '#58b070')))
                  for x in range(0, WIDTH + 20, 34))
    return (sky('#38acb8', '#b8e8c0', '#fff4a8') + canopy + at(FOCUS - 8, 112, maya.pyramid(rng, 6), s=.86)
            + at(104, 112, maya.idol(), s=.95) + at(34, 114, land.palm(70, 10, maya.FERN), s=.8)
            + maya.fern(66, 116, .8) + maya.fern(396, 116, .9))


def brazier():
    return (glow(0, -44, 34, AMBER[2], .6) + at(0, -34, flame()) + solid('M-8 0L-5-26H5L8 0Z', SLATE, w=2)
            + solid('M-14-36H14Q12-25 0-25T-14-36Z', GOLD, w=2, sh=(2, 2)))


def trial(paint, emblem):
    """The trial's sign over a wall at night, behind which the enemy host waits."""
    night = mix(paint[1], '#1c1430', .55)
    host = each(at(x, 96 + x * 7 % 9, line('M9 0V-34', night, 2),
                   fill('M9-46l4 12h-8Z' + blobs((0, -12, 7), (0, 4, 11)), night))
                for x in range(10, WIDTH, 21))
    return (sky(night, paint[0], paint[2], x=MIDDLE + 70) + host + battlements(100, SLATE)
            + at(MIDDLE + 70, 58, round_button(30, paint, emblem), s=1.36)
            + each(at(x, 114, brazier()) for x in (MIDDLE - 20, MIDDLE + 160))
            + sparkle(MIDDLE + 112, 24, 9) + sparkle(MIDDLE + 22, 52, 6))


def arena():
    def tier(y, height, paint, step):
        arches = each(flat(arch(x, y + height - 3 - sag(x), step * .5, height - 9), '#7a4630', 1.4, paint[2])
                      for x in range(step // 2, WIDTH, step))
        rim = f'M0 {y}Q{MIDDLE} {y - 28} {WIDTH} {y}'
        return fill(f'{rim}V{HEIGHT}H0Z', paint[0]) + arches + rod(rim, LIME[0], 3.5, 1.3)

    def sag(x):
        return 14 * (1 - (x / MIDDLE - 1) ** 2)

    rng = random.Random(8)
    shirts = (CRIMSON[0], CREAM, BLUE[2], JADE[0], GOLD[0], VIOLET[2])
    crowd = each(flat(oval(x, 45 - sag(x), 4.2), rng.choice(shirts), .9)
                 + flat(oval(x, 38 - sag(x) + rng.uniform(-1, 1), 3), SKIN[0], .9)
                 for x in range(6, WIDTH, 9))
    flags = each(at(x, 46 - sag(x), rod('M0 0V-32', PINE[0], 1.6, 1.2),
                    solid('M1-32h20l-5 6 5 6H1Z', paint, w=1.4, sh=(0, 2)))
                 for x, paint in ((22, BLUE), (62, BLUE), (330, CRIMSON), (370, CRIMSON)))
    return (sky('#4fa9e8', '#d8f0f4') + flags + crowd + tier(48, 26, tone('#d9a05e'), 22) + tier(76, 32, SAND, 34)
            + fade(f'M0 110Q{MIDDLE} 82 {WIDTH} 110V{HEIGHT}H0Z', '#f8e4b0', '#e8c684')
            + glow(MIDDLE, 74, 64, CREAM, .8) + at(MIDDLE, 72, coat_of_arms(CRIMSON), s=1.05))


def build(assets):
    chapters = (empire, grassland, islands, crescent, crusade, jungle)
    scenes = {f'chapter_{number}': draw() for number, draw in enumerate(chapters, 1)}
    for name in ('footman', 'rider', 'shooter'):
        paint, emblem = CLASSES[name]
        scenes[f'trial_{name}'] = trial(paint, put(emblem(), scale=1.05))
    endless = rod('M0 0C8-14 20-10 20 0S8 14 0 0-20-10-20 0-8 14 0 0Z', GOLD[0], 5, 2)
    scenes.update(trial_endless=trial(VIOLET, endless), arena=arena())
    for name, art in scenes.items():
        assets.picture(f'{SCENE_FOLDER}/{name}.png', framed_scene(WIDTH, HEIGHT, art))
