"""The fifth chapter's field: cobbled roads through the snow, below a mountain town."""
import random

from battle.fields.land import *

SNOW, NEEDLES = ('#f8fbff', '#c4d4ec', WHITE), ('#47847c', '#306068', '#6ca490')
MASONRY, ROOF = ('#d0ccd4', '#9c9cb8', '#ece8e8'), ('#5878b0', '#405488', '#84a4d4')
DAUB, TIMBER, LAMPLIGHT, SHADOW = ('#f8e8c8', '#d0b8a4', '#fff8e4'), '#80604c', '#ffd470', '#5068a8'


def fir():
    bough = 'M0-36Q10-14 26-2Q18 4 11 0Q0 7-11 0Q-18 4-26-2Q-10-14 0-36Z'
    snow = (fill('M-30-40H30V-12Q18-4 11-11Q3-3-4-11Q-14-2-30-9Z', SNOW[0])
            + fill('M2-40Q6-20 14-9L30-8V-40Z', SNOW[1], .8))
    return (shadow(4, 0, 26, SHADOW) + fill(box(-3.5, -12, 7, 13), TIMBER)
            + each(at(0, y, soft(bough, NEEDLES, snow, sh=(9, 2), w=.6), s=s)
                   for y, s in ((-10, 1), (-30, .8), (-48, .6))))


def cottage(roof):
    beams = line('M-22-14H22M-22-28H22M-8-40V0M8-40V0M-22-14L-8-28M22-14L8-28', TIMBER, 1.8)
    lights = (flat(box(-4, -25, 8, 8) + box(12, -11, 6, 6) + box(-18, -11, 6, 6), LAMPLIGHT, .6, TIMBER)
              + fill(arch(0, 0, 9, 12), TIMBER))
    smoke = fill(taper((40, -54, 1.4), (45, -64, 3.4), (41, -75, 4.6), (52, -86, 1)), WHITE, .7)
    side = soft(box(20, -26, 34, 26), tone(DAUB[1]), line('M22-13H54M38-26V0', TIMBER, 1.6), w=.5)
    slope = soft('M0-52H36L60-24H24Z', roof, fill('M0-54H40L56-33Q48-28 44-34Q36-27 30-33L18-30Z', SNOW[0]), sh=(0, 2),
                 w=.5)
    return (shadow(18, 1, 46, SHADOW) + smoke + side
            + soft('M-22 0V-27L0-50 22-27V0Z', DAUB, beams, lights, sh=(0, 0), w=.6)
            + slope + soft(box(36, -56, 7, 13), MASONRY, sh=(2, 0), w=.5) + line('M-26-24L0-51 25-24', roof[1], 4)
            + line('M-26-27L0-54 22-30', SNOW[0], 3.4))


def turret(x, height, half):
    slit = fill(arch(x - 1, -height + 15, 4, 9), LAMPLIGHT)
    tip = -height - half * 3
    return (soft(box(x - half, -height, half * 2, height), MASONRY, slit, sh=(half * .6, 0), w=.5)
            + soft(poly([(x - half - 3, -height), (x, tip), (x + half + 3, -height)]), ROOF, sh=(half * .6, 0), w=.5)
            + line(f'M{x} {tip}v-9', TIMBER, 1) + fill(f'M{x} {tip - 9}l10 2.5-10 3Z', '#e0584c'))


def citadel():
    battlements = box(-62, -26, 124, 26) + each(box(x, -31, 6, 6) for x in range(-60, 60, 10))
    return (turret(-20, 58, 8) + turret(26, 52, 8) + soft(box(-26, -48, 54, 48), MASONRY, w=.5) + turret(3, 68, 10)
            + soft(battlements, MASONRY, fill(arch(0, 0, 15, 19), '#5c5878'), sh=(0, 0), w=.5) + turret(-62, 38, 9)
            + turret(62, 38, 9))


def church():
    rose = flat(oval(0, -42, 5.5), LAMPLIGHT, 1, MASONRY[1]) + fill(arch(0, 0, 10, 17), TIMBER)
    nave = soft(box(10, -28, 56, 28), MASONRY, fill(each(arch(x, -7, 6, 15) for x in (24, 39, 54)), LAMPLIGHT), w=.5)
    return (nave + soft('M10-46H58L70-27H10Z', SNOW, sh=(0, 3), w=.5)
            + soft(box(-13, -58, 26, 58), MASONRY, rose, sh=(5, 0), w=.5)
            + soft('M-16-58L0-104 16-58Z', ROOF, sh=(8, 0), w=.5) + line('M0-104v-10m-3.5 3.5h7', GOLD[1], 1.6))


def windmill():
    sail = (line('M0 0V-46', TIMBER, 2) + flat(box(1, -46, 11, 34), DAUB[0], .6, TIMBER)
            + line('M1-38h11M1-29h11M1-20h11', TIMBER, .8))
    body = soft('M-19 0L-12-54H12L19 0Z', DAUB, fill(arch(-2, 0, 10, 15), TIMBER),
                fill(arch(-2, -26, 6, 9), LAMPLIGHT), sh=(8, 0), w=.6)
    return (shadow(6, 1, 28, SHADOW) + body + soft('M-15-53Q0-80 15-53Z', SNOW, w=.6)
            + each(put(sail, -2, -56, turn) for turn in range(28, 360, 90)) + fill(oval(-2, -56, 3.4), TIMBER))


