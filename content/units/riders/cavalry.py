"""A young captain of scouts on a chestnut mare, with a sabre and two long pheasant plumes."""
from pen import *
from units.lib.attacks import slash
from units.lib.body import *
from units.lib.effects import Flash, Trail, dust, gleam, impact
from units.lib.faces import PALE, Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.motion import Move, settle, strike
from units.lib.mounts import *
from units.lib.publish import publish
from units.lib.rig import Part, Rig
from units.lib.weapons import curved_blade

CHESTNUT = ('#c4703a', '#934a26', '#e89c60')
POINT = (-24, -160)


def head():
    hair = cel('M-44,-30C-56,-76 -24,-94 4,-94C34,-94 56,-76 47,-38Q42,-54 24,-62Q8,-50 -14,-50Q-22,-34 -17,-6'
               'Q-30,-18 -29,-36Z', SOOT, 4, line('M-32,-64Q-26,-80 -10,-84', SOOT[2], 3))
    crown = (cel(oval(-8, -98, 17, 13), SOOT, 3)
             + cel('M-42,-66Q-10,-80 4,-78L8,-92L15,-85L22,-102L29,-85L36,-91L38,-76L48,-70L47,-62Q10,-74 -42,-57Z',
                   GOLD, 2, studs([(22, -78)], 4.4, TEAL)) + cel(oval(-34, -66, 9), CRIMSON, 2))
    return heads(Eyes(AMBER, 3, 1.8, lash=True), 'lips', hair + crown, PALE, 'slim',
                 fill('M20,-56l3,4l-3,4l-3,-4Z', CRIMSON[0]))


def pheasant_plumes():
    def quill(*knots):
        spine = spline([knot[:2] for knot in knots], 3)
        return cel(taper(*knots), AMBER, 0, fill(each(oval(x, y, 2.6, 7) for x, y in spine[2:]), LEATHER[1]))
    return Part('plume', 'head', (4, -92),
                quill((6, 0, 2.5), (-4, -32, 4.6), (-40, -50, 5.4), (-82, -42, 4), (-108, -20, .6))
                + quill((-6, 0, 2.5), (-26, -22, 4.6), (-60, -26, 5.4), (-90, -6, 4), (-102, 22, .6)), tip=(-90, -20))


def charged_cut():
    high = dict(near=(-14, -64, -84), face='fierce')
    gathering = [Flash(line(oval(0, 0, 60), GOLD[0], 6) + line(oval(0, 0, 60), WHITE, 2), start, .28, 'near', (-4, -90),
                       (1.3, .1), follow=True, hold=.8) for start in (.14, .28)]
    return Move([(.16, GATHER | high), (.42, REAR | high), (.52, REAR | dict(near=(-26, -64, -86), torso=2)),
                 (.61, SPRING | dict(near=(70, 60, -44)), strike), (.78, STOOP | dict(near=(78, 58, -30)), settle)],
                [*gathering, gleam(.4, 'near', POINT, GOLD[2]), Trail('near', POINT, .555, .61, AMBER, .7, .26),
                 impact(.61, 'near', (0, -156), size=1.3), dust(.61, 70, 40)], [.61])


def figure():
    horse = Horse(CHESTNUT, STRAW, TEAL, '#f0d2b4', IVORY, blaze=True, neck=breast_strap(TEAL, CRIMSON),
                  back=blanket(TEAL, GOLD) + saddle(LEATHER))
    body = torso(CRIMSON, CRIMSON, GOLD, cel(oval(8, -36, 12), STEEL, 3), scales(-40, -4, 8, 3, GOLD[0]), buckle=TEAL)
    ponytail = Part('braid', 'head', (-30, -82),
                    cel(taper((0, 0, 8), (-22, 6, 13), (-32, 34, 11), (-50, 62, .6)), SOOT, 4),
                    tip=(-44, 56))
    rig = Rig([*horse.parts(scale=.94),
               *person(body + scarf(IVORY), head(), Outfit(CRIMSON, GOLD, IVORY, SOOT, PALE, pauldron(STEEL)),
                       behind=[pheasant_plumes(), ponytail], far=[grip('far')],
                       held=[grip('near', curved_blade(160, 9))], place=SADDLE, seated=True)],
              HORSE_AT_REST | dict(near=(-26, -60, -22), far=(0, 46, -22)), 84, -14)
    moves = mounted(rig, dict(near=(-6, -62, -84)), dict(near=(0, -48, -50)), period=.52)
    moves |= dict(normal_attack=slash(POINT, (GATHER, SPRING, STOOP)), skill_attack=charged_cut())
    return Figure(rig, (236, 262), moves,
                  Portrait(AMBER, dict(neck=30, skull=-10), focus=(2, -50), span=160))


def build(assets):
    publish(assets, 'Cavalry', figure())
