"""What the battlefields share: their measures, and brushes for sky, hills, ground and small growth.

Scenery is soft and has no ink, so that whatever fights stands out from it.
"""
from pen import *
from pipeline.picture import GROUND_DENSITY, Picture

FIELD, HEIGHT, HORIZON = 1600, 640, 156
LANES = [HEIGHT - y for y in (420, 348, 276, 204, 132)]  # the lines of the units' feet, farthest first
# The field dips by this much when the world shakes, and the battle lays its second half this far under its first.
SHAKE, OVERLAP = 12, 3


def publish(assets, name, art):
    half = FIELD // 2 + 2
    for number, left in ((1, 0), (2, half - OVERLAP)):
        assets.picture(f'{name}_{number}.jpg', Picture(art, half, HEIGHT + SHAKE, left, -SHAKE, density=GROUND_DENSITY))


def depth_at(y):
    """0 at the horizon, 1 at the nearest lane."""
    return min(1, max(0, (y - HORIZON) / (LANES[-1] - HORIZON)))


def soft(d, paint, *inner, sh=(4, 2), w=1):
    """A shaded shape outlined in its own colour."""
    return solid(d, paint, *inner, sh=sh, w=w, hi=1.2, ink=mix(paint[1], '#3a2c40', .3))


def shadow(x, y, r, colour='#24402c', alpha=.22):
    return fill(oval(x + r * .15, y, r, r * .22), colour, alpha)


# ---- Sky and distance.
def sky(*colours):
    return fade(box(-10, -SHAKE - 2, FIELD + 20, HORIZON + SHAKE + 20), *colours)


def cloud(x, y, scale, paint=(WHITE, '#d3eaf8', WHITE)):
    d = blobs((-52, 4, 20), (-22, -12, 28), (16, -20, 33), (50, -2, 24), (76, 10, 14), (-76, 13, 11))
    return put(solid(d + box(-80, 0, 160, 24, 12), paint, w=0, sh=(5, 9)), x, y, scale=(scale, scale * .8))


def streak(x, y, length, colour, alpha=.7):
    """A long thin cloud or a band of mist."""
    return fill(box(x, y, length, 9, 4.5) + box(x + length * .25, y - 8, length * .5, 9, 4.5)
                + box(x + length * .55, y + 8, length * .62, 8, 4), colour, alpha)


def birds(x, y, colour, count=5):
    return each(put(line('M-6-2Q-3-4 0 0Q3-4 6-2', colour, 1.4), x + i * 15, y + abs(i - 2) * 6, scale=1 - i % 2 * .25)
                for i in range(count))


def mist(top, colour, alpha=.7):
    return fade(box(-10, top, FIELD + 20, HORIZON + 8 - top), (colour, 0), (colour, alpha))


def hills(rng, y, rise, step, *colours):
    """A rolling ridge across the whole field, filled from its crest down."""
    crest = spline([(x + rng.uniform(-.2, .2) * step, y - rise * (i % 2 * .6 + rng.uniform(0, .4)))
                    for i, x in enumerate(range(-step, FIELD + 2 * step, step))])
    return fade(poly(crest + [(FIELD + step, HORIZON + 30), (-step, HORIZON + 30)]), *colours)


def peak(rng, x, half, height, rock, shade, snow=.36):
    """A jagged mountain, white for the share `snow` of its height."""
    def at_share(across, up):
        return x + across * half, HORIZON - up * height

    flank = [(u + rng.uniform(-.05, .05), v + rng.uniform(-.04, .04)) for u, v in
             ((-.62, .42), (-.48, .46), (-.25, .8), (-.16, .82), (0, 1), (.2, .74), (.32, .72), (.55, .38), (.66, .36))]
    shape = poly(at_share(*point) for point in [(-1, -.1), *flank, (1, -.1)])
    hem = [at_share(i / 8 - 1, 1 - snow + (i % 2 - .5) * rng.uniform(.08, .22)) for i in range(17)]
    spine = [at_share(*point) for point in (flank[4], (-.04, .74), (.1, .56), (.02, .36), (.22, -.1), (1, -.1), (1, 1))]
    cap = fill(poly(hem + [at_share(1, 1.2), at_share(-1, 1.2)]), '#f8fbff') if snow else ''
    return clip(shape, fill(shape, rock), cap, fill(poly(spine), shade, .42))


