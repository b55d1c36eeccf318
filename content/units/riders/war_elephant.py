"""A war elephant in cloth of gold, with a rajah's boy in the tower on its back."""
from pen import *
from units.lib.body import TEAL, dim
from units.lib.effects import Trail, impact, quake
from units.lib.faces import BRONZED, MOODS, Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.gait import blinking
from units.lib.motion import Move, layered, settle, strike, wave
from units.lib.mounts import collapse, flesh, leg, legs, mounted, one_hide, pacing
from units.lib.publish import publish
from units.lib.rig import ROOT, Part, Rig

BLUSH = ('#e0aaa8', '#c08892', '#c08892')
TUSK_TIP = (114, 50)
TRUMPET = dict(skull=-12, trunk=-96, trunk_tip=-56, ear=10)
REAR = TRUMPET | dict(beast=(-22, -12, -22)) | legs(hind=(24, 0), hind_far=(20, 0), fore=(-40, 56), fore_far=(-24, 50))


def pillar(name, x):
    paint = dim(IVORY) if name.endswith('far') else IVORY
    trimmings = each(cel(f'M{n - 6},36Q{n - 6},25 {n},25Q{n + 6},25 {n + 6},36Z', paint, 0) for n in (-8, 5, 17))
    shin = 'M-21,0A21,21 0 0 1 21,0Q21,18 25,30Q25,36 18,36H-18Q-24,36 -24,30Q-21,18 -21,0Z'
    return leg(name, (x, 30), HIDE, limb(30, 26, 21), (shin, trimmings + cel(box(-24, 8, 49, 10, 4), GOLD, 2)), 30)


def skulls():
    dome = 'M-44,-6C-46,-50 -10,-68 20,-62C52,-56 64,-26 62,4C60,30 40,50 8,50C-24,50 -42,28 -44,-6Z'
    fringe = 'M63,-10Q46,-18 40,-36Q8,-34 -26,-54'
    cap = (cel('M-26,-54Q10,-76 42,-55Q63,-40 63,-10Q46,-18 40,-36Q8,-34 -26,-54Z', CRIMSON, 3,
               line(fringe, GOLD[0], 11))
           + cel(oval(36, -48, 8), GOLD, 2, studs([(36, -48)], 3.4, JADE)))
    blank = cel(dome, HIDE, 7, fill(oval(14, 16, 10, 6), '#e8a79c', .6))
    return {mood: blank + put(Eyes(FLAME, 4, 3).one(mood), 22, -9, scale=1.15) + cap for mood in MOODS}


def trunk():
    def length(knots, creases):
        return flesh(taper(*knots), HIDE, line(creases, HIDE[1], 2.2))
    upper = length(((-4, -14, 15), (4, 6, 17), (8, 26, 14.5), (8, 44, 13), (8, 51, 9)), 'M6,8h12M8,20h12M8,32h10')
    lower = length(((0, -9, 9), (0, -2, 12.6), (2, 18, 11), (14, 34, 9.6), (32, 36, 9), (42, 34, 11)),
                   'M2,6l10,-2M9,20l7,-5M22,34l1,-7')
    return [Part('trunk', 'skull', (46, 12), upper), Part('trunk_tip', 'trunk', (8, 44), lower, tip=(20, 40))]


def tower():
    dome = 'M-50,-84Q-56,-108 -22,-118Q-4,-122 0,-136Q4,-122 22,-118Q56,-108 50,-84Z'
    return (cel(box(-44, -82, 7, 60) + box(37, -82, 7, 60), CRIMSON, 2)
            + cel(dome, JADE, 5, line('M0,-130Q-30,-108 -26,-84M0,-130V-84M0,-130Q30,-108 26,-84', JADE[1], 2))
            + cel(oval(0, -137, 5), GOLD, 1) + cel(box(-56, -88, 112, 10, 4), GOLD, 2)
            + cel('M-48,-22H48L43,6H-43Z', WOOD, 4,
                  line('M-24,-20V6M0,-20V6M24,-20V6', WOOD[1]) + studs([(x, -6) for x in (-35, -12, 12, 35)]))
            + cel(box(-52, -25, 104, 10, 4), GOLD, 2))


