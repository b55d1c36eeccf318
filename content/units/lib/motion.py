"""Movements: key poses, a layer of procedural motion over them, and parts that swing by themselves.

Times are fractions of the movement's duration, which the roster sets for attacks.
"""
import math
from dataclasses import dataclass

from units.lib.rig import Stance, bearing, channels

SAMPLES_PER_SECOND = 60
STIFFNESS, DAMPING, MAX_SWING = 150, 11, 38


def smooth(t):
    return t * t * (3 - 2 * t)


def strike(t):
    """Gathers speed all the way: a blow, a fall."""
    return t * t


def settle(t):
    """Starts at full speed: a recoil, a follow-through, a leap."""
    return 1 - (1 - t) ** 2.4


def steady(t):
    return t


def wave(t, cycles=1, lag=0):
    return math.sin(math.tau * (t * cycles - lag))


def blend(start, end, amount):
    """The pose part-way between two; switches keep the first one's word."""
    pose = dict(start)
    for name in {**start, **end}:
        a, b = start.get(name, 0), end.get(name, 0)
        if not isinstance(a, str) and not isinstance(b, str):
            pose[name] = tuple(p + (q - p) * amount for p, q in zip(channels(a), channels(b)))
    return pose


def nudge(pose, offsets):
    """The pose with turns and shifts added to it, and scales multiplied."""
    pose = dict(pose)
    for name, offset in offsets.items():
        if isinstance(offset, str):
            pose[name] = offset
        else:
            a, b = channels(pose.get(name, 0)), channels(offset)
            pose[name] = (a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] * b[3], a[4] * b[4], a[5] * b[5])
    return pose


def layered(*layers):
    """One layer that adds up several."""
    def offsets(t):
        total = {}
        for layer in layers:
            total = nudge(total, layer(t))
        return total
    return offsets


@dataclass
class Move:
    """One movement. It starts at rest and, if it loops, ends there, unless its keys say otherwise."""
    keys: tuple = ()  # (time, pose) or (time, pose, the ease that leads to it); a pose names what differs from rest
    effects: tuple = ()
    blows: tuple = ()  # when damage is dealt or a shot leaves
    layer: object = None  # time -> offsets
    seconds: float = None
    aim: float = None  # when the target is marked
    wind: float = 3  # degrees by which the loose parts flutter

    def pose(self, rig, t, loops=True):
        keys = list(self.keys)
        if not keys or keys[0][0] > 0:
            keys.insert(0, (0, {}))
        if keys[-1][0] < 1:
            keys.append((1, {} if loops else keys[-1][1]))
        before, after = next((pair for pair in zip(keys, keys[1:]) if t < pair[1][0] - 1e-9), keys[-2:])
        ease = after[2] if len(after) > 2 else smooth
        amount = ease(max(0, (t - before[0]) / (after[0] - before[0])))
        pose = blend(rig.rest | before[1], rig.rest | after[1], amount)
        return nudge(pose, self.layer(t)) if self.layer else pose


class Take:
    """A movement played by a rig: `stances`, one for each of `times`."""

    def __init__(self, rig, move, seconds, loops, cyclic):
        self.rig, self.move, self.seconds, self.loops = rig, move, seconds, loops
        count = round(seconds * SAMPLES_PER_SECOND)
        keyed = {0, 1, *(key[0] for key in move.keys)}
        regular = (i / count for i in range(count))
        self.times = sorted({*keyed, *(t for t in regular if all(abs(t - key) * count > .3 for key in keyed))})
        stiff = [self.stance_at(t) for t in self.times]
        swings = {name: self._swing(part, stiff, cyclic) for name, part in rig.parts.items() if part.tip}
        self.stances = [Stance(rig, nudge(stance.pose, {name: swing[i] for name, swing in swings.items()}))
                        for i, stance in enumerate(stiff)]

    def stance_at(self, t):
        """The stance at any time, without the swing of the loose parts."""
        return Stance(self.rig, self.move.pose(self.rig, t, self.loops))

    def _swing(self, part, stiff, cyclic):
        """The turns of a loose part, whose tip follows on a spring the place where a stiff part's would be."""
        targets = [stance.point(part.name, part.tip) for stance in stiff]
        tip, speed, turns = list(targets[0]), [0, 0], []
        gusts = max(1, round(self.seconds * 1.2))
        for _ in range(3 if cyclic else 1):  # a cycle is run until its end meets its start
            turns = []
            for earlier, t, stance, target in zip([0, *self.times], self.times, stiff, targets):
                step = (t - earlier) * self.seconds
                for axis in (0, 1):
                    speed[axis] += (STIFFNESS * (target[axis] - tip[axis]) - DAMPING * speed[axis]) * step
                    tip[axis] += speed[axis] * step
                pivot = stance.point(part.name, (0, 0))
                lag = (bearing(pivot, tip) - bearing(pivot, target) + 180) % 360 - 180
                flutter = self.move.wind * wave(t, gusts, len(part.name) / 7)
                fade = 1 if cyclic else min(1, 8 * t, 8 * (1 - t))
                turns.append((MAX_SWING * math.tanh(lag / MAX_SWING) + flutter) * fade)
        return turns
