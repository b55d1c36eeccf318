"""The two castles, each whole, damaged and ruined: three bastions seen corner-on, joined by a curtain wall.

Both are drawn at the left end of the field, their outer corners on the wall line, and the enemy's is then mirrored.
The nearest bastion is the front picture, which covers the units; all the rest lies behind them.
"""
import random
from collections import namedtuple

from battle.fields.land import crowns, eave
from battle.fire import SMOKE, billow, flame
from battle.marks import skull
from pen import *
from pipeline.picture import Picture

WIDTH, HEIGHT = 220, 640
WHOLE, DAMAGED, RUINED = range(3)
# A bastion's near corner is at this x; its faces run this far, and at these slopes, to the right and to the left.
CORNER, RIGHT_FACE, LEFT_FACE, RIGHT_SLOPE, LEFT_SLOPE = 62, 88, 72, -17, 12
COURSE = 15

Style = namedtuple('Style', 'lit shaded paving cloth spiked')
PLAYER = Style(('#c4c0b8', '#9a9a9c', '#e2dfd6'), ('#9a9ca2', '#6c6e76', '#b0b2b8'), ('#d3c7a8', '#b0a488', '#e8dfc4'),
               BLUE, False)
ENEMY = Style(('#8c7c84', '#64566a', '#ac9ca0'), ('#6c6074', '#483e54', '#887c8c'), ('#a08c80', '#7c6a68', '#bca898'),
              CRIMSON, True)


def skew(art, degrees, x=0, y=0):
    return put(f'<g transform="skewY({degrees})">{art}</g>', x, y)


def crack(x, y, flip=False):
    return put(fill(taper((0, 0, 2.6), (5, 10, 2), (-2, 19, 1.8), (6, 30, 1.2), (3, 42, 0)), INK)
               + line('M-2 19l-9 6-2 8', INK, 1.4),
               x, y, flip=flip)


def breach(x, y):
    hole = 'M-14-6l8-2 2-7 12 2 1 6 7 3-3 11-9 1-3 5-11-4Z'
    return at(x, y, glow(0, -4, 30, '#1c1418', .6), cel(hole, ('#2c2330',) * 3, 0, fill(oval(2, 10, 12, 5), FLAME[1])))


def blaze(x, y, size, phase):
    smoke = billow([(x + size * dx, y - size * dy, size * r)
                    for dx, dy, r in ((.5, 5.2, .9), (-.3, 4.1, .75), (.2, 3, .6))], SMOKE, 0)
    return faded(smoke, .75) + glow(x, y - size, size * 3, FLAME[2], .5) + put(flame(phase, size, size * 3.2), x, y)


