"""What stands about in the town and on the maps without being a button. Each piece stands on the origin."""
from screens.town.buildings import *

BLOSSOM, AUTUMN = ('#ffb3c4', '#e57c9f', '#ffe2e6'), ('#f7c247', '#d88a2c', '#ffe98a')


def cloud():
    d = (blobs((-52, 4, 20), (-22, -12, 28), (16, -20, 33), (50, -2, 24), (76, 10, 14), (-76, 13, 11))
         + box(-80, 0, 160, 24, 12))
    return solid(d, (WHITE, '#d3eaf8', WHITE), w=0, sh=(5, 9))


def mountain(w, h, colour):
    d = (f'M{-w} 0L{-w*.5} {-h*.56} {-w*.38} {-h*.58} {-w*.06} {-h*.98}Q0 {-h*1.02} {w*.06} {-h*.97}'
         f'L{w*.4} {-h*.54} {w*.52} {-h*.52} {w} 0Z')
    snow = fill(f'M{-w} {-h*1.1}V{-h*.7}H{-w*.3}l{w*.13} {-h*.05} {w*.07} {h*.1} {w*.12} {-h*.1} '
                f'{w*.12} {h*.1} {w*.07} {-h*.07}H{w}V{-h*1.1}Z', '#f4faff')
    side = fill(f'M0 {-h}l{-w*.04} {h*.26} {w*.14} {h*.2} {-w*.08} {h*.2}L{w*.25} 0H{w}V{-h}Z', '#5f7fc0', .24)
    return clip(d, fade(d, colour, colour, '#d5ecec'), snow, side)


def tree(paint=LEAF):
    crown = blobs((-21, -42, 17), (20, -42, 18), (0, -38, 17), (-13, -62, 18), (12, -65, 19))
    tufts = (fill(blobs((-16, -66, 8, 6), (-6, -73, 6, 4), (-27, -48, 5, 4)), paint[2])
             + line('M-8-46q5 6 11 1M8-58q5 5 11 0M-25-38q4 4 8 1', paint[1], 2))
    return (shadow(32) + solid('M-9 1Q-4-12-5-34H6Q4-12 10 1Q0 4-9 1Z', WOOD, w=2.2)
            + solid(crown, paint, tufts, sh=(6, 8), w=2.3))


def fir():
    boughs = (at(0, y, solid('M0-36Q10-14 26-2Q18 4 11 0Q0 7-11 0Q-18 4-26-2Q-10-14 0-36Z', FIR, sh=(9, 3), w=2.2 / s),
                 s=s) for y, s in ((-12, 1), (-32, .82), (-51, .62)))
    return shadow(24) + flat(box(-4, -12, 8, 13), WOOD[0]) + each(boughs)


def bush(paint=LEAF, berries='#fff1f0'):
    dots = fill(blobs((-14, -11, 2.2), (-2, -20, 2.2), (10, -10, 2.2)), berries) if berries else ''
    return solid(blobs((-16, -8, 10), (0, -14, 14), (16, -8, 10), (0, -5, 18, 7)), paint, dots, sh=(3, 5), w=2)


def rock():
    return (shadow(20) + solid('M-16 1L-12-12 0-18 12-12 17 1Z', ASH, fill('M0-18L3-6-2 2H20V-18Z', ASH[1]), w=2)
            + solid('M12 4L15-4 22-4 26 4Z', ASH, w=2, sh=(3, 1)))


def fence(n=4):
    return (rod(f'M0-16l{n*18-18} 0M0-7l{n*18-18} 0', PINE[0], 3, 1.8)
            + each(solid(f'M{i*18-3} 2v-23l3-4 3 4V2Z', PINE, w=1.8, sh=(2, 0), hi=1) for i in range(n)))


def sheep():
    wool = solid(blobs((-10, -16, 9), (0, -21, 9), (9, -17, 9), (0, -13, 9)), (WHITE, '#d9d2d6', WHITE), w=2)
    head = (flat(oval(17, -19, 6.5, 7.5) + oval(9, -22, 4.5, 2.4), '#5c4a48', 1.6)
            + fill(blobs((16, -20, 2), (21, -20, 1.8), (16, -27, 5, 3.4)), WHITE))
    return shadow(18) + line('M-8 0v-9M7 0v-9', width=4) + wool + head


