"""The result screen, with the parts of every kind of result; the code shows those that it needs.

The board has the rewards and the team on its left, a column on its right (the dropped card, advice, or else a trophy)
and a strip along its foot (the stars' conditions, or the endless trial's times). A loss and a sweep are shown 30
higher.
"""
from kit import icons, pieces
from kit import widgets as ui
from kit.digits import strip
from pen import *
from pipeline.assets import RESIDENT
from pipeline.layout import ImageView, Layout, TextAtlas
from pipeline.picture import Picture
from screens.battle import crests
from screens.battle.parts import MIDDLE, SIZE, keep, spaced_number

BOARD, BOARD_CENTRE = (820, 376), (MIDDLE, 260)
TEAM_X, TEAM_WIDTH = 392, 584
COLUMN, COLUMN_CENTRE = (164, 252), (778, 274)
REWARD_Y, RANK_Y, CARD_Y, STRIP_Y, BUTTON_Y = 378, 327, 246, 126, 54
REWARD_X = [TEAM_X + 197 * i for i in (-1, 0, 1)]
CARD_X = [TEAM_X + 95 * (i - 2.5) for i in range(6)]
RANK_BAR = (404, 18)
RIBBON_Y = 464
SPACING = -2


def maxims():
    """Fills the strip of a result that has none of its own. Its middle is bare, as the two times leave a gap there."""
    words = (lettering(-16, 0, '知己知彼，百战不殆', 19, OAK[1], None, 'end', 2)
             + lettering(18, 0, '养兵千日，用在一时', 19, OAK[1], None, 'start', 2))
    return words + pieces.rule(700, 450)


def board(name, pale=False):
    """The ground of the numbers is dark under white ones, and `pale` under the slate blue ones of a loss."""
    trophy = (glow(0, -20, 78, GOLD[0], .45) + at(0, -10, icons.coat_of_arms(BLUE), s=1.45)
              + at(0, -66, icons.crown(), s=1.4) + lettering(0, 66, '凯旋而归', 24, BROWN, None))
    outline = box(-40, -40, 80, 80, 9)
    socket = Picture.centred(fill(outline, BROWN, .1) + line(outline, BROWN, 1.6, .3), 84)

    def place(x, y):
        return x - BOARD_CENTRE[0] + BOARD[0] / 2, y - BOARD_CENTRE[1] + BOARD[1] / 2

    def plate(plate_name, centre, width, height):
        if not pale:
            return ui.well(plate_name, place(*centre), (width, height))
        ground = flat(box(3, 3, width - 6, height - 7, 11), WHITE, 2, BROWN)
        return ImageView(plate_name, place(*centre), image=Picture(ground, width, height))

    return ui.panel(
        name, BOARD_CENTRE, BOARD,
        [plate('Image_reward_well', (x, REWARD_Y), 190, 48) for x in REWARD_X],
        plate('Image_rank_well', (TEAM_X, RANK_Y - 1), TEAM_WIDTH, 46),
        ui.well('Image_team_well', place(TEAM_X, CARD_Y - 21), (TEAM_WIDTH, 150), kind='paper'),
        [ImageView('Image_socket', place(x, CARD_Y), image=socket) for x in CARD_X],
        ImageView('Image_trophy', place(*COLUMN_CENTRE), image=Picture.centred(trophy, 160, 200)),
        ImageView('Image_maxims', place(MIDDLE, STRIP_Y + 5), image=Picture.centred(maxims(), 720, 28)), touch=True)


def amount(name, position, value=0, **keys):
    """White digits without an outline, which stay clear when the code tints them."""
    cell = (18, 26)
    return TextAtlas(name, position, text=str(value), cell=cell, first='+', advance=15 - SPACING,
                     image=strip(cell, glyphs='+    0123456789', advance=16, edge=None), **keys)


def reward(x, caption_name, plus_name, icon, words, **keys):
    """A reward's icon, name and plus sign. Its number is a widget of its own, since two rewards share one."""
    return Layout(caption_name, (x - 94, REWARD_Y - 24),
                  ui.icon('Image_icon', (22, 25), icon, 46), ui.label('Label_caption', (66, 25), words, 19),
                  amount(plus_name, (98, 25), '+'), size=(188, 48), **keys)


