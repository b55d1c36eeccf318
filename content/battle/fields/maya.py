"""The sixth chapter's field: overgrown causeways in the rain forest, before the stepped temples."""
import random

from battle.fields.land import *

LIMESTONE, PAINTED = ('#dcd0a0', '#a09c78', '#f4ecc4'), ('#c8644c', '#984444', '#e89068')
FERN, DEEP = ('#58b060', '#308058', '#a0dc78'), ('#2f8860', '#1c604c', '#58b070')
MOSS = '#68a458'


def pyramid(rng, tiers):
    art = ''
    for tier in range(tiers):
        half, y = 26 + (tiers - tier) * 13, -tier * 13
        niches = fill(each(box(x, y - 8, 6, 4) for x in range(-half + 8, half - 8, 13)), LIMESTONE[1])
        moss = fill(each(oval(rng.uniform(-half, half), y - 13, rng.uniform(5, 13), 3.4) for _ in range(3)), MOSS)
        art += soft(poly([(-half, y), (4 - half, y - 13), (half - 4, y - 13), (half, y)]), LIMESTONE, niches, moss,
                    sh=(half * .3, 1.5), w=.6)
    top = -tiers * 13
    steps = line(each(f'M-30 {y}h60' for y in range(0, top, -4)), LIMESTONE[1], 1.1)
    shrine = fill(box(-5, top - 13, 10, 13) + box(-18, top - 11, 5, 11) + box(13, top - 11, 5, 11), '#48504c')
    return (art + soft(poly([(-21, 1), (-11, top), (11, top), (21, 1)]), tone(LIMESTONE[2]), steps, sh=(0, 0), w=.5)
            + pair(line(f'M21 0L11 {top}', PAINTED[0], 3.4)) + soft(box(-24, top - 18, 48, 18), LIMESTONE, shrine, w=.6)
            + soft(box(-27, top - 25, 54, 8) + box(-14, top - 33, 28, 9), PAINTED,
                   line(each(f'M{x} {top - 19}v-4h4v4h4' for x in range(-24, 24, 8)), '#78d8c0', 1.2), sh=(3, 1), w=.6))


def idol():
    face = (line('M-15-44h30M-15-38l5-4 5 4 5-4 5 4 5-4 5 4M-3-30v11h6v-11', LIMESTONE[1], 1.6)
            + flat(box(-11, -32, 6, 5, 1) + box(5, -32, 6, 5, 1), '#48c8a8', .8, '#586050')
            + flat(box(-8, -14, 16, 7, 2), '#586050', .6, LIMESTONE[1])
            + line('M-4-14v3M0-14v3M4-14v3', LIMESTONE[2], 2)
            + fill(blobs((-9, -54, 13, 6), (14, -2, 9, 7)), MOSS))
    return (shadow(2, 1, 24) + soft(box(-20, -34, 40, 14, 4), LIMESTONE, w=.8)
            + soft('M-15 0V-46L-18-55H18L15-46V0Z', LIMESTONE, face, w=.8))


def waterfall(rng, x):
    rock = ('#7c9c8c', '#587c78', '#a4bca0')
    cliff = soft(f'M{x - 120} 166l14-52 22-8 10-34 40-10h70l36 14 12 36 22 12 12 42Z', rock,
                 line(f'M{x - 70} 84v40m-16 0v30M{x + 56} 86v34m20 6v30', rock[1], 2), sh=(14, 0), w=0)
    threads = line(each(f'M{x + dx} {rng.uniform(64, 120):.0f}v{rng.uniform(16, 38):.0f}' for dx in range(-18, 20, 4)),
                   WHITE, 1.6, .8)
    bushes = each(crowns(rng, x + dx, y, 13, *FERN[1::-1]) for dx, y in ((-52, 66), (46, 66), (-94, 108), (88, 114)))
    return (cliff + fade(f'M{x - 20} 61h40l5 102h-50Z', '#78d0d8', '#e4fbf8') + threads + bushes
            + fill(oval(x, 168, 74, 8), '#78d0cc') + crowns(rng, x, 162, 18, '#d4f4f0', WHITE))


def giant_tree(rng, x):
    """Its crown is above the picture; lianas hang from it."""
    bark = ('#8c7858', '#605444', '#ac9870')
    trunk = (f'M{x - 40} 186Q{x - 14} 160 {x - 14} 100T{x - 26} -20H{x + 26}'
             f'Q{x + 12} 60 {x + 14} 110T{x + 44} 186L{x + 12} 180 {x} 188 {x - 12} 180Z')
    art = (shadow(x, 186, 56)
           + soft(trunk, bark, line(f'M{x - 16} 150q30-14 30-40M{x - 16} 90q30-10 30-40', MOSS, 3.4), sh=(9, 0), w=.7))
    for dx in (-84, -52, 48, 92):
        length = rng.uniform(60, 116)
        art += line(f'M{x + dx} 0q6 {length / 2:.0f} 0 {length:.0f}', DEEP[0], 1.8)
        art += each(put(fill('M0 0Q7-4 11 3Q4 6 0 0Z', FERN[0]), x + dx + 2, y, flip=y % 2)
                    for y in range(30, int(length), 11))
    return art + each(crowns(rng, x + dx, y, 30, *DEEP[1::-1]) for dx, y in ((-96, 0), (96, 2), (-44, 18), (40, 22)))


