"""The second chapter's field: golden grassland, with a camp of felt tents and its herds under a wide sky."""
import random

from battle.fields.land import *

FELT = ('#fbf4e2', '#d4c8b8', WHITE)
FLAG_COLOURS = ('#4f8fd8', '#fbf4e2', '#e0604a', '#58b070', '#f6d05a')


def ger(trim):
    band = (fill(box(-40, -25, 80, 7), trim) + line(each(f'M{x}-20l3-3 3 3' for x in range(-36, 36, 8)), FELT[0], 1.1)
            + line('M-40-11Q0-6 40-11M-40-4Q0 1 40-4', FELT[1], 1))
    door = soft(box(-12, -17, 13, 20, 1), ('#e0703c', '#b04c30', '#f6a060'), line('M-5.5-17V3', GOLD[0], 1), sh=(1, 0),
                w=.6)
    ribs = line('M0-46L-24-22M0-46L-8-21M0-46L10-21M0-46L25-22', FELT[1], 1) + fill(oval(0, -45, 15, 8), trim)
    smoke = fill(taper((0, -46, 1), (5, -58, 3), (0, -70, 4.4), (12, -82, 1)), WHITE, .55)
    return (shadow(4, 1, 44) + soft('M-34 0V-24H34V0Q0 7-34 0Z', FELT, band, sh=(9, 0)) + door + smoke
            + soft('M-37-23Q-20-38-6-44H6Q20-38 37-23Q0-18-37-23Z', FELT, ribs, sh=(8, 1)))


def horse(coat, grazing):
    paint, dark = tone(coat), mix(coat, INK, .55)
    body = 'M-13-17Q-13-23-6-23Q0-21 6-23L13-17Q13-12 10-11L10.5 0H7.5L6-10Q0-8-6-11L-8.5-6-8 0H-11L-12-7Q-11-11-13-17Z'
    neck = 'M-4 3Q-3-8 4-13L5-17 7.5-13Q10-12 15-5Q15-1 11-2L7-4Q5 0 5 5Z'
    mane = fill(taper((-5, 1, .8), (-2, -8, 2.2), (5, -13, 1.2)), dark)
    head = mane + solid(neck, paint, sh=(1, 1), w=.6, hi=.6, ink=dark) + fill(oval(8.4, -8.6, .8), INK)
    return (shadow(0, 0, 16) + line('M-5-12L-4 -1M3-12L3 -1', paint[1], 2.4)
            + fill(taper((-12, -20, 1), (-17, -16, 2.6), (-17, -4, .6)), dark)
            + solid(body, paint, sh=(1, 2), w=.6, hi=.8, ink=dark) + line('M-10.4-.6h2M8.2-.6h2', dark, 1.6)
            + put(head, 8, -19, 92 if grazing else 0))


def sheep(x, y):
    return at(x, y, line('M-3 0v-4M3 0v-4', '#6a5648', 1.4), fill(blobs((-3, -6, 4), (2, -6, 4.4)), '#fbf6e8'),
              fill(oval(7, -6, 2.2), '#6a5648'))


def cairn(rng):
    """A heap of stones round a mast, hung with strings of flags."""
    art = line('M0-20V-84', '#8a6a48', 3)
    for side in (-1, 1):
        string = spline([(0, -80), (side * 34, -36), (side * 84, -6)], 5)
        art += line(poly(string)[:-1], '#8a7a64', .8)
        art += each(fill(poly([(x, y), (x + side * 7, y + 5), (x + side * 2, y + 13)]), FLAG_COLOURS[i % 5])
                    for i, (x, y) in enumerate(string[1:-1]))
    stones = [(x * 11 + rng.uniform(-2, 2) - (4 - row) * 5.5, -row * 8) for row in range(4, -1, -1)
              for x in range(5 - row)]
    return (art + each(soft(oval(x, y - 3, 7.5, 5.6), ('#b8b4ac', '#8e8a8c', '#dcd8cc'), sh=(2, 2), w=.6)
                       for x, y in stones)
            + fill(taper((0, -82, 2), (12, -88, 4), (28, -82, 1)), FLAG_COLOURS[0]))


def standard():
    return (line('M0 0V-70', '#8a6a48', 2.6)
            + soft('M-7-68H7Q11-52 8-42L4-47 0-40-4-47-8-42Q-11-52-7-68Z', FELT, sh=(3, 0), w=.6)
            + line('M-8-68H8M0-68V-82M-5-78q0 7 5 7t5-7', GOLD[1], 2))