def rewards():
    xp, coins, diamonds = REWARD_X
    numbers = ('AtlasLabel_xp', 'AtlasLabel_total_coin', 'AtlasLabel_total_diamond')
    return [reward(xp, 'Image_xp', 'Image_xp_plus', 'exp', '经验'),
            reward(xp, 'Image_pvp_score', 'Image_pvp_plus', 'crown', '积分', visible=False),
            reward(coins, 'Image_coin', 'Image_coin_plus', 'coin', '金币'),
            reward(diamonds, 'Image_diamond', 'Image_diamond_plus', 'diamond', '钻石'),
            [amount(name, (x + 11, REWARD_Y + 1), anchor=ui.LEFT) for name, x in zip(numbers, REWARD_X)]]


def rank():
    width, height = RANK_BAR
    left = TEAM_X + TEAM_WIDTH / 2 - width - 18
    groove = box(0, 0, width + 6, height + 6, height / 2 + 3)
    return [ui.body('Image_rank_lv_win', (114, RANK_Y), '战队等级', 21, WHITE, anchor=ui.LEFT),
            amount('AtlasLabel_rank', (229, RANK_Y), 1),
            ImageView('Image_xp_bar_bg', (left + width / 2, RANK_Y),
                      image=Picture(put(flat(groove, '#21130a', 1.5, OAK[0]), 2, 2), width + 10, height + 10)),
            ImageView('Image_xp_bar', (left, RANK_Y), image='game_complete_rank_xp_bar.png', anchor=ui.LEFT)]


def column(name, *children):
    return ui.slab(name, COLUMN_CENTRE, COLUMN, *children)


def dropped_card():
    x = COLUMN[0] / 2
    empty = at(-41, -41, pieces.well(82, 82, 9, pieces.PAPER_WELL)) + lettering(0, 0, '无', 30, OAK[0], None)
    return column('Image_drop_card_bg',
                  ui.body('Image_drop_text', (x, 220), '掉落卡牌', 24, CRIMSON[1]),
                  ui.rule('Image_fenge', (x, 196), 128),
                  ImageView('Image_drop_rays', (x, 116), image=Picture.centred(sunburst(78, AMBER[0], 12), 156)),
                  ImageView('Image_drop_socket', (x, 116), image=Picture.centred(empty, 90)),
                  ImageView('Image_drop_card_1', (x, 116), size=(84, 84)),
                  ui.body('Label_drop_hint', (x, 32), '卡牌会放入军营', 17))


def advice():
    ways = ((put(keep(BLUE), scale=.72), '升级城堡'), (put(icons.ore(), scale=.85), '升级矿场'),
            (put(icons.rank_star(), scale=.85), '强化卡牌'), (put(icons.swords(), scale=.8), '兵种克制'))
    rows = [[ImageView('Image_way', (36, 168 - 43 * i), image=Picture.centred(emblem, 44)),
             ui.body('Label_way', (62, 168 - 43 * i), words, 21, anchor=ui.LEFT)]
            for i, (emblem, words) in enumerate(ways)]
    return column('Image_lose_tip', ui.body('Label_advice', (COLUMN[0] / 2, 220), '如何变强', 24, CRIMSON[1]),
                  ui.rule('Image_advice_rule', (COLUMN[0] / 2, 196), 128), rows)


def star_conditions():
    def condition(number, x, words):
        dark = ui.icon(f'Image_small_dark_star_{number}', (x, 22), 'star_dark', 34, visible=False)
        return [ui.icon('Image_small_star', (x, 22), 'star', 34), dark if number > 1 else None,
                ui.body('Label_condition', (x + 22, 22), words, 20, anchor=ui.LEFT)]

    return ui.well('Image_star_calculate', (MIDDLE, STRIP_Y), (760, 42), condition(1, 60, '攻破敌方城堡'),
                   condition(2, 276, '城堡生命不低于一半'), condition(3, 548, '三分钟内获胜'), kind='paper')


