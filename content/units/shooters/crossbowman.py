"""A masked mercenary under a kettle hat, with a pavise on his back and poison at his belt."""
from pen import *
from units.lib.body import *
from units.lib.effects import Flash, gleam, puff, thrust
from units.lib.faces import PALE, Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.gait import BRACE, RECOIL, on_foot
from units.lib.motion import Move, settle
from units.lib.publish import publish
from units.lib.rig import Part, Rig

VENOM = ('#8be03c', '#3f9e2e', '#dcff9a')
NOSE = (86, -12)


def head():
    hood = cel('M-46,-64Q-58,-24 -40,2L-16,-4Q-26,-30 -20,-62Z', VIOLET, 4)
    mask = cel('M-30,-26Q0,-16 21,-25Q36,-19 49,-23Q50,0 22,16Q-14,10 -34,-4Z', VIOLET, 4,
               line('M-12,-10Q10,-2 34,-10M0,2Q14,6 26,2', VIOLET[1], 2))
    hat = (cel('M-40,-70C-42,-98 -18,-110 3,-110C26,-110 46,-96 45,-72Z', IRON, 7,
               line('M-28,-84Q-24,-96 -12,-100', WHITE, 4.4))
           + cel('M6,-111Q20,-98 20,-74H30Q30,-100 14,-110Z', STEEL, 1)
           + cel('M-40,-78Q2,-86 45,-80L72,-58Q4,-66 -68,-48Z', IRON, 3,
                 line('M72,-58Q4,-66 -68,-48', STEEL[0], 7) + studs([(x, -75 - x * .03) for x in range(-30, 45, 17)],
                                                                    2, STEEL)))
    return heads(Eyes(VENOM, 4, 3, droop=3), 'stern', hood + mask + hat, PALE, 'slim')


def crossbow(bolt):
    """Seen a little from above, so that the bow shows."""
    string = 'M54,-52L16,-11L54,28' if bolt else 'M60,-54L60,30'
    back = 54 if bolt else 60
    stock = cel('M-26,-12L82,-14V-2L22,2Q8,4 2,12L-26,12Z', OAK, 3, studs([(14, -6), (46, -7)], 2, STEEL))
    prod = cel(taper((back, -54, 2.5), (72, -34, 5), (77, -11, 6.5), (72, 11, 5), (back, 30, 2.5)), STEEL, 2)
    shot = cel(box(16, -17, 68, 5), PARCHMENT, 0) + cel('M80,-23L102,-14L80,-6Z', bolt, 2) if bolt else ''
    return rod(string, WHITE, 1.4, 1.4) + rod(oval(88, -7, 8), IRON[0], 3) + prod + stock + shot


def pavise():
    board = 'M-30,-62Q0,-78 30,-62L26,46H-26Z'
    return Part('pavise', 'torso', (-36, -26), put(cel(board, GOLD, 4, fill(
        'M-40,-20L0,-44L40,-20V0L0,-24L-40,0ZM-40,20L0,-4L40,20V40L0,16L-40,40Z', VIOLET[1]) + line(board, OAK[0], 9)),
        turn=-10), tip=(0, -200))


def shot(aim, blow, ammo='loaded', kneel=0, effects=()):
    aiming = BRACE | dict(near=aim, head=(7, 2, 2), hips=(0, 2, 4 - kneel), ammo=ammo)
    kick = RECOIL | dict(near=(aim[0] - 16, aim[1] - 10, aim[2] - 2), ammo='spent')
    return Move([(.06, dict(ammo=ammo)), (blow - .16, aiming), (blow, aiming | dict(ammo='spent')),
                 (blow + .09, kick, settle), (.84, BRACE | dict(near=(34, 0, -30), torso=8, head=8))], effects, [blow])


def figure():
    quilting = line(each(f'M{x},-70l50,70M{x + 50},-70l-50,70' for x in range(-70, 40, 16)), LEATHER[1], 1.4)
    vial = cel('M-20,-12h8v6Q-4,0 -8,9H-24Q-28,0 -20,-6Z', VENOM, 2) + cel(box(-21, -16, 10, 6, 2), OAK, 1)
    body = torso(LEATHER, VIOLET, SOOT, quilting, line(HEM, GOLD[0], 6), buckle=STEEL) + vial
    bows = {'loaded': crossbow(STEEL), 'venom': crossbow(VENOM), 'spent': crossbow(None)}
    rig = Rig(person(body, head(), Outfit(VIOLET, IRON, SOOT, LEATHER, PALE), behind=[pavise()],
                     held=[grip('near', bows), grip('far', parent='near')],
                     place=SHOOTER_PLACE),
              dict(near=(6, 8, -22), far=(0, 44, 4)), 54)
    moves = on_foot(rig, dict(near=(-42, 56, -34)), dict(near=(-90, -34, -4)), .66, swing=3)
    fumes = [Flash(puff(VENOM), start, .36, 'near', NOSE, (.3, size), (16, -34), 40)
             for start, size in ((.14, .55), (.32, .65), (.56, 1))]
    moves |= dict(normal_attack=shot((0, 16, -38), .45, effects=[thrust(.45, 'near', NOSE, size=.5)]),
                  skill_attack=shot((-3, 20, -42), .56, 'venom', 4, [gleam(.3, 'near', NOSE, VENOM[2]), *fumes]))
    return Figure(rig, (142, 222), moves, Portrait(LEAF, dict(near=(-6, -2, -8)), focus=(4, -42), span=160),
                  ('near', NOSE))


def build(assets):
    publish(assets, 'CrossBowMan', figure())
