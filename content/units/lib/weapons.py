"""Weapons that several characters carry. Hand weapons point up from the grip; those that shoot point right."""
from pen import *
from units.lib.rig import Link, Part

STRING_LENGTH = 40


def shaft(top, bottom, paint=WOOD, width=9):
    return cel(box(-width / 2, top, width, bottom - top, width / 2.4), paint, 2)


def spearhead(y, length=56, width=15, paint=STEEL):
    blade = (f'M0,{-length}Q{width * .4},{-length * .6} {width},{-length * .34}L4,0H-4L{-width},{-length * .34}'
             f'Q{-width * .4},{-length * .6} 0,{-length}Z')
    return put(cel(blade, paint, 0, fill(box(0, -length, width, length), paint[1])), 0, y)


def arrow(length=100, fletching=CRIMSON, point=STEEL):
    return (cel(box(0, -2.6, length, 5.2, 1), PARCHMENT, 0) + cel('M22,0L12,-9H-4L3,0L-4,9H12Z', fletching, 2)
            + put(cel('M-4,0L-8,-9L16,0L-8,9Z', point, 2), length))


def quiver(paint, fletching, at=(-30, -22), turn=-62):
    arrows = each(put(arrow(36, fletching), x * 1.4, -46 + abs(x), 90 + x * 1.6) for x in (-8, 8, 0))
    case = cel(box(-13, -16, 26, 58, 8), paint, 4, line('M-14,-10H14M-14,30H14', GOLD[0], 6))
    return Part('quiver', 'torso', at, put(arrows + case, turn=turn))


def cord(name, start, end, colour=WHITE, width=1.6):
    """A string that stays taut between two (bone, point) ends."""
    return [Part(name, start[0], art=rod(f'M0,0V{STRING_LENGTH}', colour, width, 1.4)),
            Link(name, start, end, STRING_LENGTH)]


def bowstring(horn):
    """The string of a bow in the far hand, tied at `horn` and at its mirror image. It passes behind the head."""
    return [Part('nock', 'far', (horn[0], 0)), *cord('string_top', ('far', horn), ('nock', (0, 0))),
            *cord('string_low', ('far', (horn[0], -horn[1])), ('nock', (0, 0)))]


def bow(upper_half, arrows):
    """A bow in the far hand, with the near hand riding on it. `arrows` are the drawings on the `ammo` switch."""
    return [Part('far', 'torso', art=upper_half + put(upper_half, scale=(1, -1))),
            Part('arrow', 'nock', (0, -3), arrows, switch='ammo'), Part('near', 'far')]


def curved_blade(length, belly, guard=GOLD, hilt=CRIMSON):
    """A sabre whose edge faces right; a broad `belly` makes it a scimitar."""
    blade = (f'M-6,-16Q-2,{-length * .55} {-8 - belly * .3},{-length * .76}L-30,{-length}'
             f'C{belly + 8},{-length * .86} {belly + 10},{-length * .5} 7,-16Z')
    edge = line(f'M-30,{-length}C{belly + 8},{-length * .86} {belly + 10},{-length * .5} 7,-16', WHITE, 11)
    return (cel(blade, (mix(STEEL[0], STEEL[1], .4), *STEEL[1:]), 0, edge) + shaft(-14, 18, hilt)
            + cel(oval(0, 20, 6), guard, 2) + cel(taper((-17, -11, 2.5), (0, -16, 5), (18, -21, 2.5)), guard, 2))
