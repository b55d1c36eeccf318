"""The first chapter's field: a river valley under karst peaks and the long wall."""
import random

from battle.fields.land import *


def karst(rng, x, height, half, haze):
    rock, shade, leaf, sunlit = (mix(c, '#b9dbe0', haze) for c in ('#a3b59c', '#6c9088', '#558a6c', '#83b07a'))
    profile = ((-1.5, 0), (-1, .2), (-.8, .52), (-.62, .62), (-.5, .88), (-.1, 1), (.35, .92), (.55, .66), (.78, .52),
               (.95, .2), (1.5, 0))
    knots = [(x + (u + rng.uniform(-.08, .08)) * half, HORIZON - 4 - v * height) for u, v in profile]
    shape = poly(spline(knots))
    split = spline([(x + half * rng.uniform(-.15, .3), HORIZON - height * v / 5) for v in range(7)])
    starts = [(x + rng.uniform(-.7, .1) * half, HORIZON - rng.uniform(.3, .9) * height) for _ in range(6)]
    cracks = each(taper((a, b, 0), (a - 1, b + 12, 1.6), (a, b + 30, 0)) for a, b in starts)
    art = clip(shape, fill(shape, rock), fill(poly(split + [(x + 200, -50), (x + 200, 160)]), shade),
               fill(cracks, shade, .7))
    return art + each(crowns(rng, knots[i][0], knots[i][1] + 4, half * (.27 if i == 5 else .17), leaf, sunlit)
                      for i in (5, 3, 8, 6, 1) if haze < .6)


def curled_cloud(x, y, scale):
    shape = 'M-70,0Q-62,-12 -46,-9Q-42,-26 -22,-21Q-12,-40 10,-30Q26,-34 32,-17Q50,-20 54,-8Q70,-9 78,0Q0,7 -70,0Z'
    curls = line('M-26,-6Q-14,-2 -10,-11Q-9,-19 -17,-17M8,-5Q30,0 32,-13', '#c5e2ec', 2)
    return put(fill(shape, WHITE, .9) + curls, x, y, scale=scale)


def pagoda(tiers):
    art = line(f'M0,0V{-tiers * 17 - 12}', '#c9a35a', 2.4)
    for tier in range(tiers):
        w = 17 - tier * 2
        wall = (fill(box(-w, -12, w * 2, 13), '#d98f72') + fill(box(w * .35, -12, w * .65, 13), '#b06e60')
                + fill(box(-w, -12, w * 2, 4), '#8a5a54') + fill(box(-4, -7, 5, 8, 2), '#74504c'))
        roof = cel(eave(w + 11, 9), ('#587f84', '#466a72', '#86aaa6'), 1, edge=False)
        art += at(0, -tier * 17, wall, put(roof, 0, -10))
    return art


def long_wall(knots):
    ridge = spline(knots, 12)

    def band(top, bottom, colour):
        return fill(poly([(x, y + top) for x, y in ridge] + [(x, y + bottom) for x, y in ridge[::-1]]), colour)

    tower = (fill('M-10,8L-9,-15H9L10,8Z', '#e2d8ba') + fill('M3,8V-15H9L10,8Z', '#b2ad96')
             + fill(box(-5, -9, 4, 7, 2), '#80847a') + put(fill(eave(16, 9), '#678c8c'), 0, -14))
    return (fill(poly(ridge + [(knots[-1][0], 160), (knots[0][0], 160)]), '#7fab88') + band(-7, 5, '#e6d9b4')
            + band(2, 6, '#a89c82') + fill(each(box(x - 1.8, y - 10, 3.6, 5) for x, y in ridge), '#e6d9b4')
            + each(put(tower, x, y) for x, y in knots[1:-1:2]))


def bamboo(rng, height, lean, stem='#7fb062', leaf='#3f8054', width=5):
    art = ''
    for y in range(0, height, 24):
        foot, top = lean * (y / height) ** 2, lean * ((y + 24) / height) ** 2
        art += (line(f'M{foot:.1f},{-y}L{top:.1f},{-y - 22}', stem, width)
                + line(f'M{foot - width / 4:.1f},{-y - 4}L{top - width / 4:.1f},{-y - 19}', mix(stem, WHITE, .35),
                       width / 4)
                + line(f'M{foot - width / 2:.1f},{-y + 1}h{width}', mix(leaf, INK, .15), 1.6))
        if y > height * .3:
            spray = each(put(fill('M0,0Q9,-5 27,0Q9,4 0,0Z', mix(leaf, stem, rng.random())), 7, -4,
                             turn + rng.uniform(-12, 12), width / 6) for turn in (-22, 14, 50))
            art += put(line('M0,0L7,-4', leaf, 1) + spray, top, -y - 22, flip=rng.random() < .5)
    return art


def junk():
    return (fill('M-15,-3Q0,0 16,-5L11,3H-11Z', '#8a6a54')
            + fill('M-1,-3V-27Q13,-20 12,-5ZM-4,-3V-18Q-12,-13 -12,-4Z', '#e8936c')
            + line('M-1,-9l12,-1M-1,-15l10,-2', '#b8705e', 1))


