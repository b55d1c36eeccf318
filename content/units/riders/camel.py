"""A Persian lord of the caravans on a haughty camel, whose scimitar returns to his hand."""
from pen import *
from units.lib.attacks import slash
from units.lib.body import *
from units.lib.effects import Flash, gleam
from units.lib.faces import MOODS, Eyes, heads, moustache
from units.lib.figure import Figure, Portrait
from units.lib.motion import Move, settle, steady, strike
from units.lib.mounts import GATHER, SPRING, STOOP, flesh, leg, legs, mounted, one_hide, pacing
from units.lib.publish import publish
from units.lib.rig import ROOT, Part, Rig
from units.lib.weapons import curved_blade

FLEECE = ('#e0a860', '#b47a3c', '#f8d296')
POINT = (-20, -140)
LEAN, LEAN_FURTHER = SPRING | dict(neck=34, hips=(0, 16, 0)), STOOP | dict(neck=40, hips=(0, 18, 2))


def head():
    folds = line('M-50,-66Q-10,-70 20,-86M-52,-84Q-20,-84 16,-96M-34,-106Q0,-104 18,-100M52,-70Q36,-74 22,-88',
                 IVORY[1], 2.6)
    turban = (cel('M-14,-108Q2,-134 20,-108Z', VIOLET, 3)
              + cel('M-44,-46C-70,-68 -56,-114 2,-114C56,-114 68,-76 48,-56Q34,-58 22,-68Q-4,-52 -44,-46Z', IVORY, 7,
                    folds)
              + feather(TEAL, (22, -88, 2), (28, -110, 8), (24, -128, 6), (12, -138, .6))
              + cel(oval(22, -82, 10, 12), GOLD, 2, studs([(22, -82)], 5, CRIMSON)))
    beard = cel('M-28,-40Q-22,-14 -2,-16Q20,-24 38,-18L47,-24Q50,4 24,28Q-30,10 -28,-40Z', COAL, 4)
    return heads(Eyes(JADE, 3, 3.8), 'grin', moustache(COAL, (0, -1, 2.6), (13, 1, 4), (26, -5, .6)) + turban
                 + rod(oval(-36, -11, 5), GOLD[0], 2, 1.4), TAN, beard=beard, big_nose=True)


def camel():
    def long_leg(name, x, girth):
        foot = cel('M-10,34H9Q22,38 21,46H-12Z', FLEECE, 2, line('M10,39v8')) + cel(box(-9, 26, 18, 7, 3), TEAL, 1)
        return leg(name, (x, 16), FLEECE, limb(42, girth, 9.5), (limb(36, 9, 7), foot), 42)

    hem = 'M-54,-30L-56,14H30L28,-30'
    tassels = each(cel(taper((x, 12, 2), (x, 22, 5), (x, 30, 3)), paint, 1)
                   for x, paint in zip(range(-50, 30, 15), (GOLD, TEAL) * 3))
    weave = (line(hem, NAVY[0], 16) + line('M-52,8' + 'l7,-5l7,5' * 6, GOLD[0], 2)
             + cel('M-36,-28l9,11l-9,11l-9,-11Z', GOLD, 0))
    rug = tassels + cel(hem + 'Q16,-62 -14,-62Q-44,-62 -54,-30Z', CRIMSON, 5, weave)
    neck = (flesh(taper((-10, -2, 22), (26, 4, 19), (50, -22, 15), (54, -74, 14)), FLEECE,
                  line('M30,-34L72,-28', TEAL[0], 8))
            + cel('M26,16L36,34L44,20L56,24L57,10L69,8L62,-8Q52,14 26,16Z', LEATHER, 2)
            + cel(oval(66, -22, 6), GOLD, 2))
    body = ('M-72,-2C-72,-28 -54,-34 -44,-40Q-14,-74 20,-40C48,-34 68,-24 66,2C62,26 44,30 20,30H-30'
            'C-58,30 -72,18 -72,-2Z')
    ear = cel('M-6,4Q-18,-6 -14,-16Q0,-14 6,0Z', FLEECE, 2)
    features = (fill(oval(46, 6, 22, 26), FLEECE[2]) + line('M28,-20Q20,0 24,22M24,6Q0,16 -20,0', VIOLET[0], 5)
                + line('M44,-9l8,3M34,10Q46,15 60,7'))
    profile = 'M-20,-4C-20,-28 10,-30 22,-18Q44,-22 56,-12Q66,0 58,10L44,13L52,18Q44,28 24,22C0,24 -20,16 -20,-4Z'
    skull = (cel(box(44, 8, 11, 11, 2), IVORY, 0) + cel(profile, FLEECE, 4, features)
             + cel('M-10,-22L-10,-34L-2,-28L4,-37L8,-27L16,-30L14,-20Z', LEATHER, 1) + put(ear, -14, -12))
    skulls = {mood: skull + put(Eyes(WOOD, -1, 0, lash=True, droop=8).one(mood), 7, -7, scale=.82) for mood in MOODS}
    tail = (cel(taper((4, 0, 4), (-10, 12, 3.4), (-13, 32, 3)), FLEECE, 1)
            + cel('M-13,26Q-2,38 -15,52Q-26,38 -13,26Z', LEATHER, 2))
    return [Part('mount', ROOT, (-30, 0)), *long_leg('hind_far', -26, 15), *long_leg('fore_far', 52, 12),
            Part('tail', 'beast', (-68, -10), tail, tip=(-14, 44)),
            *one_hide(Part('beast', 'mount', (0, -105), cel(body, FLEECE, 8)), Part('neck', 'beast', (52, 0), neck),
                      *long_leg('hind', -50, 19), *long_leg('fore', 32, 16)),
            Part('harness', 'beast', art=rug), Part('skull', 'neck', (56, -74), skulls, 1.12, 'face')]


