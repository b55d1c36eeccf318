"""A squat bronze bombard with a lion's mouth, and the gunner in a fez who dotes on it."""
from pen import *
from units.lib.body import *
from units.lib.effects import SMOKE, Flash, dust, flame, gleam, gunfire, puff, spark
from units.lib.faces import Eyes, heads, moustache
from units.lib.figure import Figure, Portrait
from units.lib.gait import CROUCH, marching
from units.lib.machines import engine, rolled, spoked, wheel
from units.lib.motion import Move, settle
from units.lib.publish import publish
from units.lib.rig import ROOT, Part, Rig
from units.lib.weapons import shaft

MUZZLE, TOUCH_HOLE = (82, 2), (-26, -32)


def head():
    fez = (cel('M-42,-40Q-48,-60 -38,-70H44V-58Q0,-66 -22,-54L-26,-36Z', COAL, 2)
           + put(cel('M-34,0L-26,-46Q0,-52 26,-46L34,0Q0,-6 -34,0Z', CRIMSON, 6,
                     line('M-34,-3Q0,-9 34,-3', GOLD[0], 6)),
                 0, -64, -7))
    return heads(Eyes(WOOD, 1, 4.6), 'grin', moustache(COAL, (0, 0, 3), (14, 3, 7), (30, 0, 6), (38, -13, .8)) + fez,
                 TAN,
                 'plump', big_nose=True)


def barrel():
    mane = put(cel(star(12, 46, 36), FLAME, 3), 36, 0, scale=(.62, 1))
    jaws = (cel(oval(76, 3, 13, 27), GOLD, 0) + cel(oval(78, 3, 9, 21), COAL, 0)
            + cel('M70,-14l6,14l5,-17ZM71,20l5,-13l5,15Z', IVORY, 0) + cel('M66,-34Q80,-40 86,-28L76,-20Z', CRIMSON, 1))
    return (cel(oval(-56, 0, 10), BRONZE, 2) + cel(box(-31, -36, 10, 10, 2), IRON, 1)
            + cel('M-22,-30L50,-25V25L-22,30C-60,30 -60,-30 -22,-30Z', IRON, 7, line('M-32,-19L10,-17', WHITE, 4, .8))
            + cel(box(-16, -33, 11, 66, 4), GOLD, 2) + mane
            + cel(oval(36, -33, 8), GOLD, 2, fill(oval(37, -32, 3.4), INK))
            + cel('M32,-24Q50,-42 76,-30V30Q50,38 34,24Q24,0 32,-24Z', GOLD, 4, line('M44,12q8,6 16,2', GOLD[1]))
            + jaws + put(Eyes(CRIMSON, 6, 3).one('calm'), 50, -9, scale=.86))


def fire(rig, blow, pitch, force, effects=()):
    lighting = dict(weapon=pitch, far=(48, 54, -52), torso=10, face='fierce')
    cowering = CROUCH | dict(near=(0, -40, -78), far=(-10, 46, -60), torso=-12, face='hurt')
    return Move([(blow - .2, lighting), (blow - .04, cowering | dict(weapon=(pitch, 0, 0, .88, 1.16))),
                 (blow, cowering | dict(weapon=(pitch, 0, -4, 1.12, .92)), settle),
                 (blow + .13, rolled(rig, -16 * force) | cowering | dict(weapon=(pitch - 8, -8, 4), frame=(-5, 0, -4)),
                  settle),
                 (.9, rolled(rig, -3))],
                [Flash(spark(FLAME, 18), blow - .22, .16, 'weapon', TOUCH_HOLE, spin=200, follow=True, hold=.8),
                 *effects,
                 *gunfire(blow, 'weapon', MUZZLE, force), dust(blow + .02, -30)], [blow])


def figure():
    carriage = cel('M-72,34L-66,18Q-30,10 -20,-30Q0,-44 22,-30L30,20L-20,26L-58,40Z', CRIMSON, 4,
                   studs([(-54, 27), (-36, 20), (0, -28)], 3))
    linstock = shaft(-62, 24, WOOD, 6) + put(flame(), 0, -70, scale=.42)
    body = torso(IVORY, BLUE, CRIMSON, cel('M-34,-64H-4Q2,-30 -12,-12H-34ZM18,-64H36V-12H24Q14,-30 18,-64Z', TEAL, 2),
                 buckle=None)
    tassel = Part('plume', 'head', (-8, -112), rod('M0,0Q-26,-6 -32,14', GOLD[0], 2.4) + cel(
        'M-32,10Q-22,24 -26,36H-40Q-42,22 -32,10Z', GOLD, 1), tip=(-32, 34))
    rig = Rig([*person(put(body, scale=(1.15, 1)), head(), Outfit(IVORY, TAN, BLUE, AMBER, TAN, brawn=1, boot_top=BLUE),
                       worn=[tassel], far=[grip('far', linstock)], held=[grip('near')], place=(ROOT, (-84, 0), .8)),
               wheel('far', 48, 36, spoked, OAK, spokes=8), Part('weapon', 'frame', (0, -36), barrel()),
               Part('frame', ROOT, (24, -46), carriage), wheel('near', 26, 36, spoked, OAK, spokes=8)],
              dict(weapon=-16, near=(0, 14, -24), far=(14, 56, -40)), 112)
    broken = dict(frame=(8, 0, 18), weapon=(14, 22, 24), man=(-80, 30, -18), far=(0, 30, -20))
    moves = engine(rig, 50, broken, dict(weapon=-48, near=(0, -60, -78), far=(10, 64, -76)),
                   lambda cycles: marching(14, 11, 10, 2, cycles), .85)
    ring_of_smoke = Flash(puff(SMOKE), .58, .4, 'weapon', MUZZLE, (.6, 1.4), (-30, -30), -30)
    moves |= dict(normal_attack=fire(rig, .46, -24, 1.1),
                  skill_attack=fire(rig, .54, -62, 1.6, [gleam(.3, 'weapon', MUZZLE, FLAME[2]), ring_of_smoke]))
    bust = put(body, -28, 46) + put(head()['calm'], -30, -12, -4, .92) + put(barrel(), -2, 36, -30, .92)
    return Figure(rig, (236, 180), moves,
                  Portrait(SKY, focus=(2, -36), span=166, art=contour(bust)), ('weapon', MUZZLE))


def build(assets):
    publish(assets, 'Cannon', figure())
