"""A dragon-headed stone thrower."""
from pen import *
from units.lib.effects import Flash, Trail, dust, flame, gleam
from units.lib.faces import MOODS, THROAT, Eyes
from units.lib.figure import Figure, Portrait
from units.lib.machines import beam, engine, rolled, spoked, wheel
from units.lib.motion import Move, settle, strike
from units.lib.publish import publish
from units.lib.rig import ROOT, Part, Rig

CUP = (-124, -26)


def dragon():
    horns = (cel(taper((0, -24, 4), (-6, -40, 3.4), (-2, -54, .5)), IVORY, 1)
             + cel(taper((2, -22, 6), (-12, -38, 5), (-34, -46, .5)), IVORY, 2))
    blank = (cel('M-4,-28L-32,-26L-22,-15L-38,-6L-24,1L-32,17L-14,16L-12,32L2,22L14,34L20,18Z', CRIMSON, 2) + horns
             + fill('M8,-2H44L38,14H8Z', THROAT[0]) + cel('M22,-2l4,10l4,-10ZM34,-2l4,12l4,-12Z', IVORY, 0)
             + cel('M-14,-4C-16,-30 14,-34 24,-20Q32,-14 36,-22Q50,-26 49,-8Q48,0 40,0H16Q10,6 18,12H40Q40,23 24,23H0'
                   'Q-14,16 -14,-4Z', JADE, 3,
                   fill(oval(41, -14, 2.4), INK) + line('M-6,6q4,5 8,0M-4,13q4,5 8,0', JADE[1], 1.6)))
    return {mood: blank + put(Eyes(FLAME, 5, 3).one(mood), 8, -11, scale=.74) for mood in MOODS}


def chassis():
    pile = each(cel(oval(x, y, 14), STONE, 4) for x, y in ((-88, -22), (-64, -23)))
    cushion = cel(box(20, -112, 30, 30, 10), CRIMSON, 3, line('M30,-114V-80M40,-114V-80', PARCHMENT[0], 3))
    return (pile + cel(box(48, -166, 6, 80, 3), WOOD, 1) + cel(oval(51, -168, 5), GOLD, 1)
            + beam(82, -6, 92, -116, WOOD, 15) + beam(38, -6, 96, -90, width=21) + cushion
            + beam(-104, 0, 200, width=26) + cel(box(-108, -15, 16, 30, 3), IRON, 2)
            + cel(oval(2, -12, 19), PARCHMENT, 3, line('M-12,-26L16,2M-18,-16L6,6M-2,-31L20,-9', PARCHMENT[1], 2))
            + cel(oval(2, -12, 8), GOLD, 1))


def throwing_arm():
    lashing = each(cel(box(x, -12, 7, 24, 3), PARCHMENT, 1) for x in (-92, -85, -78))
    return (beam(-110, 0, 118, 0, WOOD, 18) + lashing + cel('M-154,-12H-94Q-96,22 -124,22Q-152,22 -154,-12Z', IRON, 5)
            + cel(box(-158, -17, 68, 10, 4), GOLD, 2))


def hurl(rig, blow, ammo, paint, effects=()):
    wound = dict(weapon=10, frame=(-1.5, 0, 3), prow=-8, ammo=ammo, face='fierce')
    thrown = dict(ammo='spent', face='fierce')
    return Move([(.06, dict(ammo=ammo)), (blow - .18, wound), (blow - .11, wound),
                 (blow, thrown | dict(weapon=102), strike),
                 (blow + .08, rolled(rig, 8) | thrown | dict(weapon=90, frame=(5, 0, -7), prow=12), settle),
                 (blow + .18, rolled(rig, 8) | thrown | dict(weapon=99)), (.93, dict(weapon=24))],
                [*effects, Trail('weapon', (-156, -10), blow - .07, blow, paint, .3), dust(blow + .16, -70)], [blow])


def figure():
    rock = 'M-22,14L-24,-4L-11,-20L10,-21L23,-3L20,14Z'
    shots = {'loaded': cel(rock, STONE, 5, line('M-11,-20L-4,-4L-12,8M-4,-4L20,0', STONE[1], 2)),
             'burning': put(flame(), 0, -6, -20, 1.45)
             + cel(rock, SOOT, 4, line('M-11,-20L-4,-4L-12,8M-4,-4L20,0', FLAME[0]))}
    flag = cel('M0,-18Q-26,-20 -54,-2L-44,2L-46,9L-35,8L-35,16L-24,12L-22,20L-12,15L0,22Z', GOLD, 3,
               fill(oval(-17, -1, 7), CRIMSON[0]))
    rig = Rig([Part('plume', 'frame', (50, -142), flag, tip=(-50, 0)),
               wheel('hind_far', -42, 32, spoked, OAK), wheel('fore_far', 62, 32, spoked, OAK),
               Part('shot', 'weapon', CUP, shots, switch='ammo'), Part('weapon', 'frame', (2, -12), throwing_arm()),
               Part('frame', ROOT, (-8, -46), chassis()), Part('prow', 'frame', (100, -16), dragon(), 1.15, 'face'),
               wheel('hind', -62, 32, spoked, OAK), wheel('fore', 40, 32, spoked, OAK)], dict(weapon=30), 112)
    moves = engine(rig, 64, dict(frame=(3, 0, 28), weapon=(4, -14, 0), prow=(26, 10, -2)), dict(weapon=60, prow=-20))
    embers = Flash(flame(), .1, .4, 'weapon', CUP, (.8, 2), follow=True)
    moves |= dict(normal_attack=hurl(rig, .5, 'loaded', SKY),
                  skill_attack=hurl(rig, .56, 'burning', FLAME, [embers, gleam(.3, 'prow', (10, -12), FLAME[2])]))
    loaded_arm = put(shots['burning'], *CUP) + throwing_arm()
    bust = (put(loaded_arm, 20, 32, 50, .68) + beam(-90, 34, 130, -6, width=30) + put(spoked(32, OAK), -52, 46)
            + put(dragon()['calm'], 14, 2, -6, 1.08))
    return Figure(rig, (236, 204), moves,
                  Portrait(VIOLET, focus=(2, -26), span=140, art=contour(bust)), ('weapon', CUP))


def build(assets):
    publish(assets, 'Mangonel', figure())
