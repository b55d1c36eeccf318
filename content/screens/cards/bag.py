"""The card bag.

The code turns this one layout into a wide screen or into the team selection's narrow grid by moving and stretching its
widgets. The places here are the wide screen's, less what the code adds; the narrow grid then lands in the team
selection's hollow.
"""
from kit import widgets as ui
from kit.digits import digits
from kit.pieces import *
from pipeline.layout import Button, ImageView, Layout, ScrollView
from pipeline.picture import Picture
from screens.cards.common import BOARD, own_atlas, title, watermark

PATH = 'UI/MainMenu/BagLayer/BagLayer_1.ExportJson'
TABS = (('Bag_AllCardsButton', '全部', shield), ('Bag_FootManButton', '步兵', CLASSES['footman'][1]),
        ('Bag_ShooterButton', '射手', bow), ('Bag_RiderButton', '骑兵', horse),
        ('Bag_ChariotButton', '战车', wheel))
TAB_SIZE, TAB_X = (114, 99), 712
WIDER = 220


def before(place, *moves):
    """Where a widget must start to end at `place` after the code's moves."""
    return tuple(place[axis] - sum(move[axis] for move in moves) for axis in (0, 1))


RECENTRE = (-115, -22)


def tab_picture(words, emblem, active):
    width, height = TAB_SIZE
    return Picture(tab(width - (6 if active else 18), height - 10, words, active, emblem()), width, height, -3, -3)


def pole():
    """The rod that the tabs hang on."""
    bands = each(solid(box(-6, y - 4, 12, 8, 2), GOLD, sh=(2, 1), w=1.6, hi=1) for y in range(-148, 149, 99))
    knob = solid(oval(0, -250, 8), GOLD, sh=(2, 2), w=2)
    return solid(box(-4, -250, 8, 500, 3), PINE, sh=(3, 0), w=2.2, hi=1) + bands + knob + put(knob, turn=180)


def banner():
    """Hangs from the upper rail, left of the wide grid."""
    cloth = 'M-46 0H46V396L0 362-46 396Z'
    trim = line('M-37 0V377L0 350 37 377V0', GOLD[0], 2.6) + fill(box(-46, 0, 92, 16), INK, .25)
    words = each(lettering(0, 150 + i * 52, word, 42, GOLD[2], caption_edge(CRIMSON))
                 for i, word in enumerate('我的军团'))
    tassels = pair(line('M46 396v10', INK, 3), solid('M46 404l7 24H39Z', GOLD, sh=(3, 0), w=2, hi=1))
    return (drop(cloth, 6) + tassels + solid(cloth, CRIMSON, trim, sh=(7, 0), hi=3)
            + at(0, 72, coat_of_arms(BLUE), s=.95) + words + rod('M-54 2H54', PINE[0], 7) + pair(stud(56, 2, 6)))


def in_use_tag():
    plate = box(-48, -15, 96, 30, 8)
    return at(0, 0, drop(plate, 3), solid(plate, AZURE, sh=(0, 3), w=2.4),
              lettering(0, -1, '出战中', 21, WHITE, caption_edge(AZURE), gap=2), r=-12)


def build(assets):
    atlas = own_atlas(assets, PATH)
    atlas.frame('CardInUse.png', Picture.around(in_use_tag()))
    atlas.sequence('CardUpgrade_Number{}.png', [Picture.centred(round_button(16, CRIMSON) + digits(0, 0, n, 17), 44)
                                                for n in range(1, 7)])
    tabs = [Button(name, (TAB_X, before((0, 514 - 99 * i), RECENTRE, (0, 17))[1]), anchor=ui.LEFT, z=5,
                   image=tab_picture(words, emblem, False), pressed=tab_picture(words, emblem, True))
            for i, (name, words, emblem) in enumerate(TABS)]
    grid = Layout(
        'BagLayer_Panel', (0, 0),
        # 421 high, the top row has the same margin whether or not the grid fills its window.
        ScrollView('BagLayer_ScrollView', (258, 95), size=(422, 421)),
        ImageView('Bag_StickImage', (717, 314), image=Picture.centred(pole(), 24, 524), z=6),
        tabs, size=BOARD, z=1)
    hanging = ImageView('Bag_BannerImage', before((72, 578), (110, 15)),
                        title((106, 484), '卡牌背包'),
                        image=Picture(banner(), 132, 450, -66, -8), anchor=(.5, 1), z=3)
    order = Picture.around(lettering(0, 0, '按战力从高到低排列', 19, gap=2))
    lintel = ui.slab('Bag_ShaderImage', before((485, 552), (0, -20)), (700 - WIDER, 44),
                     ImageView('Image_order', (350, 24), image=order), kind='wood', z=2)
    assets.layout(PATH, ui.screen(
        ui.well('BagLayer_BackGround', before((137, 66), RECENTRE), (696 - WIDER, 500 - 50), watermark((348, 230)),
                anchor=(0, 0)),
        Layout('Bag_ScrollViewBack', (258, 95), size=(422, 421)),
        grid, lintel, hanging, size=BOARD))