def fence(posts):
    length = posts * 22 - 22
    return (line(f'M0-15h{length}M0-7h{length}', TIMBER, 2.4) + line(f'M0-17h{length}', SNOW[0], 1.8)
            + each(line(f'M{x} 1v-21', TIMBER, 3.6) + fill(oval(x, -22, 3.6, 2.4), SNOW[0])
                   for x in range(0, length + 1, 22)))


def distance(rng):
    art = sky('#6c9cdc', '#b0ccf0', '#fce8e0')
    art += each(cloud(x, y, scale, (WHITE, '#dcdcf4', WHITE))
                for x, y, scale in ((330, 44, .8), (900, 36, .7), (1400, 52, .9)))
    art += each(peak(rng, x, 130, rng.uniform(84, 110), '#bcc8e8', '#94a0d4', .5) for x in range(0, FIELD + 99, 150))
    art += mist(70, '#f0e8f0', .6)
    art += each(peak(rng, x, half, height, '#8c9cc8', '#5464a8', .46) for x, half, height in
                ((190, 170, 128), (560, 190, 122), (1060, 180, 134), (1440, 190, 120))) + mist(104, '#eceef8', .8)
    art += hills(rng, 150, 22, 160, '#f4f8ff', '#d0dcf0')
    tree = fill('M0-20L7-6H4L9 2H-9L-4-6H-7Z', '#7ca0ac') + fill('M0-20L4-11H-4Z', SNOW[0])
    art += each(put(tree, x + rng.uniform(-5, 5), rng.uniform(148, 160), scale=rng.uniform(.7, 1.2))
                for x in range(0, FIELD, 11))
    return art + soft('M690 166Q740 132 820 132T950 166Z', SNOW, sh=(26, 0), w=0) + put(citadel(), 820, 142, scale=.98)


def snowfield(rng):
    art = ground(rng, ('#f0f4fc', '#e0eaf8', '#d0def4', '#bccef0'), ('#98b0e0', WHITE, WHITE))
    for feet in LANES:
        way, points = track(rng, feet, mix('#c4c0cc', '#b0acc0', depth_at(feet)), '#8ca4d8', (15, 19), 1)
        snow = mix('#e8f0fa', '#ccdaf2', depth_at(feet))
        art += way + flagstones(rng, feet, ('#ccc8d4', '#a09cb4', '#e4dcdc'), (19, 10), 3, .14)
        art += fill(each(oval(x + rng.uniform(-8, 8), y + side * (half + 1), rng.uniform(9, 24), rng.uniform(3, 6))
                         for x, y, half in points for side in (-1, 1)), snow)
    for x, y in verges(rng, 15):
        length = rng.uniform(24, 54)
        art += fill(oval(x + 5, y + 1, length, 3.4), '#a4b8e4', .4)
        art += fill(f'M{x - length:.0f} {y:.0f}q{length * .8:.0f}-15 {length * 2:.0f} 0Z', SNOW[0], .8)
    for x, y in verges(rng, 9):
        art += line(f'M{x:.0f} {y:.0f}l-5-9m6 9v-13m1 13l6-8', '#a8906c', 1.3) + sparkle(x + 40, y - 4, 3.4)
    art += each(fill(oval(x + i * 11, y + i % 2 * 4 + i * .6, 3, 1.4), '#9cb0dc')
                for x, y in ((420, 318), (980, 462), (1100, 246))
                for i in range(12))
    cap = fill('M-20-20H20V-9Q10-5 4-10Q-6-4-20-8Z', SNOW[0])
    rocks = ((340, 258, .9), (880, 332, .8), (1260, 404, 1), (560, 478, .9), (560, 600, 1.9))
    return art + each(boulder(*rock, ('#9ca0b8', '#747898', '#c0c4d4'), None, cap) for rock in rocks)


def build(assets):
    rng = random.Random(55)
    red, brown = ('#c86850', '#984840', '#e89070'), ('#a07858', '#785444', '#c8a078')
    art = distance(rng) + snowfield(rng) + put(church(), 440, 168, scale=.95) + put(windmill(), 1130, 174)
    art += each(put(cottage(roof), x, y, scale=scale) for x, y, scale, roof in
                ((296, 170, .8, brown), (356, 178, 1, red), (540, 176, .9, red), (990, 172, .85, brown),
                 (1230, 176, .95, red)))
    art += put(fence(5), 620, 180) + put(fence(3), 1054, 182) + put(fence(4), 1300, 182)
    art += each(put(fir(), x, y, scale=scale) for x, y, scale in
                ((236, 172, .9), (196, 184, 1.35), (700, 168, .7), (940, 170, .75), (1376, 176, 1), (1414, 186, 1.4)))
    art += (pond(850, 600, 160, 32, SNOW[0], '#8cc0e8', '#cceaf8')
            + line('M790 584l24 14-8 12m8-12l34 4 20 14', WHITE, 1.3))
    art += (put(fence(6), 300, 606, scale=1.5)
            + each(put(fir(), x, 672, scale=scale) for x, scale in ((220, 1.5), (1230, 1.3), (1320, 1.7))))
    flakes = each(oval(rng.uniform(0, FIELD), rng.uniform(0, HEIGHT), rng.uniform(.9, 2.1)) for _ in range(340))
    publish(assets, 'ouzhou', art + vignette('#4058a8', .2) + fill(flakes, WHITE, .85))