def parts():
    hem = 'M-66,-58L-70,10Q-20,36 34,12L34,-62'
    cloth = (each(cel(taper((x, y, 2), (x, y + 10, 5), (x, y + 17, 3)), GOLD, 2)
                  for x, y in ((-66, 10), (-43, 18), (-18, 21), (7, 19)))
             + cel(hem + 'Q-16,-80 -66,-58Z', CRIMSON, 6, rod(hem, GOLD[0], 17)
                   + put(cel(star(8, 23, 17), GOLD, 2) + cel(oval(0, 0, 10), JADE, 3), -28, -18)))
    flap = 'M8,-20C-6,-46 -52,-44 -58,-12C-62,8 -48,16 -46,30C-40,54 -8,52 2,28Q12,6 8,-20Z'
    ear = cel(flap, HIDE, 4, put(cel(flap, BLUSH, 3, edge=False), -6, 1, scale=.68))
    tusk = (cel(taper((0, 0, 9), (20, 20, 10), (46, 32, 8.5), (72, 32, 5), (92, 18, .5)), IVORY, 3,
                line('M42,12L36,44', GOLD[0], 8)) + put(cel(box(-12, -6, 24, 12, 5), GOLD, 2), 1, 1, -42))
    tail = (cel(taper((4, 0, 5), (-12, 14, 4), (-16, 40, 3)), HIDE, 2)
            + cel('M-16,34Q-4,46 -18,62Q-30,46 -16,34Z', SOOT, 2))
    turban = cel('M-44,-48C-62,-80 -34,-104 4,-104C44,-104 60,-78 47,-56Q32,-58 22,-66Q-6,-52 -44,-48Z', AMBER, 6,
                 line('M-46,-70Q-8,-68 22,-84', AMBER[1], 3)) + cel(oval(22, -76, 9), JADE, 2)
    body = 'M-110,-4C-110,-54 -56,-70 0,-66C56,-68 88,-40 88,0C88,44 50,60 0,60C-60,60 -108,46 -110,-4Z'
    return [Part('mount', ROOT, (-42, 0), scale=1.16), *pillar('hind_far', -40), *pillar('fore_far', 62),
            Part('tail', 'beast', (-106, -14), tail, tip=(-18, 56)),
            *one_hide(Part('beast', 'mount', (0, -97), cel(body, HIDE, 12)), *pillar('hind', -74), *pillar('fore', 30)),
            Part('harness', 'beast', (-10, 0), cloth),
            Part('head', 'man', (0, -26), heads(Eyes(WOOD, 1), 'grin', turban, BRONZED), .54, 'face'),
            Part('man', 'beast', (-36, -62), tower(), tip=(0, -400)),
            *one_hide(Part('skull', 'beast', (76, -26), skulls(), 1.1, 'face'), *trunk()),
            Part('tusk', 'skull', (22, 32), tusk),
            Part('ear', 'skull', (-12, -8), ear, tip=(-90, 30))]


def gore():
    low = dict(beast=(4, -14, 3), skull=(20, 0, 6), trunk=-40, face='fierce') | legs(fore=(-14, 8), hind=(-12, 4))
    tossed = (TRUMPET | dict(beast=(-5, 24, -5), skull=(-22, 6, -4), face='fierce')
              | legs(hind=(22, 0), hind_far=(18, 0), fore=(-14, 20)))
    return Move([(.34, low), (.5, tossed, strike), (.68, tossed | dict(skull=(-27, 6, -4)), settle)],
                [Trail('skull', TUSK_TIP, .4, .5, width=.35), impact(.5, 'skull', TUSK_TIP)], [.5])


def trample():
    stamped = dict(beast=(5, 20, 7, 1.03, .96), skull=10, trunk=-50, face='fierce') | legs(
        hind=(12, 0), hind_far=(10, 0), fore=(-18, 12), fore_far=(-22, 16))
    return Move([(.12, dict(beast=(2, -4, 5), skull=8)), (.38, REAR | dict(face='fierce')),
                 (.49, REAR | dict(beast=(-27, -14, -26), face='fierce')), (.58, stamped, strike),
                 (.76, stamped | dict(beast=(3, 18, 3)), settle)], quake(.58, 110, size=1.6), [.58])


def swaying(t):
    return dict(trunk=9 * wave(t), trunk_tip=12 * wave(t, 1, .15), ear=(0, 0, 0, 1 + .09 * wave(t, 2), 1),
                skull=1.6 * wave(t, 1, .3), head=3 * wave(t), beast=(0, 0, wave(t, 2)))


def figure():
    rig = Rig(parts(), dict(trunk=-62, trunk_tip=-58), 140, -36)
    moves = mounted(rig, {}, {}, layered(pacing((0, .5, .25, .75), 17, 30, 1, 2), swaying), 1.2, rear=REAR)
    hurt = dict(face='hurt')
    down = collapse(38) | dict(skull=(8, 0, 8), trunk=-30, trunk_tip=-50, man=(-34, -14, 6))
    moves |= dict(idle=Move(layer=layered(swaying, blinking), seconds=2.8), normal_attack=gore(),
                  skill_attack=trample(),
                  die=Move([(0, hurt), (.32, REAR | hurt, settle), (.62, down, strike),
                           (.74, down | dict(beast=(2, 0, 31)), settle), (.86, down, strike)],
                          quake(.62, 0, SAND, 1.6)[2:], seconds=1, wind=0))
    return Figure(rig, (360, 360), moves,
                  Portrait(TEAL, dict(trunk=-80, trunk_tip=-66), 'skull', (26, -4), 178))


def build(assets):
    publish(assets, 'WarElephant', figure())
