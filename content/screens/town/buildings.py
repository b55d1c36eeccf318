"""The town's seven buildings and their props. Each stands on the origin; up is negative y."""
import random

from kit.icons import *

LAMP, DARK, SLATE = '#ffdf70', '#4a2a22', ('#7f7ca0', '#565377', '#b0aed0')
GRANITE = ('#cfc8bd', '#968d8e', '#f2ede0')


def shadow(rx, ry=None):
    return fill(oval(rx * .1, 1, rx, ry or rx * .2), '#3c4a1c', .24)


def masonry(w, h, paint, sag=0):
    """Scattered blocks on curved courses: enough to say stone without drawing every joint."""
    rng, out = random.Random(int(w * h)), ''
    for row in range(int(h / 11) + 1):
        for x in range(int(-w / 2) - row % 2 * 10, int(w / 2), 20):
            if rng.random() < .42:
                block = box(x, -row * 11 - 9 + sag * (1 - ((x + 9) / w * 2) ** 2), 17, 8.5, 2.5)
                out += fill(block, *rng.choice(((mix(paint[1], INK, .2), .32), (paint[1], .45), (paint[2], .45))))
    return out


def tower(w, h, paint=LIME, sag=5):
    d = f'M{-w/2} 0L{-w*.44} {-h}H{w*.44}L{w/2} 0Q0 {sag*2} {-w/2} 0Z'
    return solid(d, paint, masonry(w, h, paint, sag), fill(box(-w, -h, 2 * w, 11), INK, .2), sh=(min(w * .24, 16), 0),
                 hi=3)


def battlement(w, n, paint=LIME):
    step = w / (n - .36)
    teeth = each(box(-w / 2 + i * step, -21, step * .64, 14, 1.5) for i in range(n))
    return solid(teeth + box(-w / 2, -12, w, 14, 3), paint, line(f'M{-w/2} -5h{w}', paint[1], 1.5), sh=(3, 3), w=2.4)


def tiles(w, h, colour, size=12):
    return line(each(f'M{-w/2 - j % 2 * size/2} {-j*size*.85}' + f'q{size/2} {size*.7} {size} 0' * int(w / size + 2)
                for j in range(int(h / size * 1.2))), colour, 1.5, .6)


def spire(w, h, paint=BLUE):
    d = f'M{-w/2} 0Q{-w*.16} {-h*.42} 0 {-h}Q{w*.16} {-h*.42} {w/2} 0Q0 {w*.22} {-w/2} 0Z'
    side = fill(f'M0 {-h}Q{w*.06} {-h*.4} {w*.2} 12H{w}Z', paint[1])
    return (solid(d, paint, side, tiles(w, h, mix(paint[1], INK, .3), 10), sh=(0, 2), hi=4)
            + flat(oval(0, -h, 3), GOLD[0]))


def window(x, y, w=11, h=19, light=LAMP):
    return (flat(arch(x, y, w, h), light) + fill(arch(x, y - h * .55, w, h * .45 + .1), INK, .22)
            + line(f'M{x-w/2-3} {y+2}h{w+6}', width=3))


def pole(h):
    return rod(f'M0 0V{-h}', PINE[0], 2.4, 1.8) + flat(oval(0, -h - 1, 2.6), GOLD[0], 1.8)


def cloth(paint, phase=0):
    """A swallow-tailed flag that flies to the right of the origin; `phase` (0 to 1) moves the wave along it."""
    def wave(x):
        return math.sin(x / 6.5 - phase * math.tau) * min(x, 24) / 7

    xs = range(1, 40, 2)
    d = poly([(x, wave(x)) for x in xs] + [(31, 8.5 + wave(31))] + [(x, 17 + wave(x)) for x in reversed(xs)])
    folds = each(box(phase * 41 + shift, -8, 9, 34) for shift in (-26, 15))
    return solid(d, paint, fill(folds, paint[1], .6), w=2, sh=(0, 2))


def flag(h=30, paint=CRIMSON, s=1, phase=0):
    return at(0, -h + 3, cloth(paint, phase), s=s) + pole(h)


def banner(paint=CRIMSON, h=40):
    d = f'M-10 0H10V{h}L0 {h-8}-10 {h}Z'
    return (solid(d, paint, line(d, GOLD[0], 3.5), at(0, h * .4, fill(star(4, 7, 3), GOLD[0])), w=2)
            + rod('M-13 0H13', GOLD[0], 2.5, 1.8))


