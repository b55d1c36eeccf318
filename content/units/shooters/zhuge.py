"""A strategist in a scholar's cap and crane-white robe, with the repeating crossbow of his own invention."""
from pen import *
from units.lib.body import *
from units.lib.effects import Flash, thrust
from units.lib.faces import PALE, Eyes, heads, moustache
from units.lib.figure import Figure, Portrait
from units.lib.gait import BRACE, CROUCH, on_foot
from units.lib.motion import Move, settle
from units.lib.publish import publish
from units.lib.rig import Part, Rig

MOUTH = (92, -6)


def head():
    hair = cel('M-43,-66H46L46,-54Q14,-66 -16,-54Q-22,-36 -18,-14Q-28,-22 -29,-38L-44,-28Z', SOOT, 2)
    pleats = line('M-18,-70Q-24,-104 -10,-124M0,-70Q-2,-104 6,-126M18,-70Q20,-104 20,-124', GOLD[0], 2.4)
    cap = (cel('M-36,-68Q-52,-92 -42,-112Q-34,-120 -26,-114Q-20,-130 8,-128Q44,-128 42,-100L40,-70Z', BLUE, 6, pleats)
           + cel('M-43,-72Q0,-84 46,-76L46,-63Q0,-71 -43,-59Z', NAVY, 2) + cel(box(11, -80, 18, 16, 4), JADE, 2))
    beard = cel('M12,-3Q20,0 28,-4Q30,14 18,32Q18,14 12,-3Z', SOOT, 1)
    return heads(Eyes(VIOLET, 2, 2.2, droop=4), 'smirk',
                 hair + beard + moustache(SOOT, (2, 0, 1), (12, 1, 1.8), (18, 16, .4)) + cap, PALE, 'slim')


def fan():
    quills = each(put(cel(taper((0, 0, 2), (0, -40, 9), (0, -58, 7), (0, -68, .6)), IVORY, 2,
                          fill(oval(0, -70, 16), SOOT[0])), turn=turn) for turn in (-28, 28, -14, 14, 0))
    handle, clasp = cel(box(-4, -30, 8, 36, 3), CRIMSON, 1), cel(oval(0, -8, 12), GOLD, 2, studs([(0, -8)], 4.4, JADE))
    return Part('fan', 'torso', (-28, -14), put(handle + put(quills + clasp, 0, -26, scale=.84), turn=-48),
                tip=(-110, -100))


def repeater():
    prod = taper((58, -40, 2), (72, -26, 4.4), (77, -4, 6), (72, 18, 4.4), (58, 32, 2))
    bolts = each(cel(f'M70,{y - 4}l12,4l-12,4Z', STEEL, 0) for y in (-26, -17))
    return (rod('M58,-40L36,-4L58,32', WHITE, 1.4, 1.4) + cel(prod, SOOT, 2) + bolts
            + cel('M-20,-6H84V6H14L4,12H-20Z', WOOD, 3)
            + cel('M16,-8V-30Q16,-34 22,-34H66Q72,-34 72,-28V-8Z', CRIMSON, 3,
                  line('M26,-16v-10h10v6h-5M44,-16v-10h10v6h-5M62,-16v-10', GOLD[0], 2.2))
            + cel('M80,-12L96,-14V-4L88,-1L96,2V9H80Z', GOLD, 2))


def trigrams():
    bars = each(put(line('M-13,-72H13M-13,-90H13' + ('M-13,-81H13' if i % 2 else 'M-13,-81h9M4,-81h9'), WHITE, 4),
                    turn=i * 45) for i in range(8))
    return glow(0, 0, 112, ICE[0], .6) + line(poly(ring(8, 106, .5)) + oval(0, 0, 62), ICE[1], 4) + bars


def burst(blows, aim, stance, paint, effects=()):
    """The lever is thrown forward to span the bow and pulled back to loose, once for each bolt."""
    turn, x, y = aim
    beat = blows[1] - blows[0]
    keys = [(blows[0] - beat * .5 - .06, stance | dict(near=aim))]
    for blow in blows:
        keys += [(blow - beat * .35, stance | dict(near=(turn, x + 3, y), lever=34, face='fierce')),
                 (blow, stance | dict(near=(turn - 3, x - 5, y), lever=-26, head=-2, face='fierce'), settle)]
    keys.append((blows[-1] + .12, stance | dict(near=(turn - 10, x - 4, y), face='glad')))
    return Move(keys, [*effects, *(thrust(blow, 'near', MOUTH, paint, .5) for blow in blows)], blows)


def figure():
    trim = line('M-14,-62L12,-34M22,-60L0,-20', NAVY[0], 8)
    hem = line('M-40,29Q0,40 40,29M6,-8L12,36', NAVY[0], 9) + line('M-30,18q6,-8 12,0t12,0', SKY[1], 2)
    lever = Part('lever', 'near', (34, 0), cel(box(-3.5, -40, 7, 44, 3), OAK, 1) + studs([(0, 0)], 3))
    rig = Rig(person(torso(IVORY, IVORY, BLUE, trim, hem, 'robe', JADE), head(),
                     Outfit(IVORY, SKY, IVORY, SOOT, PALE, brawn=2),
                     behind=[fan(), ribbons(BLUE, (-38, -72))],
                     held=[grip('near', repeater()), lever, grip('far', parent='lever')],
                     place=SHOOTER_PLACE),
              dict(near=(3, 12, -6), far=(0, 0, -34)), 54)
    moves = on_foot(rig, dict(near=(-46, 48, -26)), dict(near=(-90, -24, 4)), .66, lift=10, swing=2, lean=1)
    circle = Flash(trigrams(), .04, 1.8, at=(0, -112), grow=(.9, 1.3), spin=140, hold=.85, behind=True)
    moves |= dict(normal_attack=burst((.3, .5, .7), (-6, 20, -18), CROUCH | dict(torso=3), SKY),
                  skill_attack=burst([.28 + .1 * i for i in range(6)], (-4, 26, -26), BRACE, GOLD, [circle]))
    return Figure(rig, (140, 216), moves, Portrait(VIOLET, dict(near=(-6, 4, -2)), focus=(2, -48), span=164),
                  ('near', MOUTH))


def build(assets):
    publish(assets, 'Zhuge', figure())
