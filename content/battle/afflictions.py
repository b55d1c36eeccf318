"""What plays on a unit's body: sparks, debuffs, healing and death. Drawn at the size of the units' armatures."""
from battle.fire import *
from kit.icons import rank_star
from pipeline.assets import BATTLE_HITS
from pipeline.picture import HALF_SIZE_DENSITY, Picture


def blunt_hit(t):
    hoop = line(oval(0, 0, 30 + 62 * ease_out(t)), GOLD[2], 13 * (1 - t)) if t > .2 else ''
    burst = flash(104 * swell(t, .28), seed=3 + int(t * 5), points=7) if t < .75 else ''
    return hoop + splinters(t, 122, 8, FIRE[1], 2, 8) + burst


def cutting_hit(t):
    def cut(turn, length):
        d = f'M{-length} 0Q0 {-34 * (1.05 - t)} {length} 0Q0 {12 * (1.05 - t)} {-length} 0Z'
        return put(flat(d, WHITE, 3.4, FIRE[1]), turn=turn)

    reach = 60 + 56 * ease_out(t * 1.6)
    core = flash(64 * (1 - t), seed=8, points=6) if t < .7 else ''
    return splinters(t, 112, 9, FIRE[2], 6, 7) + cut(-38, reach) + (cut(48, reach * .72) if t > .2 else '') + core


def poison(phase):
    rng, art = random.Random(4), ''
    for i in range(9):
        life, x, size = (phase + i / 9) % 1, (i * 4 % 9 - 4) * 13, rng.uniform(9, 17)
        x, y = x + 7 * math.sin(math.tau * life + i), 50 - 150 * life
        if life < .85:
            paint = VIOLET if i % 3 == 0 else (VENOM[1], VENOM[0], VENOM[2])
            r = size * (.4 + .7 * life)
            art += solid(oval(x, y, r), paint, fill(oval(x - r * .35, y - r * .4, r * .26), WHITE), sh=(2, 3), w=2,
                         ink=paint[1])
        else:
            art += put(line(each(f'M{a:.1f} {b:.1f}L{a * 1.5:.1f} {b * 1.5:.1f}' for a, b in ring(6, size * .8)),
                            VENOM[2], 3.4), x, y)
    return art


def burning(phase):
    tongues = ((-44, 22, 17, 66, .2), (42, 30, 18, 74, .55), (-16, 56, 22, 82, 0), (20, 60, 18, 60, .75),
               (4, -34, 11, 44, .4))
    return (glow(0, 20, 80, FIRE[1], .35)
            + each(put(flame((phase + lag) % 1, r, h), x, y) for x, y, r, h, lag in tongues))


def dizzy(phase):
    """Three stars circle the head; each reaches the next one's place in one loop."""
    orbit = line(oval(0, 0, 60, 16), INK, 8, .35) + line(oval(0, 0, 60, 16), GOLD[2], 4)
    stars = sorted(ring(3, 1, phase), key=lambda place: place[1])
    return orbit + each(put(rank_star(), x * 60, y * 16, x * 30, .92 + y * .24) for x, y in stars)


def ice_block(t):
    """Grows round a unit whose feet are 28 below the origin."""
    def shard(x, height, half, lean):
        d = poly([(-half * .8, 0), (-half, -height * .72), (0, -height), (half, -height * .78), (half * .8, 0), (0, 6)])
        facet = poly([(0, -height), (half, -height * .78), (half * .8, 0), (half * .2, 4), (half * .25, -height * .7)])
        gleam = f'M{-half * .6} {-height * .3}L{-half * .68} {-height * .66} {-half * .2} {-height * .84}'
        return at(x, 30, fill(d, FROST[2], .55), fill(facet, FROST[1], .55), line(d, FROST[0], 3.4),
                  line(gleam, WHITE, 4.4),
                  r=lean, s=.35 + .65 * ease_out(t + .13))

    shards = ((0, 236, 66, 0), (-44, 130, 27, -17), (46, 150, 28, 15), (-58, 66, 18, -40), (60, 74, 18, 40),
              (-4, 62, 21, -4))
    return each(shard(*one) for one in shards) + (sparkle(-40, -150, 18) + sparkle(58, -84, 13)) * (t > .6)


