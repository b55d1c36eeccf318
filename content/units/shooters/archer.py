"""A huntress in a straw hat, whose best arrows are tipped with frost."""
from pen import *
from units.lib.attacks import bowshot
from units.lib.body import *
from units.lib.effects import Flash, gleam, thrust
from units.lib.faces import Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.gait import on_foot
from units.lib.publish import publish
from units.lib.rig import Part, Rig
from units.lib.weapons import arrow, bow, bowstring, quiver


def head():
    hair = cel('M-42,-64Q0,-80 47,-64Q52,-50 47,-40Q42,-52 34,-56L30,-50Q22,-52 18,-60Q4,-50 -12,-52Q-20,-40 -19,-12'
               'Q-30,-22 -29,-38L-43,-32Z', SOOT, 2)
    ribs = line('M-2,-110L-38,-54M-2,-110L-10,-56M-2,-110L18,-58M-2,-110L44,-62', STRAW[1], 1.6)
    hat = (cel('M-66,-58Q-26,-78 -2,-110Q28,-84 68,-72Q62,-62 2,-60Q-46,-52 -66,-58Z', STRAW, 4,
               ribs + line('M-30,-81Q0,-76 32,-88', JADE[0], 8)) + cel(oval(-2, -110, 5.5), CRIMSON, 2))
    return heads(Eyes(JADE, 1, 1.7, lash=True), 'smirk', hair + put(hat, -4, -3, -7))


def braid():
    hair = cel(taper((0, 0, 7), (-18, 2, 13), (-30, 22, 12), (-36, 42, 7), (-54, 52, .5)), SOOT, 4,
               line('M-14,-3Q-30,4 -33,24', SOOT[2]))
    return Part('braid', 'head', (-38, -52), hair + cel(oval(-6, 0, 6, 10), CRIMSON, 2), tip=(-44, 46))


def snowflake():
    arms = each(put(line('M0,0V-34M-9,-28L0,-19L9,-28', colour, width), turn=turn)
                for colour, width in ((ICE[1], 8), (WHITE, 3.6)) for turn in range(0, 360, 60))
    return glow(0, 0, 52, ICE[0], .7) + arms


def figure():
    stave = cel(taper((0, 0, 5), (1, -18, 6.5), (-7, -40, 5.5), (-20, -58, 3.6), (-19, -70, 3), (-10, -77, 1.5)),
                CRIMSON, 2, line('M-30,-64H0M-10,-20H12', GOLD[0], 7))
    body = torso(JADE, JADE, CRIMSON, line('M-14,-62L12,-34M22,-60L0,-20', PARCHMENT[0], 6), line(HEM, PARCHMENT[0], 8))
    arrows = {'loaded': arrow(92), 'frost': arrow(92, ICE, ICE)}
    rig = Rig(person(body, head(), Outfit(JADE, WOOD, CRIMSON, SOOT), behind=[quiver(WOOD, CRIMSON), braid()],
                     carried=bowstring((-21, -61)), held=bow(stave, arrows),
                     place=SHOOTER_PLACE),
              dict(far=(14, 64, -28), nock=(0, -24, 0), near=(0, -48, 0)), 52)
    moves = on_foot(rig, dict(far=(-16, 84, -58)), dict(far=(-4, -40, -20), ammo='spent'), .62, swing=4)
    frost = [Flash(snowflake(), .26, .5, 'far', (36, -3), (.2, .9), spin=150, follow=True, hold=.85),
             Flash(snowflake(), .62, .3, 'far', (40, -3), (.9, 1.6), (30, 0), 60, hold=.1),
             gleam(.44, 'far', (36, -3), ICE[2])]
    moves |= dict(normal_attack=bowshot((5, 72, -46), .56, effects=[thrust(.56, 'far', (50, -3), size=.5)]),
                  skill_attack=bowshot((0, 76, -54), .62, 'frost', effects=frost))
    return Figure(rig, (138, 210), moves, Portrait(SKY, dict(far=(4, 76, -20)), focus=(2, -44), span=156),
                  ('far', (10, -3)))


def build(assets):
    publish(assets, 'Archer', figure())