def doorway(w, h, paint, *inside):
    joints = each(at(0, w / 2 - h, line(f'M0 0V{-w}', INK, 1.4, .5), r=a) for a in range(-90, 91, 26))
    return (solid(arch(0, 0, w + 17, h + 8.5), paint, joints, w=2.2) + flat(arch(0, 0, w, h), DARK)
            + clip(arch(0, 0, w, h), *inside))


def barrel():
    return (solid('M-10 0Q-15-13-10-26H10Q15-13 10 0Q0 4-10 0Z', PINE,
                  line('M-14-7q14 4 28 0M-14-20q14 4 28 0', WOOD[1], 2.6), sh=(6, 0), w=2.2)
            + flat(oval(0, -26, 9, 2.5), PINE[2], 1.6))


def crate():
    return solid(box(-13, -24, 26, 24, 2), PINE, line(box(-9, -20, 18, 16) + 'M-9-4L9-20', WOOD[1], 1.8), w=2.2)


def brazier():
    return (at(0, -36, flame()) + solid('M-9 0L-5-28H5L9 0Z', STONE, w=2.2)
            + solid('M-15-38H15Q13-26 0-26T-15-38Z', GOLD, w=2.2))


def castle():
    def turret(w, h, roof):
        return tower(w, h) + window(-2, -h + 40) + at(0, -h, spire(w + 16, roof))
    gate = (fill(box(-30, -70, 60, 70), WOOD[0]) + line('M-12 0V-60M12 0V-60', WOOD[1], 2)
            + line('M0 0V-60M-24-14h48M-24-34h48', width=2.4))
    keep = (tower(58, 136) + window(-1, -104, 12, 17) + at(0, -136, spire(78, 48, CRIMSON)) + tower(104, 78)
            + at(0, -76, battlement(108, 5)) + each(window(x, -47, 12, 19) for x in (-28, -2, 24)))
    return (shadow(178, 22) + at(0, -242, pole(34)) + each(at(x, -50, turret(40, 104, 54)) for x in (-74, 74))
            + at(0, -62, keep) + at(0, -6, tower(250, 62, sag=0), at(0, -62, battlement(230, 11)))
            + each(at(x, -64, banner(BLUE, 44)) for x in (-72, 72))
            + each(at(x, 0, at(0, -152, flag(20, CRIMSON, .62)), turret(58, 96, 58), window(-2, -18, 7, 16, DARK))
                   for x in (-124, 124)) + at(0, 2, tower(94, 84, sag=1), at(0, -82, battlement(96, 5)),
                                              doorway(46, 56, SAND, gate), at(0, -78, shield(CRIMSON), s=.78)))


def arena():
    def ring(rx, h, rise, n):
        d = f'M{-rx} 0V{-h}A{rx} {rise} 0 0 0 {rx} {-h}V0A{rx} {rise} 0 0 1 {-rx} 0Z'
        angles = ((i + .5) / n * math.pi for i in range(n))
        arches = each(flat(arch(-rx * math.cos(a), rise * math.sin(a) - 6, 3 + 15 * math.sin(a), h - 16), '#6a3a26', 2,
                           SAND[2]) for a in angles)
        ledge = f'M{-rx} {-h}A{rx} {rise} 0 0 0 {rx} {-h}'
        return (solid(d, SAND, at(0, 6, line(ledge, INK, 7, .2)), arches,
                      fill(box(rx * .62, -99, 60, 150), '#7a3a30', .2), sh=(0, 3)) + rod(ledge, LIME[0], 5, 2))
    seats = each(line(oval(0, y, rx, 26), c, 5) for y, rx, c in ((-84, 88, SAND[0]), (-74, 78, SAND[0])))
    crowd = each(flat(oval(rx * math.cos(a / 7), y - 26 * math.sin(a / 7), 2.6),
                      (CRIMSON[0], CREAM, BLUE[2], JADE[0], SKIN[0])[a * 3 % 5], .9) for y, rx in ((-87, 86), (-77, 74))
                 for a in range(1, 22) if (a + y) % 6)
    bowl = (solid(oval(0, -90, 94, 29), tone(SAND[1]), seats, crowd, flat(oval(0, -68, 68, 24), SAND[2], 2, CRIMSON[0]))
            + rod('M-94-90A94 29 0 0 1 94-90', LIME[0], 5, 2))
    flags = each(at(x, y, flag(32, t, .7)) for x, y, t in ((-78, -106, CRIMSON), (-22, -119, BLUE),
                                                           (38, -117, CRIMSON)))
    bars = line('M-12 0V-50M-4 0V-50M4 0V-50M12 0V-50M-20-14h40M-20-28h40', STEEL[1], 2.4)
    return at(0, -24, at(0, 8, shadow(120, 32)), flags, flat(oval(0, -46, 105, 28), LIME[1], 3),
              bowl, at(0, -46, ring(94, 44, 27, 9)), ring(104, 46, 28, 9),
              at(0, 30, doorway(36, 46, LIME, bars)), at(0, -46, coat_of_arms(CRIMSON), s=.86))


