"""Drawings that the castle, mission, trial and ranking screens share."""
from kit.pieces import *
from screens.town.buildings import barrel

ROCK = ('#a08c84', '#6f5c66', '#cdb9a4')
DARK_ROCK = ('#7d6c74', '#574858', '#a08c84')


def sunburst(d, paint, x, y, r):
    """Fills a shape with rays round (x, y)."""
    base, shade, light = paint
    return (fade(d, mix(base, light, .25), shade)
            + clip(d, at(x, y, rays(r * 2, light, .26, 14)), glow(x, y, r, light, .8)))


def up_arrow():
    return at(0, 0, arrow(GO), r=-90)


def skull():
    horn = solid('M12-10Q28-10 27-30Q20-19 8-19Z', GOLD, sh=(2, 1), w=2)
    bone = solid('M-17 0C-21-27 21-27 17 0Q16 7 10 8V16H-10V8Q-16 7-17 0Z', LIME, sh=(3, 2), w=2.4)
    eye = fill('M3-1L13-7Q15 3 8 3Q4 3 3-1Z', INK) + fill(oval(8.5, -.5, 1.8), '#ff5a3c')
    return pair(horn) + bone + pair(eye) + fill('M0 3l2.6 5h-5.2Z', INK) + line('M-3.4 11v5M3.4 11v5', INK, 1.6)


def hourglass():
    bulbs = 'M-15-22C-15-7-3-5-3 0S-15 7-15 22H15C15 7 3 5 3 0S15-7 15-22Z'
    sand = fill('M-16-12H16L0 2ZM-16 22Q0 4 16 22Z', GOLD[0]) + line('M0 0V16', GOLD[0], 1.6)
    caps = each(solid(box(-21, y, 42, 7, 3), GOLD, sh=(2, 2), w=2, hi=1) for y in (-28, 21))
    return (pair(rod('M18-22V22', PINE[0], 2.4, 1.6))
            + solid(bulbs, SKY, sand, line('M-10-18q0 5 3 8', WHITE, 2), w=1.8, sh=(3, 0))
            + caps)


def crystals(paint=VIOLET):
    """A cluster that grows from the origin."""
    shard = solid('M-7 4L-9-22 0-35 9-22 7 4Z', paint, fill('M-9-22L0-35-1 4H-7Z', paint[2]), sh=(3, 0), w=2.2)
    return (glow(0, -16, 40, paint[2], .6) + at(-9, 0, shard, s=.66, r=-32) + at(10, 0, shard, s=.74, r=34) + shard
            + sparkle(5, -27, 7))


def pickaxe():
    return rod('M0 26V-22', PINE[0], 4) + solid('M-25-12Q0-36 25-12Q0-22-25-12Z', STEEL, sh=(0, 2), w=2.2)


def hammer():
    return (rod('M0 26V-12', PINE[0], 5)
            + solid(box(-16, -26, 32, 17, 4), STEEL, line('M-9-26v17M9-26v17', STEEL[1], 2), w=2.4))


def ore_cart():
    """Stands on the origin, 84 wide."""
    tub = solid('M-38-44H38L30-10H-30Z', PINE, line('M-40-32H40M-40-21H40', WOOD[1], 1.6),
                line('M-24-44L-19-10M24-44L19-10', IRON[0], 6), sh=(6, 3), w=2.6)
    rim = solid(box(-42, -49, 84, 9, 3), IRON, studs([(x, -45) for x in (-34, -12, 12, 34)], 1.6, STEEL), sh=(0, 3),
                w=2.4)
    wheels = each(solid(oval(x, -9, 9), IRON, flat(oval(x, -9, 3), GOLD[0], 1.4), sh=(2, 2), w=2.4) for x in (-20, 20))
    load = at(-20, -44, crystals(), s=.7, r=-10) + at(22, -44, crystals(), s=.66, r=12) + at(0, -44, crystals(), s=.95)
    return load + tub + rim + wheels


def lantern():
    """Hangs from the origin."""
    return (glow(0, 18, 30, '#ffe08a', .8) + line('M0 0V8', INK, 2) + flat(box(-6, 11, 12, 15, 3), '#ffe870', 1.8)
            + flat('M-8 12L0 5 8 12Z' + box(-7, 25, 14, 3), IRON[0], 1.4))


def mine():
    """A hill with a timbered adit, standing on the origin, 350 wide."""
    back = solid('M-40 0L10-120 52-176 84-164 112-112 136-104 178 0Z', DARK_ROCK,
                 fill('M52-176L60-120 96-60 84 0H180V-180Z', DARK_ROCK[1], .6), w=2.6)
    faces = (fill('M-22-186L-6-140 40-110 70-50 62 6H150V-190Z', ROCK[1], .55)
             + fill('M-56-172L-22-186-30-146-76-118-104-116Z', ROCK[2], .7)
             + line('M-104-116l14 26-16 20M-30-146l-12 16M-138-56l22 10-4 20M62-112l-8 22 18 14', ROCK[1], 2.4))
    turf = flat('M-64-164L-56-174-22-188 10-172Q2-160-8-168Q-18-156-30-168Q-44-154-50-165Q-58-157-64-164Z', LEAF[0], 2)
    hill = solid('M-176 2L-146-62-122-72-104-116-76-128-56-172-22-186 10-170 34-128 66-116 '
                 '92-62 118-46 138 2Q-20 14-176 2Z', ROCK, faces, sh=(8, 3)) + turf
    depths = (fade('M-42 6V-92H42V6Z', '#1c1020', '#3a2050') + glow(0, -30, 44, VIOLET[0], .8)
              + line('M-24-8V-68H24V-8', '#4a2c24', 6) + at(4, -12, crystals(), s=.5, o=.8))
    post = solid('M36 8L34-92H48L52 8Z', PINE, line('M43-80v30M44-34v26', WOOD[0], 1.4), sh=(4, 0), w=2.4)
    lintel = solid(box(-60, -106, 120, 17, 3), PINE, line('M-50-99h34M10-95h38', WOOD[0], 1.4), sh=(0, 4), w=2.4)
    sign = at(0, -116, pair(at(0, 0, pickaxe(), r=40, s=.8)), round_button(13, VIOLET, at(0, 0, ore(), s=1.1)))
    sleepers = each(rod(f'M{-20 - y * .62} {y}H{20 + y * .62}', WOOD[0], 3.6, 1.4) for y in (2, 13, 26, 41))
    track = sleepers + pair(rod('M13-4L36 52', STEEL[0], 3, 1.6))
    adit = (depths + track + pair(rod('M38-70L20-90', PINE[1], 6, 2), post) + lintel + pair(stud(42, -97, 2.6, STEEL))
            + sign + at(-60, -92, lantern()))
    veins = each(at(x, y, crystals(), s=s, r=r) for x, y, s, r in (
        (-118, -66, .8, -24), (52, -118, .72, 26), (108, -108, .6, 30), (-152, 6, 1.15, -8), (150, 2, .9, 10)))
    return back + hill + veins + at(-22, 0, adit) + at(-104, 14, barrel(), s=1.1)


def playing_card(paint, emblem=''):
    """Centred on the origin, 44 by 58."""
    face = box(-17, -24, 34, 48, 4)
    return (solid(box(-22, -29, 44, 58, 7), GOLD, sh=(2, 2), w=2.4) + line(face, INK, 2.6)
            + sunburst(face, paint, 0, 0, 22)
            + emblem)
