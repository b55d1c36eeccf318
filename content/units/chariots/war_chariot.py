"""An archer queen of the Nile in a gilded two-wheeled chariot."""
from pen import *
from units.lib.attacks import bowshot
from units.lib.body import *
from units.lib.effects import gleam, thrust
from units.lib.faces import Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.gait import carrying
from units.lib.machines import beam, engine, spoked, wheel
from units.lib.motion import layered
from units.lib.mounts import HORSE_AT_REST, REAR, Horse, blanket, breast_strap, collapse, grazing, trot
from units.lib.publish import publish
from units.lib.rig import ROOT, Part, Rig
from units.lib.weapons import arrow, bow, bowstring

BAY = ('#a8623c', '#7a4228', '#d08e60')


def head():
    stripes = line(each(f'M-80,{y + 6}Q0,{y - 8} 80,{y}' for y in range(-98, 20, 17)), BLUE[0], 8)
    back = cel('M20,-90Q58,-80 64,-30L52,10H30Z', dim(GOLD), 3, stripes)
    cloth = cel('M47,-60C50,-88 28,-102 0,-102C-40,-102 -58,-70 -68,-24L-44,-6L-42,22H-20Q-24,-24 -18,-56Z', GOLD, 5,
                stripes)
    cobra = cel('M18,-62Q8,-76 12,-90Q22,-100 30,-90Q34,-76 25,-62Z', TEAL, 2) + cel(oval(23, -92, 7, 5), GOLD, 1)
    circlet = cel('M-22,-66Q12,-74 48,-67V-57Q12,-64 -21,-55Z', GOLD, 2,
                  studs([(-10, -62), (4, -64), (38, -63)], 2.4, CRIMSON))
    kohl = fill(oval(1, -38, 13, 9) + oval(34, -38, 10, 9), TEAL[0], .85) + line('M-8,-33L-18,-37', width=3.4)
    return heads(Eyes(TEAL, 2, 1.8, lash=True, droop=2), 'lips', cloth + circlet + cobra, TAN, 'slim', kohl, back=back)


def car():
    rail = 'M-50,12L-54,-20Q-10,-22 8,-40Q48,-52 54,-24Q56,0 44,12Z'
    wings = each(put(cel(taper((0, 0, 5), (-24, 0, 6), (-length, 0, 1)), paint, 0), 22, -26, turn)
                 for turn, length, paint in ((-34, 40, TEAL), (-18, 56, IVORY), (-4, 50, TEAL)))
    return (beam(30, -2, 84, -14, CRIMSON, 9)
            + cel(rail, NAVY, 4, wings + line(rail, GOLD[0], 11) + cel(oval(24, -27, 9), CRIMSON, 2)))


def figure():
    plumes = (feather(CRIMSON, (4, -30, 2), (-4, -52, 8), (-18, -66, 1))
              + feather(IVORY, (10, -30, 2), (12, -56, 8), (2, -74, 1))
              + cel('M0,-32Q20,-38 32,-20L26,-16Q14,-26 0,-23Z', GOLD, 1))
    horse = Horse(BAY, COAL, GOLD, '#e0b494', GOLD, brow=plumes, neck=breast_strap(GOLD, TEAL),
                  back=blanket(IVORY, TEAL, line('M-30,-40V20M-12,-40V20M6,-40V20', CRIMSON[0], 5)))
    collar = cel('M-27,-60H27Q28,-30 4,-28Q-24,-30 -27,-60Z', GOLD, 2, line('M-24,-50Q4,-22 26,-50', TEAL[0], 6))
    stave = cel(taper((0, 0, 5), (-2, -22, 5.5), (-11, -46, 4.4), (-23, -64, 2.6), (-19, -72, 1.5)), GOLD, 2,
                line('M-30,-50H4M-14,-22H12', BLUE[0], 7))
    fan = each(put(arrow(92, TEAL, GOLD), turn=turn) for turn in (-11, 11, 0))
    rig = Rig([wheel('far', -88, 35, spoked, CRIMSON), *horse.parts(52, .8),
               *person(torso(IVORY, IVORY, TEAL) + collar, head(), Outfit(TAN, GOLD, TAN, GOLD, TAN),
                       carried=[Part('frame', ROOT, (-78, -50), car()), *bowstring((-22, -63))],
                       held=bow(stave, {'loaded': arrow(92, TEAL, GOLD), 'fan': fan}),
                       place=('frame', (-8, -4), .82)),
               wheel('near', -104, 35, spoked, CRIMSON, tyre=GOLD)],
              HORSE_AT_REST | dict(neck=16, far=(6, 82, -44), nock=(0, -26, 0), near=(0, -50, 0)), 136)
    broken = collapse(48) | dict(frame=(-16, 0, 34), man=(-58, -10, -10), far=(0, -30, -24))
    moves = engine(rig, 94, broken, REAR | dict(far=(-16, 86, -60), torso=-4), trot, .56)
    moves['idle'].layer = carrying(layered(moves['idle'].layer, grazing), 'near')
    ducking = dict(neck=52, skull=-24)
    moves |= dict(normal_attack=bowshot((7, 78, -41), .54, body=(ducking, ducking)),
                  skill_attack=bowshot((0, 80, -52), .6, 'fan', (ducking, ducking),
                                       [gleam(.36, 'far', (36, -3), GOLD[2]), thrust(.6, 'far', (90, -3), GOLD)]))
    return Figure(rig, (312, 244), moves, Portrait(CRIMSON, dict(far=(0, 80, -8)), focus=(0, -40), span=156),
                  ('far', (10, -3)), (put(arrow(80, TEAL, GOLD), -50), put(fan, -60, scale=.85)))


def build(assets):
    publish(assets, 'WarChariot', figure())
