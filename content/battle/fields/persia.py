"""The fourth chapter's field: the desert before a domed city, among the columns of an older one."""
import random

from battle.fields.land import *

ADOBE, TILE = ('#f6dcac', '#d0a47c', '#fff2d0'), ('#40b8c4', '#2c84a8', '#98e8e0')
MARBLE, FRONDS = ('#f4e4c8', '#c8a888', '#fff8e8'), ('#78b058', '#4c8850', '#b0d478')
SHADOW = '#a05c38'


def pointed_arch(x, y, w, h):
    return f'M{x - w / 2} {y}v{-h * .6}q0 {-h * .24} {w / 2} {-h * .4}q{w / 2} {h * .16} {w / 2} {h * .4}V{y}Z'


def dome(paint):
    bulb = 'M-20 0C-34-22-10-32 0-46C10-32 34-22 20 0Z'
    pattern = line('M-28-8l7-6 7 6 7-6 7 6 7-6 7 6 7-6 7 6', paint[2], 1.4) + line('M-26-2H26', GOLD[0], 2)
    drum = soft(box(-20, 0, 40, 14), ADOBE, fill(each(pointed_arch(x, 12, 5, 9) for x in (-12, -4, 4, 12)), '#9c7064'),
                w=.5)
    return (line('M0-44V-55', GOLD[1], 1.6) + fill(oval(0, -50, 2.2), GOLD[0]) + drum
            + soft(bulb, paint, pattern, sh=(7, 1), w=.5))


def minaret(height):
    bands = line(f'M-8{-height * .3}h16M-8{-height * .55}h16', TILE[0], 3)
    return (soft(f'M-6 0L-4{-height}H4L6 0Z', ADOBE, bands, sh=(3, 0), w=.5)
            + soft(box(-8, -height * .84, 16, 5, 2), ADOBE, sh=(3, 1), w=.5)
            + put(dome(TILE), 0, -height - 2, scale=.26))


def palace():
    arcade = fill(each(pointed_arch(x, -4, 10, 18) for x in range(-92, 100, 17)), '#b08470')
    portal = (line(box(-21, -51, 42, 60), TILE[0], 5) + flat(pointed_arch(0, 0, 24, 42), '#34608c', 1.2, GOLD[0])
              + fill(pointed_arch(0, 0, 11, 20), '#54405c'))
    return (put(dome(TILE), 0, -62, scale=1.05) + pair(put(dome(GOLD), 62, -37, scale=.56))
            + soft(box(-104, -30, 208, 30), ADOBE, arcade, line('M-104-27H104', TILE[0], 2), sh=(3, 0), w=.6)
            + soft(box(-27, -57, 54, 57), ADOBE, portal, sh=(2, 0), w=.6) + pair(put(minaret(84), 108)))


def town(rng, left, right):
    art = ''
    for x in range(left, right, 21):
        height = rng.uniform(14, 34)
        art += (put(dome(rng.choice((ADOBE, ADOBE, TILE))), x + 13, 148 - height, scale=.36) if rng.random() < .35
                else '')
        art += soft(box(x, 152 - height, 27, height + 6), ADOBE,
                    fill(pointed_arch(x + 9, 165 - height, 4, 8), '#b08470'),
                    sh=(7, 0), w=.4)
    return art


def column(height, capital):
    flutes = line(each(f'M{x} 0V{-height}' for x in (-4, 0, 4)), MARBLE[1], .9)
    top = f'V{-height}h16' if capital else f'V{-height + 5}l5-5 4 6 7 3'
    bulls = soft('M-8 0v-6h-10q-6-2-4-9l6-3 4 4h24l4-4 6 3q2 7-4 9h-10v6Z', MARBLE, sh=(2, 2), w=.7)
    return (soft(f'M-8-6{top}V-6Z', MARBLE, flutes, sh=(4, 0), w=.7)
            + soft('M-13 2q0-9 5-10H8q5 1 5 10Z', MARBLE, sh=(4, 1), w=.7)
            + (put(bulls, 0, -height) if capital else ''))


def camel():
    body = blobs((0, -17, 11, 5.4), (-1, -22, 6, 5))
    return (line('M-8-14L-10 0M-5-14L-3 0M6-14L4 0M8-14L11 0', '#a06848', 1.7) + fill(body, '#a06848')
            + line('M9-17q8 1 8-10h5', '#a06848', 3.2) + fill(box(-6, -25, 10, 10, 2), '#c8503c'))


def urn(x, y, scale, turn=0):
    jar = soft('M-6-26h12l-2 5C18-16 12-2 6 0H-6C-12-2-18-16-4-21Z', ('#d8844c', '#a85838', '#f0b078'),
               line('M-14-13h28', TILE[0], 3), w=.7)
    return shadow(x, y, 14 * scale, SHADOW) + put(jar, x, y, turn, scale)


