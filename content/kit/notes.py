"""Speech notes that point at something on the screen."""
from kit import pieces
from pen import *
from pipeline.picture import Picture

POINTER = 20


def bubble(size, pointer_x, emblem, title, *lines, upwards=False):
    """A note with a pointer below it (or above), `pointer_x` from its left edge."""
    width, height = size
    top = POINTER + 3 if upwards else 3
    bottom = height - 6 if upwards else height - POINTER - 3
    if upwards:
        pointer = f'M{pointer_x - 4} {top + 2}L{pointer_x - 8} 4L{pointer_x + 20} {top + 2}Z'
    else:
        pointer = f'M{pointer_x + 13} {bottom - 2}L{pointer_x} {height - 6}L{pointer_x - 13} {bottom - 2}Z'
    d = box(3, top, width - 6, bottom - top, 14) + pointer
    art = pieces.drop(d, 3) + solid(d, (CREAM, PARCHMENT[1], WHITE), sh=(1, 4), w=2.6)
    art += at(34, (top + bottom) / 2, emblem) + lettering(62, top + 20, title, 20, CRIMSON[0], None, 'start')
    art += each(lettering(62, top + 44 + 21 * i, words, 16, INK, None, 'start') for i, words in enumerate(lines))
    return Picture(art, width, height)