def healing(t):
    """The battle takes it away two thirds of the way through, so it has all but faded by then."""
    rng, t = random.Random(6), min(t * 1.3, .97)
    hoop = oval(0, 96 - 150 * ease_out(t, 1.6), 70 - 20 * t, 16)
    art = glow(0, 20, 76, VENOM[2], .7, 120) + line(hoop, VENOM[1], 11, .7) + line(hoop, WHITE, 4)
    cross = flat('M-5-15h10v10h10v10H5v10H-5V5H-15V-5H-5Z', '#9cf870', 2.4, VENOM[0])
    for i in range(7):
        art += put(cross if i % 3 else sparkle(0, 0, 15), (i * 3 % 7 - 3) * 20, rng.uniform(10, 90) - 130 * t,
                   scale=rng.uniform(.7, 1.2))
    return faded(art, min(1, 1.5 * swell(t, .25)))


def aiming(t):
    """A sight that closes in, then blinks."""
    closing = ease_out(t / .6)
    r, colour = 104 - 50 * closing, WHITE if t > .6 and int(t * 13) % 2 else '#f5372b'
    d = oval(0, 0, r) + each(f'M{x * .55:.1f} {y * .55:.1f}L{x * 1.25:.1f} {y * 1.25:.1f}' for x, y in ring(4, r))
    return at(0, 0, line(d, CREAM, 19), line(d, '#5a1414', 12), line(d, colour, 6.5),
              flat(oval(0, 0, 7), colour, 2.6, '#5a1414'), r=120 * (1 - closing), o=min(1, .3 + t * 4))


def death_puff(t):
    """The battle places it about 70 in front of the body, and 55 above the ground."""
    rng, spread = random.Random(2), .35 + .65 * ease_out(t)
    puffs = [(-70 + x * spread, 34 - rise * spread - 20 * t, rng.uniform(22, 33) * swell(t, .3))
             for x, rise in ((-40, 34), (36, 38), (0, 48), (-92, 2), (90, 0), (-52, -2), (52, -4), (0, 0))]
    return billow(puffs, DUST, 2) + (put(splinters(t * 1.5, 120, 7, WHITE, 3, 6), -70, 0) if t < .6 else '')


def ghost():
    body = 'M-28-6C-30-48 30-48 28-6Q28 22 8 36Q-8 46-26 44Q-12 34-20 24Q-28 14-28-6Z'
    face = (line('M-9-18l8 8m0-8l-8 8M9-18l8 8m0-8l-8 8', '#4c5478', 2.8) + fill(oval(5, 2, 4, 5), '#4c5478')
            + fill(blobs((-13, -2, 5, 3), (21, -2, 4, 3)), '#f8b8c0'))
    paint, edge = (WHITE, '#c8d8f0', WHITE), '#6878a8'
    wings = pair(solid('M22 4Q34-22 50-18Q52-8 45-5Q47 3 39 4Q36 12 22 10Z', paint, w=2, ink=edge))
    halo = line(oval(0, -49, 17, 5), GOLD[1], 7) + line(oval(0, -49, 17, 5), GOLD[2], 3.6)
    return faded(wings + solid(body, paint, face, sh=(5, 4), w=2.2, ink=edge), .92) + halo


def build(assets):
    atlas = assets.atlas(BATTLE_HITS, HALF_SIZE_DENSITY)
    atlas.frame('ghost.png', Picture.around(ghost()))
    animations = {
        'shoujitexiao_huohua_0': (blunt_hit, once(5)),
        'shoujitexiao_shoujihuohua_0': (cutting_hit, once(4)),
        'shoujitexiao_zhongdu_0': (poison, loop(12)),
        'shoujitexiao_ranshao_0': (burning, loop(8)),
        'shoujitexiao_xuanyun_0': (dizzy, loop(6)),
        'shoujitexiao_bingdong_0': (ice_block, once(4)),
        'shoujitexiao_huixue_0': (healing, once(9)),
        'huoqiangbing_texiao_skill_attack_miaozhunjing_0': (aiming, once(13)),
        'death effect_': (death_puff, once(7))}
    for prefix, (draw, moments) in animations.items():
        atlas.sequence(prefix + '{}.png', [Picture.around(draw(moment)) for moment in moments])
