"""A shed of planks and hides on wheels, in which a tree trunk with an iron ram's head swings on chains."""
from pen import *
from units.lib.body import LEATHER
from units.lib.effects import SMOKE, Flash, dust, gleam, impact, puff, shockwave, thrust
from units.lib.faces import MOODS, Eyes
from units.lib.figure import Figure, Portrait
from units.lib.machines import beam, engine, planked, rolled, wheel
from units.lib.motion import Move, settle, strike
from units.lib.publish import publish
from units.lib.rig import ROOT, Part, Rig
from units.lib.weapons import cord

BROW = (50, -8)


def rams():
    coil = ((16, -26, 9), (-4, -38, 13), (-28, -26, 13), (-32, 0, 11), (-14, 14, 8), (2, 6, 5), (0, -8, 1))
    ridges = line(each(f'M-12,-10L{x - 12},{y - 10}' for x, y in ring(12, 50)), GOLD[1], 2)
    blank = (put(cel(taper(*coil[:4]), AMBER, 3), 22, -4)
             + cel('M-22,-22Q10,-42 34,-24Q50,-10 58,10Q60,30 40,32Q20,32 8,26H-22Z', STEEL, 6,
                   fill(oval(54, 22, 20, 18), IRON[0]) + line('M48,10l6,4M34,24Q44,28 54,24')))
    horn = cel(taper(*coil), GOLD, 3, ridges)
    return {mood: blank + put(Eyes(CRIMSON, 6, 3.4).one(mood), 25, -4, scale=.85) + horn for mood in MOODS}


def trunk():
    return (cel(box(-128, -19, 210, 38, 9), WOOD, 6, line('M-110,-6h50m20,10h60M-30,-9h70', WOOD[1], 2))
            + each(cel(box(x, -22, 12, 44, 3), IRON, 2) for x in (-120, -56, 34)))


def roof():
    shingles = each(cel(f'M{x},{y - 20}h28v20q-14,14 -28,0Z', paint, 3)
                    for y, left, right, paint in ((-2, -104, 80, CRIMSON), (-22, -92, 66, CRIMSON))
                    for x in range(left, right, 28))
    spikes = each(cel(f'M{x - 7},-48L{x},-68L{x + 7},-48Z', STEEL, 1) for x in (-64, -28, 8, 44))
    boss = cel(oval(0, 0, 17), OAK, 3, line(oval(0, 0, 17), IRON[0], 7)) + cel(oval(0, 0, 5), STEEL, 1)
    return shingles + spikes + beam(-92, -45, 168, 0, LEATHER, 13) + put(boss, -52, -14) + put(boss, 34, -14)


def batter(rig, blow, force, effects):
    drawn = rolled(rig, -10 * force) | dict(weapon=(-2, -36 * force, -8 * force), frame=-2 * force, face='fierce')
    struck = rolled(rig, 10 * force) | dict(weapon=(0, 40, -6), frame=2 * force, face='fierce')
    return Move([(blow - .2, drawn), (blow - .13, drawn), (blow, struck, strike),
                 (blow + .06, struck | dict(weapon=(3, 26, -3), prow=(0, 0, 0, .88, 1.08)), settle),
                 (blow + .28, dict(weapon=(0, -10, -1)))],
                [*effects, impact(blow, 'prow', BROW, size=force), dust(blow, 60, 40)], [blow])


def figure():
    snort = Flash(puff(SMOKE), .16, .35, 'prow', (56, 16), (.2, .6), (26, 14))
    pennant = Part('plume', 'roof', (-84, -78), cel('M0,-12L-46,-6L-32,2L-46,12L0,12Z', GOLD, 2), tip=(-46, 0))
    posts = beam(-78, 0, 104, -88, width=15) + beam(58, 0, 104, -92, width=15) + beam(-102, 0, 190, width=22)
    rig = Rig([wheel('hind_far', -56, 27, planked, WOOD), wheel('fore_far', 52, 27, planked, WOOD),
               Part('wall', 'frame', art=cel(box(-78, -100, 136, 100), ('#4a3020',) * 3, 0, line(
                   each(f'M{x},-100V0' for x in range(-56, 56, 22)), INK, 2))),
               *cord('chain_hind', ('frame', (-50, -104)), ('weapon', (-50, -18)), STEEL[1], 4),
               *cord('chain_fore', ('frame', (40, -104)), ('weapon', (40, -18)), STEEL[1], 4),
               Part('weapon', 'frame', (0, -46), trunk()), Part('frame', ROOT, (-20, -38), posts), pennant,
               Part('roof', 'frame', (0, -96), cel(box(-87, -94, 6, 50, 2), WOOD, 1) + roof()),
               Part('prow', 'weapon', (98, 0), rams(), 1.05, 'face'),
               wheel('hind', -78, 27, planked, OAK), wheel('fore', 28, 27, planked, OAK)], {}, 122)
    moves = engine(rig, 73, dict(frame=(-3, 0, 24), roof=(-13, -12, 30), weapon=(6, 14, 18), prow=14),
                   dict(weapon=(-12, 10, -8), roof=(0, 0, -12)))
    stunning = Flash(put(shockwave(), turn=90), .56, .3, 'prow', BROW, (.4, 1.3), (26, 0))
    moves |= dict(normal_attack=batter(rig, .52, 1, [thrust(.51, 'prow', BROW)]),
                  skill_attack=batter(rig, .56, 1.6, [snort, gleam(.24, 'prow', (26, -6), CRIMSON[2]), stunning]))
    return Figure(rig, (270, 208), moves, Portrait(BLUE, {}, 'prow', (4, -10), 134))


def build(assets):
    publish(assets, 'SiegeRam', figure())