def time_plate(name, x, icon, words, prefix):
    """`prefix` is what tells the names of the best time's widgets from those of this run's."""
    return ui.well(name, (x, STRIP_Y), (376, 42), ui.icon('Image_icon', (52, 22), icon, 34),
                   ui.body('Label_caption', (76, 22), words, 21, anchor=ui.LEFT),
                   spaced_number(f'AtlasLabel_{prefix}minute', (226, 22), 0, 20, spacing=SPACING, anchor=ui.RIGHT),
                   ui.body(f'Image_{prefix}minute_text', (240, 22), '分', 21),
                   spaced_number(f'AtlasLabel_{prefix}second', (292, 22), 0, 20, spacing=SPACING, anchor=ui.RIGHT),
                   ui.body(f'Image_{prefix}second_text', (306, 22), '秒', 21), kind='paper')


def sunburst(radius, colour, count):
    """Rays that fade out towards their ends."""
    wedges = each(poly([(0, 0), a, b]) for a, b in zip(ring(count, radius, -.22), ring(count, radius, .22)))
    return clip(wedges, glow(0, 0, radius, colour, .75))


def turning_glow(name, light_name, y, **keys):
    light = ImageView(light_name, (130, 130), image='kit_glow.png', size=(170, 170), opacity=190)
    return ImageView(name, (MIDDLE, y), light, image=Picture.centred(sunburst(130, CREAM, 16), 260), scale=2, **keys)


def title(name, drawing, *children, y=RIBBON_Y):
    """Placed by the middle of its ribbon. Its box is as wide as the screen, so children keep their x."""
    picture = Picture(drawing, 440, 250, -220, -180)
    return Layout(name, (MIDDLE, y), *children, ImageView('Image_crest', (MIDDLE, 55), image=picture),
                  size=(SIZE[0], 0), anchor=(.5, 0))


def stars():
    # They come to rest at a scale of 1.1.
    return [ImageView(f'Image_star_{i + 1}', (MIDDLE + x, RIBBON_Y - y),
                      image=Picture.around(put(icons.rank_star(), turn=turn, scale=scale)))
            for i, (x, y, scale, turn) in enumerate(crests.STAR_PLACES)]


def buttons():
    size = (190, 68)
    return [ui.button('Button_continue', (MIDDLE, BUTTON_Y + 6), '继续', 'amber', size),
            ui.button('Button_upgrade', (MIDDLE - 220, BUTTON_Y), '升级城堡', 'blue', size),
            ui.button('Button_upgrade_card', (MIDDLE - 220, BUTTON_Y), '强化卡牌', 'blue', size),
            ui.button('Button_envolve', (MIDDLE + 220, BUTTON_Y), '去抽卡', 'green', size),
            ui.close_button('Button_close_button', (MIDDLE + BOARD[0] / 2 - 14, BOARD_CENTRE[1] + BOARD[1] / 2 - 14))]


def build(assets):
    assets.atlas(RESIDENT).frames({'game_complete_rank_xp_bar.png': Picture(pieces.fluid(*RANK_BAR, ICE), *RANK_BAR),
                                   'game_complete_new_record.png': Picture.centred(crests.new_record(), 136)})
    # This glow belongs to its title, which lies over the board: the clip keeps it off the board.
    stage_glow = Layout('Panel_glow', (0, -14), turning_glow('Image_pve_win_texiao', 'Image_pve_light', 64),
                        size=(SIZE[0], 320), clip=True)
    assets.layout('Game/GameCompleteLyer/GameCompleteLayer_1.ExportJson', ui.screen(
        turning_glow('Image_win_texiao', 'Image_yellow_light', RIBBON_Y + 20),
        board('Image_reward_win_board'), board('Image_reward_lose_board', pale=True), board('Image_clear_bg'),
        rewards(), rank(),
        [ImageView(f'Image_card_{i + 1}', (x, CARD_Y), size=(90, 90)) for i, x in enumerate(CARD_X)],
        dropped_card(), advice(), star_conditions(),
        time_plate('Image_game_time', MIDDLE - 192, 'clock', '坚守时间', ''),
        time_plate('Image_game_best_time', MIDDLE + 192, 'crown', '最佳纪录', 'best_'),
        title('Image_pve_win_title', crests.stage_victory(), stage_glow),
        title('Image_win_title', crests.champion()),
        title('Image_title_lose', crests.defeat()),
        title('Image_clear_title', crests.sweep()),
        stars(), buttons(), size=SIZE))
