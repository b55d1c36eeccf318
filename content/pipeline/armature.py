"""Builds armature files: bones that carry drawings, and movements made of eased key poses.

Everything here is in the pen's coordinates (y down, clockwise degrees); the file's y-up form is made on the way out.
"""
import math
from dataclasses import dataclass, replace
from pathlib import PurePosixPath

from . import raster
from .picture import HALF_SIZE_DENSITY, Picture

SAMPLES_PER_SECOND = 40
# How far x, y, rotation, the scales and alpha may stray from a straight line before a baked key is needed.
TOLERANCES = (.15, .15, .25, .003, .003, .006)

EASES = {
    'linear': lambda t: t,
    'smooth': lambda t: .5 - .5 * math.cos(math.pi * t),
    'in': lambda t: t ** 2.4,  # gathers speed: a blow
    'out': lambda t: 1 - (1 - t) ** 2.4,  # loses speed: a recoil
    'back': lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,  # overshoots and settles
    'bounce': lambda t: 1 - abs(math.cos(2.5 * math.pi * t ** 1.5)) * (1 - t) ** 1.5,
    'step': lambda t: float(t >= 1),
}


@dataclass(frozen=True)
class Pose:
    """A bone's departure from its rest: `turn`, `dx` and `dy` are added and the scales multiply.

    `alpha`, `display` (-1 for none) and `z` replace the bone's own unless they are None.
    """

    turn: float = 0
    dx: float = 0
    dy: float = 0
    sx: float = 1
    sy: float = 1
    alpha: float = None
    display: int = None
    z: int = None
    scale: float = 1

    @classmethod
    def of(cls, value):
        """From a Pose, degrees, a tuple (degrees, dx, dy, ...), or None, which hides the bone's drawing."""
        if isinstance(value, cls):
            return value
        if value is None:
            return cls(display=-1)
        return cls(*value) if isinstance(value, tuple) else cls(value)


@dataclass
class Bone:
    name: str
    parent: str
    at: tuple
    displays: list
    z: int
    turn: float
    scale: tuple
    alpha: float
    display: int
    additive: bool

    def state(self, pose=Pose()):
        """[x, y, rotation, scaleX, scaleY, alpha, display, z] as the file has them."""
        def either(given, own):
            return own if given is None else given

        return [self.at[0] + pose.dx, -(self.at[1] + pose.dy), self.turn + pose.turn,
                self.scale[0] * pose.sx * pose.scale, self.scale[1] * pose.sy * pose.scale,
                either(pose.alpha, self.alpha), either(pose.display, self.display), either(pose.z, self.z)]


class Movement:
    """Key poses over time, in seconds. A key's `ease` (a name in EASES, or a function) shapes the way into it."""

    def __init__(self, name, duration, loop):
        self.name, self.duration, self.loop = name, duration, loop
        self._keys, self._whole_poses, self._functions, self._events = {}, [], {}, []

    def key(self, time, poses, ease='smooth'):
        """Keys the bones named in the dictionary `poses`, and no others."""
        for bone, pose in poses.items():
            self._keys.setdefault(bone, {})[time] = (Pose.of(pose), ease)
        return self

    def pose(self, time, poses, ease='smooth'):
        """Keys the whole figure: a bone that another `pose` names and this one leaves out is at rest."""
        self._whole_poses.append((time, set(poses), ease))
        return self.key(time, poses, ease)

    def track(self, bone, function):
        """Drives a bone by `function(share of the duration, 0 to 1)`, which returns a pose."""
        self._functions[bone] = function
        return self

    def event(self, time, name, bone=None):
        self._events.append((time, name, bone))
        return self

    def export(self, bones):
        posed = {bone for _, named, _ in self._whole_poses for bone in named}
        unknown = (self._keys.keys() | self._functions.keys()) - bones.keys()
        if unknown:
            raise ValueError(f'the movement "{self.name}" moves bones that do not exist: {sorted(unknown)}')
        tracks = {}
        for name, bone in bones.items():
            if name in self._functions:
                tracks[name] = _thinned(self._sampled(bone, self._functions[name]))
            elif name in self._keys:
                rests = {time: (Pose(), ease) for time, _, ease in self._whole_poses if name in posed}
                tracks[name] = _thinned(self._baked(bone, {**rests, **self._keys[name]}))
        events = [{'time': round(time, 4), 'bone': bone or next(iter(bones)), 'name': name}
                  for time, name, bone in sorted(self._events, key=lambda event: event[0])]
        return {'name': self.name, 'duration': self.duration, 'loop': self.loop, 'tracks': tracks, 'events': events}

    def _sampled(self, bone, function):
        count = math.ceil(self.duration * SAMPLES_PER_SECOND)
        return [[self.duration * i / count, *bone.state(Pose.of(function(i / count)))] for i in range(count + 1)]

    def _baked(self, bone, keys):
        """A track starts from rest unless it is keyed at 0; a looping one returns to its start."""
        keys = {0: (Pose(), 'linear'), **keys}
        if self.loop and max(keys) < self.duration - 1e-6:
            keys[self.duration] = (keys[0][0], 'smooth')
        times = sorted(keys)
        rows = [[0, *bone.state(keys[0][0])]]
        for start, end in zip(times, times[1:]):
            before, after, ease = rows[-1][1:], bone.state(keys[end][0]), keys[end][1]
            count = max(1, math.ceil((end - start) * SAMPLES_PER_SECOND))
            shares = [1 - .001 / max(end - start, .002)] if ease == 'step' else [i / count for i in range(1, count)]
            for share in shares:
                eased = EASES.get(ease, ease)(share)
                blend = [a + (b - a) * eased for a, b in zip(before[:6], after)]
                rows.append([start + (end - start) * share, *blend, *before[6:]])
            rows.append([end, *after])
        return rows