def water(rng, top, *colours):
    ripples = each(f'M{x},{rng.uniform(top + 3, HORIZON + 8):.0f}h{rng.uniform(8, 30):.0f}'
                   for x in range(0, FIELD, 22))
    return fade(box(-10, top, FIELD + 20, HORIZON + 24 - top), *colours) + line(ripples, WHITE, 1.3, .65)


def crowns(rng, x, y, size, dark, light):
    """A clump of foliage."""
    puffs = [(x + dx * size, y + dy * size, r * size * rng.uniform(.85, 1.1))
             for dx, dy, r in ((-1, .1, .62), (1, .15, .6), (.35, -.25, .8), (-.4, -.35, .75))]
    return (fill(each(oval(a, b, r, r * .8) for a, b, r in puffs), dark)
            + fill(each(oval(a - r * .2, b - r * .28, r * .7, r * .48) for a, b, r in puffs), light))


def eave(half, height):
    """The outline of an upswept roof that stands on the origin."""
    return (f'M{-half},{-height * .45}Q{-half * .6},{-height * .2} {-half * .35},{-height}H{half * .35}'
            f'Q{half * .6},{-height * .2} {half},{-height * .45}Q{half * .92},0 {half * .65},0H{-half * .65}'
            f'Q{-half * .92},0 {-half},{-height * .45}Z')


# ---- Ground.
def ground(rng, colours, patches, shore=None):
    """The plain from the horizon down, mottled with the `patches` colours."""
    bank = spline([(x, HORIZON + 7 + rng.uniform(-4, 4)) for x in range(-80, FIELD + 160, 80)])
    plain = poly(bank + [(FIELD + 80, HEIGHT + 20), (-80, HEIGHT + 20)])
    art = (line(plain, shore, 6) if shore else '') + fade(plain, *colours)
    for _ in range(150):
        x, y, r = rng.uniform(0, FIELD), rng.uniform(HORIZON + 26, HEIGHT), rng.uniform(20, 76)
        art += fill(blobs((x, y, r, r * .14), (x + r * .5, y + r * .12, r * .7, r * .11)), rng.choice(patches), .17)
    return art


def track(rng, feet, colour, rim, half=(10, 18), alpha=.9):
    """The worn way of one lane. Returns its drawing and (x, y, half width) points along it."""
    knots = [(x, feet - 4 + rng.uniform(-3, 3), rng.uniform(*half)) for x in range(-40, FIELD + 80, 46)]
    return put(fill(taper(*knots), rim, .32), 0, -2) + fill(taper(*knots), colour, alpha), spline(knots, 3)


def verges(rng, count):
    """(x, y) places between the lanes and in front of them, far to near."""
    rows = [(feet - 50, feet - 24) for feet in LANES] + [(LANES[-1] + 24, 580), (580, HEIGHT)]
    return [(rng.uniform(0, FIELD), rng.uniform(*row)) for row in rows for _ in range(count)]


def tuft(x, y, colour, scale=1):
    return put(fill('M-5,0L-8,-6L-3,-3L-1,-10L2,-3L7,-8L5,0Z', colour), x, y, scale=scale)


def fringe(rng, points, grass):
    """Grass creeping over the edges of a track."""
    return each(tuft(x + rng.uniform(-9, 9), y + half + 2, grass, rng.uniform(.5, 1))
                + fill(oval(x + rng.uniform(-9, 9), y + rng.choice((-half, half)), rng.uniform(4, 13), 2.4), grass)
                for x, y, half in points)


def grit(rng, points, dark, light):
    """Scratches and pebbles on a track."""
    art = ''
    for x, y, half in points:
        y += rng.uniform(-.6, .6) * half
        if rng.random() < .3:
            art += line(f'M{x:.0f},{y:.0f}h{rng.uniform(6, 30):.0f}', dark, 1.6, .5)
        elif rng.random() < .25:
            art += fill(oval(x + 1, y + 1, 3.4, 2), dark) + fill(oval(x, y, 2.8, 1.8), light)
    return art


