"""The arena: a ring of sand under a full stand, blue on the player's side and red on the opponent's."""
import random

from battle.fields.land import cloud, shadow, soft, spent_arrows
from battle.fire import flame
from kit.icons import crown, shield, swords
from pen import *
from pipeline.picture import GROUND_DENSITY, Picture

# The arena shows it at 1.11 times this size, which covers the widest window. The drawing's x = 0 is its middle.
WIDTH, HEIGHT = 1300, 580
HALF = WIDTH // 2 + 20
WALL_TOP, WALL_FOOT, STAND_TOP, ARCADE_TOP = 186, 244, 104, 48
SANDSTONE = ('#ecd4a4', '#c0a078', '#faecc8')


def sag(x):
    """How much lower the far wall lies at x than in the middle, as it curves towards us."""
    return 46 * (x / HALF) ** 2


def band(top, bottom):
    xs = range(-HALF, HALF + 1, 20)
    return poly([(x, top + sag(x)) for x in xs] + [(x, bottom + sag(x)) for x in reversed(xs)])


def on_wall(x, y, art):
    """A drawing laid flat on the curved wall."""
    return put(f'<g transform="skewY({math.degrees(math.atan(sag(x + .5) - sag(x - .5))):.1f})">{art}</g>', x,
               y + sag(x))


def side_paint(x):
    return BLUE if x < 0 else CRIMSON


def spectator(rng, x):
    shirt = mix(rng.choice((*side_paint(x)[::2], side_paint(x)[2], GOLD[0], IVORY[0], JADE[0])), SANDSTONE[0], .28)
    skin = rng.choice((SKIN[0], SKIN[0], TAN[0], TAN[1]))
    art = line('M-5-8L-9-19M5-8L9-19', skin, 2.6) if rng.random() < .3 else ''
    if rng.random() < .08:
        art += line('M7-6V-32', WOOD[0], 1.2) + fill('M7-32l14 4-14 5Z', side_paint(x)[0])
    hair = fill('M-5.2-15a5.2 5.6 0 0 1 10.4 0q-5-3-10.4 0Z', rng.choice(('#6a4c3c', '#4c4048', '#c88c48', '#e8e0d8')))
    return (art + fill(arch(0, 4, 14, 15), shirt) + fill(oval(0, -14, 5), skin) + hair
            + fill(blobs((-1.8, -13.6, .7), (1.8, -13.6, .7)), BROWN))


def stands(rng):
    art = fade(box(-HALF, 0, 2 * HALF, 160), '#58acec', '#d4f0f8')
    art += each(cloud(*one) for one in ((-480, 50, .9), (-190, 26, .6), (250, 34, .7), (540, 56, 1)))
    for x in range(-620, 621, 124):
        art += at(x, ARCADE_TOP + sag(x), line('M0 0V-38', WOOD[0], 2),
                  fill('M0-38q14-2 28 6q-14 2-28 9Z', side_paint(x)[0]))
    art += soft(band(ARCADE_TOP, STAND_TOP + 10), SANDSTONE, fill(band(ARCADE_TOP + 7, ARCADE_TOP + 10), SANDSTONE[1]),
                sh=(0, 0))
    opening = flat(arch(0, 0, 24, 36), '#a48468', 2, SANDSTONE[2]) + fill(arch(3, 0, 17, 30), '#bce0f0')
    art += each(on_wall(x, STAND_TOP - 2, opening) for x in range(-651, 652, 42))
    art += fill(band(STAND_TOP, STAND_TOP + 20), mix(SANDSTONE[1], '#8c6c58', .4))
    for y in range(STAND_TOP + 18, WALL_TOP + 6, 17):
        art += each(put(spectator(rng, x), x + rng.uniform(-3, 3), y + sag(x) + rng.uniform(-1, 2))
                    for x in range(-HALF + y % 2 * 8, HALF, 17) if rng.random() < .93)
        art += fill(band(y + 1, y + 19), SANDSTONE[1]) + fill(band(y + 1, y + 4), SANDSTONE[2])
    return art


def royal_box():
    stripes = each(fill(poly([(x * .6, -104), ((x + 19) * .6, -104), (x + 19, -58), (x, -58)]), CREAM)
                   for x in range(-86, 90, 38))
    scallops = each(oval(x, -70, 9.5, 8) for x in range(-86, 87, 19))
    throne = soft(arch(0, 0, 34, 50), GOLD, fill(arch(0, 0, 22, 43), CRIMSON[0]))
    return (fill(box(-80, -72, 160, 76), '#6c3844') + throne + put(crown(), 0, -20, scale=.6)
            + pair(soft('M44-72H80V0H70Q72-44 44-72Z', VIOLET), soft(box(78, -72, 11, 76), SANDSTONE))
            + soft('M-96-70L-56-102H56L96-70Z' + scallops, VIOLET, stripes, sh=(0, 3))
            + soft(box(-96, -6, 192, 14, 3), GOLD, sh=(0, 3)))


