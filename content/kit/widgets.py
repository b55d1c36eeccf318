"""Shortcuts for layouts, so that all screens look of one family.

Each takes a name and a position (of its middle, y up) first, and passes further keywords on to its widget.
"""
from kit import frames, pieces
from pen import AMBER, BROWN, CREAM, CRIMSON, GOLD, INK, WHITE, put
from pipeline.layout import Button, ImageView, Layout, LoadingBar, Text, TextAtlas
from pipeline.picture import Picture

WIDTH, HEIGHT = 1136, 640
CENTRE = (WIDTH / 2, HEIGHT / 2)
LEFT, RIGHT = (0, .5), (1, .5)  # anchors


def screen(*children, name='root', size=(WIDTH, HEIGHT), **keys):
    """A layout's root."""
    return Layout(name, (0, 0), *children, size=size, **keys)


def board(name='Panel_board', centre=WIDTH / 2, width=frames.GROUND_WIDTH, top=60, bottom=0):
    """A screen's ground: planks between a stone band `top` high and one `bottom` high (210 at most; 0 for none).

    At the full width it covers any window; a narrower one has dark edges. It swallows touches.
    """
    def window(picture, y, height):
        return Layout('', (0, y), ImageView('', (width / 2, 0), image=picture, anchor=(.5, 0)), size=(width, height),
                      clip=True)

    parts = [window(frames.PLANKS, bottom, HEIGHT - top - bottom)]
    for y, height, rail in ((HEIGHT - top, top, HEIGHT - top), (0, bottom, bottom)):
        if height:
            parts.append(window(frames.STONES, y, height))
            parts.append(Layout('', (0, rail - 12), ImageView('', (width / 2, 12), image=frames.BEAM),
                                size=(width, 24), clip=True))
    if width < frames.GROUND_WIDTH:
        parts += [Layout('', (x, 0), size=(4, HEIGHT), fill=INK) for x in (-4, width)]
    return Layout(name, (centre - width / 2, 0), parts, size=(width, HEIGHT), touch=True)


# ---- Plates. `kind` chooses among the kit's frames.
def _plate(frame, name, position, size, children, keys):
    return ImageView(name, position, *children, image=f'kit_{frame}.png', slice=True, size=size, **keys)


def panel(name, position, size, *children, kind='paper', **keys):
    """A framed panel: 'paper' (gilt corners; keep 30 points clear of its edges), 'wood' or 'stone' (dark inside)."""
    return _plate('panel' if kind == 'paper' else f'panel_{kind}', name, position, size, children, keys)


def slab(name, position, size, *children, kind='paper', **keys):
    """A plain raised plate, such as a list's row: 'paper', 'wood', 'stone' or 'gold'."""
    return _plate(f'slab_{kind}', name, position, size, children, keys)


def well(name, position, size, *children, kind='wood', **keys):
    """A hollow in 'wood', 'stone' or 'paper'."""
    return _plate(f'well_{kind}', name, position, size, children, keys)


def ribbon(name, position, words, width=None, font_size=28, paint=CRIMSON, scale=1.15, **keys):
    """A title banner with its words drawn in; for words that change, give '' and a width, and add a `heading`."""
    art = pieces.ribbon(width or (font_size + 3) * len(words) + 76, words, font_size, paint)
    return ImageView(name, position, image=Picture.around(put(art, scale=scale)), **keys)


def plaque(name, position, words, **keys):
    return ImageView(name, position, image=Picture.around(pieces.plaque(words)), **keys)


def rule(name, position, width, words=''):
    """A dividing line on parchment, with a small heading in its middle."""
    picture = Picture.centred(pieces.rule(width - 4, 20 * len(words) + 36 if words else 0), width, 12)
    title = body('', (width / 2, 6), words, 20, CRIMSON[1]) if words else None
    return ImageView(name, position, title, image=picture)


def dialog(name, size, title, *children, position=CENTRE, close=None, **keys):
    """A parchment panel under a title ribbon. `close` names its close button, if it has one."""
    width, height = size
    return panel(name, position, size, ribbon('Image_title_ribbon', (width / 2, height - 10), title) if title else None,
                 close_button(close, (width - 14, height - 14), z=5) if close else None, *children,
                 **{'touch': True, **keys})


# ---- Buttons.
def button(name, position, words='', colour='amber', size=(160, 64), *children, font_size=None, icon='', **keys):
    """A button in 'amber' (one a screen), 'green', 'blue', 'red', 'violet', 'wood' or 'grey', drawn at its own size.

    The words are the button's title, which code may change; with an `icon` (a drawing) they are part of the picture.
    """
    drawn = {'label': words, 'size': font_size, 'icon': icon} if icon else {}
    title = {} if icon or not words else {
        'text': words, 'fontSize': font_size or round(size[1] * .42), 'textColor': WHITE,
        'outline': (pieces.caption_edge(frames.BUTTON_PAINTS[colour]), 3)}
    pictures = {'image': frames.button_picture(*size, colour, **drawn),
                'pressed': frames.button_picture(*size, colour, 'pressed', **drawn)}
    return Button(name, position, *children, **{**pictures, **title, **keys})


def back_button(name, position=(146, 610), **keys):
    return Button(name, position, image='kit_back.png', **keys)


def close_button(name, position, **keys):
    return Button(name, position, image='kit_close.png', **keys)


def plus_button(name, position, **keys):
    return Button(name, position, image='kit_plus.png', **keys)


def round_button(name, position, emblem, radius=30, paint=AMBER, **keys):
    return Button(name, position, image=Picture.around(pieces.round_button(radius, paint, emblem)), **keys)


# ---- Words and numbers.
def body(name, position, words, font_size=22, colour=BROWN, **keys):
    """Plain text: brown for parchment; give CREAM on a dark ground."""
    return Text(name, position, text=words, fontSize=font_size, textColor=colour, **keys)


def label(name, position, words, font_size=24, colour=CREAM, **keys):
    """Outlined text, which reads on any ground."""
    return body(name, position, words, font_size, colour, **{'outline': (INK, 2 if font_size < 24 else 3), **keys})


def heading(name, position, words, font_size=30, colour=GOLD[2], **keys):
    return label(name, position, words, font_size, colour, **{'shadow': (INK, 0, -2), **keys})


def number(name, position, value='0', height=22, colour='white', **keys):
    """A digit label about `height` tall, in 'white', 'gold', 'red' or 'green'. It knows 0-9 % ( ) * + , - . / :

    Its size comes from its scale; where code sets the scale, make a strip of the right size with `digits.strip`.
    """
    return TextAtlas(name, position, text=str(value), image=frames.digit_file(colour), cell=frames.DIGIT_CELL,
                     first=frames.DIGIT_FIRST, advance=frames.DIGIT_ADVANCE, scale=round(height / 28, 3), **keys)


def icon(name, position, which, size=44, **keys):
    """One of `frames.ICONS`."""
    return ImageView(name, position, image=f'kit_icon_{which}.png', size=(size, size), **keys)


def bar(name, position, size, colour='green', percent=100, *children):
    """A loading bar (the widget that has the name) in a hollow of `size`: 'green', 'blue', 'red' or 'gold'."""
    width, height = size
    filling = Picture(pieces.fluid(width - 10, height - 11, frames.BAR_PAINTS[colour]), width - 10, height - 11)
    return ImageView(f'{name}_back', position,
                     LoadingBar(name, (width / 2, height / 2 + 1.5), image=filling, percent=percent), *children,
                     image=frames.well_picture(width, height, height))
