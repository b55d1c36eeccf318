"""The evolution screen: the card and its future self on two altars under the night sky, above the materials."""
import random

from kit import widgets as ui
from pipeline.layout import ImageView, Layout
from pipeline.picture import Picture
from screens.cards.common import BOARD, VALUES, WORK_SIZE, own_atlas, shaded_plate, spaced_number, work_dialog
from screens.cards.magic import *
from screens.cards.scenes import SLATE, framed_scene, mountain

PATH = 'UI/MainMenu/CardEvolveLayer/CardEvolveLayer_1.ExportJson'
MIDDLE = WORK_SIZE[0] / 2
SCENE, SCENE_Y = (742, 270), 369
CARD_REACH, CARD_Y = 262, 390
# The code flies the materials to this point of "CardEvo_BackGround", which is placed so that the card stands there.
ABSORB_POINT = (90, 430)
SPACING = -2  # the code's character offset


def altar(paint, light):
    """Its top is at the origin."""
    drum = solid('M-58 6V36A58 13 0 0 0 58 36V6Z', SLATE, line('M-36 0v60M-12 0v60M12 0v60M36 0v60', SLATE[1], 2.4),
                 sh=(10, 0), w=2.2)
    shine = fade('M-66 0L-92-170H92L66 0Z', (light, 0), (light, .5))
    return (solid('M-80 38V48A80 16 0 0 0 80 48V38Z' + oval(0, 38, 80, 16), SLATE, sh=(8, 4), w=2.2) + drum
            + solid('M-76 0V9A76 15 0 0 0 76 9V0Z', paint, sh=(10, 2), w=2.2) + flat(oval(0, 0, 76, 15), paint[2], 2)
            + fill(oval(0, 0, 62, 10), light) + shine)


def shrine():
    (width, height), rng = SCENE, random.Random(6)
    stars = each(sparkle(rng.uniform(0, width), rng.uniform(0, 170), rng.uniform(1.5, 5.5), rng.choice((WHITE, LILAC)))
                 for _ in range(70))
    paving = line(each(f'M{width / 2 + x} 214l{x * .5} 60' for x in range(-400, 401, 50))
                  + f'M0 232H{width}M0 254H{width}',
                  NIGHT, 1.6, .45)
    return framed_scene(
        width, height, fade(box(0, 0, width, height), NIGHT, '#43308c', '#a860b0', '#a860b0'), stars,
        each(mountain(x, 216, half, rise, '#54409c', NIGHT, .2) for x, half, rise in (
            (110, 170, 96), (300, 150, 60), (450, 160, 74), (632, 170, 100))),
        fade(box(0, 214, width, 60), '#62549c', '#372c68'), paving,
        at(width / 2 - CARD_REACH, 200, altar(STEEL, ICE[0])), at(width / 2 + CARD_REACH, 200, altar(GOLD, GOLD[2])))


def values_plate():
    pointer = Picture.around(put(arrow(), scale=.5))
    rows = []
    for i, (name, (words, emblem)) in enumerate(zip(('HPAtalas', 'ATKAtalas', 'DefAtalas', 'SpdAtlas'), VALUES)):
        y = 166 - 45 * i
        rows += [ImageView('', (26, y), image=Picture.around(put(emblem, scale=.72))),
                 ui.label('', (48, y + 1), words, 20, GOLD[2], anchor=ui.LEFT),
                 spaced_number(f'CardEvo_{name}', (186, y), SPACING, 19, anchor=ui.RIGHT),
                 ImageView('', (204, y), image=pointer),
                 spaced_number(f'CardEvo_AfterEvo_{name}', (220, y), SPACING, 19, anchor=ui.LEFT)]
    return shaded_plate((MIDDLE, SCENE_Y - 2), (312, 198), rows)


def altars_and_materials():
    origin = (MIDDLE - CARD_REACH - ABSORB_POINT[0], CARD_Y - ABSORB_POINT[1])

    def place(x, y):
        return x - origin[0], y - origin[1]

    hollow = Picture(well(84, 84, 12, PAPER_WELL) + at(42, 43, fill(star(5, 22, 11), BROWN, .16)), 92, 92, -4, -4)
    return Layout('CardEvo_BackGround', origin,
                  [ImageView(f'CardEvo_MaterialSlot{i}', place(MIDDLE + 116 * (i - 2), 150), image=hollow)
                   for i in range(5)],
                  Layout('CardEvo_CardViewLeftSlot', place(MIDDLE - CARD_REACH, CARD_Y)),
                  Layout('CardEvo_CardViewRightSlot', place(MIDDLE + CARD_REACH, CARD_Y)), z=2)


def build(assets):
    in_use = at(0, 0, solid(box(-58, -19, 116, 38, 9), CRIMSON, sh=(0, 4)),
                lettering(0, -1, '出战中', 28, WHITE, caption_edge(CRIMSON), gap=2), r=-12)
    own_atlas(assets, PATH).frames({
        'card_evolveInUse.png': Picture.around(in_use),
        'CardEvo_LackMaterialLabel.png': Picture.around(lettering(0, 0, '缺少', 25, '#ff8a6c', gap=2))})
    assets.layout(PATH, ui.screen(work_dialog(
        'Image_dialog', '卡牌进化', 'CardEvo_CancelButton',
        ImageView('', (MIDDLE, SCENE_Y), image=shrine()), values_plate(),
        ui.rule('', (MIDDLE, 215), 690, '进化材料：同名同星级的卡牌'), altars_and_materials(),
        ui.button('CardEvo_DropCardStageButton', (MIDDLE - 130, 60), '获取途径', 'blue', (200, 64)),
        ui.button('CardEvo_EvolveButton', (MIDDLE + 130, 60), '进化', 'green', (200, 64))), size=BOARD))
