"""The third chapter's field: a shrine's mossy lakeside at sundown, in cherry blossom."""
import random

from battle.fields.land import *

VERMILION, SLATE = ('#e8603c', '#b8403a', '#ff9468'), ('#5c6488', '#444868', '#8890b0')
PLASTER, GRANITE = ('#fff4ec', '#d8bcc4', WHITE), ('#c4bcbc', '#948c9c', '#e8e0d8')
BLOSSOM = ('#e88cac', '#f9b8cc', '#ffe0e6')


def volcano():
    shape = 'M-270 0Q-110-36-34-118L-18-121-6-117 10-122 32-117Q110-36 270 0Z'
    snow = 'M-90-130V-74L-66-78-58-64-42-80-30-60-16-80-2-58 12-80 28-62 40-80 58-66 64-80 90-74V-130Z'
    return clip(shape, fade(shape, '#7c78bc', '#9c8cc4', '#e8b4c0'), fill(snow, '#fff0f0'),
                fill('M12-124Q26-60 96 0H280V-124Z', '#584c9c', .26))


def keep():
    art = soft('M-52 0Q-42-10-40-24H40Q42-10 52 0Z', GRANITE,
               line('M-44-8H46M-42-16H42M-20-8v8M10-8v8M-6-16v8M24-16v8', GRANITE[1], 1))
    for tier, half in enumerate((36, 28, 19)):
        windows = fill(each(box(x - 2, -11, 4, 6) for x in range(-half + 8, half - 3, 10)), SLATE[1])
        gable = soft('M-13-17L0-29 13-17Z', PLASTER, sh=(0, 0), w=.4) + line('M-15-17L0-30 15-17', SLATE[1], 2.6)
        art += at(0, -24 - tier * 24, soft(box(-half, -18, half * 2, 18), PLASTER, windows, sh=(8, 0), w=.5),
                  put(soft(eave(half + 13, 13), SLATE, sh=(0, 2), w=.5), 0, -14), gable if tier < 2 else '')
    return art + pair(put(fill('M0 0q6-1 4-8q-4 3-6 8Z', GOLD[0]), 9, -98))


def torii():
    posts = pair(soft('M19-52h7l3 52h-8Z', VERMILION, fill(box(0, -7, 40, 8), SLATE[1]), sh=(2, 0), w=.5))
    lintel = soft('M-44-62Q0-54 44-62L40-52Q0-47-40-52Z', VERMILION, line('M-44-62Q0-54 44-62', SLATE[1], 7),
                  sh=(0, 2), w=.5)
    return posts + soft(box(-35, -41, 70, 5) + box(-3, -52, 6, 12), VERMILION, sh=(0, 1.5), w=.5) + lintel


def cherry(rng):
    limbs = (((0, 2, 8), (-4, -24, 5.4), (6, -50, 4), (2, -78, 2)), ((-3, -28, 4), (-24, -48, 3), (-46, -58, 1.4)),
             ((4, -44, 3.4), (26, -56, 2.6), (48, -62, 1.2)))
    art = shadow(0, 2, 52, '#6a4868') + each(fill(taper(*knots), '#74505c') for knots in limbs)
    for x, y, size in ((-22, -92, 19), (22, -94, 20), (-50, -66, 17), (52, -70, 17), (0, -78, 18)):
        art += crowns(rng, x, y, size, *BLOSSOM[:2])
        art += fill(each(oval(x + rng.uniform(-24, 20), y + rng.uniform(-16, 4), rng.uniform(1.4, 2.8))
                         for _ in range(10)),
                    BLOSSOM[2])
    return art


def pine(rng):
    trunk = (fill(taper((0, 2, 5), (8, -20, 4), (-4, -42, 3), (4, -62, 1.5)), '#6a5058')
             + line('M6-24L30-34M-3-42L-24-48', '#6a5058', 3))
    return trunk + each(put(crowns(rng, 0, 0, 13, '#3f7068', '#62987c'), x, y, scale=(1, .6))
                        for x, y in ((32, -36), (-24, -50), (6, -64)))


def lantern():
    light = fill(box(-4, -31, 8, 8, 1), '#ffe08a')
    return (shadow(0, 1, 14) + soft('M-9 0v-4h5v-13h-6v-4h20v4h-6v13h5v4Z', GRANITE, sh=(2, 0), w=.6)
            + soft(box(-7, -33, 14, 12), GRANITE, light, sh=(1, 0), w=.6) + glow(0, -27, 22, '#ffd880', .5)
            + soft(oval(0, -44, 3) + 'M-15-33Q-6-35 0-43Q6-35 15-33Q0-30-15-33Z', GRANITE, sh=(2, 1), w=.6))


