"""A new player's two pop-ups: the choice of a first card, and the name entry."""
from kit import pieces
from kit import widgets as ui
from kit.icons import *
from pipeline.layout import ImageView
from pipeline.picture import Picture

# (class, its name, the paint of its pennant, the colour of its button), in the order of the offered cards
OFFERS = (('footman', '步兵', CRIMSON, 'amber'), ('shooter', '射手', JADE, 'green'), ('rider', '骑兵', BLUE, 'green'))
OFFER_SIZE = (236, 392)


def pennant(paint):
    """What a card hangs before; the card's middle is the origin."""
    d = 'M-84-82H84V62L0 96-84 62Z'
    light = rays(150, WHITE, .13, 16) + glow(0, 0, 92, paint[2], .8) + line('M-77-82V57L0 88 77 57V-82', GOLD[0], 2.4)
    return (pieces.drop(d, 4) + solid(d, paint, light, sh=(4, 5)) + rod('M-94-82H94', PINE[0], 7)
            + pair(pieces.stud(96, -82, 6)) + sparkle(-62, -52, 8) + sparkle(64, 36, 6))


def offer(number, kind, class_name, paint, colour):
    width, height = OFFER_SIZE
    x = width / 2
    # The code puts the card's middle at (53, 51) of its holder.
    holder = ImageView(f'ChooseCard_BackCard{number}', (x, 284), scale=1.36, anchor=(.5, 51 / 104),
                       image=Picture.centred(pieces.drop(box(-42, -42, 84, 84, 10), 4), 106, 104))
    return ui.slab(
        f'Image_offer_{number}', (410 + (number - 2) * 252, 234), OFFER_SIZE,
        ImageView(f'Image_pennant_{number}', (x, 284), image=Picture.around(pennant(paint))), holder,
        ui.body(f'ChooseCard_CardNameLabel{number}', (x, 166), '', 24, INK),
        ui.well('', (x, 112), (200, 70), kind='paper'), ui.icon('', (x - 26, 129), kind, 32),
        ui.body(f'ChooseCard_CardPropertyLabel{number}', (x - 6, 129), class_name, 19, paint[1], anchor=ui.LEFT),
        ui.body(f'ChooseCard_CardDetailLabel{number}', (x, 99), '', 18),
        ui.button(f'ChooseCard_SelectButton{number}', (x, 43), '选择', colour, (160, 58)))


def first_card():
    return ui.panel(
        'Image_background', (480, 296), (820, 500), [offer(i + 1, *row) for i, row in enumerate(OFFERS)],
        ui.ribbon('Image_title_ribbon', (410, 492), '', 300, scale=1.3),
        ui.label('ChooseCard_Title', (410, 496), '选择你的第一位勇士', 34, GOLD[2]), kind='wood', touch=True)


def die():
    pips = fill(blobs((-7, -7, 3), (7, -7, 3), (-7, 7, 3), (7, 7, 3)), INK) + fill(oval(0, 0, 3.4), CRIMSON[0])
    return put(solid(box(-15, -15, 30, 30, 6), IVORY, pips, sh=(2, 3), w=2.2), turn=14)


def name_entry():
    """The code puts the edit box, 270 by 30, at (38, 116) of the background."""
    return ui.panel(
        'PickName_BackGroundImage', (480, 330), (410, 220),
        ui.ribbon('Image_title_ribbon', (205, 208), '', 210, scale=1.2),
        ui.label('PickName_TitleLabel', (205, 212), '起个名字吧', 34, GOLD[2]),
        ui.well('Image_name_well', (173, 115), (290, 50)),
        ui.round_button('PickName_RandomNameButton', (352, 116), put(die(), scale=.9), 27, BLUE),
        ui.button('PickName_OKButton', (205, 56), '确定', size=(150, 58)), scale=1.25, touch=True)


def build(assets):
    size = (960, ui.HEIGHT)
    assets.layout('UI/MainMenu/ChooseNewCardLayer/ChooseNewCardLayer_1.ExportJson', ui.screen(first_card(), size=size))
    assets.layout('UI/MainMenu/PickUpNameLayer/PickUpNameLayer_1.ExportJson', ui.screen(name_entry(), size=size))
    # The code tints it pure green, which leaves black as it is.
    field = Picture(fill(box(0, 0, 40, 30, 7), '#000000', .2), 40, 30, insets=9)
    assets.atlas('UI/MainMenu/mainmenu_btns.plist').frame('player_name_editbox_bg.png', field)
