"""Rough drawings of built layouts and armatures, for the contact sheets. The engine has the last word."""
import functools
import math

import cairo
from PIL import Image

from . import cache
from .raster import POINTS_PER_INCH

CORNER_ANCHORED = ('Layout', 'ScrollView', 'PageView')


def set_colour(pen, colour, alpha=1):
    pen.set_source_rgba(*(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)), alpha)


def set_font(pen, size):
    pen.select_font_face('LXGW WenKai', cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    pen.set_font_size(size)


class Sprite:
    """A rendered picture, untrimmed, measured in points."""

    def __init__(self, path, insets=None):
        with Image.open(path) as image:
            self.density = float(image.info.get('density') or image.info['dpi'][0] / POINTS_PER_INCH)
            pixels = bytearray(image.convert('RGBA').tobytes('raw', 'BGRa'))
        self.surface = cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *image.size)
        self.insets = insets
        self.size = self.surface.get_width() / self.density, self.surface.get_height() / self.density

    def draw(self, pen, target, source=None, alpha=1):
        """Stretches the rectangle `source` (all of it by default) over `target`; both are y-down."""
        x, y, width, height = target
        left, top, source_width, source_height = source or (0, 0, *self.size)
        if min(width, height, source_width, source_height) <= 0:
            return
        pen.save()
        pen.set_antialias(cairo.ANTIALIAS_NONE)
        pen.rectangle(*target)
        pen.clip()
        pen.translate(x, y)
        pen.scale(width / source_width / self.density, height / source_height / self.density)
        pen.set_source_surface(self.surface, -left * self.density, -top * self.density)
        pen.get_source().set_extend(cairo.EXTEND_PAD)
        pen.paint_with_alpha(alpha)
        pen.restore()

    def draw_sliced(self, pen, width, height, alpha=1):
        own_width, own_height = self.size
        left, top, right, bottom = self.insets or (own_width / 3, own_height / 3) * 2

        def spans(length, own, first, last):
            fit = min(1, length / max(first + last, 1))
            return ((0, first * fit, 0, first), (first, length - first - last, first, own - first - last),
                    (length - last * fit, last * fit, own - last, last))

        for x, w, source_x, source_w in spans(width, own_width, left, right):
            for y, h, source_y, source_h in spans(height, own_height, top, bottom):
                self.draw(pen, (x, y, w, h), (source_x, source_y, source_w, source_h), alpha)


def sprite_finder(manifests):
    """A function from a frame's name or a picture's path to its Sprite, or None."""
    known = {}
    for manifest in manifests.values():
        known |= {file.path: (cache.entry(file.key, file.suffix),) for file in manifest.files if file.kind == 'picture'}
        known |= {frame.name: (cache.entry(frame.key, '.png'), frame.insets) for frame in manifest.frames}
    return functools.cache(lambda name: Sprite(*known[name]) if name in known and known[name][0].exists() else None)


def _text_lines(pen, node):
    set_font(pen, node.get('fontSize', 24))
    limit = node['size'][0] if node['type'] == 'Text' and 'size' in node else math.inf
    lines = ['']
    for character in node.get('text') or node.get('placeholder', ''):
        if character == '\n' or pen.text_extents(lines[-1] + character).x_advance > limit:
            lines.append('')
        lines[-1] += character.strip('\n')
    return lines


def _draw_text(pen, node, width, height):
    lines, size = _text_lines(pen, node), node.get('fontSize', 24)
    step, centred = node.get('lineHeight', size * 1.2), node['type'] == 'Button'
    across = {'left': 0, 'center': .5, 'right': 1}[node.get('align', 'center' if centred else 'left')]
    down = {'top': 0, 'center': .5, 'bottom': 1}[node.get('valign', 'center' if centred else 'top')]
    for row, words in enumerate(lines):
        pen.move_to((width - pen.text_extents(words).x_advance) * across,
                    (height - step * len(lines)) * down + step * (row + .5) + size * .36)
        pen.text_path(words)
    if 'outline' in node:
        set_colour(pen, node['outline'][0])
        pen.set_line_width(2 * node['outline'][1])
        pen.set_line_join(cairo.LINE_JOIN_ROUND)
        pen.stroke_preserve()
    set_colour(pen, node.get('textColor', '#ffffff'))
    pen.fill()


def _natural_size(pen, node, sprite):
    if node['type'] == 'TextAtlas':
        width, height = node['cell']
        return width + node.get('advance', width) * (len(node.get('text', '')) - 1), height
    if sprite:
        return sprite.size
    if 'text' not in node:
        return 0, 0
    lines = _text_lines(pen, node)
    return (max(pen.text_extents(words).x_advance for words in lines),
            len(lines) * node.get('lineHeight', node.get('fontSize', 24) * 1.2))


