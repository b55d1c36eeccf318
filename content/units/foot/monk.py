"""An old mountain abbot with a ringed staff, who heals from a lotus in the air."""
from pen import *
from units.lib.body import *
from units.lib.effects import Flash, gleam, glint, shockwave
from units.lib.faces import Eyes, heads, moustache
from units.lib.figure import Figure, Portrait
from units.lib.gait import COIL, CROUCH, LUNGE, on_foot
from units.lib.motion import Move, settle, strike
from units.lib.publish import publish
from units.lib.rig import Rig
from units.lib.weapons import shaft

SAFFRON = ('#f5a02c', '#cf7018', '#ffcb66')
PETAL = ('#ffb7c9', '#e9799c', '#fff0f4')
JEWEL = (0, -112)


def head():
    shine = line('M-28,-72Q-22,-86 -8,-89', WHITE, 5) + fill(
        each(oval(x, y, 2.1) for x in (8, 18, 28) for y in (-84, -76)), '#b9744a')
    brows = (cel(taper((12, -49, 2.5), (0, -53, 5), (-16, -48, 5), (-25, -28, .6)), IVORY, 1)
             + cel(taper((27, -49, 2.5), (38, -53, 4.6), (50, -47, 4.4), (56, -28, .6)), IVORY, 1))
    beard = cel('M2,-8Q18,0 36,-9Q38,16 14,38Q16,26 8,18Q0,8 2,-8Z', IVORY, 3, line('M20,6Q22,16 17,26', IVORY[1], 2))
    gear = (shine + fill(oval(20, -59, 3.4), CRIMSON[0]) + brows
            + moustache(IVORY, (0, 0, 2), (12, 1, 3.4), (20, 14, .6)))
    return heads(Eyes(WOOD, -1, 0, droop=5), 'smirk', gear, jaw='bald', beard=beard, big_nose=True)


def staff():
    loop = 'M0,-88C-34,-92 -30,-128 -8,-128Q-2,-130 0,-140Q2,-130 8,-128C30,-128 34,-92 0,-88Z'
    rings = each(rod(oval(x, y, 7), GOLD[0], 2.6) for x, y in ((-25, -96), (-15, -84), (25, -96), (15, -84)))
    return (shaft(-92, 76, CRIMSON, 8) + rings + rod(loop, GOLD[0], 5) + cel(oval(*JEWEL, 10), JADE, 3)
            + cel(box(-7, -90, 14, 12, 4), GOLD, 2) + cel(box(-6, 66, 12, 11, 3), GOLD, 2))


def lotus():
    petal = cel('M0,10Q-22,-8 0,-34Q22,-8 0,10Z', PETAL, 3)
    return contour(each(put(petal, turn * .5, 0, turn) for turn in (-80, 80, -52, 52, -26, 26, 0)), 5)


def halo():
    return (glow(0, 0, 120, GOLD[2]) + fill(star(16, 104, 62), GOLD[2], .6) + line(oval(0, 0, 72), GOLD[0], 7)
            + line(oval(0, 0, 72), WHITE, 2.6))


def cast():
    return Move([(.34, COIL | dict(far=(16, 62, -58), near=(0, -40, -40))),
                 (.5, LUNGE | dict(far=(58, 34, -38), near=(0, -50, -30), hips=(0, 8, 6)), strike),
                 (.68, LUNGE | dict(far=(64, 36, -36), near=(0, -54, -26), hips=(0, 10, 8)), settle)],
                [gleam(.2, 'far', JEWEL, GOLD[2]), Flash(glint(GOLD[0], 46), .5, .2, 'far', JEWEL, spin=60)], [.5])


def blessing():
    def afloat(height, **pose):
        return dict(root=(0, 0, -height), shadow=(0, 0, 0, .8, .8), foot_near=(30, 8, -10), foot_far=(-20, -8, -10),
                    face='blink', near=(0, 2, -34), far=(0, 62, -44)) | pose
    lifted = dict(far=(6, 64, -76), near=(-30, -62, -68), head=-8, face='glad')
    motes = [Flash(glint(JADE[2], 18), .3 + i * .07, .6, at=(x, -50), drift=(0, -150), spin=120)
             for i, x in enumerate((-70, 84, -40, 60, -84, 96))]
    return Move([(.1, CROUCH | dict(face='blink')), (.28, afloat(36)), (.5, afloat(44, head=7)),
                 (.58, afloat(56, **lifted), settle), (.78, afloat(48, **lifted)), (.92, CROUCH)],
                [Flash(halo(), .2, 1.7, 'head', (2, -44), (.4, 1.1), spin=70, follow=True, hold=.85, behind=True),
                 Flash(lotus(), .16, 1.8, 'man', (0, 6), (.8, 1.15), follow=True, hold=.88), *motes,
                 Flash(shockwave(JADE), .58, .6, grow=(.4, 1.9), behind=True),
                 gleam(.55, 'far', JEWEL, JADE[2], .5)], [.58])


def figure():
    patches = line('M-40,-36H40M-40,-8H40M-40,16H40M-16,-60V-36M2,-36V-8M-18,-8V16M18,-8V16M0,16V40', GOLD[0], 2.2)
    stole = cel('M-29,-56L-12,-63Q8,-30 30,-20Q37,4 38,22Q0,30 -38,18Q-34,-20 -29,-56Z', CRIMSON, 5, patches)
    beads = each(cel(oval(x, y, 5.6), LEATHER, 2) for x, y in spline([(-20, -56), (-8, -34), (14, -30), (26, -52)], 3))
    rig = Rig(person(torso(SAFFRON, SAFFRON, SAFFRON, cut='robe', buckle=None) + stole + beads, head(),
                     Outfit(SAFFRON, SAFFRON, IVORY, SOOT, brawn=2.5, boot_top=IVORY),
                     far=[grip('far', staff())], held=[grip('near')]),
              dict(near=(0, -6, -28), far=(7, 64, -32)), 52)
    moves = on_foot(rig, dict(near=(-20, -62, -72), far=(12, 66, -66)), dict(near=(0, -34, -78), far=(0, -54, -30)),
                    .76, lift=10, swing=4)
    moves |= dict(normal_attack=cast(), skill_attack=blessing())
    return Figure(rig, (140, 216), moves, Portrait(JADE, dict(far=(2, 68, -6)), focus=(10, -36), span=154),
                  ('far', JEWEL))


def build(assets):
    publish(assets, 'Monk', figure())