def wall():
    joints = each(poly([(x, y + sag(x)) for x in range(-HALF, HALF + 1, 20)])[:-1]
                  for y in range(WALL_TOP + 22, WALL_FOOT, 13))
    joints += each(f'M{x + row % 2 * 19} {WALL_TOP + 9 + row * 13 + sag(x + row % 2 * 19):.1f}v13'
                   for row in range(4) for x in range(-HALF, HALF, 38))
    art = soft(band(WALL_TOP, WALL_FOOT), SANDSTONE, line(joints, SANDSTONE[1], 1.2), sh=(0, 5))
    art += soft(band(WALL_TOP - 2, WALL_TOP + 9), tone(SANDSTONE[2]), sh=(0, 3))
    bars = line(each(f'M{x} 0V-56' for x in range(-20, 21, 10)) + 'M-28-14H28M-28-32H28', IRON[0], 2.6)
    gate = line(arch(0, 0, 56, 50)[:-1], SANDSTONE[1], 9) + soft(arch(0, 0, 56, 50), SOOT, bars)
    art += each(on_wall(x, WALL_FOOT, gate) for x in (-400, 400))
    for x in (-560, -280, -170, 170, 280, 560):
        d = 'M-19 0H19V38L0 50-19 38Z'
        drape = soft(d, side_paint(x), line(d, GOLD[0], 5), put(fill(star(5, 10, 4.4), GOLD[2]), 0, 22), sh=(3, 0))
        art += on_wall(x, WALL_TOP - 2, drape)
    torch = put(flame(.3, 7, 22), 0, -16) + soft('M-11-16H11L4-6V12H-4V-6Z', IRON, sh=(2, 0))
    art += each(at(x, WALL_TOP + 24 + sag(x), glow(0, -22, 34, GOLD[0], .5), torch)
                for x in (-470, -334, -112, 112, 334, 470))
    return (art + put(royal_box(), 0, WALL_TOP)
            + reinked('#6a4630', at(0, WALL_TOP + 30, swords(36), shield(VIOLET), s=.9)))


def sand(rng):
    art = fade(box(-HALF, WALL_FOOT - 4, 2 * HALF, HEIGHT), '#f4d898', '#e4b470', '#cc9858')
    for _ in range(90):
        x, y, r = rng.uniform(-HALF, HALF), rng.uniform(WALL_FOOT, HEIGHT), rng.uniform(20, 70)
        art += fill(oval(x, y, r, r * .14), rng.choice(('#c88c50', '#fff0c0')), .16)
    # An inlaid ring, drawn from above and then laid flat.
    paving = each(put(fill('M-19-300H19L17-268H-17Z', mix(SANDSTONE[2], SANDSTONE[1], rng.uniform(0, .6)), .8),
                      turn=turn)
                  for turn in range(0, 360, 8))
    emblem = line(oval(0, 0, 284), '#b88450', 40, .4) + paving + line(oval(0, 0, 140), '#b88450', 7, .45)
    emblem += fill(star(8, 128, 52), '#b88450', .35) + fill(oval(0, 0, 34), '#fff0c0', .6)
    art += put(emblem, 0, 416, scale=(1.74, .48))
    for _ in range(130):
        x, y = rng.uniform(-HALF, HALF), rng.uniform(WALL_FOOT + 20, HEIGHT)
        if rng.random() < .5:
            art += line(f'M{x:.0f} {y:.0f}q12-3 {rng.uniform(14, 36):.0f} 0', '#b88450', 1.4, .4)
        else:
            art += shadow(x, y + 1, 4, '#804c28', .4) + fill(oval(x, y, 2.8, 1.8), '#f8e8c4')
    art += spent_arrows((-70, 292, 10), (-56, 298, -20), (96, 520, -40))
    return art + fill(band(WALL_FOOT - 2, WALL_FOOT + 18), '#804c38', .22)


def build(assets):
    rng = random.Random(8)
    dusk = fade(box(-HALF - 200, -200, 2 * HALF + 400, HEIGHT + 400), ('#58281c', 0, .55), ('#58281c', .4, 1),
                radial=True)
    art = stands(rng) + sand(rng) + wall() + dusk
    assets.picture('pvp.jpg', Picture(art, WIDTH, HEIGHT, -WIDTH / 2, density=GROUND_DENSITY))
