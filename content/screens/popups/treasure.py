"""Prizes of growing size, each standing round the origin in about 110 by 80 points."""
from kit.pieces import *

LEATHER = ('#c08648', '#8a5a2b', '#e8bd7a')


def coin_stack(count):
    """Stands on the origin."""
    rim = solid('M-16-7V0A16 6 0 0 0 16 0V-7Z', (GOLD[1], '#b5741a', GOLD[0]), sh=(4, 0), w=2, hi=0)
    face = solid(oval(0, -7, 16, 6), GOLD, fill(box(-4, -9, 8, 4, 1), GOLD[1]), sh=(0, 0), w=2, hi=1.5)
    return each(at((i * 7) % 3 - 1, -7 * i, rim, face) for i in range(count))


def heap(piece, rows, s=.62):
    """A pyramid of `piece` that rests on the origin, with `rows` of them at the bottom."""
    return each(at((i - (count - 1) / 2) * 27 * s, (count - rows) * 17 * s, piece, s=s,
                   r=(i * 5 + count * 3) % 7 * 8 - 24)
                for count in range(1, rows + 1) for i in range(count))


def sack(piece, paint):
    body = solid('M-17-14C-42 4-38 32-16 33H16C38 32 42 4 17-14Z', paint,
                 line('M-12-8Q-19-1-21 8M12-8Q19-1 21 8', paint[1], 2), at(0, 13, piece, s=.62), sh=(6, 4))
    lip = solid('M-16-11Q-29-17-27-24Q-13-19 0-21Q13-19 27-24Q29-17 16-11Z', paint, sh=(2, 2), w=2.4)
    return at(0, -24, heap(piece, 3, .5)) + body + lip + rod('M-17-11Q0-7 17-11', GOLD[0], 3, 1.6)


def chest(piece, paint):
    bands = pair(flat(box(23, -2, 8, 40), GOLD[0], 1.4))
    lid = solid('M-37-2L-40-26Q-38-38-26-38H26Q38-38 40-26L37-2Z', GOLD,
                flat('M-31 0L-34-25Q-33-32-25-32H25Q33-32 34-25L31 0Z', mix(paint[1], INK, .45), 1), sh=(2, 0))
    body = solid('M-39 0H39L35 33H-35Z', paint, line('M-39 19H39', paint[1], 1.6), bands, sh=(4, 4))
    latch = solid('M-8 0H8V14L0 20-8 14Z', GOLD, fill(oval(0, 9, 2.6) + box(-1, 9, 2, 6), INK), sh=(1, 2), w=1.8)
    return (lid + glow(0, -10, 40, GOLD[2], .8, 26) + at(0, -6, heap(piece, 4, .56)) + body
            + solid(box(-41, -2, 82, 8, 3), GOLD, sh=(1, 2), w=2.2) + latch)


def coins(tier):
    """`tier` runs from 0 to 5."""
    return (at(-13, 22, coin_stack(3)) + at(13, 12, coin(), s=.95),
            at(-20, 22, coin_stack(3)) + at(6, 18, coin_stack(5)) + at(23, 16, coin(), s=.85),
            at(0, 16, coin_stack(6)) + pair(at(29, 23, coin_stack(4))) + at(-2, 17, coin(), s=.9),
            at(0, 6, sack(coin(), LEATHER), s=.84),
            pair(at(36, 28, coin_stack(4), s=.85)) + at(0, 6, sack(coin(), CRIMSON), s=.86),
            at(0, 2, chest(coin(), CRIMSON), s=.95) + pair(at(43, 30, coin_stack(2), s=.75)))[tier]


def diamonds(tier):
    """`tier` runs from 0 to 6."""
    gem = diamond()
    return (at(0, 4, gem, s=1.35),
            at(-20, 8, gem, r=-18) + at(12, 4, gem, s=1.3, r=10),
            at(-27, 12, gem, r=-22, s=.95) + at(27, 12, gem, r=22, s=.95) + at(0, 2, gem, s=1.45),
            at(0, 16, heap(gem, 3, 1)),
            at(0, 6, sack(gem, BLUE), s=.84),
            at(0, 6, sack(gem, VIOLET), s=.86) + pair(at(36, 23, gem, s=.7, r=18)),
            at(0, 2, chest(gem, BLUE), s=.95) + pair(at(43, 25, gem, s=.62, r=18)))[tier]


def mystery_card(stars):
    """A face-down card in the colour of its stars, which are set in an arc at its foot."""
    paint = RANKS[stars]
    field = solid(box(-22, -26, 44, 52, 5), tone(mix(paint[1], INK, .25)), rays(50, paint[2], .3), w=1.4, sh=(0, 0))
    back = solid(box(-28, -32, 56, 64, 8), paint, field, sh=(2, 3))
    places = [i - (stars - 1) / 2 for i in range(stars)]
    return (pair(at(20, -1, back, r=18, s=.82)) + at(0, -4, back, lettering(0, -5, '?', 38, GOLD[2]))
            + each(at(i * 19, 29 - i * i * 1.4, rank_star(), s=.52, r=-i * 7) for i in places))
