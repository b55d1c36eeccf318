"""A knight in plate on a barded charger, with a winged helm and a striped lance."""
from pen import *
from units.lib.body import *
from units.lib.effects import Flash, dust, gleam, impact, streaks, thrust
from units.lib.faces import Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.gait import shifted
from units.lib.motion import Move, settle, strike
from units.lib.mounts import *
from units.lib.publish import publish
from units.lib.rig import Part, Rig
from units.lib.weapons import shaft

POINT = (0, -256)


def head():
    wing = cel('M4,6Q-22,6 -32,-12L-24,-12Q-36,-22 -36,-34L-26,-28Q-32,-42 -27,-54Q-16,-30 0,-18Q12,-6 4,6Z', GOLD, 3,
               line('M-24,-12L-6,-2M-26,-28L-6,-10', GOLD[1]))
    helm = (cel('M-46,-56H-18Q-22,-30 -18,2Q-40,6 -52,-4Q-44,-30 -46,-56Z', IRON, 4)
            + cel('M-26,-24Q6,-14 24,-21Q38,-17 52,-24Q52,-2 24,10Q-12,8 -26,-6Z', STEEL, 4,
                  line('M6,-10v8M16,-11v11M27,-11v11M37,-11v7', width=2.8))
            + cel(box(-6, -112, 15, 14, 3), GOLD, 2)
            + cel('M-47,-54C-50,-88 -24,-103 2,-103C30,-103 52,-86 49,-58Z', STEEL, 8,
                  line('M-30,-80Q-26,-90 -14,-94', WHITE, 5))
            + cel('M-30,-60Q0,-90 34,-90L64,-66L50,-54Q10,-62 -28,-48Z', IRON, 3,
                  line('M8,-76l3,8M19,-79l3,10M30,-80l4,11M41,-76l3,8', width=2.8)
                  + line('M50,-54Q10,-62 -28,-48', GOLD[0], 8))
            + put(wing, -32, -56, -26) + cel(oval(-29, -53, 8), GOLD, 2, studs([(-29, -53)], 3, CRIMSON)))
    return heads(Eyes(BLUE, 4), 'stern', helm)


def lance():
    spiral = line(each(f'M-16,{y}l32,-20' for y in range(-40, -230, -34)), CRIMSON[0], 12)
    return (shaft(-20, 44) + cel('M-11,-30L-4,-228H4L11,-30Z', IVORY, 2, spiral)
            + cel('M-8,-222L0,-260L8,-222Z', STEEL, 2)
            + cel('M-24,-12Q-12,-24 -10,-42H10Q12,-24 24,-12Q0,-6 -24,-12Z', GOLD, 3))


def charger():
    hem = 'M-75,12Q-64,32 -50,22Q-38,40 -22,28Q-6,42 8,28Q24,38 34,20'
    lily = cel('M0,-16Q7,-6 2,2Q12,-8 14,2Q8,2 4,7L6,13L0,10L-6,13L-4,7Q-8,2 -14,2Q-12,-8 -2,2Q-7,-6 0,-16Z', GOLD, 0)
    trapper = cel(hem + 'L30,-34Q6,-28 -20,-34C-50,-44 -78,-30 -75,12Z', BLUE, 5,
                  line(hem, GOLD[0], 11) + put(lily, -52, -4))
    plates = each(put(cel('M-16,-9Q0,-14 14,-7L12,9Q0,4 -16,8Z', STEEL, 2), x, y, turn)
                  for x, y, turn in ((-16, -30, 14), (-10, -47, 24), (-1, -62, 36), (10, -74, 48)))
    peytral = cel('M-24,-18Q0,4 32,-12L30,18Q-6,28 -27,-2Z', STEEL, 3,
                  line('M30,18Q-6,28 -27,-2', GOLD[0], 8) + studs([(-12, -1), (2, 4), (18, 3)]))
    chanfron = (cel('M26,-24L46,-46L38,-14Z', GOLD, 1)
                + cel('M2,-33Q24,-36 35,-22L60,0L48,8Q34,-2 27,-13Q16,-22 0,-20Z', STEEL, 2))
    return Horse(IVORY, SOOT, sock=GOLD, cut='cropped', back=trapper + saddle(CRIMSON), neck=plates + peytral,
                 brow=chanfron)


def lunge():
    return Move([(.32, GATHER | dict(near=(84, -46, -28), neck=34, skull=-8)),
                 (.5, SPRING | dict(near=(72, 12, -32)), strike),
                 (.68, STOOP | dict(near=(68, 14, -32)), settle)], [thrust(.49, 'near', POINT)], [.5])


def charge():
    couched = dict(near=(72, 4, -30), torso=14, neck=50, face='fierce')
    flying = SPRING | couched | dict(beast=(0, 10, -12)) | legs(hind=(66, 18), hind_far=(44, 18), fore=(-56, 6),
                                                               fore_far=(-76, -4))
    return Move([(.26, REAR | shifted(-40) | dict(near=(56, 6, -20))), (.42, GATHER | shifted(-70) | couched),
                 (.54, flying | shifted(30), strike), (.68, STOOP | shifted(52) | dict(near=(66, 14, -32)), settle),
                 (.84, GATHER | shifted(26) | dict(near=(58, -10, -22)))],
                [gleam(.22, 'near', POINT, GOLD[2]), dust(.42, -130, -50, 1.2), dust(.5, -70, -50), dust(.62, 90, 40),
                 Flash(streaks(GOLD), .48, .34, 'near', POINT, (2, 2.8), follow=True, behind=True),
                 impact(.54, 'near', POINT, size=1.5)], [.54])


def figure():
    body = torso(STEEL, IRON, CRIMSON, line('M8,-60V-16', STEEL[1]), scales(-40, -4, 8, 3, IRON[2]))
    heater = cel('M-24,-28Q0,-36 24,-28Q26,16 0,34Q-26,16 -24,-28Z', CRIMSON, 4,
                 line('M0,-36V36M-26,-6H26', GOLD[0], 9))
    rig = Rig([*charger().parts(scale=1.08),
               *person(body, head(), Outfit(IRON, STEEL, IRON, STEEL, IRON, pauldron(GOLD), 1),
                       behind=[cape(CRIMSON), plume(BLUE, (0, -110))], far=[grip('far')],
                       held=[grip('near', lance()), Part('shield', 'torso', (-32, -30), heater)], place=SADDLE,
                       seated=True)],
              HORSE_AT_REST | dict(near=(54, -4, -6), far=(0, 42, -22), neck=20, skull=-8), 96, -14)
    moves = mounted(rig, dict(near=(34, 46, -40)), dict(near=(4, -48, 10)), period=.66)
    moves |= dict(normal_attack=lunge(), skill_attack=charge())
    return Figure(rig, (280, 304), moves,
                  Portrait(CRIMSON, dict(neck=34, near=(10, 56, 10)), focus=(2, -52), span=166))


def build(assets):
    publish(assets, 'Knight', figure())
