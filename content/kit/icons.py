"""Icons, each centred on the origin in a box of about 40 points."""
from pen import *


def coin():
    hole = flat(box(-4, -4, 8, 8, 1), BROWN, 1.5, GOLD[1])
    return solid(oval(0, 0, 17), GOLD, line(oval(0, 0, 11.5), GOLD[1], 2), hole, sh=(2, 3)) + sparkle(-10, -11, 7)


def diamond(paint=ICE):
    facets = (fill('M7-4H19L0 17ZM10-14L19-4H7Z', paint[1]) + fill('M-10-14L-7-4H-19ZM0-14L7-4H-7Z', paint[2])
              + line('M-19-4H19M-7-4L0 17', paint[2], 1.2))
    return solid('M-10-14H10L19-4 0 17-19-4Z', paint, facets, sh=(0, 0), hi=0) + sparkle(-10, -11, 7)


def stamina():
    bone = solid('M0-3H17V3H0Z' + blobs((18, -4, 4.5), (18, 4, 4.5)), LIME, sh=(0, 2), hi=0)
    meat = solid('M8-5C0-9-3-14-11-14C-26-14-26 14-11 14C-3 14 0 9 8 5Z', ('#e0702c', '#a8421e', '#ffb060'),
                 line('M-16-5Q-14-9-9-8', CREAM, 3), sh=(1, 5))
    return at(1, 1, bone, meat, r=42, s=.9)


def ore():
    shard = solid('M-7 10L-8-10 0-19 8-10 7 10Z', VIOLET, fill('M-8-10L0-19-1 10H-7Z', VIOLET[2]), sh=(3, 0), w=2.4)
    lump = solid('M-18 14L-16 0-6-4 4 3 15 2 19 14 2 18Z', STONE, fill('M-16 0L-6-4 4 3-7 7Z', STONE[2]),
                 flat('M7 8l4 3-4 3-3-3Z', VIOLET[2], .8))
    return at(-8, -3, shard, s=.7, r=-22) + at(5, -2, shard, r=18) + lump + sparkle(4, -13, 6)


def experience():
    potion = solid('M-15 1Q-7-4 0 0T15 0V20H-15Z', LEAF, w=0, sh=(5, 5)) + at(0, 8, fill(star(5, 7, 3.4), CREAM))
    flask = solid(oval(0, 5, 14) + box(-5, -15, 10, 12), ('#dff6f0', '#a6d2cc', WHITE), potion)
    return flask + solid(box(-7, -19, 14, 6, 2), PINE, sh=(2, 1), w=2, hi=1)


def rank_star(lit=True):
    paint = GOLD if lit else ('#8c7458', '#6f5942', '#a58d70')
    facets = each(at(0, 0, fill('M0 0V-20L6.2-8.5Z', paint[1], .55), r=72 * i) for i in range(1, 5))
    return solid(star(5, 19, 10.5), paint, facets, sh=(0, 0), w=3)


def lock():
    keyhole = fill(oval(0, 5, 3.5) + box(-1.6, 5, 3.2, 8, 1), INK)
    return rod('M-8 0V-8a8 8 0 0 1 16 0V0', STEEL[0]) + solid(box(-14, -3, 28, 21, 5), GOLD, keyhole)


def tick():
    return solid('M-17 1L-10-6-4 1 12-16 19-9-4 15Z', ('#7be04a', '#3fa63a', '#d0ff9a'), sh=(1, 3))


def red_dot():
    bead = solid(oval(0, 0, 9.3), ('#f5372b', '#c01c22', '#ff8f78'), fill(oval(-3, -4, 2.4, 1.8), WHITE), w=0,
                 sh=(1, 2))
    return flat(oval(0, 0, 11.5), WHITE) + bead


def arrow(paint=GOLD):
    """Points to the right."""
    return solid('M19 0L0 17V8H-17V-8H0V-17Z', paint, sh=(1, 4))


