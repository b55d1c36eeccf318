"""The settings: two switches, the gift-code field, a few lines of help, and the game's name."""
from kit import widgets as ui
from kit.pieces import *
from pipeline.layout import Button, ImageView
from pipeline.picture import Picture
from screens.cards.common import BOARD, own_atlas

LAYOUT = 'UI/MainMenu/SettingLayer/SettingLayer_1.ExportJson'
# The code puts the edit box, 205 by 60, with its left edge at this point of the root.
FIELD_X, FIELD_Y = 398, 387
MIDDLE = 480
# (label, icon, words). The labels are named for what a publisher's contact page would put in them.
HELP = (('Label_tip', 'swords', '把卡牌拖到战线上出兵，摧毁敌方城堡即获胜'),
        ('Label_phone', 'footman', '步兵克制射手，射手克制骑兵，骑兵克制步兵'),
        ('Label_email', 'crown', '队伍的第一张卡牌是队长，队长技对队伍生效'),
        ('Label_work_time', 'stamina', '体力随时间恢复，每日任务和试炼次数每天重置'),
        ('Label_producer', 'shield', '进度会自动保存在本机，无需手动存档'))


def note():
    d = 'M-8-13L14-18V9H10V-8L-4-5V13H-8Z' + blobs((-11, 13, 7, 5.5), (7, 9, 7, 5.5))
    return solid(d, IVORY, sh=(1, 1), w=2, hi=0)


def loudspeaker():
    return (solid('M-18-6H-10L1-16V16L-10 6H-18Z', IVORY, sh=(1, 3), w=2, hi=0)
            + rod('M7-6Q11 0 7 6M13-13Q22 0 13 13', WHITE, 2.6, 1.6))


def gift():
    bow = pair(solid('M0-12C4-27 20-26 17-16Q14-11 0-12Z', GOLD, fill(oval(11, -17.5, 3, 2), GOLD[1]), sh=(1, 2), w=2))
    band = flat(box(-4, -14, 8, 36), GOLD[0], 1.2)
    return (solid(box(-17, -4, 34, 24, 3), CRIMSON, band, sh=(4, 2), w=2.4) + bow
            + solid(box(-20, -12, 40, 11, 3), CRIMSON, band, sh=(2, 2), w=2.4) + sparkle(-21, -19, 6))


def switch(words, emblem, on):
    """A plate with a medallion, its name and a slider; 270 by 72."""
    track = solid(box(0, 0, 92, 36, 18), GO if on else tone('#8c7458'), sh=(-1, -4), w=2.4, hi=0)
    state = lettering(28 if on else 64, 18, '开' if on else '关', 20, WHITE if on else PARCHMENT[0])
    metal = GOLD if on else ASH
    knob = at(74 if on else 18, 17, drop(oval(0, 0, 17), 2), solid(oval(0, 0, 18), metal, sh=(1, 4), w=2.4),
              line('M-5-7V5M0-7V5M5-7V5', metal[1], 2))
    medallion = round_button(26, AZURE if on else DISABLED, put(emblem, scale=.95))
    slash = '' if on else rod('M-15-15L15 15', CRIMSON[2], 3.6, 1.6)
    return Picture(at(3, 3, slab(264, 62)) + at(40, 32, medallion, slash) + lettering(112, 32, words, 28, BROWN, None)
                   + at(158, 14, track, state, knob), 270, 72)


def help_line(index, name, icon, words):
    y = 286 - index * 33
    return ui.icon('', (238, y), icon, 32), ui.body(name, (264, y), words, 21, anchor=ui.LEFT)


def build(assets):
    atlas = own_atlas(assets, LAYOUT)
    for name, words, emblem in (('music', '音乐', note()), ('sound', '音效', loudspeaker())):
        atlas.frame(f'setting_{name}_btn.png', switch(words, emblem, False))
        atlas.frame(f'setting_{name}_btn_pressed.png', switch(words, emblem, True))
    # The code tints it pure green, which leaves black as it is.
    field = fill(box(2, 7, 44, 46, 9), '#000000', .2)
    atlas.frame('setting_player_name_editbox_bg.png', Picture(field, 48, 60, insets=(16, 20, 16, 20)))

    assets.layout(LAYOUT, ui.screen(
        ui.dialog('Image_background', (640, 530), '游戏设置', position=(MIDDLE, 301), close='Button_close'),
        Button('Button_music', (MIDDLE - 142, 468), image='setting_music_btn.png'),
        Button('Button_sound', (MIDDLE + 142, 468), image='setting_sound_btn.png'),
        ImageView('Image_gift', (243, FIELD_Y + 1), image=Picture.around(put(gift(), scale=1.1))),
        ui.body('Label_gift', (282, FIELD_Y), '礼品码', 28, anchor=ui.LEFT),
        ui.well('Image_code_well', (FIELD_X + 102.5, FIELD_Y - 1), (215, 60)),
        ui.button('Button_exchange', (688, FIELD_Y - 2), '兑换', size=(138, 62)),
        ui.rule('Image_help_rule', (MIDDLE, 331), 550, '游戏帮助'),
        ui.well('Image_help', (MIDDLE, 219), (554, 186), kind='paper'),
        [help_line(index, *line) for index, line in enumerate(HELP)],
        ImageView('Image_arms', (MIDDLE - 120, 98), image=Picture.around(put(coat_of_arms(CRIMSON), scale=.5))),
        ui.body('Label_game_name', (MIDDLE - 90, 98), 'Vexmoor', 28, anchor=ui.LEFT),
        ui.body('Label_version', (MIDDLE + 42, 96), '版本 ', 20, anchor=ui.LEFT), size=BOARD))
