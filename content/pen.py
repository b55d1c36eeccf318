"""The house palette and the few strokes that everything is drawn with.

Shapes are path data, marks are SVG text, and both are plain strings that join with `+`. Coordinates are SVG's: y grows
downwards and angles turn clockwise. Light comes from the upper left. The pen keeps no state, so the same calls always
give the same text, which is what the build's cache relies on.
"""
import hashlib
import math

INK, WHITE, BROWN, CREAM = '#3a2412', '#fffdf4', '#7e5116', '#fff6dc'
FONT = 'LXGW WenKai'

# A paint is (fill, shade, highlight).
WOOD, OAK = ('#8a5a2b', '#5e3a18', '#b9854a'), ('#b9854a', '#8a5a2b', '#dcb070')
PINE, SAND = ('#c8934f', '#9a6631', '#e8bd7a'), ('#efbd76', '#c58648', '#ffe2a8')
PARCHMENT, IVORY = ('#f3e2b3', '#dcc08a', '#fff6dc'), ('#f7f1e4', '#cfc3bd', '#ffffff')
STONE, STEEL = ('#8d8f94', '#5f6168', '#b9bcc2'), ('#cfd8e2', '#8996a6', '#ffffff')
LIME, ASH = ('#f5e8cb', '#c9ae92', '#fffbee'), ('#b9bcc2', '#868891', '#e2e4e8')
GOLD, FLAME = ('#ffd34a', '#d9951e', '#fff3b0'), ('#f58426', '#c9501b', '#ffb851')
AMBER, ICE = ('#ffa92b', '#dd6a17', '#ffdf70'), ('#62d8f5', '#2c9bd8', '#dcfbff')
CRIMSON, JADE = ('#c8372d', '#8f2226', '#ee6a4c'), ('#3fa66a', '#25754f', '#7fd48c')
LEAF, FIR = ('#62b548', '#37873f', '#a2dc62'), ('#35905a', '#226648', '#66bd6c')
BLUE, SKY = ('#2f6fc4', '#214a92', '#62a2ea'), ('#8fd0f0', '#4f9fd8', '#e2f7ff')
SKIN, TAN = ('#f6c79a', '#dd9f6e', '#ffe2c0'), ('#d99a62', '#b47344', '#efbb88')
SOOT, COAL = ('#453a4a', '#2c2330', '#746a86'), ('#3d3542', '#28212d', '#6b6278')
VIOLET, HIDE = ('#9256c8', '#62349a', '#c595ee'), ('#9c9fb4', '#72738f', '#c6c9d8')
IRON = ('#6b7a96', '#465069', '#aebcd2')

_EDGE = 'class="edge" stroke-width="2.6"'


def _name(definition):
    """An id made from what it defines: equal definitions share it, so repeating one in a document is harmless."""
    return 'd' + hashlib.blake2b(definition.encode(), digest_size=6).hexdigest()


# ---- Colours.
def mix(a, b, t):
    """The colour a share `t` of the way from `a` to `b`."""
    return '#' + ''.join(f'{round(int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t):02x}' for i in (1, 3, 5))


def tone(base):
    """A paint from one colour: shades lean to plum and highlights to cream, never to black and white."""
    return base, mix(base, '#3a1838', .28), mix(base, '#fff8d8', .4)


# ---- Shapes: each returns path data. Ovals, boxes and arches wind alike, so joined ones fill as their union.
def oval(x, y, rx, ry=None):
    arc = f'a{rx:.2f},{ry or rx:.2f} 0 1 1'
    return f'M{x - rx:.2f},{y:.2f}{arc} {2 * round(rx, 2):.2f},0{arc} {-2 * round(rx, 2):.2f},0Z'


def box(x, y, w, h, r=0):
    """A rectangle from its top left corner, with corners of radius `r`."""
    if not r:
        return f'M{x:g},{y:g}h{w:g}v{h:g}h{-w:g}Z'
    arc = f'a{r:g},{r:g} 0 0 1'
    return (f'M{x + r:g},{y:g}h{w - 2 * r:g}{arc} {r:g},{r:g}v{h - 2 * r:g}{arc} {-r:g},{r:g}'
            f'h{2 * r - w:g}{arc} {-r:g},{-r:g}v{2 * r - h:g}{arc} {r:g},{-r:g}Z')


def arch(x, y, w, h):
    """A round-headed doorway standing on (x, y)."""
    return f'M{x - w / 2},{y}v{w / 2 - h}a{w / 2},{w / 2} 0 0 1 {w},0V{y}Z'


def blobs(*ovals):
    """The union of (x, y, rx[, ry]) ovals."""
    return ''.join(oval(*one) for one in ovals)


