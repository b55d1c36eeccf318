"""What the reward effects are made of: treasure chests, kinds of light, and ways to throw them about."""
import math

from kit.pieces import *
from pipeline.armature import EASES, SAMPLES_PER_SECOND, Pose

ROYAL = ('#6a3fc0', '#432a8c', '#a47cf0')
NIGHT = '#1c1440'
LILAC = '#c9a2ff'
CHEST_MOUTH = -72
ease_in, ease_out, overshoot = EASES['in'], EASES['out'], EASES['back']


# ---- A chest, standing on the origin. Its lids are drawn standing on its mouth.
def _straps(top, bottom, trim):
    return each(solid(box(x - 8, top, 16, bottom - top), trim, sh=(3, 0), w=1.8, hi=1.5) for x in (-52, 52))


def chest_body(paint=ROYAL, trim=GOLD, jewel=ICE):
    boards = line('M-84-46H84M-84-26H84', paint[1], 2.2) + fill(box(-84, -60, 168, 7), INK, .25)
    feet = pair(solid('M56-8H84L88 4H60Z', trim, sh=(2, 3), w=2.6))
    corners = pair(solid('M78-4H58Q60-24 80-28Z', trim, sh=(2, 2), w=1.8, hi=1))
    plate = solid('M-21-76H21V-48Q18-33 0-24Q-18-33-21-48Z', trim, sh=(3, 3), w=2.4)
    return (feet + solid('M-84-70H84L78-4H-78Z', paint, boards, _straps(-72, 0, trim), sh=(10, 6), w=3.4) + corners
            + solid(box(-89, CHEST_MOUTH - 2, 178, 15, 5), trim, sh=(2, 4), w=2.8)
            + each(stud(x, y, 2.6, trim) for x in (-52, 52) for y in (-44, -20))
            + plate + at(0, -53, diamond(jewel), s=.68))


def closed_lid(paint=ROYAL, trim=GOLD):
    boards = line('M-84-22H84M-80-40H80', paint[1], 2.2) + line('M-36-48H14', paint[2], 4, .9)
    return (solid('M-84 0C-88-38-74-58-48-58H48C74-58 88-38 84 0Z', paint, boards, _straps(-62, 0, trim),
                  sh=(10, 4), w=3.4)
            + each(stud(x, y, 2.6, trim) for x in (-52, 52) for y in (-46, -26))
            + solid(box(-89, -13, 178, 13, 5), trim, sh=(2, 3), w=2.8) + at(0, -14, rank_star(), s=.86))


def open_lid(paint=ROYAL, trim=GOLD, light=AMBER[2]):
    """The lid thrown back, with the lit hollow of the chest before it."""
    lining = 'M-62-16L-70-56Q-70-70-52-70H52Q70-70 70-56L62-16Z'
    return (solid('M-72-10L-82-58Q-82-82-54-82H54Q82-82 82-58L72-10Z', trim, sh=(4, 0), w=3.2)
            + flat(lining, paint[1], 1.8) + clip(lining, glow(0, -8, 84, light, .95, 62))
            + solid('M-86 2L-72-16H72L86 2Z', trim, sh=(0, 0), w=2.6) + fade('M-76 0L-66-11H66L76 0Z', light, WHITE))


# ---- Light, centred on the origin.
def twinkle(colour, radius=20):
    return glow(0, 0, radius, colour, .6) + sparkle(0, 0, radius, colour) + sparkle(0, 0, radius * .6)


def shock_ring(colour, radius=90):
    return fade(oval(0, 0, radius), (colour, 0, .55), (colour, .5, .86), (WHITE, .95, .94), (colour, 0, 1), radial=True)


def sunburst(radius, colour, count=12, hollow=0):
    """Rays that fade towards their tips, and towards the middle if a `hollow` share of it is to stay clear."""
    half = math.pi / count * .5
    wedges = each(poly([(0, 0), *((radius * 1.1 * math.sin(turn + side), radius * 1.1 * math.cos(turn + side))
                                  for side in (-half, half))])
                  for turn in (math.tau * i / count for i in range(count)))
    hot = mix(colour, WHITE, .5)
    stops = [(colour, 0, hollow), (hot, .9, hollow + .12)] if hollow else [(hot, 1, .1)]
    return clip(wedges, fade(oval(0, 0, radius), *stops, (colour, .6, hollow / 2 + .5), (colour, 0, 1), radial=True))


def light_shaft(colour, height=250):
    """Fans upwards from a chest's mouth."""
    return each(fade(poly([(x - foot, 0), (x * 2.3 - foot * 2, -reach), (x * 2.3 + foot * 2, -reach), (x + foot, 0)]),
                     (colour, 0), (colour, .16), (colour, .3))
                for x, foot, reach in ((0, 66, height * .8), (-46, 12, height * .85), (-12, 14, height),
                                       (22, 8, height * .95), (50, 11, height * .8)))


# ---- Moving. Effect bones rest unseen, so each movement shows only those that it plays.
def effect_bone(rig, name, art, at=(0, 0), additive=True, parent=None):
    return rig.bone(name, parent, at, art, alpha=0, additive=additive)


def play(movement, bone, start, seconds, pose_at):
    """Drives a bone by `pose_at(0 to 1)` from `start` on. It rests before that and keeps its last pose after."""
    assert start + seconds <= movement.duration + 1e-6, f'{bone} would freeze at the end of {movement.name}'
    steps = math.ceil(seconds * SAMPLES_PER_SECOND)
    for step in range(steps + 1):
        movement.key(round(start + seconds * step / steps, 4), {bone: pose_at(step / steps)},
                     'linear' if step else 'step')


def swell(start, end, squash=1):
    """Grows quickly and fades away."""
    return lambda t: Pose(scale=start + (end - start) * ease_out(t), sy=squash, alpha=1 - t ** 1.5)


def pop_in(t):
    return Pose(scale=overshoot(t), alpha=min(1, 4 * t))


def thrown(bearing, distance, size=1, fall=0, start=0):
    """A spark that flies out at `bearing` degrees from straight up, slows, sinks and dies."""
    def pose(t):
        reach = start + (distance - start) * ease_out(t)
        return Pose(200 * t, reach * math.sin(math.radians(bearing)),
                    fall * t * t - reach * math.cos(math.radians(bearing)), scale=size * (1 - t ** 3), alpha=1 - t ** 6)

    return pose
