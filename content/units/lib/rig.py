"""Cut-out rigs. A unit faces right with its feet at the origin, and each part is drawn around its own pivot.

Coordinates are the pen's: y grows downwards and turns are degrees clockwise.

A pose is a dict. Under a bone's name it holds a turn, or (turn, dx, dy, scale x, scale y, alpha) with any tail left
off. Under a switch's name it holds a word that picks one of the drawings of every part on that switch. Names that a
rig lacks are ignored, so that one pose serves people with and without a cape or a horse.
"""
import math
from dataclasses import dataclass

from pen import contour, fill, oval

NEUTRAL = (0, 0, 0, 1, 1, 1)
IDENTITY = (1, 0, 0, 1, 0, 0)
ROOT = 'root'
SHADOW = 'shadow'


def channels(value):
    """A pose's entry for a bone, written out in full."""
    value = value if isinstance(value, tuple) else (value,)
    return value + NEUTRAL[len(value):]


def matrix(turn, x, y, scale_x, scale_y, _alpha=1):
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    return cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y, x, y


def apply(m, point):
    return m[0] * point[0] + m[2] * point[1] + m[4], m[1] * point[0] + m[3] * point[1] + m[5]


def multiply(m, n):
    return (m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],
            m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3], *apply(m, n[4:]))


def unapply(m, point):
    x, y, area = point[0] - m[4], point[1] - m[5], m[0] * m[3] - m[1] * m[2]
    return (m[3] * x - m[2] * y) / area, (m[0] * y - m[1] * x) / area


def bearing(start, end):
    """The turn that makes a part drawn hanging down point from start to end."""
    return math.degrees(math.atan2(start[0] - end[0], end[1] - start[1]))


@dataclass
class Part:
    """A bone and what is drawn on it: nothing, one drawing, or a dict of drawings chosen by `switch`."""
    name: str
    parent: str
    at: tuple = (0, 0)
    art: object = ''
    scale: float = 1
    switch: str = None
    tip: tuple = None  # the free end of a part that swings by itself: a plume, a cape, a tail
    outlined: bool = True  # whether the rig adds the heavy outer outline

    def __post_init__(self):
        looks = self.art if isinstance(self.art, dict) else {None: self.art} if self.art else {}
        self.looks = {name: contour(art) if self.outlined else art for name, art in looks.items()}

    def drawing(self, pose):
        return self.looks.get(pose.get(self.switch))

    def display(self, pose):
        """The index of the drawing shown, or -1."""
        look = pose.get(self.switch)
        return list(self.looks).index(look) if look in self.looks else -1


@dataclass
class Link:
    """Stretches a part, drawn `length` long and hanging down, between two (bone, point) ends: a thigh, a bowstring."""
    bone: str
    start: tuple
    end: tuple
    length: float

    def solve(self, stance):
        space = stance.rig.parts[self.bone].parent
        start, end = stance.point(*self.start, space), stance.point(*self.end, space)
        return {self.bone: (bearing(start, end), *start, 1, math.dist(start, end) / self.length, 1)}


@dataclass
class Arm:
    """Bends an arm to wherever its hand is posed. Arms are short, so the shoulder slides when the hand is far off."""
    side: str
    shoulder: tuple
    BONE_LENGTH = 22.5
    ELBOW_LEANING = (-.45, .9)

    def solve(self, stance):
        hand = stance.point(f'hand_{self.side}', (0, 0), 'torso')
        span = max(math.dist(self.shoulder, hand), .01)
        along = [(h - s) / span for h, s in zip(hand, self.shoulder)]
        reach = min(span, 2 * self.BONE_LENGTH)
        shoulder = [h - a * reach for h, a in zip(hand, along)]
        across = (-along[1], along[0])
        # The bend fades through zero as the hand passes the elbow's side, so that the joint never flips.
        side = max(-1, min(1, 2.5 * sum(a * b for a, b in zip(across, self.ELBOW_LEANING))))
        bend = side * math.sqrt(self.BONE_LENGTH ** 2 - (reach / 2) ** 2)
        elbow = [(s + h) / 2 + a * bend for s, h, a in zip(shoulder, hand, across)]
        return {f'arm_{self.side}': (bearing(shoulder, elbow), *shoulder, 1, 1, 1),
                f'fore_{self.side}': (bearing(elbow, hand), *hand, 1, 1, 1)}


class Rig:
    """Parts from back to front, the joints that place some of them, the pose at rest, and the shadow's radius."""

    def __init__(self, pieces, rest, shadow, shadow_x=0):
        ground = fill(oval(shadow_x, 0, shadow, 8 + shadow * .08), '#2a2410', .26)
        pieces = [Part(SHADOW, None, art=ground), Part(ROOT, None), *pieces]
        self.parts = {piece.name: piece for piece in pieces if isinstance(piece, Part)}
        self.joints = [piece for piece in pieces if not isinstance(piece, Part)]
        self.rest = {'face': 'calm', 'ammo': 'loaded', **rest}


class Stance:
    """A rig in one pose, with every joint solved."""

    def __init__(self, rig, pose):
        self.rig, self.pose, self.local, self._world = rig, pose, {}, {None: IDENTITY}
        for name, part in rig.parts.items():
            turn, dx, dy, scale_x, scale_y, alpha = channels(pose.get(name, 0))
            self.local[name] = (turn, part.at[0] + dx, part.at[1] + dy, part.scale * scale_x, part.scale * scale_y,
                                alpha)
        self.solved = {name: local for joint in rig.joints for name, local in joint.solve(self).items()}
        self.local.update(self.solved)

    def world(self, bone):
        if bone not in self._world:
            self._world[bone] = multiply(self.world(self.rig.parts[bone].parent), matrix(*self.local[bone]))
        return self._world[bone]

    def point(self, bone, point, space=None):
        """Where a point of a bone lies in another bone's space; on the ground's if none is named."""
        return unapply(self.world(space), apply(self.world(bone), point))

    def turn(self, bone):
        return math.degrees(math.atan2(self.world(bone)[1], self.world(bone)[0]))

    def size(self, bone):
        return math.hypot(*self.world(bone)[:2])

    def draw(self, without=()):
        """The whole figure as one drawing."""
        return ''.join(f'<g transform="matrix({",".join(f"{n:.4f}" for n in self.world(name))})">{art}</g>'
                       for name, part in self.rig.parts.items()
                       if name not in without and (art := part.drawing(self.pose)))
