"""A horse-drawn rack of rocket arrows, fired by an officer of Goryeo in his wide black hat."""
from pen import *
from units.lib.body import *
from units.lib.effects import SMOKE, Flash, flame, gleam, gunfire, puff
from units.lib.faces import Eyes, heads, moustache
from units.lib.figure import Figure, Portrait
from units.lib.machines import beam, engine, rolled, spoked, wheel
from units.lib.motion import Move, layered, settle
from units.lib.mounts import HORSE_AT_REST, REAR, Horse, blanket, breast_strap, collapse, grazing, trot
from units.lib.publish import publish
from units.lib.rig import ROOT, Part, Rig
from units.lib.weapons import shaft

DAPPLE = ('#c4c8d4', '#9296ac', '#eceff6')
MUZZLE = (62, -30)


def head():
    beads = each(cel(oval(x, y, 3.6), paint, 0) for (x, y), paint in
                 zip(spline([(-26, -54), (-24, -14), (-4, 12), (26, 12)], 4), (AMBER, CRIMSON) * 7))
    hat = (cel('M-42,-62H-18L-24,-38L-42,-34Z', SOOT, 1)
           + cel(oval(2, -68, 72, 13), COAL, 3, line(oval(2, -68, 60, 8), COAL[2], 1.4))
           + cel('M-28,-70Q-32,-112 2,-112Q36,-112 32,-72Q2,-64 -28,-70Z', COAL, 6,
                 line('M-30,-75Q2,-69 34,-77', CRIMSON[0], 8))
           + cel(oval(2, -115, 6), GOLD, 1))
    whiskers = (moustache(SOOT, (1, 0, 1.6), (10, 0, 2.8), (20, 4, .5))
                + cel('M13,-3H27Q26,8 20,13Q14,8 13,-3Z', SOOT, 1))
    return heads(Eyes(WOOD, 4, 3.2, droop=3), 'stern', beads + whiskers + hat, jaw='square')


def rack():
    swirl = each(put(fill('M0,0A9,9 0 0 1 0,-18A18,18 0 0 1 15.6,9A9,9 0 0 0 0,0Z', paint[0]), turn=turn)
                 for turn, paint in ((0, CRIMSON), (120, BLUE), (240, GOLD)))
    tubes = each(fill(oval(x, y, 3.4, 4.6), INK) for x in (38, 48) for y in range(-52, 0, 13))
    case = box(-52, -62, 82, 62, 3)
    return (cel(box(26, -62, 30, 62, 3), OAK, 2, tubes) + cel(case, JADE, 4, line(case, CRIMSON[0], 13)
                                                             + cel(oval(-11, -31, 22), IVORY, 0) + put(swirl, -11, -31))
            + cel('M-66,-74Q-52,-68 -42,-80H44Q54,-68 68,-74Q66,-60 54,-60H-52Q-64,-60 -66,-74Z', NAVY, 2,
                  line(each(f'M{x},-80v20' for x in range(-36, 44, 12)), NAVY[2], 2)))


def rockets():
    rocket = (cel(box(0, -2, 20, 4), PARCHMENT, 0) + cel(box(4, -4.4, 12, 8.8, 2), CRIMSON, 0)
              + cel('M19,-6L33,0L19,6Z', STEEL, 1))
    return each(put(rocket, x, y) for x in (48, 38) for y in range(-52, 0, 13))


def salvo(rig, blow, pitch, force, effects=()):
    ducking = dict(neck=40, skull=-18)
    order = ducking | dict(weapon=pitch, near=(74, 14, -36), torso=4, face='fierce')
    exhaust = Flash(puff(SMOKE), blow, .4, 'weapon', (-56, -30), (.4, force), (-30, -30), 40)
    return Move([(blow - .2, ducking | dict(weapon=pitch, near=(-24, -62, -62), torso=-8)), (blow - .06, order),
                 (blow, order | dict(ammo='spent')),
                 (blow + .1, order | rolled(rig, -7 * force) | dict(weapon=(pitch - 7, -6, 0), torso=-8, ammo='spent'),
                  settle),
                 (.9, {})], [*effects, exhaust, *gunfire(blow, 'weapon', MUZZLE, force)], [blow])


def figure():
    dapples = fill(blobs((-58, -10, 5), (-50, 4, 4), (-62, 6, 3), (46, -6, 4), (56, 6, 4)), DAPPLE[2])
    horse = Horse(DAPPLE, SOOT, CRIMSON, '#8e8ca0', CRIMSON, markings=dapples, neck=breast_strap(CRIMSON, GOLD),
                  back=blanket(LEATHER, CRIMSON, scales(-54, -34, 7, 6, GOLD[1], 12)))
    cart = (beam(60, -2, 90, -8, CRIMSON, 9) + cel('M6,-8L20,-48H46L60,-8Z', WOOD, 4)
            + beam(-104, 0, 176, 0, CRIMSON, 20) + studs([(x, 0) for x in range(-92, 70, 26)]))
    tassel = Part('plume', 'head', (0, -114), feather(TEAL, (0, 0, 2), (-24, -4, 7), (-46, 10, 8), (-56, 28, 1)),
                  tip=(-52, 22))
    torch = shaft(-56, 20, WOOD, 7) + put(flame(), 0, -66, scale=.5)
    body = torso(NAVY, NAVY, BLUE, line('M-12,-62L10,-38M22,-60L4,-24', IVORY[0], 5), line('M8,-8V40', AMBER[0], 12),
                 'robe', None)
    rig = Rig([wheel('far', -54, 40, spoked, OAK, spokes=10), *horse.parts(88, .8),
               *person(body, head(), Outfit(AMBER, CRIMSON, IVORY, COAL), behind=[tassel], far=[grip('far')],
                       held=[grip('near', torch)], place=('frame', (-72, -8), .74)),
               Part('weapon', 'frame', (34, -44), rack()),
               Part('rockets', 'weapon', art={'loaded': rockets()}, switch='ammo'),
               Part('frame', ROOT, (-68, -52), cart), wheel('near', -74, 40, spoked, OAK, spokes=10)],
              HORSE_AT_REST | dict(weapon=-6, neck=16, near=(-16, -58, -24), far=(0, 52, -30)), 166)
    broken = collapse(48) | dict(frame=(-6, 0, 40), weapon=(26, 10, 22), man=(-66, 22, -16))
    moves = engine(rig, 78, broken, REAR | dict(weapon=-24, near=(-24, -64, -70), far=(6, 62, -78), torso=-4), trot,
                   .62)
    moves['idle'].layer = layered(moves['idle'].layer, grazing)
    fires = [Flash(flame(), .14 + i * .06, .42 - i * .06, 'weapon', (76, y), (.3, .6), follow=True, hold=.9)
             for i, y in enumerate((-54, -34, -14))]
    moves |= dict(normal_attack=salvo(rig, .5, -8, 1),
                  skill_attack=salvo(rig, .56, -20, 1.6, [*fires, gleam(.4, 'weapon', MUZZLE, FLAME[2])]))
    bust = put(rack() + rockets(), 52, 34, -52, .86) + put(body, -18, 60, scale=(1.4, 1)) + put(head()['calm'], -16, 0)
    return Figure(rig, (380, 232), moves,
                  Portrait(JADE, focus=(4, -40), span=176, art=contour(bust)), ('weapon', MUZZLE))


def build(assets):
    publish(assets, 'KoreaChariot', figure())