def summoning_house():
    chimney = at(42, -98, tower(26, 58, tone('#c9684a'), 0), solid(box(-16, -66, 32, 10, 3), ASH), r=4)
    roof = solid('M-84-62Q-62-88-54-130Q0-120 56-128Q64-88 86-62Q0-52-84-62Z', VIOLET,
                 at(0, -60, tiles(180, 76, '#472278', 14)), sh=(14, 4), hi=4)
    gable = (solid('M-38-58L0-124 38-58Z', LIME, sh=(0, 0)) + glow(0, -82, 30, ICE[0])
             + rod('M-44-58Q-18-90 0-132Q18-90 44-58', PINE[0], 6) + flat(oval(0, -80, 12), ICE[1], 2.5)
             + at(0, -80, fill(star(5, 10, 4.5), CREAM)))
    stripes = each(solid(f'M{x*.84+7} -57h11.5L{x+13} -40a6.5 6.5 0 0 1-13 0Z', LIME if i % 2 else CRIMSON, w=1.6,
                         sh=(0, 3), hi=0) for i, x in enumerate(range(6, 80, 13)))
    stall = (flat(box(16, -44, 54, 30), DARK) + each(at(x, -21, f(), s=.46)
                                                     for x, f in ((26, experience), (44, diamond), (61, ore)))
             + solid(box(10, -11, 66, 13, 2), PINE) + stripes)
    door = doorway(28, 42, PINE, fade(box(-20, -44, 40, 44), VIOLET[0], '#ffd0ff'), sparkle(0, -20, 10))
    orb = (glow(0, -34, 34, '#b8f6ff') + solid('M-11 0L-5-12-9-22H9L5-12 11 0Z', GOLD, w=2.2)
           + solid(oval(0, -34, 13), ICE, sparkle(-3, -37, 8), w=2.2))
    walls = solid('M-64 0L-68-66H68L64 0Z', LIME, line('M-63 0L-66-66M2 0V-66M-66-3H66', WOOD[0], 7),
                  fill(box(-70, -66, 140, 16), INK, .22))
    return (shadow(100) + walls + roof + chimney + at(-22, 0, gable) + stall + at(-28, 0, door)
            + at(-80, 4, orb))


def tent(paint):
    wall = solid('M-58-58Q-58-24-68 0Q0 16 68 0Q58-24 58-58Z', PARCHMENT,
               line('M-40-50L-46 6M40-50L46 6', PARCHMENT[1], 2), line('M-70-3Q0 13 70-3', WOOD[2], 7),
               fill(box(-70, -60, 140, 22), INK, .2), sh=(16, 0))
    flaps = (flat('M-26 7L0-52 26 7Z', DARK) + glow(0, -4, 18, AMBER[0], .7)
             + pair(solid('M0-54Q8-22 24-16L22 7H32Q30-30 16-54Z', paint, w=2, sh=(2, 0))))
    valance = each(solid(box(x - 8, -58 - x * x / 620, 16, 17, 2), paint, w=1.8, sh=(1, 3), hi=0)
                   for x in (-61, 61, -42, 42, -21, 21, 0))
    roof = solid('M-72-60Q-30-78 0-116Q30-78 72-60Q0-44-72-60Z', paint,
               line('M0-116Q-12-78-34-52', paint[1], 2), fill('M0-120Q12-80 32-44H90Z', paint[1]),
               line('M-72-62Q0-46 72-62', GOLD[0], 7), sh=(0, 0), hi=4)
    return shadow(84) + wall + flaps + valance + roof + at(0, -62, shield(CRIMSON), s=.66)