def _draw_face(pen, node, sprite, width, height):
    alpha = node.get('opacity', 255) / 255
    if 'fill' in node:
        set_colour(pen, node['fill'], node.get('fillOpacity', 255) / 255)
        pen.rectangle(0, 0, width, height)
        pen.fill()
    if sprite and node['type'] == 'TextAtlas':
        cell = node['cell']
        for i, character in enumerate(node.get('text', '')):
            source = ((ord(character) - ord(node.get('first', '0'))) * cell[0], 0, *cell)
            sprite.draw(pen, (i * node.get('advance', cell[0]), 0, *cell), source)
        return
    width_shown = width * node.get('percent', 100) / 100
    if sprite and node.get('slice'):
        sprite.draw_sliced(pen, width_shown, height, alpha)
    elif sprite:
        sprite.draw(pen, (0, 0, width_shown, height), (0, 0, sprite.size[0] * width_shown / width, sprite.size[1]),
                    alpha)
    if 'text' in node or 'placeholder' in node:
        _draw_text(pen, node, width, height)


def draw_widget(pen, node, find):
    """Draws a widget and its children. The pen's origin is the bottom left corner of the parent, with y down."""
    sprite, scale = find(node.get('image')), node.get('scale', (1, 1))
    if not node.get('visible', True) or not all(scale):
        return
    width, height = node.get('size') or _natural_size(pen, node, sprite)
    anchor = node.get('anchor', (0, 0) if node['type'] in CORNER_ANCHORED else (.5, .5))
    pen.save()
    pen.translate(node['position'][0], -node['position'][1])
    pen.rotate(math.radians(node.get('rotation', 0)))
    pen.scale(*scale)
    pen.translate(-anchor[0] * width, anchor[1] * height)
    if node.get('clip', node['type'] in ('ScrollView', 'PageView')):
        pen.rectangle(0, -height, width, height)
        pen.clip()
    children = sorted(node.get('children', ()), key=lambda child: child.get('z', 0))
    for child in children:
        if child.get('z', 0) < 0:
            draw_widget(pen, child, find)
    pen.save()
    pen.transform(cairo.Matrix(-1, 0, 0, 1, width, -height) if node.get('flipX') else cairo.Matrix(y0=-height))
    _draw_face(pen, node, sprite, width, height)
    pen.restore()
    for child in children:
        if child.get('z', 0) >= 0:
            draw_widget(pen, child, find)
    pen.restore()


def _state_at(bone, track, time):
    if not track:
        return [*bone['pose'], bone['display'], bone['z']]
    before = ([key for key in track if key[0] <= time] or track[:1])[-1]
    after = next((key for key in track if key[0] > time), before)
    share = (time - before[0]) / (after[0] - before[0]) if after is not before else 0
    return [a + (b - a) * share for a, b in zip(before[1:7], after[1:7])] + before[7:]


def posed_sprites(armature, movement, time, find):
    """(matrix, sprite, rectangle, alpha, additive) of what an armature shows at one moment, from back to front."""
    placed, shown = {None: (cairo.Matrix(), 1)}, []
    for bone in armature['bones']:
        x, y, turn, sx, sy, alpha, display, z = _state_at(bone, movement['tracks'].get(bone['name']), time)
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        parent_matrix, parent_alpha = placed[bone.get('parent')]
        matrix = cairo.Matrix(cos * sx, sin * sx, -sin * sy, cos * sy, x, -y).multiply(parent_matrix)
        placed[bone['name']] = matrix, alpha * parent_alpha
        sprite = 0 <= display < len(bone['displays']) and find(bone['displays'][display]['frame'])
        if sprite and alpha * parent_alpha > .01 and abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) > 1e-5:
            (ax, ay), (width, height) = bone['displays'][display]['anchor'], sprite.size
            area = (-ax * width, (ay - 1) * height, width, height)
            shown.append((z, (matrix, sprite, area, alpha * parent_alpha, bone['additive'])))
    return [part for _, part in sorted(shown, key=lambda item: item[0])]


def draw_sprites(pen, parts):
    for matrix, sprite, area, alpha, additive in parts:
        pen.save()
        pen.transform(matrix)
        pen.set_operator(cairo.OPERATOR_ADD if additive else cairo.OPERATOR_OVER)
        sprite.draw(pen, area, alpha=alpha)
        pen.restore()
