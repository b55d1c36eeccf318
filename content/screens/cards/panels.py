"""The team selection's two panels: the coming stage or trial, and the arena."""
from kit import widgets as ui
from kit.digits import digits, strip
from kit.pieces import *
from pipeline.layout import ImageView, TextAtlas
from pipeline.picture import Picture
from screens.cards.common import own_atlas, spaced_number
from screens.cards.scenes import SCENE_FOLDER

STAGE_PATH = 'UI/BattlePreparing/BattlePreparePvEInfoLayer/BattlePreparePvEInfoLayer_1.ExportJson'
ARENA_PATH = 'UI/BattlePreparing/BattlePreParePvPInfoLayer/BattlePreParePvPInfoLayer_1.ExportJson'
# The frame reaches beyond the root's box on both sides: six enemies in a row need the width.
SIZE, MIDDLE = (400, 374), 195
ENEMY_STEP, ENEMY_Y = 75.4, 109
RULE_Y, BUTTON_Y = 160, 37

INK_DIGITS, INK_CELL = 'UI/BattlePreparing/ink_digits.png', (20, 26)


def frame(scene):
    return [ui.panel('Image_frame', (MIDDLE, 186), (464, 392)),
            ImageView('Image_scene', (MIDDLE, 300), image=f'{SCENE_FOLDER}/{scene}.png')]


def ink_number(name, position, anchor, **keys):
    """White numerals without an outline, which the code inks like the text beside them."""
    return TextAtlas(name, position, text='0', image=INK_DIGITS, cell=INK_CELL, advance=19, anchor=anchor, **keys)


def ink_mark(name, position, mark, **keys):
    return ImageView(name, position, image=Picture.centred(digits(0, 0, mark, 17, edge=None), 16, 26), **keys)


def price(words, diamonds, width):
    """A button's face: what it does and what it costs."""
    edge = caption_edge(AZURE)
    word_x = -width / 2 + 14
    art = (lettering(word_x, 0, words, 22, WHITE, edge, 'start') + at(word_x + 62, 0, diamond(), s=.56)
           + digits(word_x + 78, 0, diamonds, 16, align=0))
    return Picture.centred(art, width, 40)


def name_scroll():
    """A pennant of pale silk, since the name is written on it in ink, from the left."""
    cloth = 'M0-19H210L196 0 210 19H0Z'
    hem = line('M6-14H198M6 14H198', GOLD[1], 1.6)
    return (drop(cloth, 4) + solid(cloth, ('#ffefb4', '#f0c868', '#fffbe6'), hem, sh=(0, 3))
            + round_button(21, CRIMSON, put(swords(), scale=.8)))


def enemy_stamp():
    """The code puts this at (150, 167), tilted by 15 degrees; it is drawn so as to lie level on the rack's edge."""
    plate = 'M-52-12H52L60 0 52 12H-52L-60 0Z'
    sign = (drop(plate, 2) + solid(plate, CRIMSON, line(plate, GOLD[0], 3), sh=(0, 3), w=2)
            + lettering(1, -1, '敌方阵容', 18, CREAM, None, gap=3))
    return put(put(sign, MIDDLE - 150, 167 - RULE_Y), turn=15)


def boss_mark():
    """Lies over the leader's card, and shares its middle."""
    return at(0, -43, glow(0, 0, 20, GOLD[2], .7), crown(), s=.72)


def enemy_rack():
    """A dark band right across the panel, frame and all: six cards are wider than the parchment."""
    band = box(-232, -42, 464, 84, 8)
    return drop(band, 3) + solid(band, ('#6a2224', '#4a161c', '#6a2224'), line(band, GOLD[0], 4), sh=(0, -4), w=2.4)