def _thinned(rows):
    """Drops the keys that linear interpolation between their neighbours gives anyway."""
    def implied(row, first, last):
        share = (row[0] - first[0]) / (last[0] - first[0])
        return row[7:] == first[7:] and all(abs(a + (b - a) * share - value) <= tolerance for a, b, value, tolerance
                                            in zip(first[1:], last[1:], row[1:], TOLERANCES))

    kept = [0]
    for end in range(2, len(rows)):
        if not all(implied(row, rows[kept[-1]], rows[end]) for row in rows[kept[-1] + 1:end]):
            kept.append(end - 1)
    chosen = [rows[i] for i in sorted({*kept, len(rows) - 1})]
    return [[round(value, 4) for value in (*row[:6], min(max(row[6], 0), 1), *row[7:])] for row in chosen]


class Armature:
    """A skeleton whose origin is the drawing's origin: a unit's feet, or the middle of an effect.

    `bounds` (left, top, width, height in the pen's coordinates) gives the content size; unless it is set, it is
    measured from the rest pose. `atlases` are further atlases to load, for displays given as frame names.
    """

    def __init__(self, name, density=HALF_SIZE_DENSITY, bounds=None, atlases=()):
        self.name, self.density, self.bounds, self.atlases = name, density, bounds, list(atlases)
        self.bones, self.movements = {}, []

    def bone(self, name, parent=None, at=(0, 0), art=None, *, z=None, turn=0, scale=1, alpha=1, display=0,
             additive=False):
        """Adds a bone with its pivot at `at` in its parent's space. The parent may be added later.

        `art` is a drawing round the pivot, a Picture whose origin is the pivot, a frame's name (shown centred), or a
        list of these to switch between. Without `z`, bones are drawn in the order of adding.
        """
        if name in self.bones:
            raise ValueError(f'{self.name} has two bones named "{name}"')
        displays = list(art) if isinstance(art, (list, tuple)) else [art] if art else []
        self.bones[name] = Bone(name, parent, at, displays, len(self.bones) if z is None else z, turn,
                                scale if isinstance(scale, tuple) else (scale, scale), alpha,
                                display if displays else -1, additive)
        return name

    def movement(self, name, duration, loop=False):
        self.movements.append(Movement(name, duration, loop))
        return self.movements[-1]

    def drawing(self, poses=None):
        """The figure in one pose as a single drawing, for portraits and for measuring."""
        states = {name: bone.state(Pose.of((poses or {}).get(name, 0))) for name, bone in self.bones.items()}
        layers = []
        for bone in sorted(self.bones.values(), key=lambda bone: states[bone.name][7]):
            display = states[bone.name][6]
            art = bone.displays[display] if 0 <= display < len(bone.displays) else ''
            art = art.art if isinstance(art, Picture) else '' if _is_frame_name(art) else art
            for link in self._lineage(bone):
                x, y, turn, sx, sy, alpha = states[link.name][:6]
                if not (art and sx and sy and alpha):
                    art = ''
                    break
                art = f'<g transform="translate({x},{-y}) rotate({turn}) scale({sx},{sy})" opacity="{alpha}">{art}</g>'
            layers.append(art)
        return ''.join(layers)

    def declare(self, assets, path):
        atlas = assets.atlas(str(PurePosixPath(path).with_suffix('')) + '0.plist', self.density)
        frames, bones = {}, []

        def display(art, name):
            if _is_frame_name(art):
                assets.manifest.wanted.add(art)
                return {'frame': art, 'anchor': [.5, .5]}
            if art not in frames:
                picture = art if isinstance(art, Picture) else Picture.fitted(art)
                frames[art] = {'frame': atlas.frame(name, replace(picture, insets=None)), 'anchor': picture.anchor}
            return frames[art]

        for bone in sorted(self.bones.values(), key=lambda bone: len(self._lineage(bone))):
            displays = [display(art, f'{self.name}/{bone.name}{f".{i}" if i else ""}.png')
                        for i, art in enumerate(bone.displays)]
            bones.append({'name': bone.name, **({'parent': bone.parent} if bone.parent else {}), 'z': bone.z,
                          'additive': bone.additive, 'pose': [round(value, 4) for value in bone.state()[:6]],
                          'display': bone.display, 'displays': displays})
        left, top, width, height = self.bounds or raster.measure(self.drawing())
        assets.json(path, {'armature': self.name, 'atlases': [atlas.path] * bool(frames) + self.atlases,
                           'bounds': [left, -(top + height), width, height], 'bones': bones,
                           'movements': [movement.export(self.bones) for movement in self.movements]})

    def _lineage(self, bone):
        """The bone and its ancestors, nearest first."""
        return [bone] + (self._lineage(self.bones[bone.parent]) if bone.parent else [])


def _is_frame_name(art):
    return isinstance(art, str) and art.endswith('.png')