def ridge_tent():
    side = solid('M0-54L-42-58-66-8-28 2Z', PARCHMENT, line('M-21-56L-47-3', BLUE[0], 9),
                 flat(box(-40, -24, 8, 8), PINE[0], .6), sh=(0, 4))
    front = solid('M0-54L-28 2H28Z', tone(PARCHMENT[1]), flat('M0-38Q-3-12-13 4H13Q3-12 0-38Z', DARK, 1.4), sh=(3, 0))
    return at(-18, 0, shadow(52)) + rod('M-4-63L3-48M4-63L-3-48M-42-58v-7', PINE[0], 2.6, 1.6) + side + front


def watchtower():
    legs = rod('M-17 0L-12-84M17 0L12-84', WOOD[0], 4.5, 2)
    braces = rod('M-15-30L13-58M15-30L-13-58M-13-58L12-82M13-58L-12-82', PINE[0], 2.6, 1.6)
    posts = rod('M-16-96v-24M16-96v-24', WOOD[0], 3.4, 1.8)
    deck = solid(box(-22, -102, 44, 20, 2), PINE, line('M-11-102v20M0-102v20M11-102v20', WOOD[1], 1.5), w=2.2)
    return braces + legs + posts + deck + at(0, -117, spire(58, 26, CRIMSON))


def camp():
    stakes = each(solid(f'M{x} -30V{-72-x%3*3}l7-11 7 11V-30Z', PINE, fill(box(x, -58, 14, 5), WOOD[1]), sh=(5, 0), w=2)
                  for x in range(-104, 92, 16))
    spears = each(at(x, 0, rod('M0 0V-46', CRIMSON[0], 2.6, 1.8),
                     solid('M0-64L5-49 0-43-5-49Z', STEEL, w=1.8, sh=(3, 0)), r=x) for x in (-9, 0, 9))
    fire = each(solid(oval(x, y, 6, 4.5), ASH, w=1.8, sh=(1, 2)) for x, y in ((-16, 0), (16, 0), (-7, 5), (7, 5)))
    return (at(66, -30, watchtower()) + reinked(WOOD[1], stakes) + tent(BLUE) + at(-80, -2, ridge_tent())
            + at(88, 4, shadow(24), at(0, -8, spears), barrel()) + at(-84, 30, at(0, 2, flame()), fire, s=.8))


def eaves(w, h, paint):
    x = w / 2
    d = f'M{-x}-18Q{-x*.66}-12 {-x*.56} {-h}H{x*.56}Q{x*.66}-12 {x}-18Q{x*.94} 2 {x*.7} 2H{-x*.7}Q{-x*.94} 2 {-x}-18Z'
    ribs = line(each(f'M{i*x*.075} {-h}Q{i*x*.08}-12 {i*x*.115} 2' for i in range(-8, 9)), paint[1], 2.4)
    return (solid(d, paint, ribs, sh=(6, 4), hi=3) + rod(f'M{-x}-19Q{-x*.94} 1 {-x*.7} 1H{x*.7}Q{x*.94} 1 {x}-19',
                                                         GOLD[0], 4, 2)
            + rod(f'M{-x*.62} {-h-9}q1 9 12 9H{x*.62-12}q11 0 12-9', GOLD[0], 4.5, 2))