def poly(points):
    return 'M' + 'L'.join(f'{x:.1f},{y:.1f}' for x, y in points) + 'Z'


def ring(n, r, phase=0):
    """`n` points on a circle round the origin, clockwise from the top."""
    return [(r * math.sin(math.tau * (i + phase) / n), -r * math.cos(math.tau * (i + phase) / n)) for i in range(n)]


def star(n, outer, inner):
    return poly(point for both in zip(ring(n, outer), ring(n, inner, .5)) for point in both)


def limb(length, top, end):
    """A capsule hanging from the origin, with the given radius at each end."""
    return f'M{-top},0A{top},{top} 0 0 1 {top},0L{end},{length}A{end},{end} 0 0 1 {-end},{length}Z'


def spline(knots, steps=8):
    """Points on a smooth curve through the knots, which may have any number of coordinates."""
    def blend(a, b, c, d, t):
        return b + .5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))

    padded = [knots[0], *knots, knots[-1]]
    return [tuple(blend(*four, step / steps) for four in zip(*padded[i:i + 4]))
            for i in range(len(knots) - 1) for step in range(steps)] + [knots[-1]]


def taper(*knots):
    """A brush stroke through (x, y, half width) knots: horns, trunks, ribbons, bows."""
    points, left, right = spline(knots), [], []
    for i, (x, y, w) in enumerate(points):
        a, b = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        turn = math.atan2(b[1] - a[1], b[0] - a[0])
        left.append((x + w * math.sin(turn), y - w * math.cos(turn)))
        right.append((x - w * math.sin(turn), y + w * math.cos(turn)))
    return poly(left + right[::-1])


# ---- Placing.
def each(parts):
    return ''.join(parts)


def put(art, x=0, y=0, turn=0, scale=1, flip=False):
    """Moves a drawing. `scale` is a number or (across, down)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    if not sx or not sy:
        return ''
    return (f'<g transform="translate({x:.2f},{y:.2f}) rotate({turn:.1f}) '
            f'scale({-sx if flip else sx:.4g},{sy:.4g})">{art}</g>')


def at(x, y, *parts, s=1, r=0, flip=False, o=1):
    """`put` with the place first, for laying out many parts: scale `s`, rotation `r`, opacity `o`."""
    return put(faded(each(parts), o), x, y, r, s, flip)


def pair(*parts):
    """A drawing and its mirror image about x = 0."""
    return each(parts) + put(each(parts), flip=True)


def faded(art, alpha):
    """A whole drawing made translucent. It costs a layer: for a single path, use the alpha of `fill` or `line`."""
    return art if alpha >= 1 else f'<g opacity="{max(alpha, 0):.3f}">{art}</g>'


def clip(d, *parts):
    name = _name(d)
    return f'<clipPath id="{name}"><path d="{d}"/></clipPath><g clip-path="url(#{name})">{each(parts)}</g>'


def blur(art, radius):
    """Softens a drawing. Slow on large ones; prefer `glow`."""
    name = _name(f'blur {radius}')
    return (f'<filter id="{name}" x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB">'
            f'<feGaussianBlur stdDeviation="{radius}"/></filter><g filter="url(#{name})">{art}</g>')


# ---- Marks: each returns SVG.
def fill(d, colour, alpha=1):
    return f'<path d="{d}" fill="{colour}" fill-opacity="{alpha:.3g}"/>'


def line(d, colour=INK, width=2.4, alpha=1):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:.3g}" stroke-opacity="{alpha:.3g}"/>'


def flat(d, colour, w=2, ink=INK):
    """One colour with an outline `w` thick outside it."""
    return line(d, ink, 2 * w) + fill(d, colour)


def rod(d, colour, w=4, edge=2.2):
    """An outlined stroke."""
    return line(d, INK, w + 2 * edge) + line(d, colour, w)


def cel(d, paint, depth=4, inner='', edge=True):
    """Flat fill, a highlight to the upper left, a shade to the lower right, then clipped detail and a fine outline.

    The brush for figures: `contour` can thicken the outer outline of a group of these afterwards.
    """
    base, shade, light = paint
    body = fill(d, base)
    if depth:
        rim = 1.4 + depth * .3
        outside = f'<path d="M-3000,-3000H3000V3000H-3000Z{d}" fill-rule="evenodd" fill="{shade}"/>'
        body = fill(d, light) + put(body, rim, rim) + put(outside, -depth - 1, -depth * .8 - 1)
    return clip(d, body, inner) + (f'<path d="{d}" fill="none" stroke="{INK}" {_EDGE}/>' if edge else '')


def solid(d, paint, *inner, sh=(4, 3), w=3, hi=2, ink=INK):
    """The shading of `cel` under an outline `w` thick that lies outside the shape, so overlapping subpaths share it.

    The brush for interface pieces and buildings: `sh` is the shade's depth across and down, `hi` the highlight's.
    """
    base, shade, light = paint
    lit = put(clip(d, fill(d, light), put(fill(d, base), sh[0] + hi, sh[1] + hi)), -sh[0], -sh[1])
    return (line(d, ink, 2 * w) if w else '') + fill(d, shade) + clip(d, lit, *inner)


def silhouette(art, width=6):
    """A drawing with the outlines of its `cel` shapes thickened, to lie under the drawing itself."""
    return art.replace(_EDGE, f'stroke-width="{width}"')


def contour(art, width=6):
    """Thickens only the outer outline of a finished part, so that its inner lines stay fine."""
    return silhouette(art, width) + art


def unline(art):
    """Drops the outline of a part's first shape, leaving its trimmings outlined."""
    return art.replace(_EDGE, 'stroke-width="0"', 1)