def fern(x, y, scale, paint=FERN):
    return at(x, y, *(frond(40, turn, paint) for turn in (-76, -108, -44, -138, -12, -168)), s=scale)


def bromeliad(x, y, scale):
    petals = each(put(fill('M0 0Q-5-10 0-22Q5-10 0 0Z', colour), turn=turn)
                  for turn, colour in ((-50, '#e8485c'), (50, '#e8485c'), (-22, '#f8784c'), (22, '#f8784c'),
                                       (0, '#ffc848')))
    return fern(x, y, scale * .6, DEEP) + put(petals, x, y - 3, scale=scale)


def distance(rng):
    art = sky('#58bcc4', '#a8e0cc', '#f4f4b8') + cloud(560, 50, .9, ('#f8fce8', '#c8e8d8', WHITE))
    cone = 'M1130 156Q1220 110 1256 56l14 4 16-5Q1320 110 1420 156Z'
    art += each(fill(oval(1272 + i * i * 3, 48 - i * 12, 10 + i * 4, 8 + i * 2), '#e4ecdc', .8 - i * .12)
                for i in range(5))
    art += clip(cone, fade(cone, '#7c9ca4', '#a8d0b8'),
                fill(taper((1268, 54, 7), (1262, 76, 3), (1270, 100, .5)), '#f8945c'))
    art += hills(rng, 126, 44, 130, '#84c4ac', '#c0e4bc') + at(610, 134, pyramid(rng, 4), s=.62, o=.55)
    for y, size, haze in ((130, 15, .55), (146, 16, .25)):
        art += each(crowns(rng, x, y + rng.uniform(-9, 6), size, mix(DEEP[0], '#b4e0c0', haze),
                           mix(FERN[0], '#c8e8c0', haze))
                    for x in range(0, FIELD, 30)) + mist(112, '#d8f0c8', .4)
    art += each(crowns(rng, x, 160, 12, FERN[1], FERN[0]) for x in range(0, FIELD, 28))
    return art + birds(950, 70, '#e8584c', 3)


def clearing(rng):
    art = ground(rng, ('#9ccc7c', '#78b468', '#5c9c5c', '#448450'), ('#2c7450', '#c8e080'))
    for feet in LANES:
        way, points = track(rng, feet, mix('#b0a874', '#968c60', depth_at(feet)), '#2c6444', (15, 20))
        art += way + flagstones(rng, feet, ('#bcbc90', '#7c8464', '#d4d0a4'), (44, 16), 2, .14)
        art += fringe(rng, points, mix('#84bc6c', '#589858', depth_at(feet)))
    for x, y in verges(rng, 40):
        roll = rng.random()
        if roll < .2:
            art += fern(x, y + 3, .34 + depth_at(y) * .14, rng.choice((FERN, DEEP)))
        else:
            art += bromeliad(x, y + 3, .55) if roll < .25 else tuft(x, y, rng.choice(('#3c8450', '#4c945c', '#a8d478')))
    moss = fill(blobs((-6, -16, 12, 6), (8, -14, 7, 4)), MOSS)
    return art + each(boulder(*rock, LIMESTONE, '#3c8450', moss)
                      for rock in ((480, 258, .8), (1130, 332, .9), (720, 476, .8)))


def build(assets):
    rng = random.Random(66)
    art = distance(rng) + clearing(rng) + waterfall(rng, 400)
    art += put(pyramid(rng, 7), 820, 172) + put(pyramid(rng, 4), 1090, 170, scale=.85)
    art += each(put(palm(height, lean, FERN), x, 174, scale=.8)
                for x, height, lean in ((560, 90, 14), (990, 80, -12), (1210, 96, 16)))
    art += each(put(idol(), x, 184, scale=.85) for x in (664, 968, 1290)) + giant_tree(rng, 214) + giant_tree(rng, 1400)
    art += each(fern(x, 184, .7) for x in (270, 520, 630, 1020, 1170, 1330))
    art += each(fade(poly([(x, -12), (x + width, -12), (x + width * 2 + 190, 470), (x + 190, 470)]), ('#fcffc8', .26),
                     ('#fcffc8', 0))
                for x, width in ((300, 40), (380, 18), (700, 54), (1040, 30), (1100, 16)))
    art += pond(820, 604, 130, 30, LIMESTONE[1], '#209898', '#60ccb8') + put(idol(), 560, 630, -14, 1.5)
    art += each(fern(x + rng.uniform(-20, 20), 650, rng.uniform(1.4, 2.1), rng.choice((FERN, DEEP)))
                for x in range(160, FIELD, 96) if not 700 < x < 980)
    publish(assets, 'maya', art + bromeliad(420, 612, 1.5) + bromeliad(1130, 606, 1.4) + vignette('#0c4838', .3))
