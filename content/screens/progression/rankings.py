"""The ranking panel, and the pieces from which the code puts each row together.

The player's own row has the columns of the rows below it, whose places the code fixes.
"""
from kit import frames
from kit import widgets as ui
from kit.digits import digits, strip
from pipeline.layout import Button, ImageView, ScrollView, TextAtlas
from pipeline.picture import Picture
from screens.cards.common import BOARD, own_atlas
from screens.progression.props import *

FOLDER = 'UI/BattlePreparing/RankingLayer'
PATH = f'{FOLDER}/RankingLayer_1.ExportJson'
NUMBERS = dict(image=f'{FOLDER}/rank_number.png', cell=(30, 50), first='0', text='0')
PLACES = dict(image=f'{FOLDER}/my_rank_number_atlas.png', cell=(50, 50), first='0', text='0')
ROW_WIDTH, ROW_HEIGHT, OWN_HEIGHT, ROW_LEFT = 880, 104, 92, 40
HEAD_X = 230
TAB = (204, 56)
BRONZE = ('#dd9050', '#a85c30', '#ffc890')
NAVY = ('#2c3c68', '#1e284a', '#2c3c68')


def level_plate():
    d = box(-23, -11, 46, 22, 9)
    return solid(d, NAVY, line(d, GOLD[0], 3.4), w=1.8)


def head_frame(half):
    return rod(box(-half, -half, 2 * half, 2 * half, 8), GOLD[0], 3.4, 1.8)


def row():
    """With a window through which the leader's head shows. The window winds against the box, and so cuts it."""
    window = f'M{HEAD_X - 40} 12v80h80v-80Z'
    plate = at(3, 3, slab(ROW_WIDTH - 6, ROW_HEIGHT - 8, r=14))
    columns = line('M684 24V78', PARCHMENT[1], 2)
    return Picture(clip(box(0, 0, ROW_WIDTH, ROW_HEIGHT) + window, plate) + columns + at(HEAD_X, 52, head_frame(40))
                   + at(271, 90, level_plate()), ROW_WIDTH, ROW_HEIGHT)


def medal(place, metal, cloth):
    tails = pair(solid('M2 6L18 2 27 30 17 27 11 35Z', cloth, sh=(2, 1), w=2))
    leaves = pair(*(at(0, 0, at(0, -24, solid('M0 0Q-6-8 0-16Q6-8 0 0Z', metal, sh=(1, 1), w=1.6, hi=1), r=-30), r=turn)
                    for turn in range(124, 124 - 22 * (5 - place), -22)))
    disc = (solid(star(14, 26, 23), metal, sh=(2, 2), w=2.2)
            + solid(oval(0, 0, 17.5), metal, sh=(-2, -2), w=1.2, hi=0, ink=metal[1]))
    top = at(0, -27, crown(), s=.62) if place == 1 else ''
    return Picture.centred(at(0, -1, tails, leaves, disc, digits(0, 0, place, 22), top, sparkle(-15, -14, 6), s=.94),
                           90, 80)


def own_row():
    y = OWN_HEIGHT / 2
    plate = at(3, 3, slab(ROW_WIDTH - 6, OWN_HEIGHT - 9, BLUE, 14),
               line(box(6, 6, ROW_WIDTH - 18, OWN_HEIGHT - 23, 8), GOLD[0], 2))
    tag = at(24, 17, flat(oval(0, 0, 14), CRIMSON[0], 2), lettering(0, 0, '我', 18, GOLD[2], None))
    return ImageView(
        'Image_my_rank_bg', (ROW_LEFT + ROW_WIDTH / 2, 524),
        TextAtlas('AtlasLabel_my_rank', (106, y + 5), **PLACES),
        ImageView('Image_plus', (183, y + 10), image=Picture.centred(digits(0, 0, '+', 20, GOLD[2]), 26),
                  visible=False),
        ImageView('Image_head', (HEAD_X, y + 2), image='card_head_unknown.png'),
        ImageView('', (HEAD_X, y + 2), image=Picture.around(head_frame(33) + at(38, 26, level_plate()))),
        TextAtlas('AtlasLabel_my_level', (HEAD_X + 38, y - 24), **NUMBERS),
        ui.body('Label_my_name', (300, y + 3), '', anchor=ui.LEFT),
        TextAtlas('AtlasLabel_my_score', (548, y), anchor=ui.LEFT, **NUMBERS),
        ImageView('', (713, y), image='rank_gs.png'),
        TextAtlas('AtlasLabel_my_gs', (733, y), anchor=ui.LEFT, **NUMBERS),
        image=Picture(plate + tag, ROW_WIDTH, OWN_HEIGHT))


def tab_button(index, name, caption, words, emblem):
    def plate(paint):
        return frames.boxed(lambda w, h: button(w, h, paint=paint), *TAB, (3, 3, 3, 7))

    def words_on(suffix, paint, colour):
        art = at(-70, 0, emblem, s=.75) + lettering(18, 0, words, 24, colour, caption_edge(paint), gap=1)
        return ImageView(caption + suffix, (TAB[0] / 2, 33), image=Picture.centred(art, TAB[0], 44))

    wood = tone(mix(PINE[0], WOOD[1], .35))
    return Button(name, (134 + 212 * index, 611), words_on('', wood, PARCHMENT[0]), words_on('_pressed', GOLD, WHITE),
                  image=plate(wood), pressed=plate(GOLD))


def build(assets):
    def unit(word):
        """Drawn off centre, clear of the digits before it; the code tints it."""
        return Picture.centred(lettering(5, 5, word, 19, '#ffffff', None), 36)

    assets.picture(NUMBERS['image'], strip(NUMBERS['cell'], advance=26, edge=None, weight=1.3, height=44))
    assets.picture(PLACES['image'], strip(PLACES['cell'], GOLD[2], advance=42, lower='#ffbe2e'))
    own_atlas(assets, PATH).frames({
        'RankingLayer_item.png': row(), 'Rank_item_head_icon_bg.png': Picture(fill(box(0, 0, 84, 84), SKY[1]), 84, 84),
        'rank_1.png': medal(1, GOLD, CRIMSON), 'rank_2.png': medal(2, STEEL, BLUE),
        'rank_3.png': medal(3, BRONZE, JADE),
        'rank_gs.png': Picture.centred(put(swords(), scale=.78), 40), 'minite_text.png': unit('分'),
        'second_text.png': unit('秒')})

    captions = [ui.label(name, (ROW_LEFT + x, 459), words, 22) for name, x, words in (
        ('Label_rank', 110, '名次'), ('Label_name', 340, '玩家'), ('Label_score', 590, '积分'), ('Label_time', 606, '坚持时间'),
        ('Label_gs', 770, '战力'))]
    lists = [ScrollView(f'ScrollView_{key}_rank', (ROW_LEFT - 10, 36), size=(ROW_WIDTH + 20, 402), bounce=True)
             for key in ('total', 'weekly', 'trial')]
    assets.layout(PATH, ui.screen(
        ui.well('Image_list_back', (480, 253), (ROW_WIDTH + 26, 450)), captions, lists, own_row(),
        tab_button(0, 'Button_total_rank', 'Image_pvp_total', '竞技总榜', crown()),
        tab_button(1, 'Button_weekly_rank', 'Image_pvp_weekly', '竞技周榜', swords()),
        tab_button(2, 'Button_trial_rank', 'Image_trial', '无尽试炼', put(hourglass(), scale=.72)),
        ui.close_button('Button_close', (918, 610)), size=BOARD))
