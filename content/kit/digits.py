"""The game's own numerals: as a drawing, and as strips for digit labels."""
from pen import *
from pipeline.picture import Picture

# Centre lines in a box of 10 by 16.
NUMERALS = {
    '0': 'M5 0C-1 0-1 16 5 16S11 0 5 0Z', '1': 'M2 3L6 0V16', '2': 'M.5 4C1-1.5 10-1.5 9.5 4.5C9 8.5 2 11 .5 16H10',
    '3': 'M1 2C4-1.5 10 0 9 4.5Q8 7.5 4.5 7.5C12 7.5 11 16 5 16Q2 16 .5 14', '4': 'M7.5 16V0L0 11.5H10',
    '5': 'M9 0H2L1.2 7C12 3.5 12 16 4.5 16Q2 16 .5 14.5', '7': 'M.5 0H9.5Q5 8 4 16',
    '6': 'M8 0C0 0-2 16 5 16C11.5 16 11.5 6.5 5.5 6.5Q2 6.5 1 10',
    '8': 'M5 7.3C-.5 6.5 0 0 5 0S10.5 6.5 5 7.3C-1.5 8-1 16 5 16S11.5 8 5 7.3',
    '9': 'M2 16C10 16 12 0 5 0C-1.5 0-1.5 9.5 4.5 9.5Q8 9.5 9 6', '+': 'M0 8H10M5 3V13', '-': 'M1 8H9',
    '/': 'M8 0L2 16', 'x': 'M1 6L9 16M9 6L1 16', '.': 'M5 15v.6', ',': 'M5.5 14L4.5 16.5', ':': 'M5 4v.6M5 12.4v.6',
    '%': 'M9 0L1 16M1 2v1M9 13v1', '(': 'M7 0Q1 8 7 16', ')': 'M3 0Q9 8 3 16'}
ADVANCE, OUTLINE, STROKE, DROP = 14.5, 9.4, 3.7, 1.2


def digits(x, y, value, height=16, colour=WHITE, align=.5, edge=INK):
    """A number centred on y; `align` 0, .5 or 1 puts its left, middle or right at x."""
    marks = [NUMERALS[character] for character in str(value)]
    span = ADVANCE * (len(marks) - 1) + 10

    def layer(shade, width, dy=0):
        return each(at(ADVANCE * i - span * align, dy - 8, line(d, shade, width)) for i, d in enumerate(marks))

    outline = layer(edge, OUTLINE, DROP) + layer(edge, OUTLINE) if edge else ''
    return at(x, y, outline, layer(colour, STROKE), s=height / 19)


def strip(cell, colour=WHITE, glyphs='0123456789', advance=None, edge=INK, height=None, lower=None, weight=1):
    """A digit strip with one cell for each of `glyphs` (a space is an empty cell), in the order of character codes.

    The numerals are as large as the cell and the label's `advance` allow, unless `height` (with the outline) is less;
    in a tall cell they grow somewhat narrow. `lower` is a second colour that they fade to at the foot, and
    `weight` thickens their strokes.
    """
    width, cell_height = cell
    across = min((advance or width) / ADVANCE, (width - 1) / (10 + OUTLINE))
    down = min((height or cell_height - 1) / (16 + OUTLINE + DROP), across * 1.25)
    across = min(across, down * 1.05)
    paint = ''
    if lower:
        paint = (f'<linearGradient id="numeral" gradientUnits="userSpaceOnUse" x2="0" y2="16"><stop offset=".2" '
                 f'stop-color="{colour}"/><stop offset=".9" stop-color="{lower}"/></linearGradient>')

    def numeral(d):
        outline = at(0, DROP, line(d, edge, OUTLINE - .8)) + line(d, edge, OUTLINE - .8) if edge else ''
        return at(-5, -8 - DROP / 2, outline, line(d, 'url(#numeral)' if lower else colour, (STROKE + .2) * weight))

    cells = each(put(numeral(NUMERALS[glyph]), width * (i + .5), cell_height / 2, scale=(across, down))
                 for i, glyph in enumerate(glyphs) if glyph != ' ')
    return Picture(paint + cells, width * len(glyphs), cell_height)
