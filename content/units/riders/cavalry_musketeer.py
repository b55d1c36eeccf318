"""A one-eyed dragoon in a tricorne on a black horse, quick with his brass-mouthed carbine."""
from pen import *
from units.lib.body import *
from units.lib.effects import gunfire
from units.lib.faces import PALE, Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.motion import Move, settle
from units.lib.mounts import *
from units.lib.publish import publish
from units.lib.rig import Part, Rig

RAVEN = ('#625c78', '#433e58', '#8f8aa8')
MUZZLE = (100, -15)


def head():
    wig = cel('M-44,-66H-16Q-22,-50 -22,-40H-44Z', IVORY, 2) + each(
        cel(box(x, y, 30, 15, 7), IVORY, 2, line(f'M{x + 24},{y + 5}a3,3 0 1 0 0,5', IVORY[1], 1.6))
        for x, y in ((-50, -46), (-52, -32)))
    patch = line('M-20,-56L47,-30', INK, 3) + cel('M22,-42L44,-40Q46,-20 33,-19Q22,-22 22,-42Z', COAL, 2)
    brim = 'M-70,-66Q-54,-104 -30,-98Q0,-92 26,-70Q40,-96 56,-98Q70,-88 72,-72'
    hat = (cel('M-34,-70Q-28,-112 8,-110Q42,-110 46,-70Z', NAVY, 4)
           + cel(brim + 'Q46,-64 26,-52Q-10,-64 -44,-56Z', NAVY, 4,
                 line(brim, GOLD[0], 10) + line('M26,-70V-52', NAVY[1]))
           + put(cel(star(9, 12, 10), CRIMSON, 1) + cel(oval(0, 0, 5), IVORY, 0), -26, -76))
    return heads(Eyes(SKY, 4, 3), 'teeth', wig + patch + hat, PALE, 'square',
                 fill('M-24,-14Q10,-24 50,-16V10H-24Z', IRON[0], .22))


def carbine():
    return (cel('M-14,16Q-16,-12 8,-17H66V-6L16,-3Q6,0 4,18Z', WOOD, 3) + cel(oval(-5, 19, 10, 6), GOLD, 2)
            + cel('M14,-21H76Q90,-21 100,-30V0Q90,-9 76,-10H14Z', BRONZE, 2) + cel(oval(100, -15, 4, 15), GOLD, 0)
            + cel(taper((14, -14, 4), (6, -26, 3), (16, -32, 2)), STEEL, 1))


def shots(blows, body, aim, beat):
    turn, x, y = aim
    aiming = body | dict(near=aim, head=(5, 2, 0))
    keys = [(blows[0] - .12, aiming)]
    for blow in blows:
        keys += [(blow, aiming | dict(face='fierce')),
                 (blow + beat, body | dict(near=(turn - 30, x - 10, y - 8), torso=-9, face='fierce'), settle)]
    return Move(keys, [effect for blow in blows for effect in gunfire(blow, 'near', MUZZLE)], blows)


def figure():
    holster = cel('M14,-34H32L30,0L20,2Z', LEATHER, 2, line('M12,-26H34', GOLD[0], 4))
    horse = Horse(RAVEN, IVORY, GOLD, '#a79cb0', IVORY, blaze=True, neck=breast_strap(IVORY),
                  back=blanket(JADE, IVORY) + saddle(OAK) + holster)
    frogs = line('M-8,-48H24M-8,-38H24M-8,-28H24', GOLD[0], 3.4)
    jabot = cel('M0,-60H22L24,-44L16,-46L12,-36L6,-46L-2,-44Z', IVORY, 2)
    queue = Part('braid', 'head', (-46, -44), cel(taper((0, 0, 6), (-16, 12, 8), (-24, 40, 1)), IVORY, 2)
                 + cel('M-8,4L-24,-10L-26,8ZM-8,4L-2,24L-18,20Z', COAL, 1), tip=(-24, 40))
    rig = Rig([*horse.parts(scale=.98),
               *person(torso(FIR, FIR, IVORY, frogs, line('M0,16Q-22,30 -46,26', CRIMSON[0], 10), 'tails') + jabot,
                       head(), Outfit(FIR, CRIMSON, IVORY, COAL, IVORY, pauldron(GOLD), boot_top=COAL), behind=[queue],
                       far=[grip('far')], held=[grip('near', carbine())], place=SADDLE, seated=True)],
              HORSE_AT_REST | dict(near=(-112, -58, -24), far=(0, 46, -22)), 86, -14)
    moves = mounted(rig, dict(near=(-92, -62, -76)), dict(near=(-100, -30, -50)), period=.54)
    moves |= dict(normal_attack=shots([.44], STEADY | dict(torso=4), (-6, 62, -50), .09),
                  skill_attack=shots([.32, .5, .68], STEADY | dict(hips=(0, 6, -14), torso=4), (-8, 64, -54), .06))
    return Figure(rig, (236, 268), moves, Portrait(SKY, dict(neck=34, near=(-76, 66, 2)), focus=(0, -46), span=162),
                  ('near', MUZZLE))


def build(assets):
    publish(assets, 'CavalryMusketeer', figure())
