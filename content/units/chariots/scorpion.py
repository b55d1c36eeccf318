"""A bolt thrower built as the creature that it is named after: claws before, a sting above."""
from pen import *
from units.lib.body import BRONZE, TEAL, dim
from units.lib.effects import Flash, dust, flame, gleam, gunfire, thrust
from units.lib.faces import MOODS, Eyes
from units.lib.figure import Figure, Portrait
from units.lib.machines import beam, engine, planked, rolled, wheel
from units.lib.motion import Move, settle
from units.lib.publish import publish
from units.lib.rig import ROOT, Part, Rig
from units.lib.weapons import cord, spearhead

SHELL = ('#8a4fb8', '#5c3088', '#bc8ae4')
NOSE = (96, -12)


def tail():
    joints = ((0, 0, 17), (-20, -20, 17), (-30, -46, 16), (-28, -73, 15), (-14, -96, 14))
    return each(cel(oval(x, y, r), SHELL, 4, line(oval(x + 5, y + 12, r), GOLD[0], 3)) for x, y, r in joints)


def sting():
    return (cel(taper((24, -8, 9), (44, -6, 6), (56, 12, .5)), GOLD, 2)
            + cel(oval(14, -6, 21, 17), SHELL, 4, line('M0,-10Q4,-17 14,-17', WHITE, 3)))


def claw(paint):
    return (cel(taper((-20, -6, 6), (-4, 6, 6), (12, 4, 7)), paint, 2)
            + cel('M22,8Q40,8 52,16C40,30 20,26 14,14Z', paint, 2)
            + cel('M6,4C2,-22 44,-30 62,2L48,-3L44,2L38,-2L30,4Q30,18 18,18Q8,16 6,4Z', paint, 3,
                  line('M16,-6Q22,-14 34,-14', paint[2], 3)))


def faces():
    blank = (cel('M-8,-30L-12,-48L4,-34ZM10,-34L16,-52L24,-32Z', GOLD, 1)
             + cel('M-28,-6C-26,-44 38,-46 46,-10Q50,20 20,22H-6Q-30,18 -28,-6Z', SHELL, 5,
                   line('M-28,-16Q4,-44 42,-24', GOLD[0], 6))
             + cel('M8,10L13,24L19,11ZM26,10L31,22L35,8Z', IVORY, 0) + line('M2,8Q20,14 40,6', width=3))
    return {mood: blank + put(Eyes(AMBER, 5, 3).pair(mood), 2, 21, scale=.9) for mood in MOODS}


def portrait(loaded):
    return Portrait(TEAL, focus=(4, -24), span=148, art=contour(
        put(tail() + put(sting(), -10, -104), -32, 14, 4, .9) + put(stock() + put(loaded, -22, -12), 0, -40, -26, .62)
        + put(claw(dim(GOLD)), 44, 16, -66, .8) + put(faces()['calm'], -2, 0, scale=1.15)
        + put(claw(GOLD), -46, 26, -14, .8)))


def stock():
    arm = cel(taper((62, -6, 8), (60, -30, 7), (48, -50, 5), (28, -64, 3)), CRIMSON, 2,
              line('M40,-38L70,-30', GOLD[0], 6))
    return (put(arm, 0, -10) + put(arm, 0, -10, scale=(1, -.8)) + beam(-58, 0, 142, width=17)
            + cel(box(52, -30, 22, 42, 5), BRONZE, 3, studs([(63, -22), (63, 4)], 2.4, WOOD))
            + put(cel(star(8, 17, 12), IRON, 0) + cel(oval(0, 0, 5), GOLD, 0), -50, 0))


def bolt(head):
    return cel(box(0, -4, 112, 8, 2), PARCHMENT, 1) + cel('M26,0L14,-12H-2L6,0L-2,12H14Z', TEAL, 2) + head


def loose(rig, blow, pitch, ammo, force, effects):
    drawn = dict(weapon=pitch, nock=(0, -26, 0), tail=-14, claw=-16, ammo=ammo, face='fierce')
    shot = dict(nock=(0, 64, 0), ammo='spent', face='fierce')
    return Move([(.08, dict(ammo=ammo)), (blow - .1, drawn), (blow - .03, drawn),
                 (blow, shot | dict(weapon=pitch), settle),
                 (blow + .1,
                  rolled(rig, -14 * force) | shot | dict(weapon=pitch - 6, frame=-3 * force, tail=18, claw=14),
                  settle), (blow + .26, rolled(rig, -8 * force) | shot | dict(nock=(0, 50, 0))), (.95, {})],
                [*effects, dust(blow + .02, -90)], [blow])


def figure():
    plates = each(cel(f'M{x},14Q{x - 8},-10 {x + 6},-20H{x + 40}V14Z', SHELL, 3) for x in range(-84, 40, 30))
    chassis = (cel('M-28,-14L-16,-66H6L18,-14Z', WOOD, 4) + plates + beam(-92, 14, 170, paint=BRONZE, width=11))
    charge = put(spearhead(0, 30, 11), 122, 0, 90) + cel(box(88, -13, 34, 26, 7), CRIMSON, 3,
                                                         line('M96,-14V14M114,-14V14', GOLD[0], 4))
    bolts = {'loaded': bolt(put(spearhead(0, 44, 14), 104, 0, 90)), 'charged': bolt(charge)}
    rig = Rig([wheel('hind_far', -42, 27, planked, OAK), wheel('fore_far', 46, 27, planked, OAK),
               Part('claw_far', 'prow', (34, 2), claw(dim(GOLD)), .78),
               Part('tail', 'frame', (-82, -8), tail(), tip=(-10, -260)),
               Part('sting', 'tail', (-10, -104), sting(), tip=(70, 0)), Part('frame', ROOT, (-8, -48), chassis),
               Part('nock', 'weapon', (-22, -12)),
               *cord('string_top', ('weapon', (28, -73)), ('nock', (0, 0)), width=2),
               *cord('string_low', ('weapon', (28, 41)), ('nock', (0, 0)), width=2),
               Part('weapon', 'frame', (-6, -68), stock()), Part('bolt', 'nock', art=bolts, switch='ammo'),
               Part('prow', 'frame', (74, -6), faces(), switch='face'), wheel('hind', -62, 27, planked, OAK),
               wheel('fore', 24, 27, planked, OAK), Part('claw', 'prow', (-16, 32), claw(GOLD), .82, tip=(120, 0))],
              dict(claw_far=-14), 112)
    moves = engine(rig, 70, dict(frame=(4, 0, 24), weapon=(24, 6, 14), tail=-62, sting=-30, prow=(8, 4, -4), claw=-20),
                   dict(weapon=-24, tail=-14, claw=-50, claw_far=-60, prow=-10))
    fuse = Flash(flame(), .12, .56, 'nock', (98, -26), (.3, .7), follow=True, hold=.9)
    moves |= dict(normal_attack=loose(rig, .5, 0, 'loaded', 1, [thrust(.5, 'weapon', NOSE, size=.8)]),
                  skill_attack=loose(rig, .58, -11, 'charged', 1.7,
                                     [fuse, gleam(.36, 'nock', (140, 0), FLAME[2]),
                                      *gunfire(.58, 'weapon', NOSE, 1.2)]))
    return Figure(rig, (230, 212), moves, portrait(bolts['loaded']), ('weapon', NOSE))


def build(assets):
    publish(assets, 'Scorpion', figure())
