"""What the layouts of the card screens share."""
from kit import frames
from kit import widgets as ui
from pen import lettering
from pipeline.layout import ImageView
from pipeline.picture import UI_DENSITY, Picture

# Narrower windows shrink a screen of this size as a whole.
BOARD = (960, 640)


def own_atlas(assets, layout_path):
    """The atlas that is loaded with a layout, for the frames that its screen's code asks for by name."""
    return assets.atlas(layout_path.removesuffix('.ExportJson') + '0.plist', UI_DENSITY)


def title(position, words):
    """The screen's name, beside the back button."""
    picture = Picture(lettering(6, 0, words, 28, anchor='start', gap=2), 136, 48, 0, -24)
    return ImageView('Image_title', position, image=picture, anchor=ui.LEFT)


def spaced_number(name, position, offset, height=22, colour='white', **keys):
    """A digit label that is spaced like any other once the code has given it the character offset `offset`."""
    label = ui.number(name, position, '0', height, colour, **keys)
    label.keys['advance'] = frames.DIGIT_ADVANCE - offset
    return label
