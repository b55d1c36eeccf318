"""A stout, sooty grenadier in a bearskin, far too fond of his fire bottles and bombs."""
from pen import *
from units.lib.body import *
from units.lib.effects import Flash, dust, flame, gleam, spark
from units.lib.faces import Eyes, heads, moustache
from units.lib.figure import Figure, Portrait
from units.lib.gait import COIL, CROUCH, LUNGE, REACH, airborne, on_foot
from units.lib.motion import Move, settle, strike
from units.lib.publish import publish
from units.lib.rig import Part, Rig

GINGER = ('#c2562a', '#8e3818', '#ea8448')


def head():
    fur = ('M-44,-54L-51,-70L-48,-78L-54,-94L-48,-102Q-50,-138 -4,-142Q46,-142 48,-106L53,-98L49,-88L53,-74L48,-58'
           'L38,-62L28,-57L16,-62L2,-56L-10,-60L-24,-53L-32,-57Z')
    goggles = rod('M-48,-70Q0,-82 50,-76', LEATHER[0], 6) + each(
        cel(oval(x, -77, r, 14), BRONZE, 2) + cel(oval(x, -77, r - 5, 9), ICE, 2, line(f'M{x - 4},-75l6,-7', WHITE))
        for x, r in ((35, 12), (7, 14)))
    badge = put(cel('M-7,0Q-14,-14 -8,-20L-3,-13L1,-25L6,-13L10,-19Q14,-10 7,0Z', GOLD, 1)
                + cel(oval(0, 5, 9), GOLD, 2), 18, -109)
    bearskin = cel(fur, COAL, 8, line('M-34,-96l3,10M-26,-118l2,10M-16,-102l2,9M-8,-130l1,9', COAL[2], 2.4))
    chops = cel('M-28,-54H-18Q-20,-30 -6,-20Q-14,-6 -28,-12Z', GINGER, 2)
    soot = fill(oval(-4, -16, 12, 6) + oval(42, -26, 8, 9), COAL[0], .25)
    return heads(Eyes(SKY, 0, 3.6, GINGER[1]), 'grin',
                 chops + moustache(GINGER, (0, -1, 3), (14, 0, 5), (26, -6, 1)) + bearskin + badge + goggles,
                 jaw='plump', marks=soot, big_nose=True)


def bottle():
    return (put(flame(), 0, -54, scale=.5) + cel(box(-5, -46, 10, 10, 3), PARCHMENT, 1)
            + cel('M-6,-40H6V-26Q15,-22 15,-12V14Q0,20 -15,14V-12Q-15,-22 -6,-26Z', LEAF, 3,
                  line('M-8,-16V4', WHITE, 3)))


def bomb(lit=True):
    return (rod('M0,-24Q0,-38 12,-38', PARCHMENT[0], 2.6) + cel(box(-7, -29, 14, 10, 2), BRONZE, 1)
            + cel(oval(0, 0, 23), COAL, 5, line('M-14,-4Q-12,-13 -4,-15', WHITE, 4))
            + (put(spark(FLAME, 14), 14, -39) if lit else ''))


def lob():
    wound = COIL | dict(near=(-50, -72, -62), far=(0, 58, -52))
    spent = dict(far=(0, 20, -16), ammo='spent')
    return Move([(.3, wound), (.42, wound | dict(torso=-21, face='fierce')),
                 (.52, LUNGE | spent | dict(near=(40, 62, -72), hips=(0, 6, 2), torso=2), strike),
                 (.68, REACH | spent | dict(near=(100, 44, -20)), settle), (.86, dict(near=(-30, -44, -8)))],
                blows=[.52])


def bomb_throw():
    lit = dict(ammo='bomb')
    spent = dict(far=(0, 20, -16), ammo='spent', face='fierce')
    return Move([(.08, lit | dict(near=(-30, -44, -10))), (.22, lit | dict(near=(0, -66, -56), head=-8, face='glad')),
                 (.38, CROUCH | lit | dict(near=(-60, -70, -34), torso=-10, face='fierce')),
                 (.5, airborne(40, 0, -10) | lit | dict(near=(-50, -68, -80), torso=-14, face='fierce'), settle),
                 (.58, airborne(44, -4, 0) | spent | dict(near=(40, 58, -88)), strike),
                 (.72, CROUCH | spent | dict(near=(90, 30, -24), face='hurt'), strike),
                 (.9, dict(near=(-30, -44, -8)))],
                [gleam(.14, 'near', (14, -56), GOLD[0]), dust(.4, -10), dust(.72, 20, 30),
                 Flash(spark(FLAME, 20), .3, .28, 'near', (14, -56), spin=300, follow=True, hold=.9)], [.58])


def figure():
    belts = rod('M-24,-56L22,-18M22,-56L-22,-18', WHITE, 6, 1.4) + cel(oval(0, -37, 6), GOLD, 1)
    body = put(torso(CRIMSON, CRIMSON, IVORY, belts, line('M0,16Q-22,30 -46,26M35,10L14,13', IVORY[0], 9), 'tails'),
               scale=(1.22, 1))
    satchel = (put(bomb(False), -8, -18, -20, .62) + put(bomb(False), 12, -16, 14, .56)
               + cel(box(-22, -14, 46, 34, 8), LEATHER, 4, line('M-22,0H24', LEATHER[1]) + studs([(0, 4)], 3)))
    hackle = Part('plume', 'head', (-44, -88),
                  feather(CRIMSON, (0, 0, 3), (-12, -24, 10), (-16, -46, 8), (-22, -60, 1)),
                  tip=(-20, -70))
    rig = Rig(person(body, head(), Outfit(CRIMSON, NAVY, IVORY, COAL, pad=pauldron(GOLD), brawn=1.5, boot_top=COAL),
                     behind=[hackle], carried=[Part('satchel', 'torso', (40, 6), satchel, .84, tip=(0, 60))],
                     far=[grip('far')],
                     held=[grip('near', {'loaded': put(bottle(), 0, -8), 'bomb': put(bomb(), 0, -17)})],
                     place=SHOOTER_PLACE),
              dict(near=(-14, -68, -34), far=(0, 58, -38)), 56)
    moves = on_foot(rig, dict(near=(-14, -72, -80), far=(0, 66, -76)), dict(near=(0, -36, -70), far=(0, 30, -10)),
                    .66, lean=-2, lift=17)
    moves |= dict(normal_attack=lob(), skill_attack=bomb_throw())
    return Figure(rig, (138, 232), moves, Portrait(TEAL, dict(near=(8, -56, -26)), focus=(0, -48), span=168),
                  ('near', (0, 0)))


def build(assets):
    publish(assets, 'Grenadier', figure())
