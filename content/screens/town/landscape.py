"""The three layers that turn with the hub's dial: sky, mountains and the hill that the town stands on.

All are drawn in one space: x as on the dial, y down from the top of the screen.
"""
from pipeline.picture import GROUND_DENSITY, Picture
from screens.town.props import *
from units.foot import militia, monk, pikeman, swordman
from units.lib.stills import posed
from units.riders import camel
from units.shooters import archer

DIAL_WIDTH, DIAL_HEIGHT = 1556, 900
MIDDLE = DIAL_WIDTH // 2
OUTSKIRTS = 180  # how far the hill goes on beyond each end of the dial
# The hub hangs the dial's pictures 90 points below the screen, and centres the other two layers on this line.
DIAL_BOTTOM, BAND_MIDDLE = 730, 640 - (50 + DIAL_HEIGHT // 2 - 120)
LEFT, RIGHT = -OUTSKIRTS - 10, DIAL_WIDTH + OUTSKIRTS + 10

ROADS = (('M797 296Q794 370 778 436', 54), ('M778 440C756 520 744 590 790 760', 66),
         ('M778 434Q660 420 580 384T444 336', 26), ('M590 388Q490 380 440 450T300 512', 26),
         ('M778 430Q880 370 1010 364T1131 348', 26), ('M1040 364Q1150 384 1178 480T1296 596', 26),
         ('M752 580Q690 610 590 590', 36), ('M756 570Q800 640 986 606', 52),
         ('M300 512Q180 540 90 500T-200 520', 22), ('M1296 596Q1400 560 1450 500T1750 480', 22))
YARDS = blobs((778, 440, 84, 38), (797, 302, 120, 20), (562, 574, 126, 34), (988, 588, 140, 28), (320, 500, 100, 24),
              (1266, 586, 78, 20), (444, 334, 70, 14))
GREEN_INK = '#25603a'
# (drawing, the colour of its outline, (x, y, scale) of each copy)
PROPS = (
    (fir(), GREEN_INK, (622, 268, .8), (588, 284, .62), (972, 270, .95), (1262, 312, .9), (1392, 372, 1.05),
     (206, 318, .9), (312, 292, .7), (1420, 560, 1.15), (40, 372, 1), (-60, 392, .9), (1560, 396, 1), (-130, 600, 1.2),
     (1680, 590, 1.2), (1620, 402, .8), (1232, 290, .6)),
    (tree(), GREEN_INK, (1010, 272, .62), (270, 312, .62), (176, 560, .85), (1330, 326, .7), (-20, 400, .8),
     (1440, 372, .7), (-120, 440, .9), (1690, 440, .9), (560, 270, .5)),
    (tree(BLOSSOM), '#8f4660', (1160, 548, .6), (478, 430, .56), (92, 362, .66), (1600, 560, .9)),
    (tree(AUTUMN), WOOD[0], (160, 340, .62), (1246, 380, .6), (-50, 590, .9), (1002, 330, .5)),
    (bush(), GREEN_INK, (626, 306, .8), (952, 318, .8), (390, 590, .8), (1366, 440, .8), (20, 540, .9), (560, 330, .6)),
    (rock(), STONE[1], (1164, 626, .8), (660, 634, .8), (1490, 540, .9), (470, 630, .6)),
    (fence(), WOOD[1], (862, 346, .7), (1180, 400, .7), (130, 470, .8), (1440, 470, .8)),
    (sheep(), '#5c4a48', (1136, 452, .7), (1180, 478, .6), (1540, 540, .9), (1586, 474, .7)),
    (fountain(), WOOD[1], (778, 446, .95)),
    (lamp_post(), WOOD[1], (712, 500, 1), (832, 492, 1)),
    (windmill(), WOOD[1], (1506, 440, 1)),
    (cottage(), WOOD[1], (116, 430, .95), (-70, 490, 1)),
    (cottage(BLUE), WOOD[1], (34, 456, .85), (1640, 462, .95)),
    (haystack(), WOOD[1], (160, 612, .9), (1404, 446, .6)))

# (unit, its movement and the moment of it, x, y, whether it faces left)
TOWNSFOLK = ((pikeman, 'idle', 0, 706, 596, False), (swordman, 'walk', .3, 776, 630, False),
             (archer, 'idle', .3, 786, 546, True), (monk, 'walk', .2, 858, 416, True),
             (militia, 'walk', .7, 536, 382, False), (camel, 'walk', .3, 1016, 364, True))


def crest(x):
    return 222 + ((x - MIDDLE) / MIDDLE) ** 2 * 110


def sky():
    clouds = ((150, 150, .8, .7), (330, 60, .6, .9), (600, 96, .78, 1), (1000, 118, .68, 1), (1310, 108, .72, .95),
              (520, 176, .8, .6), (1170, 170, .8, .55), (1490, 70, .6, .9), (40, 50, .55, .85))
    return (fade(box(-10, -30, DIAL_WIDTH + 20, 600), '#4aa5e6', ('#8fd0f0', 1, .28), ('#f2f6dc', 1, .55), '#f2f6dc')
            + each(at(x, y, cloud(), s=s, o=o) for x, y, s, o in clouds))


def mountains():
    far, near, haze = '#aecbe8', '#93b6de', ('#a5cbbd', '#8ab5b2', '#c3ded0')
    peaks = ((40, 170, 130, far), (250, 170, 150, far), (610, 190, 160, far), (950, 170, 150, far),
             (1320, 170, 150, far), (130, 190, 170, near), (400, 200, 190, near), (1115, 220, 196, near),
             (1480, 200, 176, near))
    pyramid = fill('M-48 0L0-52 48 0Z', '#ecdcb4') + fill('M0-52L14 0H48Z', '#cbbc9f')
    tier = fill(box(-10, -14, 20, 16), '#c7b3ac') + fill('M-22-13Q-10-14 0-25Q10-14 22-13Q0-5-22-13Z', '#7fa3ad')
    foothills = poly(spline([(x, 254 + x // 130 % 2 * 16 + abs(x - MIDDLE) / 50) for x in range(-130, 1800, 130)])
                     + [(1700, 430), (-130, 430)])
    rng, woods = random.Random(4), ''
    for drop, paint in ((-16, ('#7db8a0', '#69a496', '#9ccca8')), (8, ('#5fa684', '#4b9079', '#84c094')),
                        (40, ('#549a74', '#42846c', '#74b484')), (70, ('#549a74', '#42846c', '#74b484'))):
        for x in range(-10, DIAL_WIDTH + 30, 30):
            r = rng.randint(16, 27)
            woods += at(x, (crest(x) + 290) / 2 + drop,
                        solid(blobs((0, 0, r), (r * .8, 8, r * .8)), paint, w=0, sh=(5, 6), hi=3))
    return (each(at(x, 296, mountain(w, h, colour)) for x, w, h, colour in peaks)
            + at(262, 264, pyramid, s=1.1) + at(326, 264, pyramid, s=.72)
            + each(at(1268, 262 - i * 15, tier, s=1 - i * .13) for i in range(4))
            + solid(foothills, haze, w=0, hi=3) + woods)


def grass(rng):
    art = ''
    for _ in range(90):
        x, y, r = rng.randint(LEFT, RIGHT), rng.randint(260, DIAL_BOTTOM), rng.randint(24, 64)
        art += fill(blobs((x, y, r, r * .22), (x + r * .6, y + r * .18, r * .7, r * .18)),
                    *rng.choice((('#d3ee7c', .3), ('#4a9f48', .2))))
    for i in range(560):
        y = rng.randint(250, DIAL_BOTTOM)
        petals = fill(blobs((-3, 0, 2.4), (3, 0, 2.4), (0, -3, 2.4), (0, 3, 2.4)),
                      rng.choice((WHITE, WHITE, '#ffc2d2', '#ffe870')))
        tuft = fill('M-7 0L-9-8-3-3 0-11 3-3 9-8 7 0Z', '#4c9c40', .8)
        art += at(rng.randint(LEFT, RIGHT), y, tuft if i % 3 else petals + fill(oval(0, 0, 1.7), AMBER[0]), s=y / 640)
    return art


def roads(rng):
    art = ''
    for colour, grow, dy in (('#5f9e40', 11, 0), ('#c9a062', 5, 0), ('#f0d8a0', -1, 2)):
        art += at(0, dy, each(line(d, colour, width + grow) for d, width in ROADS), fill(YARDS, colour),
                  line(YARDS, colour, grow + 1))
    for x, y in ((716, 440), (842, 440), (766, 500), (776, 560), (640, 408), (880, 388), (1140, 410), (690, 600),
                 (520, 362), (796, 350), (770, 680), (410, 484)):
        art += each(solid(box(x + dx + rng.randint(-4, 4), y + dy, rng.randint(10, 16), 6, 3),
                          ('#e0c288', '#c9a468', '#f8e8bc'), w=0, sh=(0, 1.5), hi=0)
                    for dx, dy in ((-18, -6), (2, -9), (-6, 2)))
    return art


def townsfolk():
    """(y, drawing) of each; they grow towards the foot of the screen."""
    return [(y, at(x, y, shadow(56), reinked('#5c3c20', posed(unit, move, moment)), s=.11 + y / 3600, flip=left))
            for unit, move, moment, x, y, left in TOWNSFOLK]


def hill():
    rng = random.Random(7)
    outline = poly([(x, crest(x)) for x in range(LEFT, RIGHT + 20, 20)] + [(RIGHT, 760), (LEFT, 760)])
    ground = fade(outline, '#b4de66', '#84c650', '#58a846') + grass(rng) + roads(rng) + line(outline, '#dcf28c', 7)
    props = [(y, at(x, y, reinked(ink, art), s=s)) for art, ink, *places in PROPS for x, y, s in places]
    standing = sorted(props + townsfolk())
    hedge = reinked('#1a4a34', bush(('#2f8450', '#1f6044', '#55ac5c'), None))
    hedges = ((-120, 700, 2.6), (-10, 706, 2.2), (210, 664, 2.2), (300, 672, 2), (440, 668, 1.6), (506, 666, 1.1),
              (1210, 670, 1.4), (1390, 676, 1.9), (1580, 708, 2.4), (1690, 700, 2.6), (100, 716, 2), (1480, 722, 2))
    return (line(outline, '#3f8448', 6) + clip(outline, ground) + glow(988, 480, 215, '#fff6b0', .9, 175)
            + at(676, 356, pond(), s=.66) + at(1490, 612, pond(), s=.78, flip=True) + at(62, 596, wheat_field())
            + each(art for _, art in standing) + each(at(x, y, hedge, s=s) for x, y, s in hedges))


def build(assets):
    def piece(name, art, left, width, top, height):
        assets.picture(f'UI/MainMenu/main_menu_{name}', Picture(art, width, height, left, top, density=GROUND_DENSITY))

    # The dial lays its right half and its outskirts 2 points over their neighbours; the other halves overlap by 4.
    town = hill()
    piece('left.png', town, 0, MIDDLE, DIAL_BOTTOM - DIAL_HEIGHT, DIAL_HEIGHT)
    piece('right.png', town, MIDDLE - 2, MIDDLE, DIAL_BOTTOM - DIAL_HEIGHT, DIAL_HEIGHT)
    piece('far_left.png', town, 2 - OUTSKIRTS, OUTSKIRTS, DIAL_BOTTOM - 460, 460)
    piece('far_right.png', town, DIAL_WIDTH - 4, OUTSKIRTS, DIAL_BOTTOM - 460, 460)
    for name, art, height in (('cloud_{}.jpg', sky(), 560), ('mountain_{}.png', mountains(), 328)):
        for side, left in (('left', 0), ('right', MIDDLE - 2)):
            piece(name.format(side), art, left, MIDDLE + 2, BAND_MIDDLE - height // 2, height)
