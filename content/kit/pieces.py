"""Drawings of interface pieces. Boxes start at the origin and stretch to (w, h), with their outline (3) and shadow
(5 more, below) outside that; badges and ribbons are centred on the origin."""
import random

from kit.digits import digits
from kit.icons import *

GO = ('#5cbf45', '#2f8a3c', '#b0ee7c')
AZURE = ('#3a86e0', '#234f9f', '#8cc6ff')
DISABLED = ('#a9a7a4', '#7c7a7a', '#cbc9c4')
WELL, STONE_WELL, PAPER_WELL = '#40270f', '#423d46', '#dcc08a'
# The colours of cards by their stars.
RANKS = {1: ASH, 2: ('#4fb85e', '#2b8048', '#a0e890'), 3: AZURE, 4: VIOLET, 5: GOLD}


def drop(d, dy=5):
    return at(0, dy, fill(d, '#1e1006'), line(d, '#1e1006', 6), o=.3)


def stud(x, y, r=3.2, paint=GOLD):
    return solid(oval(x, y, r), paint, sh=(1, 1), w=1.3, hi=1)


def caption_edge(paint):
    """The outline of lettering that lies on this paint."""
    return mix(paint[1], INK, .7)


def button(w, h, label='', paint=AMBER, state='normal', size=None, icon=''):
    """`state` is 'normal', 'pressed' or 'disabled'."""
    paint = {'normal': paint, 'pressed': tone(mix(paint[0], paint[1], .55)), 'disabled': DISABLED}[state]
    sink, r = 3 * (state == 'pressed'), min(h * .3, 18)
    lip = max(4, h * .12) - sink / 2
    body, face = box(0, sink, w, h - sink, r), h - lip - sink
    gloss = (fill(box(4, sink + 3, w - 8, face * .44, min(r * .75, face * .22)), paint[2], .55)
             + line(f'M{r * .45} {sink + r * .85}q1-{r * .4} {r * .6}-{r * .45}', WHITE, 2.6, .9))
    art = ('' if sink else drop(body, 4)) + solid(body, paint, gloss, sh=(0, lip), w=2.8, hi=1.5)
    middle = sink + face / 2
    art += at(h * .62 if label else w / 2, middle, icon, s=h / 60)
    if label:
        art += lettering(w / 2 + (h * .36 if icon else 0), middle, label, size or h * .48, WHITE, caption_edge(paint),
                         gap=1)
    return art


def plus_button():
    cross = line('M-7-1H7M0-8V6', '#25632c', 8) + line('M-7-2H7M0-9V5', WHITE, 4.2)
    return at(-14, -15, button(28, 30, paint=GO)) + cross


def back_button():
    curl = solid('M-20-1L-5-13V-6C12-7 20 0 19 12C14 5 8 4-5 4V11Z', PARCHMENT, sh=(0, 2), w=2.2)
    return button(84, 44, paint=CRIMSON) + at(42, 20, curl)


def close_button():
    return (drop(oval(0, 0, 16), 2) + solid(oval(0, 0, 16), CRIMSON, sh=(1, 4))
            + rod('M-6-7L6 5M6-7L-6 5', WHITE, 4, 1.4))


def round_button(r, paint=JADE, icon=''):
    """A disc in a gilt rim, centred on the origin."""
    return (drop(oval(0, 0, r), 3) + solid(oval(0, 0, r), GOLD, sh=(1, 3))
            + solid(oval(0, 0, r * .8), paint, w=1.6, sh=(-2, -3), hi=0) + at(0, 0, icon, s=r / 32))


def tab(w, h, label='', active=False, emblem=''):
    """A tab that sticks out to the right of a panel."""
    d = f'M0 0H{w - 14}q14 0 14 14V{h - 14}q0 14-14 14H0Z'
    if active:
        face = fill(box(4, 4, w - 9, h * .4, 9), GOLD[2], .55)
    else:
        face = fill(d, WOOD[1], .3) + fill(box(0, 0, 8, h), INK, .3)
    words = lettering(w / 2 + 1, h * (.72 if emblem else .47), label, h * (.3 if emblem else .42),
                      WHITE if active else PARCHMENT[0], '#6b3210' if active else INK)
    return (drop(d, 3) + solid(d, GOLD if active else PINE, face, sh=(2, 5))
            + at(w / 2 + 1, h * .3, emblem, s=h / 100) + words)


def top_tab(w, h, label='', active=False):
    """A tab that stands on top of a panel."""
    d = f'M0 {h}V14q0-14 14-14H{w - 14}q14 0 14 14V{h}Z'
    if active:
        face = fill(box(4, 4, w - 8, h * .42, 9), GOLD[2], .55)
    else:
        face = fill(d, WOOD[1], .3) + fill(box(0, h - 7, w, 7), INK, .3)
    words = lettering(w / 2, h * .5, label, h * .5, WHITE if active else PARCHMENT[0], '#6b3210' if active else INK)
    return solid(d, GOLD if active else PINE, face, sh=(2, 0)) + words