def fountain():
    basin = solid('M-46-12V2A46 16 0 0 0 46 2V-12Z', LIME, line('M-30 0v16M-10 3v16M12 3v16M32 0v16', LIME[1], 1.6),
                  sh=(10, 2))
    water = (solid(oval(0, -12, 46, 16), LIME, sh=(0, 0))
             + solid(oval(0, -12, 38, 11), ICE, line('M-28-10q6 4 14 4M12-6q8 0 14-4', WHITE, 1.8), w=1.6, sh=(0, -4),
                     hi=0))
    jets = pair(line('M0-46C4-72 26-62 28-14', ICE[1], 5.5), line('M0-46C4-72 26-62 28-14', ICE[2], 3),
                fill(oval(28, -13, 6, 3), WHITE))
    return (basin + water + solid('M-7-11L-4-32H4L7-11Z', LIME, w=2) + jets
            + solid('M-17-42H17Q14-30 0-30T-17-42Z', LIME, w=2) + flat(oval(0, -48, 5), GOLD[0]))


def pond():
    d = 'M-100 0C-104-30-40-38 6-34S110-30 108 0S40 36-10 32S-96 26-100 0Z'
    pads = each(flat(f'M{x} {y}l9-3a10 5 0 1 0 0 6Z', LEAF[0], 1.2, FIR[1]) for x, y in ((-50, 8), (-28, 17), (62, -6)))
    duck = (line('M-18 2q18 7 36 0', WHITE, 2) + solid('M-14-11Q-4-6 6-9Q14 2 0 2Q-12 2-14-11Z' + oval(7, -14, 6), LIME,
                                                       w=1.8, sh=(1, 2)) + flat('M13-15l6 2-6 2Z', AMBER[0], 1.2)
            + fill(oval(8, -15, 1.3), INK))
    reeds = each(line(f'M{x} 0q0-14 {x/3} -26', FIR[1], 2.2) + rod(f'M{x*1.3} -24l{x/8} -8', WOOD[0], 3.4, 1.2)
                 for x in (-8, 1, 9))
    return (line(d, '#e9d198', 16) + solid(d, ('#63c6ee', '#3f9bd6', WHITE),
            line('M-70-8h22M-10-18h34M34 14h26', '#d8f6ff', 2.6), sh=(0, -8), hi=0, w=2, ink='#7a6034')
            + pads + at(8, 4, duck) + at(-92, -8, reeds))


def cottage(roof=CRIMSON):
    timbers = line('M-25 0V-30M25 0V-30M-26-2H26M2 0V-30', WOOD[0], 4)
    walls = solid(box(-26, -32, 52, 32), LIME, timbers, w=2) + flat(arch(-11, 0, 11, 19), WOOD[1], 1.4)
    thatch = solid('M-35-26Q-26-40-21-58H21Q26-40 35-26Q0-20-35-26Z', roof, at(0, -28, tiles(76, 36, roof[1], 10)), w=2)
    return shadow(40) + flat(box(10, -66, 8, 14), ASH[0]) + walls + flat(box(9, -17, 10, 9), LAMP, 1.4) + thatch


def windmill():
    sail = rod('M0 0V-54', WOOD[0], 2.4, 1.4) + flat(box(2, -53, 14, 38), CREAM, 1.4)
    sail += line('M2-43h14M2-34h14M2-25h14', PINE[0], 1.2)
    body = solid('M-27 0L-17-66H17L27 0Q0 7-27 0Z', LIME, masonry(54, 66, LIME, 2), sh=(10, 0), w=2)
    return (shadow(38) + body + flat(arch(-2, 2, 13, 21), WOOD[1], 1.4) + at(0, -65, spire(46, 28, CRIMSON))
            + each(at(-2, -60, sail, r=turn + 28) for turn in range(0, 360, 90)) + flat(oval(-2, -60, 3.4), GOLD[0]))


def wheat_field():
    d = 'M-74-16Q-10-30 62-24L84 16Q10 32-88 22Z'
    ears = each(f'M{x + y * x / 190 + y % 7:.0f} {y}v-7m-3 1l3 6 3-6' for y in range(-14, 24, 9)
                for x in range(-70, 70, 11))
    return solid(d, ('#f2cf5e', '#d9a13c', '#ffec9c'), line(ears, '#c98a2c', 1.4), w=2, sh=(0, 4), ink='#9a7a30')


def haystack():
    straws = line('M-8-22l-3 8M3-26v8M10-16l3 8M-3-10v7', AUTUMN[1], 1.6)
    return shadow(24) + solid('M-20 0Q-20-26 0-32Q20-26 20 0Q0 6-20 0Z', AUTUMN, straws, w=2)


def lamp_post():
    return (shadow(9) + rod('M0 0V-34', COAL[2], 2.4, 1.6) + glow(0, -40, 16, LAMP)
            + flat('M-4-34L-6-45H6L4-34Z', LAMP, 1.6) + flat('M-7-45L0-51 7-45Z', COAL[2], 1.4))
