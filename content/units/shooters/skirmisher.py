"""A jaguar warrior of the rain forest, who hurls obsidian javelins from under a fan of quetzal plumes."""
from pen import *
from units.lib.body import *
from units.lib.effects import dust, gleam, thrust
from units.lib.faces import BRONZED, Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.gait import COIL, CROUCH, LUNGE, REACH, airborne, on_foot
from units.lib.motion import Move, settle, strike
from units.lib.publish import publish
from units.lib.rig import Part, Rig
from units.lib.weapons import shaft, spearhead

PELT = ('#f5b73c', '#cf8420', '#ffe08a')
POINT = (0, -104)


def rosettes(points):
    return each(line(f'M{x - 3},{y - 3}a4.4,4.4 0 1 0 6,0', INK, 2.8) for x, y in points)


def head():
    ear = cel(oval(0, 0, 12), PELT, 2, fill(oval(1, 2, 6), INK))
    cat_eye = cel('M-8,-3L8,1Q2,8 -5,4Z', LEAF, 0, line('M0,-2v8', width=2.6))
    hood = (put(ear, 32, -102) + cel('M-48,-62L-20,-56Q-26,-30 -18,0L-34,-4L-52,4Q-56,-30 -48,-62Z', PELT, 4,
                                     rosettes([(-40, -42), (-32, -26), (-43, -12)]))
            + cel('M2,-62L8,-46L14,-62ZM38,-62L44,-46L49,-62Z', IVORY, 0)
            + cel('M-49,-52C-54,-90 -24,-104 4,-104C32,-104 50,-92 52,-74Q60,-68 54,-59Q0,-64 -49,-52Z', PELT, 6,
                  rosettes([(-36, -68), (-22, -76), (-14, -93), (16, -97), (-10, -66)])
                  + fill('M0,-58Q2,-78 28,-78Q58,-80 58,-58Z', IVORY[0]))
            + put(ear, -30, -98) + put(cat_eye, 6, -85) + put(cat_eye, 39, -87, scale=.8, flip=True)
            + cel('M20,-79H37L29,-70Z', CRIMSON, 0) + line('M29,-70V-62')
            + cel(oval(-24, -16, 8), JADE, 2, fill(oval(-24, -16, 3), INK)))
    paint = line('M-12,-17H4M-10,-11H2M34,-17H48', TEAL[2], 3.4)
    return heads(Eyes(AMBER, 4, 2.8), 'teeth', hood, BRONZED, 'slim', paint)


def headdress():
    def quill(turn, length, paint):
        return put(cel(taper((0, 0, 3), (0, -length * .6, 11), (-3, -length * .86, 9), (-9, -length, .6)), paint, 3,
                       fill(oval(-8, -length, 22), CRIMSON[0]) + line(f'M0,0V{-length * .72}', paint[1], 1.6)),
                   turn=turn)
    return Part('plume', 'head', (-18, -72), each(quill(turn, length, paint) for turn, length, paint in (
        (-104, 66, TEAL), (8, 66, TEAL), (-76, 78, JADE), (-20, 78, JADE), (-48, 86, TEAL))), tip=(-90, -90))


def javelin():
    return (shaft(-70, 62, OAK, 7) + spearhead(-62, 46, 13, TEAL) + cel(box(-6, -66, 12, 10, 3), GOLD, 1)
            + cel('M0,40L11,52V68L0,60L-11,68V52Z', CRIMSON, 2))


def shield():
    fringe = each(cel(taper((x, 18, 4), (x, 36, 5), (x, 48 - abs(x) * .4, 1)), paint, 1)
                  for x, paint in ((-14, CRIMSON), (14, CRIMSON), (0, GOLD)))
    return fringe + cel(oval(0, 0, 25, 28), GOLD, 3) + cel(oval(0, 0, 19, 22), TEAL, 3,
                                                           line('M-20,10H-9V-9H10V6H0V-1', WHITE, 4))


def throw(blow, lead_in, release, effects):
    wound = dict(near=(102, -72, -52), far=(-10, 58, -46))
    tucked = dict(far=(20, 22, -16), ammo='spent')
    return Move([*lead_in(wound), (blow, release | tucked | dict(near=(84, 62, -86)), strike),
                 (blow + .16, REACH | tucked | dict(near=(120, 44, -20)), settle),
                 (blow + .32, dict(near=(-20, -54, -30)))], effects, [blow])


def figure():
    collar = cel('M-26,-60H26Q28,-32 6,-30Q-22,-32 -26,-60Z', JADE, 3, line('M-24,-48Q4,-24 26,-46', GOLD[0], 4))
    flap = cel('M-2,-8H20L22,26H-4Z', IVORY, 2, line('M-4,18H24', CRIMSON[0], 5))
    body = torso(BRONZED, PELT, CRIMSON, '', rosettes([(-24, 4), (-11, 9), (28, 6)]), buckle=None) + flap + collar
    rig = Rig(person(body, head(), Outfit(BRONZED, JADE, BRONZED, OAK, BRONZED, boot_top=PELT), behind=[headdress()],
                     carried=[grip('far', shield())], held=[grip('near', {'loaded': javelin()})],
                     place=SHOOTER_PLACE),
              dict(near=(-14, -68, -30), far=(0, 50, -26)), 52)
    moves = on_foot(rig, dict(near=(-14, -64, -82), far=(10, 62, -56)), dict(near=(0, -52, -60), far=(60, 10, -16)),
                    .66, lift=18, lean=8)
    moves |= dict(
        normal_attack=throw(.5,
                            lambda wound: [(.3, COIL | wound), (.41, COIL | wound | dict(torso=-21, face='fierce'))],
                            LUNGE | dict(hips=(0, 14, 2), torso=6), [thrust(.5, 'near', (0, -30), size=.6)]),
        skill_attack=throw(.54, lambda wound: [(.18, CROUCH | wound), (.44, airborne(46, -6, -12) | COIL | wound
                                                                       | dict(face='fierce'), settle)],
                           airborne(32, 8, 4) | dict(face='fierce'),
                           [dust(.2, -10), gleam(.26, 'near', POINT, GOLD[2]), thrust(.54, 'near', (0, -50), GOLD, 1.2),
                            dust(.66, 30, 30)]))
    return Figure(rig, (138, 220), moves, Portrait(FLAME, focus=(0, -50), span=160), ('near', (0, 0)))


def build(assets):
    publish(assets, 'Skirmisher', figure())