def stage_panel():
    stars = []
    for i, (x, y, size, turn) in enumerate(((-45, 257, 46, -12), (0, 254, 54, 0), (45, 257, 46, 12))):
        for name, icon in ((f'Image_star_dark_{i + 1}', 'star_dark'), (f'Image_star_{i + 1}', 'star')):
            stars.append(ui.icon(name, (MIDDLE + x, y), icon, size, rotation=turn))
    empty = Picture.centred(fill(box(-33, -33, 66, 66, 8), '#2c0c12', .5) + at(0, 0, swords(), s=.9, o=.16), 68)
    enemies = [ImageView(f'Image_card_{i + 1}', (MIDDLE + (i - 2.5) * ENEMY_STEP, ENEMY_Y), image=empty)
               for i in range(6)]
    size, middle = (132, 46), (66, 25)
    return ui.screen(
        frame('chapter_1'),
        ImageView('Image_name_scroll', (112, 350), image=Picture(name_scroll(), 258, 56, -28, -28)),
        ui.body('Label_city_name', (40, 354), '', anchor=ui.LEFT, visible=False),
        stars,
        ui.body('Label_city_info_limited', (MIDDLE - 135, 235), '', visible=False),
        ImageView('Image_enemy_rack', (MIDDLE, ENEMY_Y), image=Picture.around(enemy_rack())),
        enemies,
        ui.body('Label_stamina', (2, BUTTON_Y + 1), '体力消耗:', 18, anchor=ui.LEFT),
        ui.icon('Image_stamina', (99, BUTTON_Y), 'stamina', 36),
        ink_number('AtlasLabel_stamine_cost', (116, BUTTON_Y), ui.LEFT),
        ui.body('Label_chance', (160, BUTTON_Y + 1), '次数:', anchor=ui.LEFT, visible=False),
        ink_number('AtlasLabel_chance_left', (223, BUTTON_Y), (.5, .5), visible=False),
        ink_mark('Image_fenge', (236, BUTTON_Y), '/', visible=False),
        ink_number('AtlasLabel_chance_total', (249, BUTTON_Y), (.5, .5), visible=False),
        # On a normal stage the code moves this one 90 points to the left.
        ui.button('Button_clear', (328, BUTTON_Y), '', 'blue', size,
                  ImageView('Image_clear_text', middle, image=price('扫荡', 2, 118))),
        ui.button('Button_buy', (328, BUTTON_Y), '', 'green', size,
                  [ImageView(f'Image_buy_text_{cost}', middle, image=price('购买', cost, 132)) for cost in (20, 50)]),
        size=SIZE)


def arena_panel():
    records = []
    for i, (caption, number, words, colour) in enumerate((
            ('Label_win_times', 'AtlasLabel_win_times', '获胜场次', 'green'),
            ('Label_my_lose_times', 'AtlasLabel_lose_times', '失败场次', 'red'),
            ('Label_my_total_score', 'AtlasLabel_total_score', '总积分', 'gold'),
            ('Label_my_weekly_score', 'AtlasLabel_weekly_score', '周积分', 'gold'))):
        # The code sets these captions in 28 points.
        records.append(ui.well('', (MIDDLE + (i % 2 * 2 - 1) * 103, 211 - i // 2 * 52), (204, 50),
                               ui.body(caption, (12, 26), words, 28, anchor=ui.LEFT, scale=.8),
                               spaced_number(number, (194, 26), -2, 21, colour, anchor=ui.RIGHT), kind='paper'))
    upper, lower, size = 100, 52, (132, 50)
    return ui.screen(
        frame('arena'),
        ui.ribbon('Image_title', (MIDDLE, 358), '竞技场', font_size=26, scale=1),
        records,
        ui.icon('', (18, upper), 'swords', 34),
        ui.body('Label_chance_left', (42, upper + 1), '剩余次数', anchor=ui.LEFT),
        ink_number('AtlasLabel_chance_left', (180, upper), ui.RIGHT),
        ink_mark('Image_fenge', (185, upper), '/'),
        ink_number('AtlasLabel_total_chance', (190, upper), ui.LEFT),
        ui.icon('', (18, lower), 'clock', 34),
        ui.body('Label_recover_time', (42, lower + 1), '恢复时间', anchor=ui.LEFT),
        ink_number('AtlasLabel_recover_time_minute', (182, lower), ui.RIGHT),
        ink_mark('Image_maohao', (185, lower), ':'),
        ink_number('AtlasLabel_recover_time_second', (188, lower), ui.LEFT),
        ui.button('Button_buy', (324, upper), '', 'green', size,
                  ImageView('', (66, 27), image=price('购买', 50, 132))),
        ui.button('Button_rank', (324, lower - 4), '排行榜', 'blue', size, font_size=23),
        size=SIZE)


def build(assets):
    assets.picture(INK_DIGITS, strip(INK_CELL, WHITE, advance=14, edge=None))
    own_atlas(assets, STAGE_PATH).frames({'enemy_team_text.png': Picture.around(enemy_stamp()),
                                          'boss.png': Picture.centred(boss_mark(), 84, 112)})
    assets.layout(STAGE_PATH, stage_panel())
    assets.layout(ARENA_PATH, arena_panel())