def clock():
    face = flat(oval(0, 0, 12), CREAM, 1.4) + line('M0-7V0L5 3', INK, 2.6)
    return solid(oval(0, 0, 17), GOLD, sh=(2, 2)) + face


def sword(reach=23):
    tip = reach * 1.3
    blade = solid(f'M-4.5 0V{7 - tip}L0 {-tip} 4.5 {7 - tip}V0Z', ('#eef3f8', STEEL[1], WHITE), sh=(4.2, 0), w=2, hi=0)
    hilt = rod('M0 2V10', WOOD[2], 3.5, 2) + rod('M-8 1H8', GOLD[0], 3.5, 2) + flat(oval(0, 12, 2.6), GOLD[0])
    return at(0, reach * .3, blade, hilt)


def swords(reach=23):
    return pair(at(0, 0, at(0, max(0, reach - 23) * .3, sword(reach)), r=45))


def bow():
    stave = rod('M-20 4Q-15 3-13-2C-7-11 7-11 13-2Q15 3 20 4', GOLD[0], 4, 2)
    shaft = rod('M0 17V-13', CREAM, 2.4, 1.8) + flat('M0-22L5-13H-5Z', WHITE, 1.8)
    return at(0, 0, line('M-19 4L0 11 19 4', CREAM, 1.8), stave, shaft, r=45)


def horse():
    head = solid('M-10 17C-12 4-9-8-2-12L-1-20 5-13C10-10 13-4 18 1Q19 8 12 8L4 4Q3 10 9 17Z', LIME, sh=(2, 2), w=2)
    return flat('M2-16C-14-18-20 0-17 15H-6Z', AMBER[0]) + head + fill(oval(5, -5, 1.9), INK)


def wheel():
    spokes = each(at(0, 0, rod('M0-14V14', CREAM, 2.4, 1.4), r=turn) for turn in (0, 60, 120))
    return spokes + rod(oval(0, 0, 15), GOLD[0], 4, 2) + flat(oval(0, 0, 3.5), GOLD[0])


def shield(paint=BLUE):
    d = 'M0-19Q8-14 17-15C19 3 12 14 0 20C-12 14-19 3-17-15Q-8-14 0-19Z'
    return solid(d, GOLD, sh=(2, 2)) + at(0, 0, solid(d, paint, w=1.4), fill(star(5, 12, 5.5), GOLD[0]), s=.74)


def heart():
    return solid('M0 17C-26 0-18-16-8-15Q-2-15 0-8Q2-15 8-15C18-16 26 0 0 17Z', CRIMSON,
                 line('M-13-6Q-12-10-8-10', CREAM, 2.6), sh=(3, 3))


def coat_of_arms(paint):
    return swords(52) + shield(paint)


def crown():
    return solid('M-14 10L-18-9-8-2 0-14 8-2 18-9 14 10Z', GOLD, fill(oval(0, 3, 3.2), CRIMSON[0]), sh=(2, 3))


def flame():
    """Stands on the origin."""
    outer = flat('M0 0C-15 0-13-14-7-20L-4-15Q-4-26 3-31C3-21 12-19 11-9Q10 0 0 0Z', '#ff7a24', 1.8, '#8a2a14')
    return glow(0, -12, 30, '#ffd060', .65) + outer + fill('M0-1C-9-2-5-11 1-18C2-11 9-3 0-1Z', '#ffe870')


# The four classes in the game's order: their colour and their emblem.
CLASSES = {'footman': (CRIMSON, lambda: at(0, 0, sword(), r=45)), 'shooter': (JADE, bow), 'rider': (BLUE, horse),
           'chariot': (VIOLET, wheel)}


def class_badge(name):
    paint, emblem = CLASSES[name]
    return (solid(oval(0, 0, 21), GOLD, sh=(1, 2), w=3) + solid(oval(0, 0, 17.5), paint, w=1, sh=(-2, -3), hi=0)
            + at(0, 0, emblem(), s=.8))
