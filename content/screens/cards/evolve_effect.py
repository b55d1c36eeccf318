"""The evolution: the old card is drawn into a ball of light, which leaps over and strikes the new one."""
import math
import random

from pipeline.armature import Armature, Pose
from pipeline.picture import Picture
from screens.cards.evolve import CARD_REACH
from screens.cards.magic import *

FRAMES, LIGHT_FRAMES = 9, 10
CARD = 130  # as the screen shows it
STRIKE_OFFSET = (-15, -3)  # from where the code puts the second effect to the card's middle
HIT_FRAME = 4


def card_shape(side=CARD):
    return box(-side / 2, -side / 2, side, side, side / 9)


def ready_light(t):
    """Two glints that chase each other round the card to come. The code stretches it by a tenth and shifts it left."""
    def on_rim(share):
        x, y = math.cos(math.tau * share), math.sin(math.tau * share)
        reach = 61 / (abs(x) ** 10 + abs(y) ** 10) ** .1
        return x * reach, y * reach

    art = each(line(card_shape(122), GOLD[0], width, .13 + .04 * math.sin(math.tau * t)) for width in (5, 10, 16, 22))
    for head in (t / 2, t / 2 + .5):
        art += each(glow(*on_rim(head - i * .008), 12 - i * .35, GOLD[2], .8 - i * .03) for i in range(24))
        art += sparkle(*on_rim(head), 17)
    return Picture.centred(put(art, 3 / 1.1, scale=(1 / 1.1, 1)), 156, 164)


def orb(radius):
    return glow(0, 0, radius * 2.4, ICE[0], .8) + glow(0, 0, radius * 1.5, WHITE, 1) + sparkle(0, 0, radius * 2.2)


def comet(length):
    """Flies to the right, with its head at the origin."""
    tail = each(fade(f'M0 {-half}Q{-length * .4} {-half} {-length} 0Q{-length * .4} {half} 0 {half}Z', (ICE[0], 0),
                     (colour, alpha), across=True) for half, colour, alpha in ((30, ICE[0], .7), (14, WHITE, 1)))
    sparks = each(sparkle(-length * i / 7, (-1) ** i * (12 + 4 * i), 11 - i, ICE[2]) for i in range(1, 6))
    return tail + sparks + orb(22)


def dissolve(frame):
    if frame == FRAMES - 1:
        return at(96, 0, comet(150))
    t = frame / (FRAMES - 2)
    side = CARD * (1 - ease_in(t))
    ghost = ''
    if side > 8:
        ghost = (each(line(card_shape(side), ICE[0], width, .2) for width in (8, 18, 30))
                 + fill(card_shape(side), mix(ICE[2], WHITE, t), min(1, .3 + .35 * frame)))
    reach = 128 - 84 * t
    curl = taper(*((reach * x, reach * y, w)
                   for x, y, w in ((0, -1, .5), (.55, -.68, 4.5), (.72, -.1, 3), (.5, .3, .5))))
    arm = fill(curl, ICE[2], .85) + at(0, -reach, twinkle(ICE[0], 14))
    return (glow(0, 0, 130, ICE[0], .3 + .3 * t) + each(at(0, 0, arm, r=72 * i + 26 * frame) for i in range(5)) + ghost
            + orb(6 + 26 * t))


def strike(frame):
    if frame < HIT_FRAME:
        # The comet comes all the way from the other altar.
        return at(-(2 * CARD_REACH - 96) * (1 - (frame + 1) / (HIT_FRAME + .6)), 0, comet(190))
    t = (frame - HIT_FRAME) / (FRAMES - HIT_FRAME)
    spikes = fill(star(8, 120 + 50 * t, 46 - 30 * t), GOLD[2]) + at(0, 0, fill(star(8, 96 + 30 * t, 40), WHITE), r=22.5)
    return faded(glow(0, 0, 160, GOLD[0], .9) + (spikes if t < .3 else '') + fill(card_shape(CARD + 8), WHITE), 1 - t)


def fireworks():
    """Plays over the new card, so its light leaves the middle clear."""
    rng, rig = random.Random(3), Armature('jinghuatx', 1.5, bounds=(-200, -200, 400, 400))
    show = rig.movement('Animation1', 2.5)
    for name, colour, turn, size in (('rays', GOLD[0], 70, 1), ('counter_rays', AMBER[0], -50, .9)):
        play(show, effect_bone(rig, name, sunburst(180, colour, 14, hollow=.36)), 0, 2.5,
             lambda t, turn=turn, size=size: Pose(turn * t, scale=size * (.7 + .3 * overshoot(min(1, 6 * t))),
                                                  alpha=min(1, 12 * t) * (.8 - .4 * t)))
    for i in range(2):
        play(show, effect_bone(rig, f'ring{i}', shock_ring(GOLD[0])), .16 * i, .6, swell(.9, 2.8))
    for i in range(26):
        solid_star = i % 3 == 0
        bone = effect_bone(rig, f'spark{i}', rank_star() if solid_star else twinkle(GOLD[0]), additive=not solid_star)
        play(show, bone, rng.uniform(0, .15), rng.uniform(.8, 1.3),
             thrown(360 * i / 26, rng.uniform(130, 220), rng.uniform(.5, .9), 70, 70))

    # The star that was won: it shows itself, then drops into the card's row of stars.
    star_bone = effect_bone(rig, 'star', glow(0, 0, 76, GOLD[2], .8) + put(rank_star(), scale=2.2), additive=False)
    play(show, star_bone, .3, .4,
         lambda t: Pose(-216 * (1 - ease_out(t)), dy=-62 * ease_out(t), scale=overshoot(t), alpha=1))
    play(show, star_bone, .9, .2,
         lambda t: Pose(dy=-62 + 116 * ease_in(t), scale=1 - .76 * ease_in(t), alpha=float(t < 1)))
    play(show, effect_bone(rig, 'chime', shock_ring(GOLD[0]), (0, 54)), 1.1, .4, swell(.1, 1.1, .6))
    play(show, effect_bone(rig, 'title', ribbon(150, '进化成功', 25), (0, 112), False), 1.1, .3, pop_in)
    for i, (x, y) in enumerate(((-58, -56), (62, -30), (-64, 24), (48, -64), (60, 46))):
        play(show, effect_bone(rig, f'glint{i}', twinkle(GOLD[2]), (x, y)), 1.15 + .18 * i, .5,
             lambda t: Pose(90 * t, scale=1.1 * math.sin(math.pi * t), alpha=1))
    return rig


def build(assets):
    atlas = assets.atlas('EvolveEffect/EvolveEffect.plist', 1.5)
    atlas.sequence('EvolveLight_{}.png', [ready_light(i / LIGHT_FRAMES) for i in range(LIGHT_FRAMES)])
    atlas.sequence('EvolveEffect1-{}.png', [Picture.centred(dissolve(i), 300) for i in range(FRAMES)])
    atlas.sequence('EvolveEffect2-{}.png',
                   [Picture.centred(at(*STRIKE_OFFSET, strike(i)), 1100, 340) for i in range(FRAMES)])
    assets.armature('EvolveEffect/jinghuatx.ExportJson', fireworks())