def war_gate():
    beyond = (fade(box(-44, -100, 88, 100), '#ff9d3c', '#fff0a0', '#fffbe0')
              + at(0, -34, rays(90, WHITE, .4), flat(oval(0, -2, 15), WHITE, 3, GOLD[2]))
              + fill('M-44-22L-26-44-10-28 6-30 24-48 44-24V0H-44Z', '#d9743a')
              + fill('M-30 0Q8-16-2-29H3Q20-16 30 0Z', '#fff6c8'))
    leaf = solid('M42 0V-78L27-66V-7Z', CRIMSON, fill(blobs(*((x, y, 1.7) for x in (32, 38) for y in (-18, -36, -54))),
                                                      GOLD[0]), w=1.8, sh=(2, 0))
    hall = solid(box(-58, -46, 116, 46), CRIMSON, each(flat(box(x, -32, 18, 22), LAMP, 1.6)
               + line(f'M{x+9}-32v22M{x}-21h18', CRIMSON[1], 1.6) for x in (-48, 30)),
               fill(box(-60, -46, 120, 13), INK, .3))
    bastion = (tower(54, 104, GRANITE, 3) + at(0, -102, battlement(60, 3, GRANITE))
               + at(-1, -88, banner(CRIMSON, 54), s=1.1))
    return (shadow(130, 14) + at(0, -122, hall, at(0, -42, eaves(190, 36, CRIMSON)))
            + at(0, -3, tower(160, 112, GRANITE, 0), at(0, -110, battlement(150, 7, GRANITE)))
            + each(at(x, 2, bastion) for x in (-88, 88)) + glow(0, 14, 120, '#fffbe0', .8, 30)
            + doorway(80, 90, GOLD, beyond, pair(leaf)) + at(0, -126, coat_of_arms(BLUE))
            + each(at(x, 18, brazier()) for x in (-124, 124))
            + each(sparkle(*p) for p in ((-112, -158, 8), (116, -150, 10), (130, -176, 5))))


def trial_tower():
    horn = solid('M22 0Q46-10 34-46Q30-22 12-16Z', LIME, sh=(3, 1), w=2.2)
    crystal = solid('M0-28L14-4 0 22-14-4Z', ICE, fill('M0-28V22L14-4Z', ICE[1]), fill('M0-28L-14-4H0Z', ICE[2]), w=2.2)
    portal = doorway(36, 50, ASH, fade(box(-20, -52, 40, 52), BLUE[1], ICE[0]),
                     line('M0-22c5-5 9 5 1 8s-15-8-6-16s22 2 18 14', ICE[2], 2.6))
    crag = solid('M-76 6L-70-22-54-34-44-20H40L56-44 72-26 80 6Q0 18-76 6Z', STONE,
                 fill('M-54-34L-48 10H-30V-30ZM56-44L60 10H90V-30Z', STONE[1]))
    top = (at(0, -172, pair(horn)) + at(0, -122, tower(56, 50, SLATE), window(-1, -18, 12, 22, ICE[0]),
                                        at(0, -48, battlement(62, 3, SLATE))))
    middle = at(0, -66, tower(76, 58, SLATE), window(-16, -22, 11, 20, ICE[0]), window(13, -22, 11, 20, ICE[0]),
                at(0, -54, battlement(84, 4, SLATE)))
    return (shadow(92) + glow(0, -222, 60, '#e0fcff', .95) + crag + top + middle
            + at(0, 4, tower(96, 72, SLATE), at(0, -68, battlement(104, 5, SLATE)), at(0, 4, portal))
            + at(0, -224, crystal) + at(70, -176, crystal, s=.42, r=14) + at(-64, -150, crystal, s=.34, r=-16)
            + sparkle(-24, -240, 7) + sparkle(22, -250, 5))


def notice_board():
    def note(x, y, r, w, h, art=''):
        writing = art or line(each(f'M{-w/2+5} {k}h{w-10-k%3*3}' for k in range(10, h - 3, 6)), BROWN, 1.6)
        return at(x, y, solid(box(-w / 2, 0, w, h, 1), PARCHMENT, writing, w=1.6, sh=(2, 2)),
                  flat(oval(0, 1, 2.2), CRIMSON[0], 1.2), r=r)
    mark = line('M0 10V22', CRIMSON[0], 6) + fill(oval(0, 31, 3.4), CRIMSON[0])
    lantern = (line('M0-14V0', width=2) + glow(0, 10, 26, LAMP) + solid(oval(0, 10, 9, 10), AMBER, w=2)
               + rod('M-4 0h8M-4 20h8', CRIMSON[0], 2, 1.5))
    return (shadow(74) + each(solid(box(x, -100, 11, 102, 3), WOOD) for x in (-52, 41))
            + solid(box(-58, -92, 116, 66, 4), PINE, fill(box(-51, -88, 102, 55, 3), WOOD[1]))
            + note(-33, -79, -7, 26, 34) + note(33, -77, 8, 26, 31) + note(0, -80, 2, 30, 40, mark)
            + at(70, -82, lantern) + at(0, -92, eaves(152, 28, JADE)) + at(-68, 6, barrel()) + at(66, 6, crate()))
