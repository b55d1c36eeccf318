"""A farm boy gone to war in a straw cape, with a cooking pot for a helmet and his father's pitchfork."""
from pen import *
from units.lib.body import *
from units.lib.effects import Flash, dust, gleam, impact, thrust
from units.lib.faces import Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.gait import COIL, CROUCH, LUNGE, REACH, airborne, on_foot, shifted
from units.lib.motion import Move, settle, strike
from units.lib.publish import publish
from units.lib.rig import Part, Rig
from units.lib.weapons import shaft

HEMP = ('#b89868', '#8e7048', '#d9bf90')
COPPER = ('#d27b48', '#9c4f2c', '#f5b080')
POINT = (0, -150)


def head():
    hair = cel('M-44,-62L46,-70L50,-48L38,-56L32,-48L22,-58L10,-50L2,-58L-12,-48L-18,-54L-24,-34L-32,-42L-50,-34Z',
               SOOT, 2)
    pot = (cel('M-40,-2L-86,-6Q-94,-1 -86,6L-40,8Z', WOOD, 2, fill(oval(-82, 0, 2.4), INK))
           + cel('M-44,6L-41,-26Q-39,-36 -26,-36H28Q41,-36 43,-26L46,6Z', COPPER, 7,
                 line('M-30,-8V-24', WHITE, 4.4) + line('M14,-24q8,2 6,10M8,-18l4,4', COPPER[1])
                 + fill('M-46,-40H46V-30Q0,-24 -46,-30Z', INK, .3))
           + cel(box(-51, 2, 104, 10, 5), COPPER, 2))
    freckles = fill(each(oval(x, y, 1.3) for x, y in ((-12, -17), (-6, -14), (-4, -18), (38, -17), (42, -19))),
                    '#a5623a')
    return heads(Eyes(OAK, -2, 2.2), 'buck', hair + put(pot, -1, -72, -9), jaw='plump', marks=freckles)


def pitchfork():
    tines = cel('M-4,-92Q-24,-96 -23,-114L-19,-146L-15,-114Q-14,-106 -4,-105L0,-152L4,-105Q14,-106 15,-114L19,-146'
                'L23,-114Q24,-96 4,-92Z', STEEL, 2)
    return (shaft(-96, 52, OAK, 8) + tines
            + cel(box(-6, -94, 12, 14, 3), STRAW, 1, line('M-6,-89h12M-6,-85h12', width=1)))


def poke():
    return Move([(.3, COIL | dict(near=(96, -42, -24))), (.5, LUNGE | dict(near=(76, 22, -30)), strike),
                 (.66, REACH | dict(near=(70, 26, -30)), settle)], [thrust(.49, 'near', POINT, size=.7)], [.5])


def awl_thrust():
    """He throws himself behind the fork, eyes shut, and bores in."""
    coils = each(line(f'M{x},{-r}A{r * .36},{r} 0 0 1 {x},{r}', colour, width)
                    for colour, width in ((GOLD[0], 8), (WHITE, 3.4)) for x, r in ((0, 12), (-24, 24), (-52, 36)))
    dive = airborne(16, 6, 18) | dict(near=(62, 14, -38), torso=10, head=-18, face='hurt')
    return Move([(.24, COIL | shifted(-18) | dict(near=(100, -48, -24))),
                 (.38, CROUCH | shifted(-22) | dict(near=(82, -48, -26), face='fierce')), (.5, dive, strike),
                 (.62, dive | dict(root=(22, 14, -12))), (.76, REACH | shifted(10) | dict(near=(78, 6, -26)))],
                [gleam(.16, 'near', POINT), dust(.4, -50), thrust(.49, 'near', POINT, GOLD),
                 Flash(coils, .48, .26, 'near', POINT, (.8, 1.3), follow=True), impact(.5, 'near', POINT)], [.5])


def figure():
    patch = cel(box(-22, -2, 16, 13), BLUE, 0, line('M-18,-2v4M-11,-2v4M-22,5h4', WHITE, 1.2))
    body = torso(HEMP, HEMP, STRAW, line('M-12,-62L12,-34M22,-60L2,-20', HEMP[1], 3), patch, buckle=None)
    straws = line('M-8,4L-40,40M-2,10L-24,50M4,14L-6,52M-14,0L-44,22', STRAW[1], 2)
    raincape = Part('cape', 'torso', (-14, -54), cel('M16,-8Q-24,-12 -56,22L-42,22L-54,44L-36,38L-38,60L-22,48L-14,64'
                                                     'L-4,50L14,56Z', STRAW, 4, straws), tip=(-40, 60))
    rig = Rig(person(body + scarf(JADE), head(), Outfit(HEMP, SKIN, NAVY, STRAW, boot_top=IVORY), behind=[raincape],
                     held=[grip('near', pitchfork()), grip('far', parent='near')], place=('root', (0, 0), .94)),
              dict(near=(60, -6, -8), far=(0, 0, -46)), 48)
    moves = on_foot(rig, dict(near=(16, 52, -34)), dict(near=(0, -48, -20)), .7, lift=19, lean=2, swing=4)
    moves |= dict(normal_attack=poke(), skill_attack=awl_thrust())
    return Figure(rig, (164, 212), moves, Portrait(LEAF, dict(near=(10, 56, 16)), focus=(6, -42), span=156))


def build(assets):
    publish(assets, 'Militia', figure())