def koi(x, y, turn):
    body = taper((-16, 0, .5), (-6, -1, 3), (6, 0, 4.4), (14, 1, 1.6))
    return at(x, y, fill('M-14 0l-8-5 2 5-2 5Z', '#ffd8c0'),
              clip(body, fill(body, WHITE), fill(blobs((8, 0, 4), (-3, 1, 3.4)), VERMILION[0])),
              r=turn)


def distance(rng):
    art = (sky('#9c94dc', '#f4a8bc', '#ffd8a8', '#ffeec4') + glow(1010, 92, 130, '#fff4c8', .8)
           + fill(oval(1010, 92, 33), '#f8705c'))
    art += streak(930, 100, 150, '#ffe8d8', .85) + streak(150, 50, 200, '#ffd8dc') + streak(1240, 40, 190, '#ffd8dc')
    art += (hills(rng, 138, 34, 150, '#c4a0cc', '#f0c4c4') + put(volcano(), 790, 146)
            + streak(560, 108, 170, '#fff0e4', .8))
    art += hills(rng, 146, 18, 120, '#8c8cb4', '#b8a4bc') + birds(1080, 62, '#fff6f0')
    art += fill('M250 150Q320 122 380 124T500 150Z', '#6c8c88') + put(keep(), 372, 132, scale=.86)
    art += fill('M1130 150Q1200 126 1250 128T1360 150Z', '#6c8c88') + put(keep(), 1250, 134, scale=.56)
    art += each(crowns(rng, x + rng.uniform(-6, 6), 140, rng.uniform(6, 10),
                       *rng.choice((BLOSSOM[:2], ('#58807c', '#7ca08c'))))
                for start in (270, 1150) for x in range(start, start + 210, 20))
    glitter = line('M984 147h52m-44 5h36m-28 5h22', '#ff9878', 2.2, .8)
    return (art + water(rng, 143, '#f8d0c0', '#b8b4e0', '#9cacdc') + glitter + put(torii(), 640, 156, scale=.9))


def garden(rng):
    art = ground(rng, ('#c8d49c', '#a4c488', '#88b47c', '#70a070'), ('#4f8870', '#e8e0a8', '#f4c0c8'), '#ecdcc8')
    for feet in LANES:
        way, points = track(rng, feet, mix('#e0d4c0', '#ccc0b0', depth_at(feet)), '#58806c', (14, 18))
        art += way + grit(rng, points, '#b0a098', '#f0e8dc')
        art += flagstones(rng, feet, ('#c4bcc0', '#a498a0', '#e4dcd8'), (52, 20), 1, .08)
        art += fringe(rng, points, mix('#a8c090', '#7ca47c', depth_at(feet)))
    for x, y in verges(rng, 34):
        art += tuft(x, y, rng.choice(('#649474', '#70a078', '#c4d4a0')), .7 + depth_at(y) * .4)
        if rng.random() < .3:
            art += fill(blobs((x, y + 2, 26, 4), (x + 18, y + 5, 18, 3)), BLOSSOM[1], .4)
    art += each(put(fill('M-3 0Q0-3 3.4 0Q0 2.4-3 0Z', rng.choice(BLOSSOM[1:])), rng.uniform(0, FIELD),
                    rng.uniform(110, HEIGHT),
                    rng.uniform(-40, 40), rng.uniform(.7, 1.3)) for _ in range(620))
    moss = fill(blobs((-6, -16, 11, 5), (6, -15, 7, 3)), '#84b078')
    rocks = ((420, 258, .8), (880, 332, .7), (1200, 404, .9), (600, 476, .8), (590, 590, 1.7), (1010, 600, 1.4))
    return art + each(boulder(*rock, GRANITE, '#649474', moss) for rock in rocks)


def build(assets):
    rng = random.Random(33)
    art = distance(rng) + garden(rng)
    art += each(put(pine(rng), x, 174, flip=x > 800) for x in (300, 1330))
    art += each(put(cherry(rng), x, y, scale=scale, flip=x > 800)
                for x, y, scale in ((214, 180, 1.05), (510, 174, .72), (1130, 178, .9), (1410, 182, 1.1)))
    art += each(put(lantern(), x, 182, scale=.9) for x in (420, 720, 930, 1240))
    art += (pond(750, 600, 130, 32, GRANITE[0], '#6884bc', '#98b0dc') + koi(700, 604, -14) + koi(800, 612, 170)
            + koi(860, 616, 8))
    art += put(lantern(), 540, 616, scale=1.5)
    art += each(crowns(rng, x, 636, rng.uniform(20, 30), *(BLOSSOM[:2] if i % 2 else ('#47786c', '#68a07c')))
                for i, x in enumerate((200, 270, 350, 1110, 1190, 1270, 1380)))
    publish(assets, 'riben', art + vignette('#48386c'))
