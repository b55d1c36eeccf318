"""Turns SVG into pixels."""
import json
import math
import zlib
from pathlib import Path

import cairo
from PIL import Image, PngImagePlugin

from . import cache

# Part of every picture's key, so that a change to this file renders everything anew.
VERSION = cache.digest(Path(__file__).read_bytes())
# Small pictures below this density are rendered at twice the size, which hides the seams between clipped layers.
SEAMLESS_DENSITY, SUPERSAMPLE_LIMIT = 2, 400_000
MEASURE_REACH, MEASURE_STEP = 1200, 4
POINTS_PER_INCH = 72


def _paint(art, area, width, height):
    """Renders the rectangle `area` of a drawing on `width` by `height` pixels."""
    # Imported late: the build forks its workers, and must do so before GLib has started any thread.
    import gi
    gi.require_version('Rsvg', '2.0')
    from gi.repository import Gio, GLib, Rsvg

    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(map(str, area))}" preserveAspectRatio="none" '
           f'stroke-linejoin="round" stroke-linecap="round">{art}</svg>')
    stream = Gio.MemoryInputStream.new_from_bytes(GLib.Bytes.new(svg.encode()))
    handle = Rsvg.Handle.new_from_stream_sync(stream, None, Rsvg.HandleFlags.FLAG_UNLIMITED, None)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = width, height
    handle.render_document(cairo.Context(surface), viewport)
    surface.flush()
    return Image.frombytes('RGBA', (width, height), bytes(surface.get_data()), 'raw', 'BGRa', surface.get_stride())


def _ink(art, area, step):
    """The part of `area` that a drawing marks, to the nearest `step`; None if it marks nothing."""
    left, top, width, height = area
    found = _paint(art, area, math.ceil(width / step), math.ceil(height / step)).getchannel('A').getbbox()
    return found and (left + found[0] * step, top + found[1] * step,
                      (found[2] - found[0]) * step, (found[3] - found[1]) * step)


def grown(area, margin):
    left, top, width, height = area
    return left - margin, top - margin, width + 2 * margin, height + 2 * margin


def measure(art):
    """(left, top, width, height) of what a drawing marks, in whole units."""
    key = cache.digest(VERSION, art)
    if not cache.entry(key, '.box').exists():
        rough = _ink(art, grown((0, 0, 0, 0), MEASURE_REACH), MEASURE_STEP)
        exact = rough and _ink(art, grown(rough, 2 * MEASURE_STEP), 1)
        cache.store(key, '.box', json.dumps(exact or (-1, -1, 2, 2)).encode())
    return tuple(json.loads(cache.entry(key, '.box').read_bytes()))


def order(art, area, pixels, density):
    """Files a drawing for `render` and returns its key."""
    job = json.dumps([area, pixels, density, art]).encode()
    key = cache.digest(VERSION, job)
    if not cache.entry(key, '.job').exists():
        cache.store(key, '.job', zlib.compress(job, 1))
    return key


def render(key, suffix):
    """Renders a filed drawing into the cache, as '.png' or '.jpg'."""
    area, (width, height), density, art = json.loads(zlib.decompress(cache.entry(key, '.job').read_bytes()))
    factor = 2 if density < SEAMLESS_DENSITY and width * height < SUPERSAMPLE_LIMIT else 1
    image = _paint(art, area, width * factor, height * factor).reduce(factor)
    save(image, density, cache.entry(key, suffix))


def save(image, density, target):
    if target.suffix == '.jpg':
        with cache.replacing(target) as scratch:
            image.convert('RGB').save(scratch, 'JPEG', quality=93, subsampling=0, dpi=(POINTS_PER_INCH * density,) * 2)
        return
    info = PngImagePlugin.PngInfo()
    info.add_text('density', f'{density:g}')
    if image.getchannel('A').getextrema()[0] == 255:
        image = image.convert('RGB')
    with cache.replacing(target) as scratch:
        image.save(scratch, 'PNG', pnginfo=info, compress_level=3)
