"""The kit's pictures that stay loaded: frames named "kit_*.png", the shared digit strips and the screens' ground."""
from kit import pieces
from kit.digits import strip
from kit.icons import *
from pipeline.assets import RESIDENT
from pipeline.picture import GROUND_DENSITY, Picture

BUTTON_PAINTS = {'amber': AMBER, 'green': pieces.GO, 'blue': pieces.AZURE, 'red': CRIMSON, 'violet': VIOLET,
                 'wood': PINE, 'grey': pieces.DISABLED}
BAR_PAINTS = {'green': pieces.GO, 'blue': ICE, 'red': ('#e5483a', CRIMSON[1], '#ff9a78'), 'gold': GOLD}
WELL_COLOURS = {'wood': pieces.WELL, 'stone': pieces.STONE_WELL, 'paper': pieces.PAPER_WELL}

ICON_SIZE = 64
ICONS = {'coin': coin, 'diamond': diamond, 'stamina': stamina, 'ore': ore, 'exp': experience, 'star': rank_star,
         'star_dark': lambda: rank_star(False), 'lock': lock, 'tick': tick, 'crown': crown, 'arrow': arrow,
         'clock': clock, 'heart': heart, 'shield': shield, 'swords': lambda: put(swords(), scale=.95),
         'sword': lambda: put(sword(), turn=45), 'spot': lambda: put(red_dot(), scale=1.5),
         **{name: lambda name=name: put(class_badge(name), scale=.92) for name in CLASSES}}

# The strips run from "%" to ":", and show "*" as a times sign.
DIGIT_GLYPHS, DIGIT_FIRST, DIGIT_CELL, DIGIT_ADVANCE = '%  ()x+,-./0123456789:', '%', (28, 38), 20
DIGIT_COLOURS = {'white': (WHITE, None), 'gold': (GOLD[2], '#ffbe2e'), 'red': ('#ff9a78', '#f5472f'),
                 'green': ('#d0ff9a', '#62cc45')}

# Wide enough for the widest window.
GROUND_WIDTH, GROUND_HEIGHT = 1440, 640
PLANKS, STONES, BEAM = 'UI/CommonBG/planks.png', 'UI/CommonBG/stones.png', 'UI/CommonBG/beam.png'
STONES_HEIGHT = 210


def digit_file(colour):
    return f'UI/CommonBG/digits_{colour}.png'


def boxed(draw, width, height, margin=(3, 3, 3, 8), **options):
    """A picture that `draw(w, h)` fills, but for the margins (left, top, right, bottom) of its outline and shadow."""
    left, top, right, bottom = margin
    return Picture(draw(width - left - right, height - top - bottom), width, height, -left, -top, **options)


def button_picture(width, height, colour='amber', state='normal', label='', size=None, icon='', **options):
    return boxed(lambda w, h: pieces.button(w, h, label, BUTTON_PAINTS[colour], state, size, icon), width, height,
                 (3, 3, 3, 7), **options)


def tab_picture(width, height, label='', active=False, emblem='', **options):
    return boxed(lambda w, h: pieces.tab(w, h, label, active, emblem), width, height, (3, 3, 3, 6), **options)


def top_tab_picture(width, height, label='', active=False, **options):
    return boxed(lambda w, h: pieces.top_tab(w, h, label, active), width, height, (3, 3, 3, 0), **options)


def well_picture(width, height, r=12, kind='wood', **options):
    return boxed(lambda w, h: pieces.well(w, h, min(r, h / 2), WELL_COLOURS[kind]), width, height, (3, 2, 3, 5),
                 **options)


def _buttons():
    frames = {}
    for colour in BUTTON_PAINTS:
        for state, suffix in (('normal', ''), ('pressed', '_pressed')):
            frames[f'button_{colour}{suffix}'] = button_picture(150, 62, colour, state, insets=(26, 20, 26, 26))
    for active, suffix in ((False, ''), (True, '_active')):
        frames[f'tab{suffix}'] = tab_picture(96, 76, active=active, insets=22)
        frames[f'top_tab{suffix}'] = top_tab_picture(140, 52, active=active, insets=(22, 20, 22, 10))
    return {**frames, 'back': Picture(put(pieces.back_button(), 4, 4), 92, 56),
            'close': Picture.centred(put(pieces.close_button(), 0, -1, scale=1.4), 60),
            'plus': Picture.centred(put(pieces.plus_button(), 0, -2, scale=1.1), 44)}


def _plates():
    frames = {
        'panel': boxed(pieces.panel, 160, 160, (6, 6, 6, 9), insets=60),
        'panel_wood': boxed(lambda w, h: pieces.framed(w, h, PINE, pieces.WELL), 96, 96, insets=36),
        'panel_stone': boxed(lambda w, h: pieces.framed(w, h, STONE, pieces.STONE_WELL), 96, 96, insets=36),
        'plaque': Picture.centred(pieces.plaque('', w=120), 128, 48, insets=(26, 23, 26, 23)),
        'counter': boxed(lambda w, _: pieces.counter(w), 96, 42, (3, 3, 3, 7), insets=(22, 19, 22, 22)),
        'slot': boxed(lambda w, _: pieces.slot(w), 110, 112, (3, 3, 3, 5)),
        'glow': Picture.centred(glow(0, 0, 48, WHITE, .9), 96),
        'bar_back': well_picture(60, 28, 14, insets=(14, 12, 14, 15))}
    for kind, paint in (('paper', PARCHMENT), ('wood', OAK), ('stone', STONE), ('gold', GOLD)):
        frames[f'slab_{kind}'] = boxed(lambda w, h: pieces.slab(w, h, paint), 72, 72, (3, 3, 3, 6), insets=24)
    for kind in WELL_COLOURS:
        frames[f'well_{kind}'] = well_picture(56, 44, kind=kind, insets=(18, 17, 18, 18))
    for colour, paint in BAR_PAINTS.items():
        frames[f'bar_{colour}'] = Picture(pieces.fluid(52, 18, paint), 52, 18, insets=(9, 0, 9, 0))
    return frames


def build(assets):
    icons = {f'icon_{name}': Picture.centred(put(draw(), scale=1.4), ICON_SIZE) for name, draw in ICONS.items()}
    frames = {**_buttons(), **_plates(), **icons}
    assets.atlas(RESIDENT).frames({f'kit_{name}.png': picture for name, picture in frames.items()})
    for name, (colour, lower) in DIGIT_COLOURS.items():
        assets.picture(digit_file(name), strip(DIGIT_CELL, colour, DIGIT_GLYPHS, DIGIT_ADVANCE, lower=lower))
    width = GROUND_WIDTH
    assets.picture(PLANKS, Picture(pieces.planks(width, GROUND_HEIGHT), width, GROUND_HEIGHT, density=GROUND_DENSITY))
    assets.picture(STONES, Picture(pieces.stone_band(width, STONES_HEIGHT, 7), width, STONES_HEIGHT,
                                   density=GROUND_DENSITY))
    assets.picture(BEAM, Picture(pieces.beam(width), width, 24, 0, -12))