def planks(w, h, step=54, paint=WOOD):
    """Boards laid in courses, each cut where a real floor would be: nowhere in line with the course above."""
    rng, art = random.Random(f'planks {w} {h} {step}'), fill(box(0, 0, w, h), paint[0])
    joints = []
    for y in range(0, int(h) + 1, step):
        joints = _plank_joints(rng, w, joints)
        edges = [0, *joints, w]
        for left, right in zip(edges, edges[1:]):
            art += _board(rng, left, y, right - left, step, paint)
        art += line(f'M0 {y}H{w}', INK, 2.6, .7)
    return clip(box(0, 0, w, h), art)


def _plank_joints(rng, w, above, shortest=150):
    """Where the boards of a course meet: one or two cuts, each well clear of the cuts in the course above."""
    if w < 2 * shortest:
        return []
    for _ in range(40):
        cuts = sorted(rng.uniform(shortest, w - shortest) for _ in range(rng.choice((1, 2, 2))))
        if all(b - a > shortest for a, b in zip(cuts, cuts[1:])) and all(
                abs(cut - other) > shortest / 2 for cut in cuts for other in above):
            return cuts
    return []  # a course of one board is better than a cut in line with the last


def _board(rng, x, y, length, step, paint):
    """One board: its own shade, a grain that runs with it, and a bevel lit from the upper left."""
    art = fill(box(x, y, length, step), paint[1], rng.uniform(0, .25))
    bands = max(2, int(step // 16))
    for band in range(bands):  # one stroke a band, so that strokes never cross
        gy = y + 9 + (step - 18) * (band + rng.uniform(.2, .8)) / bands
        strokes, shift = max(1, round(length / 210)), rng.random()
        for stroke in range(strokes):  # spread along the band from a shift of its own, so that bands do not stack
            run, bend = rng.uniform(50, 95), rng.uniform(1.5, 3.5) * rng.choice((-1, 1))
            room = max(1, length - run - 16)
            gx = x + 8 + (shift + stroke / strokes + rng.uniform(-.06, .06)) % 1 * room
            art += line(f'M{gx:.1f} {gy:.1f}q{run / 4:.1f} {-bend:.1f} {run / 2:.1f} 0t{run / 2:.1f} 0', paint[1], 1.5,
                        .5)
    if length > 260 and rng.random() < .2:
        size = step / 54
        kx, ky = x + rng.uniform(70, length - 70), y + step * rng.uniform(.4, .6)
        art += (fill(oval(kx, ky, 6 * size, 2.8 * size), paint[1], .65)
                + line(oval(kx, ky, 10 * size, 4.6 * size), paint[1], 1.3, .45))
    art += line(f'M{x} {y + 3}H{x + length}', paint[2], 2, .55) + line(f'M{x + 2.5} {y + 3}V{y + step - 2}', paint[2],
                                                                         1.6, .5)
    if x > 0:
        art += line(f'M{x} {y}v{step}', INK, 2.6, .7)
    return art


def stone_band(w, h, rows=2):
    art, step = '', h / rows
    for row in range(rows):
        y = row * step
        for i, x in enumerate(range(-37 * (row % 2), int(w), 74)):
            base = mix(STONE[0], STONE[1], (i * 5 + row * 3) % 4 * .1 + .34)
            wear = (line(f'M{x + 50} {y}l-5 7 6 4-3 7', STONE[1], 1.8),
                    fill(blobs((x + 18, y + 17, 3, 2), (x + 26, y + 20, 1.6)), STONE[1]), '', '')
            art += solid(box(x + 1.2, y + 1.2, 71.6, step - 2.4, 6), (base, STONE[1], mix(base, STONE[2], .36)),
                         wear[(i + row * 2) * 3 % 4], w=0, sh=(2, 3))
    return flat(box(0, 0, w, h), '#514f57', 3) + clip(box(0, 0, w, h), art)


def beam(w):
    """The studded rail where stone meets wood, centred on y = 0."""
    d, bays = box(-4, -4, w + 8, 8, 3), max(1, round(w / 120))
    return (drop(d, 4) + solid(d, PINE, sh=(0, 2.5), w=2.4, hi=1.5)
            + each(stud(w * i / bays, 0, 4) for i in range(bays + 1)))


def well(w, h, r=12, colour=WELL):
    """A hollow to hold icons, numbers or a list."""
    d, on_paper = box(0, 0, w, h, r), colour == PAPER_WELL
    paint = (colour, mix(colour, BROWN, .3) if on_paper else mix(colour, '#140a04', .4), colour)
    return at(0, 2, line(d, CREAM, 5, .22)) + solid(d, paint, sh=(-2, -4), w=2, hi=0, ink=BROWN if on_paper else INK)


def gilt_corners(w, h):
    corner = solid('M-3 34V9Q-3-3 9-3H34L28 9H16Q9 9 9 16V28Z', GOLD, sh=(1.5, 1.5), w=2.2) + stud(6, 6, 2.4, BLUE)
    return each(at(x, y, corner, r=turn) for x, y, turn in ((0, 0, 0), (w, 0, 90), (w, h, 180), (0, h, 270)))


def panel(w, h):
    """Parchment in a wooden frame with gilt corners."""
    frame, sheet = box(0, 0, w, h, 14), box(10, 10, w - 20, h - 20, 8)
    ageing = each(line(sheet, PARCHMENT[0], width, .22) for width in range(20, 70, 7)) + line(sheet, PARCHMENT[1], 12)
    return (drop(frame) + solid(frame, PINE, w=3) + flat(sheet, mix(PARCHMENT[0], PARCHMENT[2], .55), 1.8)
            + clip(sheet, ageing) + gilt_corners(w, h))


def slab(w, h, paint=PARCHMENT, r=12):
    """A plain raised plate: a list row, a tip, a sign."""
    d = box(0, 0, w, h, r)
    trim = line(box(6, 6, w - 12, h - 14, r * .6), paint[1], 1.6, .8)
    return drop(d, 3) + solid(d, paint, trim, sh=(1, 4), w=2.6)


def framed(w, h, paint, inside):
    """A dark field in a studded frame of the given paint."""
    d = box(0, 0, w, h, 14)
    nails = each(stud(x, y, 3.4) for x in (9, w - 9) for y in (9, h - 10))
    return drop(d) + solid(d, paint, sh=(2, 3)) + at(11, 11, well(w - 22, h - 23, 9, inside)) + nails


def ribbon(w, label='', size=28, paint=CRIMSON):
    """A title banner `w` wide between its tails, which add 37 on each side."""
    x, dark, gilt = w / 2, (paint[1], mix(paint[1], INK, .35), paint[0]), paint in (GOLD, AMBER)
    tail = (solid(f'M{x - 22}-10Q{x + 8}-10 {x + 34}-3L{x + 21} 12 {x + 28} 32Q{x + 4} 26 {x - 22} 27Z', dark)
            + flat(f'M{x} 21L{x - 22} 27V14Z', dark[1], 1.5))
    trim = line(f'M{-x}-15Q0-27 {x}-15M{-x} 16Q0 14 {x} 16', GOLD[2] if gilt else GOLD[0], 1.6)
    return (pair(tail) + solid(f'M{-x}-19Q0-31 {x}-19V21Q0 19 {-x} 21Z', paint, trim, sh=(0, 3))
            + lettering(1, -3, label, size, WHITE if gilt else GOLD[2], caption_edge(paint), gap=3))


def plaque(label, dot=False, w=None):
    """A small name plate."""
    w = w or 25 * len(label) + 42
    d = f'M{-w / 2 + 9}-17H{w / 2 - 9}L{w / 2} 0 {w / 2 - 9} 17H{-w / 2 + 9}L{-w / 2} 0Z'
    return (drop(d, 4) + solid(d, ('#6f4420', '#53301a', '#6f4420'), line(d, GOLD[0], 5), sh=(0, 12))
            + pair(fill(oval(w / 2 - 11, 0, 2.4), GOLD[0])) + lettering(0, -1, label, 23, gap=1)
            + (at(w / 2 - 4, -16, red_dot()) if dot else ''))


def rule(w, gap=0):
    """A dividing line on parchment, centred on the origin, with room for `gap` points of lettering."""
    return pair(line(f'M{gap / 2} 0H{w / 2}', PARCHMENT[1], 2.5), at(gap / 2, 0, fill(star(2, 5, 5), BROWN)))


def toast(w, words='', h=42):
    d = box(0, 0, w, h, h / 2)
    return (fill(d, '#2a180c', .88) + line(d, GOLD[1], 2) + sparkle(22, h / 2, 8, GOLD[0])
            + sparkle(w - 22, h / 2, 8, GOLD[0]) + lettering(w / 2, h / 2, words, 19, CREAM, None))


def fluid(w, h, paint=GO):
    """The filling of a bar."""
    shine = line(f'M{h / 2} {h * .28}H{w - h / 2}', paint[2], h * .18)
    return solid(box(0, 0, w, h, h / 2), paint, shine, w=0, sh=(0, h * .26), hi=0)


def bar(w, h, part, paint=GO):
    return well(w, h, h / 2) + at(2, 2, fluid((w - 4) * part, h - 4, paint))


def counter(w):
    """The 32-point pill behind a resource's number."""
    d = box(0, 0, w, 32, 16)
    hollow = solid(box(3, 3, w - 6, 26, 13), (WELL, '#2a180a', WELL), w=0, sh=(0, -4))
    return drop(d, 3) + solid(d, PINE, sh=(0, 2), hi=1) + hollow


def level_badge(level=''):
    d = 'M-15-13Q0-17 15-13V6Q12 13 0 17Q-12 13-15 6Z'
    return solid(d, ('#2c3c68', '#1e284a', '#2c3c68'), line(d, GOLD[0], 4), w=2.2) + digits(0, -1, level, 13)


def slot(size, mark=True):
    """An empty place for a card, on stone."""
    middle = size / 2
    plus = line(f'M{middle - 14} {middle}h28M{middle} {middle - 14}v28', '#a59fa6', 8) if mark else ''
    return well(size, size, 11, STONE_WELL) + line(box(8, 8, size - 16, size - 16, 7), '#6d6670', 2) + plus