def feather_grass(rng, x, y, scale):
    blades = each(f'M{dx} 0q{rng.uniform(0, 4):.1f}-14 {rng.uniform(9, 19):.1f}-{rng.uniform(13, 24):.0f}'
                  for dx in (-4, -1, 2, 5))
    return put(line(blades, '#fbf0c4', 1.3, .85) + tuft(0, 1, '#a0963e'), x, y, scale=scale)


def distance(rng):
    art = sky('#3f94e4', '#84c6f2', '#e4f2ea')
    art += each(cloud(*one)
                for one in ((150, 70, 1), (470, 56, 1.25), (760, 86, .7), (1010, 50, 1.35), (1330, 74, .95)))
    art += each(peak(rng, x, half, height, '#9cb8dc', '#6c86bc') for x, half, height in
                ((60, 150, 84), (300, 170, 100), (430, 120, 74), (850, 140, 78), (1150, 130, 76), (1280, 180, 104),
                 (1520, 150, 88))) + mist(96, '#e4f2ea', .6)
    art += hills(rng, 134, 30, 170, '#8fbc8c', '#b4d09c') + hills(rng, 148, 26, 230, '#a4c46c', '#c8d484')
    art += each(sheep(x + rng.uniform(-70, 70), rng.uniform(144, 154)) for x in (560, 1240) for _ in range(9))
    eagle = fill('M-20-5Q-9-9-2-2L0-5 2-2Q9-9 20-5Q10-3 3 3L0 7-3 3Q-10-3-20-5Z', '#6a5a5c')
    return art + put(eagle, 700, 96, -12, .8)


def grassland(rng):
    art = ground(rng, ('#d8d88a', '#cdc86e', '#bcb458', '#a4a04c'), ('#8a9c40', '#f6e8a0', '#d8a850'))
    for feet in LANES:
        grass = mix('#d0cc74', '#b4ae54', depth_at(feet))
        for dy in (-7, 9):  # the two ruts of the carts
            way, points = track(rng, feet + dy, mix('#dcbc84', '#c49c64', depth_at(feet)), '#8a7a38', (3, 6.5))
            art += way + each(tuft(x, y + half + 2, grass, rng.uniform(.4, .8)) for x, y, half in points[::2])
        art += grit(rng, points, '#9c7c4c', '#ecdcb0')
    for x, y in verges(rng, 62):
        roll = rng.random()
        if roll < .34:
            art += feather_grass(rng, x, y, .6 + depth_at(y) * .4)
        else:
            art += tuft(x, y, rng.choice(('#9ca044', '#a89440', '#e8dc90')), .7 + depth_at(y) * .4)
            art += flowers(x, y, rng.choice(('#b89ce0', '#e87858', '#fbf6e0'))) if roll > .84 else ''
    rocks = ((300, 256, .8), (690, 330, .6), (1010, 404, .9), (520, 476, .7), (1290, 262, .7), (380, 596, 2),
             (424, 604, 1.1))
    return art + each(boulder(*rock, ('#bcb0a0', '#948880', '#e0d6c0'), '#9ca044') for rock in rocks)


def build(assets):
    rng = random.Random(21)
    art = distance(rng) + grassland(rng)
    for x, y, scale, trim in ((250, 164, .7, 2), (420, 166, .8, 2), (334, 178, 1.15, 0), (1000, 164, .66, 0),
                              (1160, 166, .74, 3), (1082, 178, 1.1, 2), (1370, 172, .9, 0)):
        art += put(ger(FLAG_COLOURS[trim]), x, y, scale=scale)
    art += put(cairn(rng), 850, 176) + each(put(standard(), x, 182) for x in (280, 390, 1030, 1136))
    for x, y, coat, grazing in ((500, 172, '#a8683c', True), (560, 178, '#f0e8d8', False), (628, 170, '#5c4a48', True),
                                (690, 176, '#c88c50', True), (1260, 176, '#a8683c', False)):
        art += put(horse(coat, grazing), x, y, flip=x % 20 == 0)
    stream = ((600, 660, 26), (760, 600, 17), (920, 606, 15), (1080, 574, 12), (1260, 596, 16), (1420, 660, 26))
    art += line(taper(*stream), '#dcd0a0', 9) + fade(taper(*stream), '#5ca8dc', '#9cd4ec')
    art += line('M770 598h30m70 10h24m160-34h34m130 16h26', WHITE, 1.6, .8)
    art += each(feather_grass(rng, x + rng.uniform(-9, 9), 644, rng.uniform(1.6, 2.6)) for x in range(0, FIELD, 44))
    publish(assets, 'menggu', art + vignette('#6a5a1c'))