class Castle:
    """Draws one castle in one state."""

    def __init__(self, style, state):
        self.style, self.state, self.rng = style, state, random.Random(3)
        self.cloth = tone(mix(style.cloth[0], SOOT[0], .2 * state)) if state else style.cloth

    def back(self):
        cast = each(poly([(0, base - 70), (150, base - 70), (170, base - 18), (CORNER, base + 14), (0, base)])
                    for base in (226, 402, 600))
        shade = blur(fill(cast + box(0, 190, 88, 450), '#20283a', .3), 4)
        paving = self.style.paving
        ramp = cel('M72,398L142,376L166,392L92,417Z', paving, 2, line('M79,404L150,381M85,410L158,387', paving[1], 2),
                   edge=False)
        art = shade + ramp + (put(self.flag(), 140, 136) if self.state < RUINED else '')
        art += (self.bastion(226, 84, self.drape(), self.hall(30))
                + self.curtain(196, 330 if self.state == RUINED else 300))
        art += self.bastion(402, 112, self.gate(), self.hall(42)) + self.curtain(364, 560)
        fires = {DAMAGED: ((104, 112, 9, .1), (30, 262, 11, .5), (128, 278, 8, .8)),
                 RUINED: ((70, 176, 15, .1), (46, 336, 17, .5), (112, 330, 11, .8))}
        return art + each(blaze(*fire) for fire in fires.get(self.state, ()))

    def front(self):
        top = put(self.flag(), -48, 2) + put(self.brazier() if self.style.spiked else self.drum(), 22, 0, 0, .8)
        art = self.bastion(600, 78, self.drape(), top) + self.curtain(584, 680)
        return art + (blaze(40, 540 if self.state == RUINED else 510, 7 + 4 * self.state, .3) if self.state else '')

    # ---- Masonry.
    def wall_face(self, width, height, paint, detail=''):
        """Stands on the origin and runs to the right."""
        rng, bays = self.rng, round(width / 24)
        step, top = width / bays, ''
        for bay in range(bays):
            if self.state == RUINED:
                top += f'V{-height + rng.uniform(-14, 10):.1f}l{step * .5:.1f},{rng.uniform(-3, 5):.1f}'
                top += f'v{rng.uniform(-9, 9):.1f}h{step * .5:.1f}'
            elif self.state == DAMAGED and (bay + width) % 3 == 2:
                top += f'l{step * .3:.1f},-4l{step * .3:.1f},9l{step * .4:.1f},-5'
            elif self.style.spiked:
                top += f'v-9l{step * .31:.1f},-11l{step * .31:.1f},11v9h{step * .38:.1f}'
            else:
                top += f'v-12h{step * .62:.1f}v12h{step * .38:.1f}'
        stones = each(fill(box(x + row % 2 * 12 - 12, -COURSE * row - 14, 22, 13, 3),
                           mix(paint[0], rng.choice(paint), .5))
                      for row in range(height // COURSE + 2) for x in range(1, width + 24, 24))
        if self.state < RUINED:
            stones += fill(box(0, 12 - height, width, 5), INK, .25) + line(f'M0,{10 - height}h{width}', paint[2], 4)
            if self.style.spiked:
                stones += (line(f'M0,{10 - height}h{width}', COAL[0], 7)
                           + studs([(x, 10 - height) for x in range(8, width, 18)], 1.8, STEEL))
        if not self.style.spiked:
            stones += each(crowns(rng, rng.uniform(0, width), -2, rng.uniform(5, 9), '#5f8a55', '#7fa864')
                           for _ in range(3))
        scars = ''
        if self.state:
            scars = (crack(width * .12, -height) + crack(width * .9, -height * .6, True)
                     + glow(width * .6, -height, 44, '#1c1418', .45))
            scars += breach(width * .55, -height * .5) if not detail and height > 60 else ''
        return cel(f'M0,0V{-height}{top}V0Z', (mix(paint[0], paint[1], .75),) * 3, 0, stones + detail + scars)

    def bastion(self, base, height, detail, top):
        style = self.style
        if self.state == RUINED:
            height, top = int(height * .46), self.wreckage()
        deck = (skew(self.wall_face(RIGHT_FACE, 30, style.lit), RIGHT_SLOPE, -LEFT_FACE, 7 - height)
                + skew(self.wall_face(LEFT_FACE, 30, style.shaded), LEFT_SLOPE, 16, -20 - height)
                + cel(poly([(0, 16 - height), (88, -11 - height), (88, -21 - height), (16, -36 - height),
                            (-72, -9 - height), (-72, 1 - height)]),
                      SOOT if self.state == RUINED else style.paving, 0))
        faces = (skew(self.wall_face(RIGHT_FACE, height, style.shaded, detail), RIGHT_SLOPE)
                 + skew(put(self.wall_face(LEFT_FACE, height, style.lit), -LEFT_FACE), LEFT_SLOPE))
        rubble = self.rubble((0, 4, 17)[self.state])
        return put(deck + put(top, 6, -height - 16) + contour(faces, 4) + rubble, CORNER, base)

    def curtain(self, top, bottom):
        """The wall walk, seen from above, between two bastions."""
        style = self.style
        slabs = line(each(f'M0,{y}h60M{10 + (y - top) % 28},{y}v14' for y in range(top, bottom, 14)), style.paving[1],
                     1.6)
        slabs += (fill(box(0, top - 20, 60, 30), INK, .2)
                  + (crack(18, top + 14) + crack(26, top + 70, True) if self.state else ''))
        merlons = each(cel(box(36, y, 15, 17, 2), style.shaded, 0, fill(box(36, y, 15, 9), style.lit[2]))
                       for i, y in enumerate(range(top - 4, bottom, 21)) if (i + 1) % 3 >= self.state)
        joints = line(each(f'M44,{y}l18,36' for y in range(top, bottom, 21)), style.shaded[1], 1.6)
        door = cel(f'M2,{top - 6}v-22c0,-17 26,-13 26,4v24Z', SOOT, 2) if self.state < RUINED else ''
        return (cel(poly([(44, top), (62, top + 40), (62, bottom), (44, bottom)]), style.shaded, 0, joints) + door
                + cel(poly([(-5, top - 10), (46, top), (46, bottom), (-5, bottom)]), style.paving, 0, slabs) + merlons)

    def rubble(self, count):
        rng = self.rng
        places = sorted((rng.uniform(-8, 16) - x * .24, x) for x in (rng.uniform(0, 112) for _ in range(count)))
        return each(put(solid('M-10-6L6-8 11-2 9 6-9 7Z', rng.choice((self.style.lit, self.style.shaded)), sh=(2, 3),
                              w=1.8, hi=1),
                        x, y, rng.uniform(-40, 40), rng.uniform(.55, 1.15)) for y, x in places)

    def wreckage(self):
        """Charred beams and the fallen roof."""
        beams = each(put(cel('M-4 10V-44l3 5 2-8 3 6V10Z', paint, 1), x, 8, turn)
                     for x, turn, paint in ((-38, -22, SOOT), (-8, 12, WOOD), (44, 34, SOOT)))
        roof = put(self.spire(34), 14, 16, 38, .8) if self.style.spiked else put(self.roof(52, 26), 6, 12, 17)
        return beams + roof

    # ---- What stands on the walls.
    def roof(self, half, height):
        paint = self.cloth
        tiles = line(each(f'M{u * half * .045:.1f},{-height}'
                          f'Q{u * half * .07:.1f},{-height * .35} {u * half * .125:.1f},2'
                          for u in range(-7, 8, 2)), paint[1], 2)
        lip = (f'M{half},{-height * .45}Q{half * .92},0 {half * .65},0'
               f'H{-half * .65}Q{-half * .92},0 {-half},{-height * .45}')
        ridge = taper((-half * .48, -height - 9, 1), (-half * .34, -height, 3.4), (0, -height + 1, 3.4),
                      (half * .34, -height, 3.4), (half * .48, -height - 9, 1))
        hole = breach(half * .3, -height * .45) if self.state else ''
        return contour(cel(eave(half, height), paint, 5, tiles + line(lip, GOLD[0], 7) + hole) + cel(ridge, GOLD, 1), 4)

    def spire(self, half):
        paint, height = self.cloth, half * 1.15
        scales = line(each(f'M{x + row % 2 * 6} {-9 - row * 10}q6 8 12 0' for row in range(6)
                           for x in range(-66, 66, 12)), paint[1], 1.6)
        cone = (f'M{-half} -4Q{-half * .35} {-height * .4} 0 {-height}'
                f'Q{half * .35} {-height * .4} {half} -4Q0 10 {-half} -4Z')
        rim = line(f'M{half} -4Q0 10 {-half} -4', COAL[0], 9) + (breach(half * .25, -14) if self.state else '')
        horns = pair(cel(taper((half - 8, -4, 5), (half + 6, -10, 4), (half + 10, -26, .4)), IVORY, 1))
        return contour(horns + cel(f'M-3.4 {6 - height}L0 {-height - 16} 3.4 {6 - height}Z', STEEL, 1)
                       + cel(cone, paint, 6, scales + rim), 4)

    def hall(self, half):
        """A pavilion for the player, a horned watchtower for the enemy."""
        bays = round(half / 14)
        posts = [half * (2 * i / bays - 1) for i in range(bays + 1)]
        under_eaves = fill(box(-half, -44, half * 2, 17), INK, .25)
        if self.style.spiked:
            slits = each(cel(arch(x + half / bays, -8, 11, 22), FLAME, 0,
                             fill(oval(x + half / bays, -10, 4, 9), GOLD[0])) for x in posts[:-1])
            return (contour(cel(box(-half, -44, half * 2, 64), self.style.lit, 6, slits + under_eaves), 4)
                    + each(cel(box(x - 3.5, -44, 7, 64), COAL, 1) for x in posts)
                    + put(self.spire(half + 14), 0, -40, 5 * self.state))
        lantern = (line('M0,-9V14', width=1.6)
                   + cel(oval(0, 2, 6.5, 7), CRIMSON, 2, line('M-5,-4h10M-5,8h10', GOLD[0], 2)))
        lattice = cel(oval(0, -19, 7), GOLD, 0, line('M-2.5,-27v16M2.5,-27v16M-8,-19h16', WOOD[0], 1.3))
        wall = (each(put(lattice, x + half / bays) for x in posts[:-1]) + fill(box(-half, -8, half * 2, 30), CRIMSON[1])
                + under_eaves)
        return (cel(box(-half, -44, half * 2, 64), PARCHMENT, 5, wall)
                + each(cel(box(x - 4, -44, 8, 64), CRIMSON, 1) for x in posts)
                + cel(box(-half - 7, -43, half * 2 + 14, 10, 3), JADE, 1, studs([(x, -37) for x in posts], 1.8))
                + (put(lantern, half + 18, -32) if not self.state else '')
                + put(self.roof(half + 29, 30), 0, -42, 5 * self.state))

    def gate(self):
        opening = 'M14,2V-52C14,-92 74,-92 74,-52V2Z'
        surround = line(opening, INK, 17) + line(opening, self.style.lit[2], 12)
        if self.state == RUINED:
            return surround + cel(opening, SOOT, 0,
                                  glow(44, 0, 34, FLAME[0]) + cel('M14 2V-30l8 8 5-12 7 14 4 22Z', WOOD, 1))
        split = cel('M40-40l8-10 3 9 9-4-4 14 5 10-11-3-6 9Z', SOOT, 0) if self.state else ''
        if self.style.spiked:
            bars = each(f'M{x},-84V-5' for x in range(22, 70, 11)) + 'M14-58H74M14-38H74M14-18H74'
            return (surround + cel(opening, SOOT, 0, glow(44, -6, 46, FLAME[1]) + rod(bars, IRON[0], 3, 1.3) + split)
                    + put(skull(), 44, -88, scale=.95))
        nails = studs([(x, y) for x in (25, 35, 53, 63) for y in (-56, -44, -18, -7)], 1.9)
        leaves = (line(opening[:-3], CRIMSON[1], 12) + line('M44,-84V0') + nails
                  + line(oval(37, -30, 4) + oval(51, -30, 4), GOLD[0], 2))
        board = box(22, -107, 44, 17, 3)
        return (surround + cel(opening, CRIMSON, 0, leaves + split) + cel(board, self.cloth, 0, line(board, GOLD[0], 6))
                + text('青云', 44, -94, 12, GOLD[2], 0))

    def drape(self):
        if self.state == RUINED:
            return ''
        d = 'M26,-68H62V-38l-7,6 -4,-9 -7,16 -6,-11 -5,7 -7,-8Z' if self.state else 'M26,-68H62V-24L44,-12L26,-24Z'
        emblem = put(skull(), 44, -46, scale=.62) if self.style.spiked else text('守', 44, -39, 23, GOLD[2], 0)
        return cel(d, self.cloth, 3, line(d, COAL[0] if self.style.spiked else GOLD[0], 7) + emblem)

    def flag(self):
        d = ('M2,-70Q16,-75 32,-68L22,-62L30,-56L17,-54L20,-47L2,-40Z' if self.state
             else 'M2,-70Q22,-78 52,-62L42,-57L46,-49Q20,-54 2,-40Z')
        badge = put(fill(star(4, 8, 3), COAL[0]), 16, -59) if self.style.spiked else fill(oval(16, -59, 5), GOLD[0])
        finial = cel('M0-88L4-74H-4Z', STEEL, 1) if self.style.spiked else cel(oval(0, -75, 4), GOLD, 1)
        return put(line('M0,0V-74', INK, 5) + cel(d, self.cloth, 3, badge) + finial, turn=14 * self.state)

    def drum(self):
        barrel = 'M-14,-50Q0,-55 12,-50V-12Q0,-7 -14,-12C-26,-18 -26,-44 -14,-50Z'
        return (rod('M-16,10L8,-20M18,10L-6,-20', OAK[0], 4, 2)
                + cel(barrel, CRIMSON, 3, studs([(-1, -42), (-3, -31), (-1, -20)], 1.6))
                + cel(oval(12, -31, 11, 19), PARCHMENT, 2, crack(12, -50) if self.state
                      else fill(oval(12, -31, 4, 7), CRIMSON[0])))

    @staticmethod
    def brazier():
        return (rod('M-14 10L0-16 14 10', COAL[2], 3.5, 2) + put(flame(.6, 14, 38), 0, -28)
                + cel('M-22-28H22Q18-10 0-10T-22-28Z', IRON, 3, studs([(-11, -22), (0, -21), (11, -22)], 1.6, STEEL)))


def build(assets):
    atlas = assets.atlas('Game/Fort/fort_resource.plist')
    for side, style in (('mine', PLAYER), ('enermy', ENEMY)):
        for state, suffix in ((WHOLE, ''), (DAMAGED, '_broken_1'), (RUINED, '_broken_2')):
            castle = Castle(style, state)
            for layer, art in (('back', castle.back()), ('front', castle.front())):
                placed = put(art, WIDTH, flip=True) if style is ENEMY else art
                atlas.frame(f'castle_{side}_{layer}{suffix}.png', Picture(placed, WIDTH, HEIGHT))
