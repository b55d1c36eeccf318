"""The titles of the result screen. Each is drawn with the middle of its ribbon on the origin."""
from kit import icons, pieces
from pen import *

DUSK = ('#5c73a0', '#3c4c74', '#8ea4cc')
# Where the three stars of a won battle land: (x, y, scale, turn).
STAR_PLACES = ((-64, -68, 1.35, -16), (0, -88, 1.8, 0), (64, -68, 1.35, 16))


def _wings():
    def feather(length, turn):
        d = f'M0-10Q{length * .6}-10 {length}-22Q{length + 4} 8 {length * .6} 12L0 10Z'
        quill = line(f'M0 0Q{length * .6} 2 {length * .85}-7', LIME[1], 1.5)
        return at(78, -18, solid(d, LIME, quill, sh=(0, 5)), r=turn)

    return pair(*(feather(*one) for one in ((90, 2), (106, -11), (118, -24), (120, -38))))


def _sun(paint):
    disc = solid(oval(0, 0, 102), paint, rays(104, paint[2], .5, 16), glow(0, -40, 70, WHITE, .45))
    return clip(box(-200, -190, 400, 190), at(0, -30, solid(star(18, 130, 106), GOLD), disc))


def _banner(words, paint, colour=GOLD[0], width=140, size=56):
    return (at(0, 4, pieces.ribbon(width, paint=paint), s=1.6)
            + lettering(4, -1, words, size, colour, pieces.caption_edge(paint), gap=8))


def _sparkles():
    return each(sparkle(*one) for one in ((-122, -132, 9), (128, -130, 11), (166, -112, 6), (-158, -116, 5)))


def _laurel():
    def leaf(turn, lean):
        return at(0, 0, at(0, -88, solid('M0 0Q-11-15 0-31Q11-15 0 0Z', LEAF, sh=(2, 2), w=2), r=lean), r=turn)

    return pair(at(14, -22, *(leaf(turn, lean) for turn in range(30, 100, 14) for lean in (-48, -122))))


def stage_victory():
    """With dark sockets for the stars."""
    sockets = each(at(x, y, icons.rank_star(False), s=scale, r=turn) for x, y, scale, turn in STAR_PLACES)
    return _wings() + _sun(BLUE) + sockets + _banner('胜利', CRIMSON) + _sparkles()


def champion():
    """For the arena and for a new record, which give no stars."""
    arms = at(0, -58, icons.shield(CRIMSON), s=2.1)
    return (_wings() + _laurel() + arms + at(0, -112, icons.crown(), s=1.7) + _banner('胜利', CRIMSON) + _sparkles())


def defeat():
    """A split shield between a torn flag and a snapped spear."""
    cloth = solid('M3-82Q26-90 58-78L46-68 56-60 38-56 46-44Q22-52 3-44Z', DUSK, sh=(2, 4))
    flag = rod('M0 30V-84', WOOD[0], 5) + cloth
    spear = (rod('M0 30V-34', WOOD[0], 5)
             + at(0, -38, rod('M0 0V-26', WOOD[0], 5), solid('M-7-28L0-54 7-28 0-22Z', STEEL, sh=(3, 0), w=2.2), r=-52))
    split = '2-24-3-10 4-3-3 5 2 11-1 24'
    halves = each(at(side * 5, -50, clip(f'M{split}H{side * 30}V-24Z', icons.shield(DUSK)),
                     line('M1-18-3-10 4-3-3 5 2 11 0 19', INK, 1.8), s=2.2, r=side * 9) for side in (-1, 1))
    return (at(62, -22, flag, r=24, s=.85) + at(-62, -22, spear, r=-20) + halves + _banner('失败', DUSK, STEEL[0]))


def sweep():
    coins = each(at(x, -44, icons.coin(), s=scale, r=x) for x, scale in ((-92, .8), (-66, 1), (94, .8), (68, 1.1)))
    return (coins + at(0, -60, icons.coat_of_arms(JADE), s=1.35)
            + _banner('扫荡完成', JADE, GOLD[2], 160, 44) + sparkle(-96, -76, 9) + sparkle(100, -82, 7))


def new_record():
    """A seal, centred on the origin."""
    seal = solid(star(14, 60, 51), CRIMSON, line(oval(0, 0, 45), GOLD[0], 2.4), sh=(2, 4))
    return at(0, 0, pieces.drop(star(14, 60, 51)), seal, at(0, -25, icons.crown(), s=.8),
              lettering(0, 6, '新纪录', 29, GOLD[0], '#5a1414'), r=-14)
