"""Trails, flashes and dust that belong to a movement."""
from dataclasses import dataclass

from pen import *
from units.lib.motion import settle

DUST = ('#efe0bd', '#cdb68a', '#fff8e2')
SMOKE = ('#e9e6e4', '#b4aeb4', '#ffffff')
FUMES = ('#6a6070', '#453a4a', '#9088a0')


@dataclass
class Flash:
    """A drawing that appears at a point of a bone (of the ground, without one), grows, drifts and fades."""
    art: str
    start: float
    seconds: float
    bone: str = None
    at: tuple = (0, 0)
    grow: tuple = (.5, 1)
    drift: tuple = (0, 0)
    spin: float = 0
    turn: float = 0  # None takes the bone's
    follow: bool = False  # stays on the bone instead of hanging in the air
    hold: float = .4  # the share of its life before it starts to fade
    behind: bool = False

    def drawing(self, _take):
        return self.art

    def place(self, take, age):
        stance = take.stance_at(min(1, self.start + self.follow * age * self.seconds / take.seconds))
        x, y = stance.point(self.bone, self.at)
        eased = settle(age)
        size = self.grow[0] + (self.grow[1] - self.grow[0]) * eased
        turn = stance.turn(self.bone) if self.turn is None else self.turn
        return (turn + self.spin * age, x + self.drift[0] * eased, y + self.drift[1] * eased, size, size,
                min(1, (1 - age) / (1 - self.hold)))


@dataclass
class Trail:
    """The crescent that a weapon's tip really sweeps between two times, shown as the sweep ends."""
    bone: str
    tip: tuple
    since: float
    start: float
    paint: tuple = SKY
    width: float = .5  # the share of the weapon's length that it covers at its widest
    seconds: float = .16
    behind: bool = False

    def drawing(self, take):
        steps = 24
        stances = [take.stance_at(self.since + (self.start - self.since) * (i / steps) ** .6) for i in range(steps + 1)]

        def crescent(width):
            outer = [stance.point(self.bone, self.tip) for stance in stances]
            inner = [stance.point(self.bone, [n * (1 - width * (i / steps) ** 1.6) for n in self.tip])
                     for i, stance in enumerate(stances)]
            return poly(outer + inner[::-1])
        return (line(crescent(self.width), self.paint[0], 4, .9) + fill(crescent(self.width), self.paint[0], .85)
                + fill(crescent(self.width * .55), WHITE))

    def place(self, _take, age):
        return 0, 0, 0, 1, 1, min(1, (1 - age) * 1.5)


@dataclass
class Flight:
    """Carries a shot from its weapon to where the battle's own projectile appears, arriving at the blow."""
    art: str
    bone: str
    at: tuple
    start: float
    seconds: float
    goal: tuple
    behind: bool = False

    def drawing(self, _take):
        return self.art

    def place(self, take, age):
        origin = take.stance_at(self.start).point(self.bone, self.at)
        return 0, *(a + (b - a) * age for a, b in zip(origin, self.goal)), 1, 1, 1


def spark(paint=GOLD, radius=40):
    return (fill(star(8, radius, radius * .36), paint[0]) + line(star(8, radius, radius * .36), paint[1], 2.4)
            + fill(star(8, radius * .66, radius * .24), WHITE))


def glint(colour=WHITE, radius=30):
    return glow(0, 0, radius * .7, colour) + fill(star(4, radius, radius * .17), colour) + fill(
        star(4, radius * .6, radius * .12), WHITE)


def puff(paint=DUST):
    cloud = 'M-24,14C-42,14 -40,-10 -24,-8C-26,-28 0,-32 6,-18C20,-28 36,-14 28,-2C42,4 34,20 20,16Q0,26 -24,14Z'
    return cel(cloud, paint, 5, line('M-14,-2q6,-8 14,-2M8,4q8,-4 10,4', paint[1], 2), edge=False) + line(
        cloud, paint[1], 2.4)


def blaze():
    """A muzzle flash, pointing right."""
    tongue = 'M0,0L16,-24L24,-11L50,-22L44,-7L84,0L44,7L50,22L24,11L16,24Z'
    return (fill(tongue, FLAME[0]) + line(tongue, FLAME[1], 2.4) + put(fill(tongue, GOLD[0]), 2, scale=.74)
            + put(fill(tongue, WHITE), 4, scale=.44))


def flame(paint=FLAME, core=GOLD):
    tongue = 'M20,8C16,28 -16,28 -24,6Q-30,-10 -24,-28Q-20,-18 -14,-18Q-18,-38 -2,-52Q-2,-36 8,-30Q14,-34 13,-42' \
             'Q30,-20 20,8Z'
    return (cel(tongue, paint, 2, edge=False) + line(tongue, paint[1], 3)
            + put(fill(tongue, core[0]), -1, 4, scale=.74) + put(fill(tongue, WHITE), -1, 8, scale=.42))


def streaks(paint=SKY):
    """The rush of air around a thrust, pointing right with its head at the origin."""
    dart = 'M22,0Q-10,-22 -96,-26Q-40,-12 -26,0Q-40,12 -96,26Q-10,22 22,0Z'
    return (fill(dart, paint[0], .85) + put(fill(dart, WHITE), 2, scale=.68)
            + fill(taper((-130, -13, .3), (-90, -12, 2), (-56, -9, .3)) + taper((-120, 14, .3), (-84, 13, 2),
                                                                               (-60, 9, .3)), WHITE))


def shockwave(paint=GOLD):
    """A ring that spreads over the ground."""
    return line(oval(0, 0, 80, 20), paint[0], 9, .85) + line(oval(0, 0, 80, 20), WHITE, 3.4)


def eruption(paint=GOLD):
    """Spikes of light thrown up from the ground."""
    spikes = 'M-60,0L-84,-44L-42,-22L-48,-84L-16,-34L2,-116L18,-36L52,-88L44,-22L86,-46L60,0Q0,14 -60,0Z'
    return fill(spikes, paint[0], .9) + line(spikes, paint[1], 2.4) + put(fill(spikes, WHITE), scale=.62)


def dust(start, x, drift=-30, size=.8):
    return Flash(puff(), start, .34, at=(x, -8), grow=(size * .4, size), drift=(drift, -12))


def impact(start, bone, at, paint=GOLD, size=1):
    return Flash(spark(paint), start, .16, bone, at, grow=(.5 * size, 1.15 * size), spin=25)


def gleam(start, bone, at, colour=WHITE, seconds=.26):
    """The wink of light on a weapon that announces a skill."""
    return Flash(glint(colour), start, seconds, bone, at, grow=(.3, 1.25), spin=90, follow=True, hold=.6)


def thrust(start, bone, at, paint=SKY, size=1):
    return Flash(streaks(paint), start, .17, bone, at, grow=(.8 * size, size), drift=(22, 0))


def gunfire(start, bone, at, size=1):
    return [Flash(puff(SMOKE), start, .34, bone, at, grow=(.4 * size, size), drift=(34 * size, -22 * size), spin=30),
            Flash(blaze(), start, .11, bone, at, grow=(.7 * size, 1.1 * size), turn=None, hold=.7)]


def quake(start, x, paint=GOLD, size=1):
    """Something heavy strikes the ground."""
    return [Flash(shockwave(paint), start, .36, at=(x, 0), grow=(.3 * size, 1.4 * size), behind=True),
            Flash(eruption(paint), start, .24, at=(x, 0), grow=(.5 * size, 1.1 * size)),
            dust(start, x - 30, -50 * size, size), dust(start, x + 30, 50 * size, size)]
