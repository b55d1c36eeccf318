"""Brushes for flame, smoke and explosions. `phase` loops from 0 to 1; `t` runs once from 0 to 1."""
import random

from pen import *

FIRE = ('#e8481c', '#ff9a28', '#ffe060', WHITE)
FROST = ('#2c84d8', '#62d0f5', '#c4f4ff', WHITE)
VENOM = ('#2f8a3c', '#6cd43c', '#ccf870', WHITE)
HOLY = ('#f0a020', '#ffd34a', '#fff3b0', WHITE)
SMOKE = ('#847478', '#5c4c58', '#b0a09c')
DUST = ('#f4ecd8', '#d4c4a4', WHITE)


def loop(count):
    """The phases of a looping animation's frames."""
    return [i / count for i in range(count)]


def once(count):
    """The middle moments of the frames of an animation that plays once."""
    return [(i + .5) / count for i in range(count)]


def ease_out(t, power=2.5):
    return 1 - (1 - min(max(t, 0), 1)) ** power


def swell(t, peak):
    """Rises quickly from 0 to 1 at `peak`, then falls to 0 at 1."""
    return ease_out(t / peak) if t < peak else max(0, 1 - ((t - peak) / (1 - peak)) ** 1.8)


def flame(phase, radius, height, colours=FIRE):
    """A flame that rises `height` from a round foot at the origin. Turned, it is a comet's tail."""
    def tongue(x, r, h, lag):
        def sway(share):
            return x * (1 + share * .15) + math.sin(math.tau * (phase + lag - share * .9)) * radius * .3 * share

        h *= 1 + .16 * math.sin(math.tau * (phase + lag))
        return taper((x, 0, r), (sway(.35), -h * .35, r * .82), (sway(.7), -h * .7, r * .36), (sway(1), -h, 0))

    def layer(k, colour):
        r = radius * k
        tongues = (tongue(0, r * .9, height * k, 0), tongue(-r * .55, r * .45, height * k * .66, .36),
                   tongue(r * .55, r * .45, height * k * .56, .68))
        return fill(oval(0, 0, r), colour) + each(fill(d, colour) for d in tongues)

    embers = each(fill(oval(side * radius * .5, -height * (.7 + share * .5), radius * .16 * (1.05 - share)), colours[1])
                  for side, share in ((-1, phase), (1, (phase + .5) % 1)))
    return embers + each(layer(k, colour) for k, colour in zip((1, .8, .56, .3), colours))


def comet(phase, radius, length, colours=FIRE):
    """A flame that flies to the right, with its head at the origin."""
    return glow(0, 0, radius * 2, colours[1], .5) + put(flame(phase, radius, length, colours), turn=-90)


def billow(puffs, paint, outline=1.4):
    """(x, y, radius) puffs as one shaded cloud. Each has smaller lobes, so that it is no ball when it drifts off."""
    shapes = [(oval(x, y, r * .7) + each(oval(x + a, y + b * .8, r * .48) for a, b in ring(5, r * .66, i * .37)), r)
              for i, (x, y, r) in enumerate(puffs) if r > .8]
    edge = each(line(d, mix(paint[1], INK, .3), 2 * outline) for d, _ in shapes if outline)
    return edge + each(solid(d, paint, sh=(r * .18, r * .26), w=0, hi=r * .1) for d, r in shapes)


def flash(radius, colours=FIRE, seed=1, points=8):
    """A spiky burst of light."""
    rng = random.Random(seed)
    reach = [rng.uniform(.62, 1) if i % 2 == 0 else rng.uniform(.26, .34) for i in range(2 * points)]
    d = poly((x * k, y * k) for (x, y), k in zip(ring(2 * points, radius), reach))
    return flat(d, colours[2], radius * .04, colours[1]) + put(fill(d, colours[3]), scale=.62)


def splinters(t, radius, count, colour, seed=1, width=3):
    """Streaks that fly outwards and thin away."""
    rng, art = random.Random(seed), ''
    for i in range(count):
        reach = radius * rng.uniform(.7, 1)
        head, tail = reach * ease_out(t + .12), reach * ease_out(t - .2, 1.8)
        half, widest = width * (1.1 - t), -head * .8 - tail * .2
        d = poly([(0, -tail), (half, widest), (0, -head), (-half, widest)])
        art += put(fill(d, colour), turn=(i + rng.uniform(-.3, .3)) * 360 / count)
    return art


def explosion(t, radius, seed=1, floor=None, rubble=None):
    """A flash that swells into a ball of fire and breaks up as smoke.

    With `floor` (how far below the origin the ground is) it also scorches the ground and sends a ring over it;
    `rubble` is the paint of the chunks that it throws.
    """
    rng, art = random.Random(seed), ''
    if floor is not None:
        art += glow(0, floor, radius * .8, '#2c1c14', .5 * swell(t, .3), radius * .22)
        reach = radius * (.3 + .85 * ease_out(t * 1.5))
        art += line(oval(0, floor, reach, reach * .22), GOLD[2], 9 * (.7 - t), .9) if t < .66 else ''
    art += glow(0, 0, radius * 1.15, FIRE[1], .7 * (1 - t * 1.5)) if t < .66 else ''
    puffs = []
    for (x, y), size in [(place, .33) for place in ring(9, .58)] + [(place, .4) for place in ring(4, .24, .4)]:
        spread = radius * (.25 + .85 * ease_out(t)) * rng.uniform(.82, 1.12)
        life = swell(min(1, t * rng.uniform(.8, 1.02)), .26)
        puffs.append((x * spread, y * spread * .85 - radius * .34 * t * t,
                      radius * size * rng.uniform(.8, 1.15) * life))
    cooled = min(1, max(0, (t - .3) / .3))
    paint = tuple(mix(hot, cold, cooled) for hot, cold in zip(('#f8701c', '#d03c1c', '#ffa838'), SMOKE))
    art += faded(billow(puffs, paint), 2.3 * (1.05 - t))
    for colour, size, end in zip(FIRE, (.92, .8, .6, .42), (.8, .7, .56, .4)):
        k = size * (1 - (t / end) ** 4)
        heat = (colour, mix(colour, FIRE[0] if colour != FIRE[0] else CRIMSON[1], .4), mix(colour, FIRE[3], .3))
        art += billow([(x * k, y * k + radius * .12 * (1 - k), r * k) for x, y, r in puffs], heat, 0) if t < end else ''
    if t < .2:
        art += flash(radius * (.7 + 2.2 * t), seed=seed + int(t * 40), points=10)
    art += splinters(t / .7, radius * 1.2, 11, FIRE[2], seed, radius * .035) if .15 < t < .7 else ''
    for _ in range(8 if rubble and t > .15 else 0):
        x, y = rng.uniform(-1.15, 1.15) * radius * ease_out(t, 1.5), radius * (1.9 * t * t - rng.uniform(1.2, 2.6) * t)
        chunk = solid('M-6-4L2-7 7-1 4 6-5 5Z', rubble, sh=(2, 2), w=1.4, hi=1)
        art += put(chunk, x, y, rng.uniform(-600, 600) * t, radius / 90 * rng.uniform(.6, 1.2) * min(1, 3.4 * (1 - t)))
    return art
