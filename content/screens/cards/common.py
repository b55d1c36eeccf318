"""What the layouts of the card screens share."""
from kit import frames
from kit import widgets as ui
from kit.icons import coat_of_arms, heart, horse, shield, sword
from pen import GOLD, WOOD, box, fill, lettering, line, put
from pipeline.layout import ImageView
from pipeline.picture import UI_DENSITY, Picture

# Narrower windows shrink a screen of this size as a whole.
BOARD = (960, 640)
# The details, and the upgrade and the evolution, which cover them exactly.
WORK_SIZE, WORK_CENTRE = (790, 530), (BOARD[0] / 2, 296)
# The values that grow with a card.
VALUES = (('生命', heart()), ('攻击', put(sword(), turn=45)), ('防御', shield()), ('速度', horse()))


def own_atlas(assets, layout_path):
    """The atlas that is loaded with a layout, for the frames that its screen's code asks for by name."""
    return assets.atlas(layout_path.removesuffix('.ExportJson') + '0.plist', UI_DENSITY)


def title(position, words):
    """The screen's name, beside the back button."""
    picture = Picture(lettering(6, 0, words, 28, anchor='start', gap=2), 136, 48, 0, -24)
    return ImageView('Image_title', position, image=picture, anchor=ui.LEFT)


def watermark(position):
    """A faint coat of arms, so that a hollow with few cards in it does not look bare."""
    return ImageView('Image_watermark', position, image=Picture.around(put(coat_of_arms(WOOD), scale=2.8), density=1),
                     opacity=30)


def spaced_number(name, position, offset, height=22, colour='white', **keys):
    """A digit label that is spaced like any other once the code has given it the character offset `offset`."""
    label = ui.number(name, position, '0', height, colour, **keys)
    label.keys['advance'] = frames.DIGIT_ADVANCE - offset
    return label


def work_dialog(name, words, close, *children):
    """The frame of the upgrade or the evolution, with its title over whatever reaches the top."""
    width, height = WORK_SIZE
    return ui.dialog(name, WORK_SIZE, '', *children, ui.ribbon('', (width / 2, height - 12), words, 230),
                     position=WORK_CENTRE, close=close)


def shaded_plate(position, size, *children):
    """Dark glass that makes words and numbers readable over a scene."""
    pane = box(2, 2, 56, 56, 12)
    glass = Picture(fill(pane, '#1e1430', .72) + line(pane, GOLD[1], 2.4), 60, 60, insets=20)
    return ImageView('', position, *children, image=glass, size=size)