def dune(x, y, half, height, lit, shade):
    crest = f'M{x} {y - height}C{x + half * .2} {y - height * .6} {x - half * .2} {y - height * .4} {x + half * .1} {y}'
    slope = f'Q{x + half * .4} {y - height * .7} {x} {y - height}'
    return (fill(f'M{x - half} {y}H{x + half}{slope}Q{x - half * .4} {y - height * .8} {x - half} {y}Z', lit)
            + fill(f'{crest}H{x + half}{slope}Z', shade))


def distance(rng):
    art = (sky('#48b0d8', '#a4dcdc', '#fff0c0', '#ffd898') + glow(330, 70, 150, '#fffbe0', .9)
           + fill(oval(330, 70, 24), '#fffdf0'))
    art += streak(520, 48, 170, WHITE, .5) + streak(1120, 62, 220, WHITE, .5)
    art += each(peak(rng, x, half, height, '#e4b49c', '#b88088', 0) for x, half, height in
                ((90, 190, 78), (560, 200, 70), (1080, 170, 66), (1330, 230, 90),
                 (1560, 160, 70))) + mist(90, '#ffe4b0', .7)
    art += each(dune(x, 166, rng.uniform(130, 190), rng.uniform(30, 46), '#f8d090', '#e4ac74')
                for x in range(0, FIELD + 99, 170))
    art += town(rng, 590, 730) + town(rng, 900, 1040) + put(palace(), 815, 160, scale=1.04)
    return art + each(put(camel(), x, 160, scale=.9) for x in (1196, 1232, 1268, 1304))


def mosaic(rng, x, y):
    """What the sand has left bare of a tiled floor."""
    tiles = ''
    for row in range(-2, 3):
        for place in range(-5, 6):
            if abs(place) / 5 + abs(row) / 3 < rng.uniform(.7, 1.3):
                a, b = x + place * 18 + row % 2 * 9, y + row * 5.5
                tiles += fill(poly([(a - 8, b), (a, b - 4.6), (a + 8, b), (a, b + 4.6)]), TILE[0] if row % 2
                              else MARBLE[2], .62)
    return fill(oval(x, y, 84, 15), SHADOW, .1) + tiles


def desert(rng):
    art = ground(rng, ('#fadfa4', '#f2cc88', '#e8b874', '#d8a060'), ('#d89858', '#fff0c0'))
    for feet in LANES:
        way, points = track(rng, feet, mix('#e4bc88', '#d0a070', depth_at(feet)), '#fff4d0', (12, 19), .8)
        art += way + each(clip(oval(x, feet - 4, rng.uniform(70, 130), 26),
                               flagstones(rng, feet, ('#ecd0a4', '#c09468', '#f8e4c0'), (30, 11), 3, .2))
                          for x in (rng.uniform(200, 700), rng.uniform(900, 1400)))
        art += grit(rng, points, '#b07c50', '#fbe8c4')
    for x, y in verges(rng, 20):
        ripple = each(f'M{x + i * 9:.0f} {y + i * 5 - 4:.0f}q12-4 24 0t24 0' for i in range(rng.randint(1, 3)))
        art += put(line(ripple, '#fff0c4', 1.5, .6), 0, -1.5) + line(ripple, '#cc9458', 1.4, .5)
    for x, y in verges(rng, 6):
        art += shadow(x, y, 10, SHADOW) + tuft(x, y, '#a89c54', 1.1) + tuft(x + 5, y + 1, '#c0b468', .8)
    art += each(mosaic(rng, *place) for place in ((520, 324), (1060, 396), (800, 252), (380, 468), (1250, 572)))
    rocks = ((330, 256, .8), (1250, 330, .9), (760, 404, .6), (960, 476, .8), (300, 600, 2), (350, 608, 1.1))
    return art + each(boulder(*rock, ('#d09c74', '#a87058', '#ecc498'), None) for rock in rocks)


def build(assets):
    rng = random.Random(44)
    art = distance(rng) + desert(rng)
    art += each(shadow(x + 10, y + 1, 22, SHADOW) + put(column(height, whole), x, y) for x, y, height, whole in
                ((400, 176, 84, True), (446, 174, 84, True), (492, 178, 44, False), (356, 180, 28, False),
                 (1346, 178, 52, False), (1392, 180, 90, True)))
    art += each(put(palm(height, lean, FRONDS), x, y, scale=scale) for x, y, height, lean, scale in
                ((206, 180, 96, 16, 1), (244, 176, 66, 24, .85), (572, 168, 70, -10, .6), (1062, 170, 76, 10, .66),
                 (1100, 178, 92, -14, .9), (1130, 176, 60, 22, .8)))
    art += urn(520, 184, .8) + urn(536, 186, .6) + pond(700, 602, 150, 32, '#b4bc6c', '#30a8b8', '#88dcd4')
    art += each(at(x, y, *(frond(44, turn, FRONDS) for turn in (-70, -110, -35, -145)), s=scale)
                for x, y, scale in ((540, 610, 1), (590, 640, 1.3), (920, 606, .9), (900, 644, 1.3)))
    art += put(column(96, False), 1080, 596, 82, 1.3) + urn(1320, 616, 1.5) + urn(1356, 620, 1.1, 24)
    publish(assets, 'bosi', art + vignette('#98481c', .22))