def reinked(colour, art):
    """Swaps the dark outline for a local colour, so that scenery sits behind whatever can be tapped."""
    return art.replace(INK, colour)


def studs(points, r=2.4, paint=GOLD):
    return each(fill(oval(x + .5, y + .7, r + .6), INK, .7) + fill(oval(x, y, r), paint[0]) for x, y in points)


# ---- Light.
def _stops(colours):
    """Gradient stops from colours, (colour, alpha) pairs or (colour, alpha, offset) triples."""
    stops = ''
    for i, stop in enumerate(colours):
        stop = stop if isinstance(stop, tuple) else (stop, 1)
        offset = stop[2] if len(stop) > 2 else i / (len(colours) - 1)
        stops += f'<stop offset="{offset:.3f}" stop-color="{stop[0]}" stop-opacity="{stop[1]:.3f}"/>'
    return stops


def wash(name, *colours, radial=False, across=False):
    """Defines a top-to-bottom (left-to-right, centre-out) gradient, to be used as the colour url(#name)."""
    if radial:
        return f'<radialGradient id="{name}">{_stops(colours)}</radialGradient>'
    return f'<linearGradient id="{name}" x2="{int(across)}" y2="{int(not across)}">{_stops(colours)}</linearGradient>'


def fade(d, *colours, radial=False, across=False):
    """Fills a shape with a gradient of colours, (colour, alpha) pairs or (colour, alpha, offset) triples."""
    name = _name(f'{colours}{radial}{across}')
    return wash(name, *colours, radial=radial, across=across) + fill(d, f'url(#{name})')


def glow(x, y, r, colour, o=.8, ry=None):
    return fade(oval(x, y, r, ry), (colour, o, .25), (colour, 0, 1), radial=True)


def rays(r, colour, o, n=12):
    """A sunburst round the origin."""
    return each(put(fill(f'M0 0L{-r * 1.5 / n} {-r}h{r * 3 / n}Z', colour, o), turn=i * 360 / n) for i in range(n))


def sparkle(x, y, r, colour=WHITE):
    return put(fill('M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z', colour), x, y, scale=r / 10)


# ---- Lettering.
def _glyphs(words, x, y, size, colour, stroke, anchor, gap=0, font=FONT):
    words = str(words).replace('&', '&amp;').replace('<', '&lt;')
    return (f'<text x="{x}" y="{y:.2f}" font-family="{font}" font-weight="bold" font-size="{size}" '
            f'text-anchor="{anchor}" letter-spacing="{gap}" fill="{colour}" stroke="{colour}" '
            f'stroke-width="{stroke:.2f}">{words}</text>')


def text(words, x, y, size, colour=WHITE, edge=4, anchor='middle', font=FONT):
    """Lettering on the baseline y, with an ink outline `edge` wide."""
    under = each(_glyphs(words, x, y + dy, size, INK, edge, anchor, font=font) for dy in (0, 1.2) if edge)
    return under + _glyphs(words, x, y, size, colour, size / 45, anchor, font=font)


def lettering(x, y, words, size, colour=CREAM, edge=INK, anchor='middle', gap=0):
    """Lettering centred on y. With an `edge` colour it is a label (outlined, dropped); with None it is body text."""
    def layer(shade, stroke, dy=0):
        return _glyphs(words, x, y + size * .36 + dy, size, shade, stroke, anchor, gap)

    if not edge:
        return layer(colour, .3)
    outline = 2 + size * .18
    return layer(edge, outline, size * .05) + layer(edge, outline) + layer(colour, size * .036)


def document(width, height, art):
    """A whole SVG file, for looking at a drawing outside the build."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" stroke-linejoin="round" '
            f'stroke-linecap="round">{art}</svg>')