def moon_bridge():
    span = 'M-46 0Q-24-8-14-19H14Q24-8 46 0H12A12 12 0 0 0-12 0Z'
    return (soft(span, ('#e6dfc8', '#b2ad96', WHITE), sh=(0, 2), w=.6)
            + line('M-44-5Q-24-13-14-24H14Q24-13 44-5', '#c9705c', 2))


def distance(rng):
    art = sky('#74c0ec', '#b4e0ee', '#fbf2cf')
    art += each(curled_cloud(*one)
                for one in ((250, 74, 1), (560, 100, .9), (800, 24, .8), (1010, 74, 1), (1350, 40, 1.1)))
    far = [(x + rng.uniform(-20, 20), rng.uniform(55, 100), 30) for x in range(0, FIELD, 62)]
    middle = [(210, 104, 32), (372, 112, 34), (470, 58, 28), (690, 66, 30), (836, 104, 30), (1000, 98, 34),
              (1180, 76, 30), (1280, 110, 36), (1540, 100, 34)]
    near = [(90, 110, 38), (292, 92, 36), (338, 58, 24), (772, 124, 36), (1074, 70, 34), (1420, 120, 40)]
    for haze, peaks in ((.8, far), (.48, middle), (.12, near)):
        art += each(karst(rng, *one, haze) for one in peaks) + mist(96, '#e4efdc', .42)
    art += birds(880, 60, '#f8fbff')
    art += long_wall([(318, 148), (372, 114), (430, 130), (490, 118), (560, 132), (640, 118), (700, 134), (770, 148)])
    art += fill('M840,148Q890,124 940,128Q990,126 1040,148Z', '#7fab7c') + put(pagoda(4), 940, 134)
    art += long_wall([(1130, 148), (1196, 124), (1250, 134), (1316, 112), (1400, 148)])
    for x in range(0, FIELD, 26):
        blossom = rng.random() < .2
        art += crowns(rng, x + rng.uniform(-8, 8), HORIZON - 13, rng.uniform(7, 10) if blossom else rng.uniform(5, 8),
                      *(('#dfa0a6', '#f6cdc8') if blossom else ('#6a9e70', '#90bb7e')))
    return (art + water(rng, HORIZON - 11, '#8cc6c8', '#b4e0e4', '#a9d8dc') + put(junk(), 590, 153)
            + put(junk(), 1240, 151, scale=.7, flip=True) + put(moon_bridge(), 830, 158))


def meadow(rng):
    art = ground(rng, ('#c6d494', '#a9c278', '#92b26a', '#779e5e'), ('#5f9450', '#dfe39a'), '#ece4b8')
    for feet in LANES:
        dirt, grass = mix('#e0d6a2', '#d2bc84', depth_at(feet)), mix('#b2c97c', '#8cb064', depth_at(feet))
        way, points = track(rng, feet, dirt, '#6f8f48')
        art += way + fringe(rng, points, grass) + grit(rng, points, mix(dirt, WOOD[0], .4), '#e8e0c0')
    for x, y in verges(rng, 50):
        grass = mix('#b2c97c', '#84ab5c', depth_at(y))
        art += tuft(x, y, mix(grass, rng.choice(('#3f7a44', '#3f7a44', '#f2f2b0')), .35), .7 + depth_at(y) * .4)
        if rng.random() < .25:
            art += flowers(x, y, rng.choice(('#fbf6e0', '#f4c4c4', '#f6e288')))
    rocks = ((338, 190, .6), (1090, 262, .8), (400, 478, .9), (1284, 334, 1), (1304, 338, .55), (720, 402, .7))
    return art + each(boulder(*rock) for rock in rocks) + spent_arrows((452, 476, 16), (804, 470, -44), (820, 476, -30))


def lotus_pond(rng, x, y):
    art = pond(x, y, 150, 34, '#d8d0a0', '#6ab4b8', '#9ad4d4')
    bloom = each(put(soft('M0 0Q-7-8 0-17Q7-8 0 0Z', ('#f9c0cc', '#e88aa4', WHITE), sh=(2, 0), w=.4), turn=turn)
                 for turn in (-62, 62, -30, 30, 0))
    for i in range(9):
        a, b = x - 110 + i * 36, y + rng.uniform(-12, 24)
        art += (soft(oval(a, b, 15, 6), ('#5fae68', '#3f8a58', '#96d488'), sh=(0, 2), w=.5)
                + put(bloom, a, b) * (i % 3 == 1))
    return art


def build(assets):
    rng = random.Random(12)
    art = distance(rng) + meadow(rng) + lotus_pond(rng, 460, 592) + lotus_pond(rng, 1120, 604)
    for x, y, height, lean in ((186, 174, 100, 6), (202, 180, 84, 16), (218, 172, 64, 20), (1090, 174, 70, -18),
                               (1104, 182, 110, -22), (1120, 176, 150, -14), (1136, 184, 130, 12),
                               (1396, 178, 90, -14)):
        art += put(bamboo(rng, height, lean), x, y) + crowns(rng, x, y, 9, '#5c9460', '#84b46e')
    art += each(crowns(rng, x + rng.uniform(-30, 30), 638, rng.uniform(18, 30), '#4f8a54', '#74ac62')
                for x in (190, 250, 760, 830, 890, 1390))
    publish(assets, 'china', art + boulder(800, 590, 1.7) + vignette('#1f6a4c'))
