"""A samurai in lacquered armour, with a golden crescent on his brow and his clan's banner on his back."""
from pen import *
from units.lib.body import *
from units.lib.effects import Flash, Trail, dust, gleam
from units.lib.faces import PALE, Eyes, heads, moustache
from units.lib.figure import Figure, Portrait
from units.lib.gait import COIL, CROUCH, LUNGE, REACH, airborne, on_foot, shifted
from units.lib.motion import Move, settle, strike
from units.lib.publish import publish
from units.lib.rig import Part, Rig
from units.lib.weapons import shaft

BLOSSOM = ('#ff9dbb', '#d9608c', '#ffe3ec')
POINT = (-16, -146)


def lames(top, rows, step=9):
    """Rows of laced plates."""
    ys = [top + row * step for row in range(rows)]
    return (line(each(f'M-80,{y}H80' for y in ys), INK, 1.8)
            + line(each(f'M{x},{y + 3}v3' for y in ys for x in range(-66, 67, 11)), GOLD[0], 2))


def kabuto():
    return (cel('M-42,-68L-20,-58L-24,-12Q-50,-6 -72,-18Q-62,-48 -42,-68Z', CRIMSON, 4, lames(-52, 4, 11))
            + cel('M-46,-58C-48,-88 -24,-102 2,-102C30,-102 50,-86 48,-60Z', SOOT, 7,
                  line('M0,-102Q-26,-90 -28,-60M2,-102Q-8,-86 -8,-60', SOOT[2], 2))
            + cel('M-44,-64Q4,-76 50,-66L60,-54Q10,-62 -42,-52Z', SOOT, 2, line('M60,-54Q10,-62 -42,-52', GOLD[0], 6))
            + cel('M-20,-54L-26,-74Q-42,-80 -50,-70L-42,-44Q-30,-44 -20,-54Z', CRIMSON, 2, studs([(-35, -61)], 4))
            + cel('M-22,-134C-16,-104 4,-92 20,-92C36,-92 52,-104 56,-132C70,-96 48,-72 20,-72'
                  'C-8,-72 -34,-96 -22,-134Z', GOLD, 3) + cel(oval(20, -76, 9), CRIMSON, 2))


def banner():
    mon = each(fill(oval(x - 21, y - 106, 5.4), CRIMSON[0]) for x, y in ring(5, 8.5))
    cloth = cel('M-2,-134H-40Q-44,-90 -40,-52H-2Z', IVORY, 4, mon + fill('M-50,-80H0v8H-50ZM-50,-66H0v8H-50Z', SOOT[0]))
    return Part('banner', 'torso', (-34, -30),
                put(cloth + shaft(-142, 0, SOOT, 5) + cel(box(-44, -138, 46, 5, 2), SOOT, 0),
                                                  turn=-15), tip=(-60, -220))


def katana():
    edge = 'M-16,-146Q4,-128 6,-96Q9,-56 6,-16'
    return (cel(edge + 'H-6Q-4,-90 -16,-146Z', STEEL, 0, line(edge, WHITE, 10)) + shaft(-12, 38, IVORY, 11)
            + cel(box(-6, 33, 12, 8, 3), GOLD, 1) + cel(oval(0, -15, 15, 5), GOLD, 2))


def cut():
    return Move([(.3, COIL | dict(near=(-34, -42, -64))), (.4, COIL | dict(near=(-44, -44, -70), face='fierce')),
                 (.49, LUNGE | dict(near=(84, 44, -40)), strike), (.7, REACH | dict(near=(104, 40, -24)), settle)],
                [Trail('near', POINT, .44, .49, width=.36)], [.49])


def three_cuts():
    high, low = dict(near=(-52, -26, -76), face='fierce'), dict(near=(106, 40, -22))
    petal = cel('M0,9Q-11,-2 -4,-9L0,-5L4,-9Q11,-2 0,9Z', BLOSSOM, 1, edge=False)
    petals = [Flash(petal, .7, .45, at=(150, -90), grow=(1, 1.3), drift=drift, spin=260, hold=.7)
              for drift in ((70, -70), (90, 10), (-10, -100))]
    return Move([(.16, CROUCH | dict(near=(-80, -30, -34), face='blink')), (.22, COIL | high),
                 (.29, LUNGE | low, strike), (.39, REACH | dict(near=(122, 30, -16)), settle),
                 (.46, LUNGE | shifted(10) | dict(near=(8, 58, -70), torso=-4), strike),
                 (.62, airborne(46, 10) | high | dict(torso=-16), settle), (.7, REACH | shifted(22) | low, strike),
                 (.85, REACH | shifted(24) | dict(near=(108, 38, -18), face='blink'), settle)],
                [gleam(.08, 'near', (-8, -120), BLOSSOM[2]), Trail('near', POINT, .25, .29, BLOSSOM, .36),
                 Trail('near', POINT, .4, .46, BLOSSOM, .36), Trail('near', POINT, .65, .7, CRIMSON, .55, .24),
                 dust(.7, -10), *petals], (.29, .46, .7))


def figure():
    body = torso(SOOT, CRIMSON, IVORY, lames(-46, 4), lames(-4, 3) + line('M-12,-8L-16,22M14,-8L18,22'), buckle=None)
    sode = cel('M-15,-12H15L19,18H-19Z', CRIMSON, 3, lames(-4, 3))
    face = heads(Eyes(SOOT, 5, 3.6, droop=4), 'stern',
                 moustache(SOOT, (2, 0, 1), (11, 1, 2), (17, 9, .5)) + kabuto(), PALE, 'slim',
                 marks=line('M-8,-48L-3,-14', '#c9705a', 2.4) + fill('M15,-3h9l-4,9Z', SOOT[1]))
    rig = Rig(person(body, face, Outfit(NAVY, SOOT, NAVY, SOOT, PALE, sode, boot_top=CRIMSON), behind=[banner()],
                     held=[grip('near', katana()), grip('far', parent='near')]),
              dict(near=(42, 36, -26), far=(0, 0, 22), hips=(0, 0, 2)), 54)
    moves = on_foot(rig, dict(near=(22, 58, -72)), dict(near=(4, -46, -24)), .68, lift=10, lean=7, swing=2)
    moves |= dict(normal_attack=cut(), skill_attack=three_cuts())
    return Figure(rig, (170, 240), moves, Portrait(BLOSSOM, dict(near=(16, 56, -10)), focus=(4, -50), span=166))


def build(assets):
    publish(assets, 'Samurai', figure())
