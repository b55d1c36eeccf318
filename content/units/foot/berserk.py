"""A northern berserker: a mane of fire, bare arms, and two axes, one of which he throws."""
from pen import *
from units.lib.attacks import slash
from units.lib.body import *
from units.lib.effects import Flash, flame, impact
from units.lib.faces import Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.gait import COIL, CROUCH, LUNGE, REACH, on_foot
from units.lib.motion import Move, settle, strike
from units.lib.publish import publish
from units.lib.rig import Part, Rig
from units.lib.weapons import shaft


def axe():
    edge = 'M30,-106C58,-90 58,-50 30,-34'
    return (shaft(-96, 26) + cel('M-4,-82L-24,-72L-4,-62Z', STEEL, 2)
            + cel('M2,-84Q20,-84 30,-106C58,-90 58,-50 30,-34Q22,-58 2,-60Z', STONE, 0,
                  line(edge, STEEL[0], 22) + line(edge, WHITE, 9) + fill('M54,-80L41,-74L54,-70Z', INK))
            + cel(box(-8, -87, 16, 30, 4), GOLD, 2, studs([(0, -79), (0, -65)], 1.8, WOOD)))


def mane():
    hair = ('M40,-70Q52,-92 40,-110Q36,-98 26,-98Q26,-118 6,-128Q10,-112 2,-106Q-10,-122 -34,-120Q-22,-112 -24,-102'
            'Q-42,-108 -62,-94Q-48,-92 -46,-82Q-62,-78 -70,-60Q-58,-64 -52,-58Q-64,-46 -62,-26Q-56,-34 -48,-34'
            'Q-50,-16 -38,-2L20,-20Z')
    return Part('mane', 'head', (0, -50), put(cel(hair, FLAME, 6), 0, 50), tip=(-90, -120))


def head():
    beard = cel('M-28,-36Q-22,-14 -4,-17Q18,-27 38,-19Q45,-20 47,-27Q56,-8 46,6L49,15L37,15Q32,28 18,34L14,25L2,29'
                'L-3,18L-16,18L-16,9Q-32,-4 -28,-36Z', FLAME, 4)
    horn = cel(taper((0, 0, 9), (-17, -8, 8.5), (-26, -25, 5.5), (-20, -45, .5)), IVORY, 3,
               line('M-14,-18l-8,14M-18,-24l-14,3', IVORY[1]))
    gear = (put(horn, 42, -68, scale=.85, flip=True)
            + cel('M-42,-58Q-44,-76 -38,-90L-26,-83Q-28,-96 -22,-104Q-14,-92 -4,-88Q-2,-100 6,-108Q12,-96 22,-88'
                  'L32,-98Q46,-82 46,-62Z', FLAME, 3)
            + cel('M-44,-64Q0,-79 47,-70L48,-57Q0,-66 -43,-50Z', SOOT, 2,
                  studs([(-14, -63), (2, -66), (18, -66), (34, -65)], 2.8))
            + put(horn, -34, -62) + cel(oval(-33, -60, 9, 11), GOLD, 2))
    return heads(Eyes(SKY, 5, 4.2), 'roar', gear, marks=line('M-22,-40l7,2M-22,-32l7,2', CRIMSON[0], 3.4), beard=beard)


def axe_throw():
    """The axe whirls out through the enemy's ranks and comes back to his hand."""
    def whirling(x, turn):
        return dict(thrown=(turn, x, -100), ammo='spent')
    empty = dict(near=(80, 50, -44), far=(50, 40, -20))
    return Move([(.2, COIL | dict(near=(-60, -60, -84), face='fierce', thrown=(0, 70, -100))),
                 (.3, LUNGE | empty | whirling(110, 60), strike), (.56, REACH | empty | whirling(390, 620), settle),
                 (.82, CROUCH | dict(near=(-10, -56, -70), thrown=(1080, -30, -150), face='fierce'), strike),
                 (1, dict(thrown=(1080, -30, -150)))],
                [Flash(flame(), .02, .34, at=(0, -84), grow=(2.6, 4), hold=.7, behind=True),
                 impact(.36, None, (220, -100), FLAME), impact(.46, None, (380, -100), FLAME, 1.2)], [.42])


def figure():
    stripes = fill(each(taper((x, 22, 4), (x + 2, 8, 3), (x - 1, -3, 0)) for x in range(-28, 36, 14)), INK)
    chest = line('M-16,-36Q-4,-28 7,-36Q16,-29 26,-36M7,-36V-20', SKIN[1]) + rod('M-26,-56L22,-14', WOOD[0], 7)
    blur = each(put(fill('M0,-74A74,74 0 0 0 -72,16A96,96 0 0 1 6,-48Z', FLAME[2], .8), turn=a) for a in (20, 200))
    rig = Rig([*person(put(torso(SKIN, GOLD, SOOT, chest, stripes), scale=(1.2, 1)), head(),
                       Outfit(SKIN, SOOT, CRIMSON, WOOD, brawn=4), behind=[mane()], far=[grip('far', axe())],
                       held=[grip('near', {'loaded': put(axe(), flip=True), 'swung': axe()})]),
               Part('thrown', None, art={'spent': blur + put(axe(), -10, 48)}, switch='ammo')],
              dict(near=(-18, -68, -38), far=(18, 66, -38), hips=(0, 0, 2), head=(3, 2, 3), foot_near=(0, -4, 0),
                   foot_far=(0, 4, 0)), 58)
    moves = on_foot(rig, dict(near=(-10, -68, -84), far=(10, 66, -84)), dict(near=(0, -48, -70), far=(150, 30, -14)),
                    .64, lean=7, lift=18)
    swung = dict(ammo='swung')
    chops = slash((36, -100), (COIL | swung | dict(far=(50, 60, -30)), LUNGE | swung | dict(far=(-10, 44, -70)),
                               REACH | swung | dict(far=(66, 62, -50))), paint=FLAME)
    moves |= dict(normal_attack=chops, skill_attack=axe_throw())
    return Figure(rig, (172, 240), moves, Portrait(BLUE, focus=(2, -44), span=168))


def build(assets):
    publish(assets, 'Berserk', figure())
