"""A Spanish gentleman with a plumed hat, a starched ruff and a very long musket."""
from pen import *
from units.lib.body import *
from units.lib.effects import dust, gleam, gunfire
from units.lib.faces import Eyes, heads, moustache
from units.lib.figure import Figure, Portrait
from units.lib.gait import BRACE, RECOIL, on_foot, shifted
from units.lib.motion import Move, settle
from units.lib.publish import publish
from units.lib.rig import Part, Rig

WINE = ('#a82848', '#741a3a', '#dc5470')
MUZZLE = (128, -13)


def head():
    curls = cel('M-42,-62H-18Q-24,-44 -20,-30Q-14,-16 -26,-12Q-28,2 -44,-2Q-62,-2 -56,-20Q-62,-36 -42,-62Z', SOOT, 4,
                line('M-42,-34q-8,8 0,14M-34,-22q-4,8 -10,10', SOOT[2], 2))
    hat = (cel('M-36,-70L-30,-106Q2,-118 34,-108L42,-72Z', WINE, 6, line('M-38,-80Q2,-88 44,-84', GOLD[0], 11))
           + cel(box(10, -93, 16, 15, 2), STEEL, 1, fill(box(15, -88, 6, 5), INK))
           + cel('M-76,-50Q-50,-80 4,-78Q44,-76 66,-98Q84,-70 48,-59Q10,-64 -30,-54Q-58,-42 -76,-50Z', WINE, 4,
                 line('M66,-98Q84,-70 48,-59Q10,-64 -30,-54Q-58,-42 -76,-50', GOLD[0], 6)))
    whiskers = (cel('M13,-4H27L19,16Z', SOOT, 1)
                + moustache(SOOT, (0, 0, 2), (12, 3, 4), (24, 0, 3), (29, -9, .6)))
    return heads(Eyes(BLUE, 2, 2.6, droop=2), 'smirk', curls + whiskers + hat, jaw='slim')


def ostrich_plume():
    fronds = ('M8,6C4,-34 -40,-50 -66,-24Q-84,-8 -80,16L-70,6L-64,20L-56,2L-46,10L-42,-6L-30,2L-26,-8Q-10,-6 -4,12Z')
    return Part('plume', 'head', (-16, -98), cel(fronds, IVORY, 4, line('M0,2Q-34,-42 -70,-6', IVORY[1], 2)),
                tip=(-70, 0))


def musket():
    return (cel('M-34,-4L-6,-13H98V-3L14,1Q0,4 -8,8L-30,18Z', OAK, 3, line('M-36,-4L-31,20', GOLD[0], 8))
            + cel('M10,-18H112L128,-23V-3L112,-9H10Z', STEEL, 2) + cel(box(56, -20, 7, 19, 2), GOLD, 1)
            + cel(box(90, -20, 7, 19, 2), GOLD, 1) + cel(taper((16, -10, 4), (10, -22, 3), (20, -28, 2)), GOLD, 1))


def volley(aim, blow, force, effects=(), marks=None, stance=BRACE):
    aiming = stance | dict(near=aim, head=(9, 2, 3))
    kick = RECOIL | shifted(-8 * force) | dict(near=(aim[0] - 15 * force, aim[1] - 12, aim[2]))
    return Move([(min(.26, blow - .1), aiming), (blow, aiming), (blow + .08, kick, settle)],
                [*effects, *gunfire(blow, 'near', MUZZLE, force)], [blow], aim=marks)


def figure():
    ruff = cel(poly((x + 2, y * .36 - 56) for both in zip(ring(11, 38), ring(11, 31, .5)) for x, y in both), IVORY, 2)
    charges = rod('M-24,-52L24,-18', LEATHER[0], 5) + each(cel(box(x, y, 6, 12, 2), OAK, 1)
                                                            for x, y in ((-16, -42), (-5, -35), (6, -28)))
    stripes = line('M-24,-10L-30,20M-8,-10L-10,20M8,-10L10,20M24,-10L30,20', CRIMSON[0], 7)
    rig = Rig(person(torso(WINE, GOLD, SOOT, charges, stripes) + ruff, head(),
                     Outfit(GOLD, WINE, IVORY, LEATHER, pad=cel(oval(0, 2, 15), WINE, 3, line(
                         'M-6,-12V16M6,-12V16', GOLD[0], 4)), boot_top=OAK),
                     behind=[cape(NAVY), ostrich_plume()], held=[grip('near', musket()), grip('far', parent='near')],
                     place=SHOOTER_PLACE),
              dict(near=(-20, -4, -12), far=(0, 50, 3)), 54)
    moves = on_foot(rig, dict(near=(-62, 62, -30)), dict(near=(-90, -36, -4)), .62, swing=3, lean=1)
    on_tiptoe = dict(hips=(0, 0, -3), torso=-3, foot_near=(14, -4, -3))
    moves |= dict(normal_attack=volley((-3, 6, -36), .42, .9),
                  skill_attack=volley((-9, 8, -42), .72, 1.5, [gleam(.4, 'near', MUZZLE, CRIMSON[2]), dust(.74, -30)],
                                      .06, on_tiptoe))
    return Figure(rig, (144, 214), moves, Portrait(AMBER, dict(near=(-62, 36, 16)), focus=(2, -48), span=166),
                  ('near', MUZZLE))


def build(assets):
    publish(assets, 'Musketeer', figure())
