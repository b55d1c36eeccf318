"""Timber, wheels, and the movements that all war engines share. An engine's chassis is the bone `frame`."""
import math

from pen import *
from units.lib.body import dim
from units.lib.effects import FUMES, Flash, dust, puff, spark
from units.lib.gait import blinking, breathing
from units.lib.motion import Move, layered, nudge, settle, strike, wave
from units.lib.rig import ROOT, Part


def beam(x, y, length, turn=0, paint=OAK, width=16):
    grain = line(f'M14,-1h{length * .3}m12,3h{length * .25}', paint[1], 1.5)
    return put(cel(box(0, -width / 2, length, width, 3), paint, 3, grain), x, y, turn)


def spoked(radius, paint, spokes=6, tyre=STONE, hub=GOLD):
    rim = radius - 7
    bars = each(put(cel(box(-3, -rim, 6, 2 * rim), paint, 1), turn=i * 360 / spokes) for i in range(spokes // 2))
    return (bars + line(oval(0, 0, rim), INK, 16) + line(oval(0, 0, rim - 1), paint[0], 8)
            + line(oval(0, 0, rim + 3.4), tyre[2], 3.6) + studs(ring(spokes, rim - 1, .5), 1.8, hub)
            + cel(oval(0, 0, 9), hub, 0, fill(oval(0, 0, 3.4), hub[1])))


def planked(radius, paint, tyre=IRON):
    boards = line(f'M{-radius / 3},{-radius}V{radius}M{radius / 3},{-radius}V{radius}', paint[1], 2)
    return (cel(oval(0, 0, radius - 2), tyre, 0) + cel(oval(0, 0, radius - 8), paint, 0, boards)
            + studs(ring(8, radius - 5), 1.6, STEEL) + cel(box(-7, -7, 14, 14, 3), tyre, 0))


def wheel(name, x, radius, draw, paint, **options):
    """A wheel standing on the ground, drawn by `spoked` or `planked`. Far ones are in shade and a little higher."""
    far = name.endswith('far')
    return Part(f'wheel_{name}', ROOT, (x, -radius - 3 * far), draw(radius, dim(paint) if far else paint, **options))


def wheels_of(rig):
    return [part for name, part in rig.parts.items() if name.startswith('wheel_')]


def rolled(rig, distance):
    """The whole engine moved along the ground."""
    return dict(root=(0, distance, 0), shadow=(0, distance, 0)) | {
        part.name: math.degrees(distance / -part.at[1]) for part in wheels_of(rig)}


def rolling(rig, bumps):
    """One full turn of the wheels."""
    def offsets(t):
        return {part.name: 360 * t for part in wheels_of(rig)} | dict(
            frame=(.9 * wave(t, bumps), 0, 1.6 * wave(t, 2 * bumps)), prow=3 * wave(t, bumps, .2))
    return offsets


def creaking(t):
    return dict(frame=(0, 0, .9 * wave(t, 2)), prow=2.5 * wave(t, 1, .2), weapon=1.2 * wave(t, 2, .2))


def wreck(rig, broken):
    """A blast lifts the engine; it comes down on its belly with its wheels rolling off, and lies as `broken` says."""
    def scattered(share, hop):
        return {part.name: (side * 200 * share, side * 46 * share, -hop + 8 * share, 1, 1)
                for part in wheels_of(rig) for side in [1 if part.at[0] > 0 else -1]}
    down = scattered(1, -2) | broken | dict(face='dead', ammo='spent')
    splinter = contour(beam(-16, 0, 32, width=9), 5)
    effects = [Flash(spark(FLAME, 60), .02, .24, at=(0, -90), grow=(.6, 1.7), spin=30),
               *(Flash(splinter, .04, .55, at=(0, -90), grow=(1, 1), drift=drift, spin=400, hold=.7)
                 for drift in ((-120, -70), (110, -90))),
               *(Flash(puff(FUMES), start, .55, at=(x, -80), grow=(.6, 1.5), drift=(x / 3, -80), spin=40)
                 for start, x in ((.1, -40), (.25, 40), (.42, -6))), dust(.45, -90, -40, 1.1)]
    return Move([(0, dict(face='hurt')), (.2, scattered(.3, 26) | dict(frame=(-7, 0, -26), face='hurt'), settle),
                 (.45, down, strike), (.56, nudge(down, dict(frame=(-2, 0, -7))), settle), (.68, down, strike)],
                effects, seconds=1, wind=0)


def engine(rig, speed, broken, cheering, crew=None, pace=.7):
    """The five movements of an engine besides the attacks.

    `speed` is in the drawing's units a second; `crew(cycles)` gives the layer of whoever pushes or pulls it.
    """
    seconds = math.tau * -wheels_of(rig)[-1].at[1] / speed
    cycles = round(seconds / pace)
    glad, hurt = dict(face='glad'), dict(face='hurt')
    hop = glad | cheering | dict(root=(-5, 0, -24), shadow=(0, 0, 0, .9, .9))
    return dict(
        idle=Move(layer=layered(creaking, blinking, breathing), seconds=2.4),
        walk=Move(layer=layered(rolling(rig, cycles), *([crew(cycles)] if crew else [])), seconds=seconds, wind=5),
        celebrate=Move([(0, glad), (.18, glad | dict(frame=(0, 0, 6))), (.44, hop, settle),
                        (.68, glad | cheering, strike), (.78, glad | dict(frame=(2, 0, 6)), settle), (1, glad)],
                       seconds=1),
        be_attacked=Move([(0, hurt),
                          (.2, rolled(rig, -14) | hurt | dict(frame=(-5, 0, -4), torso=-14, prow=-12), settle),
                          (.6, rolled(rig, -5) | hurt | dict(frame=(2, 0, 2))), (.8, {})], seconds=.45),
        die=wreck(rig, broken))