def flagstones(rng, feet, paint, size, rows, missing):
    """A lane paved with worn, uneven stones of about `size`, a share `missing` of them gone."""
    width, height = size
    art = ''
    for row in range(rows):
        x = -rng.uniform(0, width)
        while x < FIELD:
            half = width * rng.uniform(.32, .68)
            x, y = x + half, feet - 4 + (row - (rows - 1) / 2 + rng.uniform(-.16, .16)) * height
            if rng.random() > missing:
                corners = [(x + a * half * rng.uniform(.86, 1.04), y + b * height * rng.uniform(.38, .52))
                           for a, b in ring(7, 1, rng.random())]
                d = poly(spline(corners + corners[:1], 2))
                art += put(fill(d, paint[1]), .6, 1.8) + fill(d, mix(paint[0], rng.choice(paint[::2]), .6))
            x += half
    return art


def flowers(x, y, colour):
    bloom = fill(each(oval(a, b, 1.5) for a, b in ring(5, 2.2)), colour) + fill(oval(0, 0, 1.2), GOLD[1])
    return put(bloom, x + 9, y - 3) + put(bloom, x + 17, y + 2, scale=.7)


def boulder(x, y, scale, paint=('#aeb0a4', '#878e88', '#d0d0be'), grass='#6b9a4c', cap=''):
    rock = cel('M-16,0L-13,-11L-3,-17L10,-14L17,-3L14,2H-10Z', paint, 4, cap, edge=False)
    growth = tuft(-14, 3, grass) + tuft(13, 4, grass, .8) if grass else ''
    return put(shadow(1, 1, 21) + rock + growth, x, y, scale=scale)


def spent_arrows(*places):
    shaft = (fill(oval(3, 0, 6, 1.6), '#4e4430', .3) + line('M0,0L7,-19', '#86663e', 1.8)
             + fill('M5,-13L2,-20L5,-25L7,-20L12,-22L11,-16Z', '#f0e6cc'))
    return each(put(shaft, x, y, turn) for x, y, turn in places)


def pond(x, y, rx, ry, shore, *colours):
    def outline(grow):
        return blobs((x, y, rx + grow, ry + grow * .5), (x + rx * .7, y + ry * .4, rx * .7 + grow, ry * .7 + grow * .5))

    glints = line(f'M{x - rx * .6} {y - ry * .3}h34m18 9h22m60-6h28', WHITE, 1.6, .7)
    return fill(outline(8), shore) + fade(outline(0), *colours) + glints


def frond(length, turn, paint, droop=.4, width=.16):
    """A feathered leaf that springs from the origin to the right, turned by `turn`; past 90 degrees, to the left."""
    rib = spline([(0, 0), (length * .5, -length * .16), (length, length * (droop - .3))], 7)
    teeth = [length * width * math.sin(math.pi * (i + 1) / (len(rib) + .5)) * (1 if i % 2 else .45)
             for i in range(len(rib))]
    upper = [(x + w * .5, y - w * .6) for (x, y), w in zip(rib, teeth)]
    lower = [(x + w * .3, y + w) for (x, y), w in zip(rib, teeth)]
    leaf = fill(poly(rib + lower[::-1]), paint[1]) + fill(poly(rib + upper[::-1]), paint[0])
    leaf += line(poly(rib)[:-1], paint[2], length * .018)
    return put(leaf, turn=turn) if abs(turn) <= 90 else put(put(leaf, turn=-180 - turn), flip=True)


def palm(height, lean, leaves, trunk=('#b98a58', '#8c6240', '#d8b078')):
    knots = ((0, 2, 5.5), (lean * .25, -height * .5, 4), (lean, -height, 3))
    rings = line(each(f'M{x - w:.1f},{y:.1f}q{w:.1f},3 {2 * w:.1f},0' for x, y, w in spline(knots, 6)), trunk[1], 1.2)
    head = each(frond(48, turn, leaves) for turn in (-60, -120, -28, -152, 4, -184, 36, -216))
    nuts = fill(blobs((-3, 4, 3.4), (4, 5, 3.4)), trunk[1])
    return shadow(4, 2, 22) + soft(taper(*knots), trunk, rings, sh=(3, 0), w=.6) + at(lean, -height, head, nuts)


def vignette(colour, alpha=.26):
    """Darkens the near ground, which leads the eye to the lanes."""
    return fade(box(-10, 400, FIELD + 20, HEIGHT - 390), (colour, 0), (colour, alpha))