def returning_blade():
    """He spins the scimitar up to speed, lets fly, watches it go, and catches it as the battle's blade comes back."""
    def twirling(turn):
        return dict(near=(turn, -64, -86), torso=-8, face='fierce')
    gone = dict(ammo='spent')
    whirl = (line(oval(0, 0, 104), TEAL[2], 14, .5)
             + line('M0,-104A104,104 0 0 1 104,0M0,104A104,104 0 0 1 -104,0', WHITE, 6))
    return Move([(.06, twirling(-30)), (.24, GATHER | twirling(660), steady),
                 (.28, LEAN | gone | dict(near=(796, 64, -12)), strike),
                 (.38, LEAN_FURTHER | gone | dict(near=(810, 52, -14)), settle),
                 (.52, gone | dict(near=(720, -10, -24), head=-5)),
                 (.7, gone | dict(near=(720, -10, -24), face='glad')),
                 (.86, LEAN | gone | dict(near=(790, 62, -26), face='calm')),
                 (.88, LEAN | dict(near=(780, 56, -30))), (.94, GATHER | dict(near=(670, -58, -44)), settle),
                 (1, dict(near=(690, -58, -24)))],
                [Flash(whirl, .08, .44, 'near', (0, 0), (.8, 1), spin=700, follow=True, hold=.8, behind=True),
                 gleam(.88, 'near', (0, -60), TEAL[2])], [.28])


def figure():
    scimitar = curved_blade(140, 26, hilt=TEAL)
    body = torso(VIOLET, IVORY, GOLD, fill('M-2,-64H18V-10H-2Z', IVORY[0]) + line('M-2,-64V-10M18,-64V-10', GOLD[0], 3),
                 buckle=TEAL)
    rig = Rig([*camel(), *person(body, head(), Outfit(IVORY, GOLD, TEAL, CRIMSON, TAN, brawn=1),
                                 behind=[cape(VIOLET)], far=[grip('far')], held=[grip('near', {'loaded': scimitar})],
                                 place=('beast', (-10, -52), .8), seated=True)],
              dict(near=(-30, -58, -24), far=(0, 46, -22)) | legs(hind=(8, -8), fore_far=(-10, 10)), 86, -24)
    moves = mounted(rig, dict(near=(-6, -64, -84)), dict(near=(0, -48, -50)), pacing((0, .5, .08, .58), 24, 50, 2, 3),
                    .72, drop=72, thrown=(-88, -62, 56))
    moves |= dict(normal_attack=slash(POINT, (GATHER, LEAN, LEAN_FURTHER), paint=TEAL), skill_attack=returning_blade())
    return Figure(rig, (244, 316), moves, Portrait(FLAME, dict(neck=10), focus=(4, -48), span=168),
                  ('near', (0, -40)), (None, put(scimitar, -50, 0, 90, .8)))


def build(assets):
    publish(assets, 'Camel', figure())
