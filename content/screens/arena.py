"""The arena battle: the two fighters' panels, the fight button, the marks of the player's slots and the first tip."""
from kit import icons, pieces
from kit import widgets as ui
from kit.digits import strip
from pen import *
from pipeline.layout import ImageView, Layout, TextAtlas
from pipeline.picture import Picture

WIDTH, HEIGHT = 960, 640
PANEL_WIDTH, PANEL_HEIGHT = 320, 100
PANEL_MARGIN, PANEL_Y = 28, 582
# In the player's panel, y down; the opponent's is its mirror image.
PORTRAIT, WINDOW = (50, 47), 62
LEVEL = (86, 79)
NAME = (196, 32)
SCORE_Y = 70
DIGITS, DIGIT_CELL, DIGIT_ADVANCE = 'Game/PvPLayer/numbers.png', (18, 24), 15
SLOT_ATLAS = 'Game/PvPLayer/slots.plist'
SLOT_WIDTH, SLOT_HEIGHT = 150, 112


def portrait_frame():
    """A gilt frame with a hole, through which the head behind the panel shows."""
    x, y = PORTRAIT
    half = WINDOW / 2
    window = box(x - half, y - half, WINDOW, WINDOW, 9)
    outside = box(x - half - 8, y - half - 8, WINDOW + 16, WINDOW + 16, 15)
    frame = pieces.drop(outside, 3) + solid(outside, GOLD, sh=(1.5, 3), w=2.8)
    return window, frame


def panel_picture(paint, mirrored):
    """A pennant in the side's colour for the name, over a wooden plate for the team's strength."""
    plate = box(70, 48, 196, 40, 12)
    pennant = 'M70 13H312L296 32L312 51H70Z'
    trim = line('M70 17.5H303L290.5 32L303 46.5H70', GOLD[0], 1.6)
    window, frame = portrait_frame()
    body = (pieces.drop(plate, 3) + solid(plate, OAK, sh=(1, 3), w=2.6) + at(98, 56, pieces.well(160, 26, 11))
            + pieces.drop(pennant, 3) + solid(pennant, paint, trim, sh=(0, 4), w=2.6) + frame)
    hole = f'<clipPath id="window"><path d="{box(-9, -9, 400, 200)}{window}" clip-rule="evenodd"/></clipPath>'
    art = hole + f'<g clip-path="url(#window)">{body}</g>' + line(window, INK, 2.6)
    art += at(*LEVEL, pieces.level_badge(), s=1.1)
    return Picture(put(art, PANEL_WIDTH, flip=True) if mirrored else art, PANEL_WIDTH, PANEL_HEIGHT)


def portrait_ground(paint):
    square = box(-33, -33, 66, 66, 8)
    art = clip(square, fill(square, paint[0]), rays(56, paint[2], .55), glow(0, 0, 36, WHITE, .6))
    return Picture.centred(art, 66, 66)


def fighter_panel(side, paint, caption):
    mirrored = side == 'enemy'

    def spot(x, y):
        return PANEL_WIDTH - x if mirrored else x, PANEL_HEIGHT - y

    def number(name, position, **keys):
        return TextAtlas(f'AtlasLabel_{side}_{name}', position, text='0', image=DIGITS, cell=DIGIT_CELL, **keys)

    score_left, score_y = spot(250 if mirrored else 110, SCORE_Y - 1)
    x = PANEL_MARGIN + PANEL_WIDTH / 2
    return ImageView(
        f'Image_{side}_head', (WIDTH - x if mirrored else x, PANEL_Y),
        ImageView(f'Image_{side}_head_bg', spot(*PORTRAIT), image=portrait_ground(paint), z=-2),
        ImageView(f'Image_{side}_head_icon', spot(*PORTRAIT), image='card_head_unknown.png', scale=.6, z=-1,
                  flipX=mirrored),
        Layout(f'TextField_{side}_name', spot(*NAME), size=(0, 0)),
        number('level', spot(LEVEL[0], LEVEL[1] - 1), scale=.72),
        ui.body(caption, (score_left + 2, score_y), '战力', 20, GOLD[2], anchor=ui.LEFT),
        number('gs', (score_left + 48, score_y), anchor=ui.LEFT),
        image=panel_picture(paint, mirrored))


def versus():
    """The emblem between the two panels."""
    disc = oval(0, 0, 30)
    return (at(0, 0, icons.swords(), s=1.9) + pieces.drop(disc, 3) + solid(disc, GOLD, sh=(1, 3), w=2.6)
            + solid(oval(0, 0, 24), CRIMSON, w=1.6, sh=(-2, -3), hi=0) + lettering(0, -1, '战', 30, GOLD[2]))


def slot_mark(paint, chevrons):
    """A ring of light on the ground. The picture is tall because it is also the area that a unit is dropped on."""
    ring_path = oval(0, 0, 62, 21)
    arrows = each(line(f'M{x - 5}-8L{x + 6} 0L{x - 5} 8', WHITE, 4.5, .9) for x in chevrons)
    art = (glow(0, 0, 74, paint[0], .55, 30) + fill(ring_path, paint[1], .5) + line(ring_path, INK, 8, .55)
           + line(ring_path, paint[2], 4.5) + line(oval(0, 0, 51, 15.5), paint[2], 1.5, .7) + arrows)
    return Picture.centred(put(art, 0, 20), SLOT_WIDTH, SLOT_HEIGHT)


def formation_tip():
    """Points left, at the player's formation."""
    width, height = 276, 104
    sheet = box(0, 0, width, height, 16) + 'M8 34V70L-22 54Z'
    inner = line(box(7, 7, width - 14, height - 16, 10), PARCHMENT[1], 1.6)
    return Picture.around(at(-width / 2, -height / 2, pieces.drop(sheet, 4), solid(sheet, PARCHMENT, inner, sh=(1, 4)),
                             lettering(width / 2, 34, '拖动士兵，调整阵型', 25, CRIMSON[1], None),
                             lettering(width / 2, 69, '前排倒下，后排才会受到攻击', 19, BROWN, None)))


def build(assets):
    assets.picture(DIGITS, strip(DIGIT_CELL, WHITE, advance=DIGIT_ADVANCE))
    assets.picture('Game/unit.png', Picture.around(icons.shield()))
    tips = assets.atlas('tutorial.plist')
    tips.frame('tutorial_pvp_tip.png', formation_tip())
    atlas = assets.atlas(SLOT_ATLAS)
    atlas.frame('pvp_unit_position_tip_right_2.png', slot_mark(GOLD, (-9, 7)))
    atlas.frame('pvp_unit_position_tip_left_2.png', slot_mark(ICE, (0,)))

    assets.layout('Game/PvPLayer/PvPLayer_1.ExportJson', ui.screen(
        fighter_panel('my', BLUE, 'Label_gs'),
        fighter_panel('enemy', CRIMSON, 'Label_gs_1'),
        ImageView('Image_versus', (WIDTH / 2, PANEL_Y + 4), image=Picture.around(versus())),
        ui.button('Button_fight', (WIDTH / 2, 62), '开战', size=(184, 72), icon=icons.swords()),
        size=(WIDTH, HEIGHT)), atlases=[SLOT_ATLAS])
