"""The card reveal: a chest drops onto a magic circle, rattles, bursts open and deals its cards.

The game shows five copies of the one armature, each playing its own movement, all with their origin on the circle.
It puts the real card over a dealt one at each "ShowCard" event, so the flash of the turn goes on behind the card.
"""
import math
import random

from pipeline.armature import Armature, Pose
from pipeline.picture import Picture
from screens.cards.magic import *

CARD = 89  # as the game shows it here
CHEST_Y, MOUTH_Y = -14, -14 + CHEST_MOUTH
LANDING, BURST, OPENED = .3, 1.0, 1.25  # moments of "MagicBox1"
TEN_BONES = ('wenhaoka', 'wenhaoka2', 'wenhaoka3', 'wenhaoka4', 'wenhaoka5', 'wenhaoka6', 'Layer49', 'wenhaoka7',
             'wenhaoka8', 'wenhaoka9')
TEN_PLACES = [(144 * (i % 5 - 2), -362 + 126 * (i // 5)) for i in range(10)]
ONE_PLACE, ONE_BONE_OFFSET = (0, -318), (-4, -2)  # the game undoes the offset
CIRCLE_FRAMES, CIRCLE_TILT = 18, .36
VEIL_SCALE = 8  # it has no detail, so it is drawn this much smaller than it is shown
FACE_DOWN, BLANK = 0, 1
SPARKS = (twinkle(GOLD[0]), twinkle(ICE[0]), twinkle(LILAC))
RING = shock_ring(GOLD[0])
HALO = glow(0, 0, 64, GOLD[2], .9)


def magic_circle(t):
    """One frame. Each wheel turns by its own period of symmetry in a loop."""
    def shining(d, width, colour=LILAC):
        return line(d, ROYAL[2], width + 9, .22) + line(d, colour, width + 2.5, .7) + line(d, WHITE, width * .6)

    runes = ('M-6 8V-8L6-2-6 3', 'M0 8V-8M-7-7L0 0 7-7', 'M0-8L6 0 0 8-6 0Z')
    band = each(at(0, 0, at(0, -146, line(runes[i % 3], GOLD[2], 3.2)), r=15 * i) for i in range(24))
    points = ring(8, 128)
    seal = shining(poly(points[::2]) + poly(points[1::2]) + oval(0, 0, 66), 3, ICE[0])
    beads = each(glow(x, y, 17, ICE[2], .8) + fill(oval(x, y, 6), WHITE) for x, y in points)
    pulse = line(oval(0, 0, 60 + 112 * t), LILAC, 7, .5 * math.sin(math.pi * t))
    disc = (fade(oval(0, 0, 186), (ROYAL[2], .8, 0), (ROYAL[0], .55, .8), (ROYAL[0], 0, 1), radial=True) + pulse
            + shining(oval(0, 0, 162), 4.5) + shining(oval(0, 0, 130), 3) + at(0, 0, band, r=-45 * t)
            + at(0, 0, seal, beads, r=45 * t))
    return Picture.centred(put(fill(oval(0, 0, 187), NIGHT) + disc, scale=(1, CIRCLE_TILT)), 376, 136)


def card_back():
    outer, inner = box(-57, -57, 114, 114, 12), box(-47, -47, 94, 94, 7)
    field = (fade(inner, ROYAL[1], ROYAL[0]) + clip(inner, rays(80, WHITE, .13), glow(0, 0, 44, LILAC, .7))
             + line(inner, INK, 2.4) + line(star(2, 42, 42), GOLD[0], 2, .8))
    corners = each(sparkle(x, y, 7, GOLD[2]) for x in (-35, 35) for y in (-35, 35))
    return put(solid(outer, GOLD, sh=(3, 4)) + field + corners + lettering(0, -2, '?', 66, GOLD[0]), scale=CARD / 120)


def medallion():
    """Makes the most of a single card."""
    feathers = each(at(74, 34 - 9 * i, solid(taper((0, 0, 9), (length * .55, 2, 15), (length, -12, 1.5)), IVORY,
                                             sh=(0, 5), w=2.6), r=turn)
                    for i, (length, turn) in enumerate(((74, 10), (98, -8), (118, -26), (126, -45))))
    disc = oval(0, 0, 82)
    return (pair(feathers) + solid(star(16, 112, 92), GOLD, sh=(3, 4)) + solid(oval(0, 0, 90), AMBER, sh=(-2, -3), w=2)
            + flat(disc, ROYAL[1], 2) + clip(disc, rays(110, ROYAL[2], .45, 16), glow(0, 0, 80, LILAC, .7)))


def veil():
    """Hides the screen behind the cards, but for a soft hole: the magic circle lies under it too."""
    dark = fade(oval(0, -10, 2200, 780), (NIGHT, 0, .088), (NIGHT, 1, .098), radial=True)
    return clip(box(-800, -540, 1600, 700), dark, glow(0, -300, 560, ROYAL[1], .5, 250))


def add_chest(rig):
    rng = random.Random(4)
    rig.bone('veil', None, art=put(veil(), scale=1 / VEIL_SCALE), scale=VEIL_SCALE, alpha=0)
    effect_bone(rig, 'aura', sunburst(150, ROYAL[2], 10), (0, MOUTH_Y))
    effect_bone(rig, 'thud', shock_ring(LILAC))
    rig.bone('chest', None, (0, CHEST_Y), alpha=0)
    rig.bone('open_lid', 'chest', (0, CHEST_MOUTH), open_lid())
    effect_bone(rig, 'shaft', light_shaft(GOLD[0]), (0, CHEST_MOUTH), parent='chest')
    rig.bone('body', 'chest', art=chest_body())
    effect_bone(rig, 'leak', glow(0, 0, 120, GOLD[2], 1, 26), (0, CHEST_MOUTH - 2), parent='chest')
    rig.bone('closed_lid', 'chest', (0, CHEST_MOUTH), closed_lid(), alpha=0)

    def chest(t):
        if t < LANDING:
            return Pose(dy=-520 * (1 - (t / LANDING) ** 2), sx=.88, sy=1.16, alpha=1)
        if t < .5:
            squash = .26 * math.cos((t - LANDING) * 24) * (1 - (t - LANDING) / .2)
            return Pose(sx=1 + squash, sy=1 - squash, alpha=1)
        if t < BURST:
            strain = (t - .5) / (BURST - .5)
            crouch = .2 * ease_in(strain)
            return Pose(7 * math.sin(t * 50) * math.sin(math.pi * strain) ** .6,
                        sx=1 + crouch * .7, sy=1 - crouch, alpha=1)
        spring = math.sin(math.pi * (t - BURST) / (OPENED - BURST))
        return Pose(dy=-26 * spring, sx=1 - .08 * spring, sy=1 + .14 * spring, alpha=1)

    opening = rig.movement('MagicBox1', OPENED).track('chest', lambda share: chest(share * OPENED))
    opening.event(BURST, 'BeginStar').key(0, {'open_lid': Pose(alpha=0), 'closed_lid': Pose(alpha=1)})
    play(opening, 'veil', 0, .5, lambda t: Pose(alpha=t))
    play(opening, 'thud', LANDING, .5, swell(.8, 3.4, CIRCLE_TILT))
    play(opening, 'closed_lid', .5, .49,
         lambda t: Pose(3 * t * math.sin(t * 31), dy=-13 * t * abs(math.sin(t * 14)), alpha=1))
    opening.key(BURST, {'closed_lid': Pose(alpha=0)}, 'step')
    play(opening, 'leak', .5, .75, lambda t: Pose(scale=.7 + .6 * t, alpha=min(1.6 * t, 4 - 4 * t, 1)))
    play(opening, 'open_lid', BURST, OPENED - BURST, lambda t: Pose(sy=.4 + .6 * overshoot(t), alpha=1))
    play(opening, 'shaft', BURST, OPENED - BURST, lambda t: Pose(sy=.3 + .7 * overshoot(t), alpha=1))
    play(opening, 'aura', .5, OPENED - .5, lambda t: Pose(36 * (t - 1), scale=.5 + .9 * t * t, alpha=.55 * t))
    for i in range(12):
        bone, inward = effect_bone(rig, f'gathered{i}', SPARKS[i % 3], (0, MOUTH_Y)), thrown(i * 150, 250, .8)
        play(opening, bone, .36 + .025 * i, .34, lambda t, inward=inward: inward(1 - t * .98) if t < 1 else Pose())

    idle = rig.movement('MagicBox2', 2.8, loop=True).key(0, {'chest': Pose(alpha=1), 'veil': Pose(alpha=1)})
    idle.track('shaft',
               lambda t: Pose(sx=1 + .04 * math.sin(2 * math.tau * t), alpha=.8 + .2 * math.cos(2 * math.tau * t)))
    idle.track('aura', lambda t: Pose(36 * t, scale=1.4, alpha=.55))
    for i in range(12):
        x, size = rng.uniform(-64, 64), rng.uniform(.35, .7)

        def mote(t, x=x, size=size, phase=i / 12):
            age = (t + phase) % 1
            return Pose(0, x * (1 + 1.3 * age), -170 * age, scale=size,
                        alpha=max(0, 1.2 * math.sin(math.pi * age) - .2))

        idle.track(effect_bone(rig, f'mote{i}', SPARKS[i % 3], (0, MOUTH_Y)), mote)
    for i in range(22):
        place, size = ((-1) ** i * rng.uniform(370, 690), 90 - 27 * i), rng.uniform(.3, .7)
        idle.track(effect_bone(rig, f'night_star{i}', SPARKS[i % 3], place),
                   lambda t, i=i, size=size: Pose(scale=size, alpha=.55 + .45 * math.sin(math.tau * (t + i * .37))))


def add_star_burst(rig):
    rng, burst, mouth = random.Random(9), rig.movement('MagicStar', 1.4), (0, MOUTH_Y - 10)
    play(burst, effect_bone(rig, 'burst_rays', sunburst(150, GOLD[0]), mouth), 0, .6, swell(.8, 3.8))
    play(burst, effect_bone(rig, 'burst_flash', HALO, mouth), 0, .4, swell(1.2, 5))
    play(burst, effect_bone(rig, 'burst_ring', RING, mouth), 0, .55, swell(.4, 4.6))
    for i in range(34):
        solid_star = i % 3 == 0
        bone = effect_bone(rig, f'star{i}', rank_star() if solid_star else SPARKS[i % 4 % 3], mouth, not solid_star)
        play(burst, bone, rng.uniform(0, .12), rng.uniform(.8, 1.25),
             thrown(-88 + 176 * i / 33, rng.uniform(200, 470), rng.uniform(.55, 1.15), 190))


def add_lights(rig):
    """The game hides a light by its bone's own picture, so each of the ten is a single bone."""
    light = glow(0, 0, 92, AMBER[0], .9) + sunburst(112, GOLD[0])
    ten = rig.movement('TenCardLight', 1.5, loop=True)
    for number, place in enumerate(TEN_PLACES, 1):
        ten.track(effect_bone(rig, f'TenCardLight{number:02}', light, place),
                  lambda t: Pose(30 * t, scale=1.02 + .07 * math.sin(math.tau * t), alpha=1))
    one = rig.movement('OneCardLight', 2, loop=True)
    one.track(effect_bone(rig, 'one_glow', glow(0, 0, 64, AMBER[0], .8), ONE_PLACE),
              lambda t: Pose(scale=4 + .4 * math.sin(math.tau * t), alpha=1))
    for name, turn, scale in (('one_rays', 30, 2.3), ('one_counter_rays', -30, 1.7)):
        one.track(effect_bone(rig, name, sunburst(150, GOLD[0]), ONE_PLACE),
                  lambda t, turn=turn, scale=scale: Pose(turn * t, scale=scale, alpha=.6))
    for i, (x, y) in enumerate(ring(10, 150, .3)):
        one.track(effect_bone(rig, f'one_glint{i}', SPARKS[0], (x * 1.7, ONE_PLACE[1] + y)),
                  lambda t, i=i: Pose(scale=max(0, math.sin(math.tau * (t + i * .37))), alpha=1))


def turn_over(rig, movement, bone, place, start, event, reach=1):
    """Turns a face-down card; the real one takes over at the height of the flash."""
    shown = start + .18
    play(movement, bone, start, .09, lambda t: Pose(sx=1 - t, sy=1 + .12 * t, alpha=1))
    play(movement, bone, start + .1, .08, lambda t: Pose(sx=t, sy=1.12 - .12 * t, alpha=1, display=BLANK))
    play(movement, bone, shown + .01, .3, lambda t: Pose(scale=1 + .5 * ease_out(t), alpha=1 - t, display=BLANK))
    movement.event(shown - .01, event, bone)
    play(movement, effect_bone(rig, f'{bone}_ring', RING, place), shown, .35 * reach ** .5, swell(.6, 1.25 * reach))
    count = 5 * reach
    for i in range(count):
        play(movement, effect_bone(rig, f'{bone}_spark{i}', SPARKS[i % 3], place), shown, .4 * reach ** .45,
             thrown(360 * i / count + place[0], (100 - 18 * (i % 2)) * reach, .6 + .15 * reach, 14 * reach, 40))


def dealt(place, spin):
    """From inside the chest, up and over to `place`, where the bone rests."""
    def pose(t):
        left = 1 - ease_out(t)
        return Pose(spin * left, -place[0] * (1 - EASES['smooth'](t)), (MOUTH_Y - 24 - place[1]) * left
                    - 36 * math.sin(math.pi * t), scale=1 - .7 * left, alpha=min(1, 8 * t))

    return pose


def add_deals(rig):
    faces = [card_back(), fill(box(-CARD / 2, -CARD / 2, CARD, CARD, 10), WHITE)]
    effect_bone(rig, 'medallion', medallion(), ONE_PLACE, False)
    effect_bone(rig, 'title', put(ribbon(220, '恭喜获得', 32), scale=1.15), (0, -468), False)
    effect_bone(rig, 'hint', lettering(0, 0, '点击卡牌查看详情，点击空白处继续', 20, gap=2), (0, 102), False)

    def conclude(movement, title_time):
        play(movement, 'title', title_time, .3, pop_in)
        play(movement, 'hint', movement.duration - .2, .2, lambda t: Pose(alpha=t))

    ten = rig.movement('TenCard', 3.5)
    for i, (bone, place) in enumerate(zip(TEN_BONES, TEN_PLACES)):
        start = BURST + .1 + .14 * i
        play(ten, effect_bone(rig, bone, faces, place, False), start, .45, dealt(place, 360 if place[0] < 0 else -360))
        turn_over(rig, ten, bone, place, start + .55, f'ShowCard{i + 1}')
    conclude(ten, 2.9)

    one = rig.movement('OneCard', 1.7)
    play(one, effect_bone(rig, 'one_halo', HALO, ONE_PLACE), .3, .9,
         lambda t: Pose(scale=1 + 3 * t, alpha=min(1.2 * t, 5 - 5 * t)))
    place = tuple(a + b for a, b in zip(ONE_PLACE, ONE_BONE_OFFSET))
    bone = effect_bone(rig, 'wenhaoka10', faces, place, False)
    play(one, bone, 0, .4, dealt(place, -720))
    play(one, bone, .41, .43,
         lambda t: Pose(7 * t * math.sin(t * 28), scale=1 + .6 * math.sin(math.pi * t ** 2), alpha=1))
    turn_over(rig, one, bone, ONE_PLACE, .85, 'ShowCard', reach=3)
    play(one, 'medallion', 1.0, .35, pop_in)
    conclude(one, 1.15)


def build(assets):
    rig = Armature('choukatexiao', 1.5, bounds=(-400, -512, 800, 640))
    for add in (add_chest, add_star_burst, add_lights, add_deals):
        add(rig)
    assets.armature('DrawCard/choukatexiao.ExportJson', rig)
    assets.atlas('DrawCard/MagicCircle/MagicCircle01.plist', 1.5).sequence(
        'MagicCircle{}.png', [magic_circle(i / CIRCLE_FRAMES) for i in range(CIRCLE_FRAMES)])
