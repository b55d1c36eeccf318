"""A highlander in bonnet and tartan, whose greatsword is as tall as he is."""
from pen import *
from units.lib.body import *
from units.lib.effects import Trail, dust, gleam, quake
from units.lib.faces import Eyes, heads, moustache
from units.lib.figure import Figure, Portrait
from units.lib.gait import COIL, CROUCH, LUNGE, REACH, airborne, on_foot, shifted
from units.lib.motion import Move, settle, strike
from units.lib.publish import publish
from units.lib.rig import Rig
from units.lib.weapons import shaft

HAIR = ('#6b3d22', '#472613', '#9a6238')
PLAID = ('#2f8656', '#1d5a44', '#58b078')
POINT = (0, -186)


def tartan():
    grid = each(f'M{n},-80V80M-80,{n}H80' for n in range(-72, 73, 24))
    return line(grid, NAVY[1], 9, .45) + put(line(grid, GOLD[0], 1.6, .9), 12, 12)


def head():
    locks = cel('M-36,-66Q-58,-50 -56,-22L-62,-6L-48,-10L-44,2L-20,-14Z', HAIR, 4)
    beard = cel('M-28,-40Q-24,-16 -4,-17Q18,-24 38,-18L47,-24Q52,2 34,14L28,10L18,20L8,12L-2,15Q-32,4 -28,-40Z',
                HAIR, 4)
    bonnet = (cel(oval(-8, -104, 10), CRIMSON, 3)
              + cel('M-44,-62C-78,-66 -66,-98 -10,-100C36,-106 66,-92 48,-70Z', BLUE, 7,
                    line('M-44,-74Q-30,-84 -10,-84', BLUE[1]))
              + cel('M-44,-66Q0,-80 47,-72L47,-59Q0,-67 -43,-52Z', IVORY, 0,
                    line('M-35,-80V-50M-17,-80V-50M1,-80V-50M19,-80V-50M37,-80V-50', CRIMSON[0], 9))
              + feather(IVORY, (28, -76, 2), (36, -98, 8), (32, -116, 7), (20, -130, .5))
              + cel(oval(28, -74, 8), STEEL, 2, studs([(28, -74)], 3, JADE)))
    woad = fill('M-22,-46L50,-46V-24Q10,-20 -24,-24L-16,-30L-26,-34L-17,-39Z', BLUE[2], .8)
    return heads(Eyes(JADE, 4, 4, HAIR[1], droop=2), 'teeth',
                 moustache(HAIR, (0, -1, 3), (12, 1, 4), (21, 9, 1)) + bonnet, jaw='square', marks=woad, beard=beard,
                 back=locks, big_nose=True)


def greatsword():
    facets = (fill(box(0, -190, 20, 190), mix(*STEEL[:2], .7)) + line('M0,-30V-128', STEEL[1], 5)
              + fill('M-20,-136L0,-152V-164L-20,-148Z', WHITE))
    return (cel('M-13,-20L-16,-158L0,-186L16,-158L13,-20Z', STEEL, 0, facets) + shaft(-16, 38, LEATHER, 10)
            + cel('M-26,-31L0,-23L26,-31L28,-22L0,-11L-28,-22Z', BRONZE, 2) + cel(oval(0, 41, 8), BRONZE, 2)
            + cel(oval(-28, -28, 6.5), BRONZE, 2) + cel(oval(28, -28, 6.5), BRONZE, 2))


def cleave():
    return Move([(.3, COIL | dict(near=(-44, -46, -62))), (.38, COIL | dict(near=(-54, -46, -68), face='fierce')),
                 (.52, LUNGE | dict(near=(72, 40, -40)), strike), (.68, REACH | dict(near=(88, 38, -26)), settle)],
                [Trail('near', POINT, .45, .52), dust(.6, 200, 20)], [.52])


def execution():
    overhead = dict(near=(-46, -46, -76), torso=-20, head=10, face='fierce')
    buried = REACH | shifted(12) | dict(near=(84, 38, -24), hips=(0, 22, 16))
    return Move([(.18, CROUCH | dict(near=(-70, -34, -40))), (.42, airborne(74, 4) | overhead, settle),
                 (.56, buried, strike), (.78, buried | dict(hips=(0, 20, 12)))],
                [dust(.2, -20), gleam(.26, 'near', (0, -160), CRIMSON[2]),
                 Trail('near', POINT, .47, .56, CRIMSON, .6, .22), *quake(.56, 190, FLAME)], [.56])


def figure():
    sash = cel('M-30,-56L-10,-64L30,-22L14,-12Z', PLAID, 2, tartan())
    sporran = cel('M-2,-6H20Q24,16 9,18Q-6,16 -2,-6Z', IVORY, 3, fill(box(-4, -8, 28, 8), STEEL[1]))
    body = put(torso(PARCHMENT, PLAID, LEATHER, sash, tartan(), buckle=None) + sporran, scale=(1.12, 1))
    rig = Rig(person(body, head(), Outfit(PARCHMENT, LEATHER, SKIN, LEATHER, brawn=2, boot_top=IVORY),
                     behind=[cape(PLAID, tartan())], held=[grip('near', greatsword()), grip('far', parent='near')]),
              dict(near=(33, 50, -16), far=(0, 0, 22)), 56)
    moves = on_foot(rig, dict(near=(20, 66, -56)), dict(near=(2, -50, -14)), .8, swing=3)
    moves |= dict(normal_attack=cleave(), skill_attack=execution())
    return Figure(rig, (188, 284), moves, Portrait(GOLD, dict(near=(8, 58, 8)), focus=(6, -46)))


def build(assets):
    publish(assets, 'TwoHanded', figure())
