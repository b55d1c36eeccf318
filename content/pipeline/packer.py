"""Packs rendered frames into an atlas page and its frame list."""
import math
from pathlib import Path, PurePosixPath
from xml.sax.saxutils import quoteattr

import numpy
from PIL import Image

from . import cache, raster

VERSION = cache.digest(Path(__file__).read_bytes())
MAX_SIDE = 4096
# Each frame's edge pixels are repeated this far round it, so that filtering never reads a neighbour.
GUTTER = 2


def page_key(frames):
    return cache.digest(VERSION, [tuple(frame) for frame in frames])


def _trimmed(image, keep_whole):
    """The rectangle worth storing. It keeps one clear pixel round the ink, which is then what the gutter repeats."""
    if keep_whole:
        return 0, 0, *image.size
    left, top, right, bottom = image.getchannel('A').getbbox() or (0, 0, 1, 1)
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)


def _skyline(sizes, width):
    """Drops each rectangle into the lowest place that it fits. Returns the places and the height used."""
    heights, places = numpy.zeros(width, int), []
    for w, h in sizes:
        steps = [0, *(numpy.flatnonzero(numpy.diff(heights[:width - w + 1])) + 1)]
        y, x = min((heights[x:x + w].max(), x) for x in steps)
        heights[x:x + w] = y + h
        places.append((int(x), int(y)))
    return places, int(heights.max())


def arrange(sizes):
    """Places (width, height) rectangles on the smallest page found. Returns the places and the page's size."""
    area, widest = sum(w * h for w, h in sizes), max(w for w, _ in sizes)
    widths = {min(MAX_SIDE, math.ceil(max(widest, math.sqrt(area) * k) / 4) * 4) for k in (1, 1.1, 1.25, 1.5)}
    tries = [(width, *_skyline(sizes, width)) for width in sorted(widths) if width >= widest]
    fitting = [(width * height, width, height, places) for width, places, height in tries if height <= MAX_SIDE]
    if not fitting:
        raise ValueError(f'overfull: {area / 1e6:.1f} megapixels do not fit a page of {MAX_SIDE} by {MAX_SIDE}')
    _, width, height, places = min(fitting)
    return places, (width, math.ceil(height / 4) * 4)


def pack(frames):
    """Writes the page and the frame list of one atlas into the cache. Equal pictures share their pixels."""
    whole = {frame.key for frame in frames if frame.insets}
    images = {frame.key: Image.open(cache.entry(frame.key, '.png')).convert('RGBA') for frame in frames}
    crops = {key: _trimmed(image, key in whole) for key, image in images.items()}
    sizes = {key: (right - left + 2 * GUTTER, bottom - top + 2 * GUTTER)
             for key, (left, top, right, bottom) in crops.items()}
    tallest_first = sorted(sizes, key=lambda key: (-sizes[key][1], -sizes[key][0], key))
    corners, page_size = arrange([sizes[key] for key in tallest_first])
    places = dict(zip(tallest_first, corners))

    page = Image.new('RGBA', page_size)
    for key, place in places.items():
        pixels = numpy.asarray(images[key].crop(crops[key]))
        page.paste(Image.fromarray(numpy.pad(pixels, ((GUTTER,) * 2, (GUTTER,) * 2, (0, 0)), 'edge')), place)

    lines = [f'<atlas image={quoteattr(PurePosixPath(frames[0].atlas).stem + ".png")}>']
    for frame in frames:
        (x, y), (left, top, right, bottom), image = places[frame.key], crops[frame.key], images[frame.key]
        insets = f' insets="{" ".join(f"{inset:g}" for inset in frame.insets)}"' if frame.insets else ''
        lines.append(f'  <frame name={quoteattr(frame.name)} x="{x + GUTTER}" y="{y + GUTTER}" w="{right - left}" '
                     f'h="{bottom - top}" left="{left}" top="{top}" fullW="{image.width}" fullH="{image.height}"'
                     f'{insets}/>')
    key = page_key(frames)
    raster.save(page, frames[0].density, cache.entry(key, '.png'))
    cache.store(key, '.plist', '\n'.join([*lines, '</atlas>\n']).encode())
