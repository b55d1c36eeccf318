"""A phalangite in bronze, known from afar by his crest and the length of his pike."""
from pen import *
from units.lib.body import *
from units.lib.effects import dust, gleam, impact, thrust
from units.lib.faces import Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.gait import COIL, CROUCH, LUNGE, REACH, on_foot
from units.lib.motion import Move, settle, strike
from units.lib.publish import publish
from units.lib.rig import Part, Rig
from units.lib.weapons import shaft, spearhead

POINT = (0, -206)


def crest():
    bristles = line(each(f'M{x * .4},{10 + y * .4}L{x},{10 + y}' for x, y in ring(26, 90)), CRIMSON[1], 2)
    brush = 'M30,4L50,-24C22,-52 -44,-50 -66,-4Q-78,24 -70,62Q-60,48 -56,30L-42,20Q-24,-10 30,4Z'
    return Part('crest', 'head', (2, -102), cel(brush, CRIMSON, 4, bristles + line('M34,-2Q-26,-22 -48,20', WHITE, 7)),
                tip=(-120, -60))


def helmet():
    return (cel('M-44,-60L-22,-56L-24,-14L-56,-6Q-46,-30 -44,-60Z', dim(BRONZE), 3)
            + cel('M-46,-54C-50,-88 -24,-104 2,-104C30,-104 52,-86 49,-58Z', BRONZE, 8,
                  line('M-35,-76Q-30,-90 -16,-95', WHITE, 5))
            + cel('M-32,-56H-13Q-17,-34 -8,-18Q-2,-8 -4,4Q-26,0 -32,-22Z', BRONZE, 3, studs([(-22, -22)], 2.4))
            + cel('M-48,-62Q-6,-70 22,-84Q36,-72 52,-68L52,-55Q34,-58 24,-53L20,-40L15,-53Q-10,-60 -47,-49Z', GOLD, 2)
            + cel(oval(-30, -57, 8), GOLD, 2, line('M-30,-57m-3,0a3,3 0 1 1 3,3', GOLD[1], 2)))


def buckler():
    return cel(oval(0, 0, 29, 33), BRONZE, 3) + cel(oval(1, 0, 22, 26), NAVY, 4, fill(star(8, 20, 6), GOLD[0]))


def jab():
    return Move([(.3, COIL | dict(near=(102, -44, -26))), (.48, LUNGE | dict(near=(76, 22, -34)), strike),
                 (.64, REACH | dict(near=(70, 26, -34)), settle)], [thrust(.47, 'near', POINT)], [.48])


def triple_thrust():
    keys, effects, blows = [(.18, COIL | dict(near=(100, -48, -26)))], [gleam(.1, 'near', (0, -180))], (.32, .5, .74)
    for blow, turn, size in zip(blows, (68, 84, 72), (1, 1, 1.5)):
        keys += [(blow - .06, CROUCH | dict(near=(turn + 6, -46, -28), face='fierce')),
                 (blow, LUNGE | dict(near=(turn, 16 + 10 * size, -34)), strike),
                 (blow + .05, REACH | dict(near=(turn - 6, 18 + 10 * size, -34)), settle)]
        effects += [thrust(blow - .005, 'near', POINT, GOLD, size), impact(blow, 'near', POINT, size=size * .7)]
    return Move(keys, [*effects, dust(.74, -30)], blows)


def figure():
    strips = line(each(f'M{x},-8L{x * 1.2},22' for x in range(-22, 30, 11)), width=1.8) + line(HEM, CRIMSON[0], 7)
    muscles = line('M-16,-38Q-4,-30 7,-38Q16,-31 26,-38M7,-38V-20M-2,-26H16', BRONZE[1])
    pike = shaft(-156, 70, OAK, 8) + spearhead(-150) + cel(box(-6, -154, 12, 14, 3), BRONZE, 2) + put(
        spearhead(-66, 22, 6, BRONZE), turn=180)
    rig = Rig(person(torso(BRONZE, IVORY, CRIMSON, muscles, strips),
                     heads(Eyes(WOOD, 4, 3, droop=2), 'stern', helmet(), TAN, 'square'),
                     Outfit(TAN, BRONZE, TAN, BRONZE, TAN, pauldron(IVORY, CRIMSON), boot_top=CRIMSON),
                     behind=[crest(), cape(NAVY)],
                     carried=[Part('buckler', 'torso', (42, -22), buckler())],
                     held=[grip('near', pike), grip('far', parent='near')]),
              dict(near=(64, -14, -8), far=(0, 0, -50)), 54)
    moves = on_foot(rig, dict(near=(14, 50, -24)), dict(near=(0, -48, -10)), swing=3)
    moves |= dict(normal_attack=jab(), skill_attack=triple_thrust())
    return Figure(rig, (162, 250), moves,
                  Portrait(TEAL, dict(near=(4, 62, 104), far=(0, 0, -110)), focus=(2, -50), span=166))


def build(assets):
    publish(assets, 'PikeMan', figure())
