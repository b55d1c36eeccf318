"""The upgrade screen: the unit on a training ground between its level and its values, above six slots for fodder."""
from battle.fields.land import cloud
from kit import frames
from kit import widgets as ui
from kit.digits import strip
from kit.pieces import *
from pipeline.layout import ImageView, TextAtlas
from pipeline.picture import Picture
from screens.cards.common import BOARD, VALUES, WORK_SIZE, own_atlas, shaded_plate, spaced_number, work_dialog
from screens.cards.details import plinth
from screens.cards.scenes import framed_scene, mountain
from screens.town import props

PATH = 'UI/MainMenu/CardUpgradeLayer/CardUpgradeLayer_1.ExportJson'
MIDDLE = WORK_SIZE[0] / 2
SCENE, SCENE_Y = (742, 270), 369
SPACING = -3  # the code's character offset


def training_ground():
    width, height = SCENE
    stakes = each(solid(f'M{x} 204V{170 + x % 3 * 3}l8-11 8 11V204Z', PINE, sh=(4, 0), w=1.4, hi=1, ink=WOOD[1])
                  for x in range(-4, width, 17))
    banners = each(at(width / 2 + side * 122, 204, props.flag(118, CRIMSON, 1, 0), flip=side > 0) for side in (-1, 1))
    return framed_scene(
        width, height, fade(box(0, 0, width, height), '#4fa9e8', SKY[0], '#fdf2cc', '#fdf2cc'),
        at(width / 2, 170, rays(520, WHITE, .18, 20), glow(0, -20, 150, WHITE, .6)),
        cloud(150, 40, .6), cloud(600, 34, .5), mountain(130, 190, 190, 130, '#a3c3e4'),
        mountain(620, 190, 200, 140, '#93b6de'), stakes, line(f'M0 186H{width}', WOOD[1], 4), banners,
        fade(box(0, 202, width, 70), '#b4de66', '#5fae48'), fade(oval(width / 2, 246, 210, 38), '#f2dca0', '#dcb878'))


def scaled_number(name, position, height, scale, **keys):
    """A digit label that is `height` tall and evenly spaced once the code has scaled and spaced it."""
    ratio = height / scale / 28
    cell, advance = [2 * round(side * ratio / 2) for side in frames.DIGIT_CELL], frames.DIGIT_ADVANCE * ratio
    return TextAtlas(name, position, text='0', image=strip(cell, advance=advance), cell=cell,
                     advance=round(advance - SPACING, 1), **keys)


def level_plate():
    width, middle = 196, 98
    crest = put(level_badge(), scale=(3.3, 2.9))
    bar_width = 160
    return shaded_plate(
        (136, SCENE_Y - 4), (width, 228), ImageView('', (middle, 142), image=Picture.around(crest)),
        ui.label('', (middle, 208), '等级', 22, GOLD[2]),
        scaled_number('CardUpgrade_Lv', (middle, 144), 38, 1.1),
        scaled_number('CardUpgrade_LvIncrease', (middle, 144), 40, 1.25),
        [ui.icon(f'CardUpgrade_{name}{i}', (middle + 33 * (i - 2), 70), icon, 38)
         for name, icon in (('StarSlot', 'star_dark'), ('Star', 'star')) for i in range(5)],
        ImageView('', (middle + 5, 29), image=frames.well_picture(bar_width + 11, 32, 16)),
        ImageView('CardUpgrade_Exp', (middle + 5 - bar_width / 2, 30.5), anchor=ui.LEFT,
                  image=Picture(fluid(bar_width, 20, ICE), bar_width, 20)),
        ui.icon('', (17, 32), 'exp', 36),
        spaced_number('CardDisplay_CurrentXp', (middle + 2, 30), SPACING, 16, anchor=ui.RIGHT),
        ui.number('', (middle + 7, 30), '/', 16),
        spaced_number('CardDisplay_NextXp', (middle + 12, 30), SPACING, 16, anchor=ui.LEFT))


def values_plate():
    plus = Picture.around(digits(0, 0, '+', 15, '#00ff00'))
    rows = []
    for i, (name, (words, emblem)) in enumerate(zip(('Hp', 'ATK', 'Def', 'Spd'), VALUES)):
        y = 195 - 54 * i
        rows += [ImageView('', (28, y), image=Picture.around(put(emblem, scale=.8))),
                 ui.label('', (54, y + 13), words, 17, GOLD[2], anchor=ui.LEFT),
                 spaced_number(f'CardUpgrade_{name}', (50, y - 11), SPACING, 20, anchor=ui.LEFT),
                 ImageView(f'CardUpgrade_{name}Plus', (108, y + 12), image=plus),
                 scaled_number(f'CardUpgrade_{name}Increase', (114, y + 12), 16, .8, anchor=ui.LEFT)]
    return shaded_plate((650, SCENE_Y - 4), (204, 228), rows)


def fodder_slot():
    plus = line('M32 47h30M47 32v30', BROWN, 12, .35) + line('M32 46h30M47 31v30', CREAM, 7)
    return Picture(well(94, 94, 12, PAPER_WELL) + plus, 102, 102, -4, -4)


def build(assets):
    own_atlas(assets, PATH).frames({
        'Upgrade_Bag4UpgradeConfirmButton.png': frames.button_picture(190, 66, 'amber'),
        'Upgrade_Bag4UpgradeConfirmButton1.png': frames.button_picture(190, 66, 'amber', 'pressed'),
        'Upgrade_Bag4UpgradeConfirmTitle.png': Picture.around(
            lettering(0, -4, '确定', 28, WHITE, caption_edge(AMBER), gap=4))})
    # The fodder flies out of its slots over the unit.
    slots = [ImageView(f'CardUpgrade_Slot{i + 1}', (MIDDLE + 116 * (i - 2.5), 150), image=fodder_slot(), z=2)
             for i in range(6)]
    assets.layout(PATH, ui.screen(work_dialog(
        'CardUpgrade_BackGround', '卡牌升级', 'CardUpgrade_CancelButton',
        ImageView('CardUpgrade_Splash', (MIDDLE, SCENE_Y), image=training_ground()),
        ImageView('CardUpgrade_Circle', (MIDDLE, 284), image=Picture.centred(put(plinth(), scale=.9), 240, 96)),
        level_plate(), values_plate(), ui.rule('', (MIDDLE, 217), 690, '选择材料卡'), slots,
        ui.button('CardUpgrade_OneKeyUpgradeButton', (MIDDLE - 130, 60), '一键选卡', 'blue', (200, 64)),
        ui.button('CardUpgrade_OKButton', (MIDDLE + 130, 60), '升级', 'green', (200, 64))), size=BOARD))
