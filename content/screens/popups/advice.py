"""The advice on growing stronger: three ways, each with the town's building that offers it."""
from kit import widgets as ui
from kit.pieces import *
from pipeline.layout import ImageView
from pipeline.picture import Picture
from screens.battle.parts import keep
from screens.cards.common import BOARD, title
from screens.cards.scenes import framed_scene
from screens.popups import treasure
from screens.town import buildings, props

ROW = (900, 176)
# The code centres a caption 120 wide at (250, 130) of each row.
TEXT_X = 190


def vignette(building, scale, *sky):
    ground = solid('M-10 112Q76 92 170 112V160H-10Z', LEAF, w=0, sh=(0, 0), hi=3)
    return framed_scene(156, 144, fade(box(0, 0, 156, 144), *sky), at(78, 100, rays(160, WHITE, .22, 16)),
                        at(26, 30, props.cloud(), s=.3), ground, at(78, 124, building, s=scale))


def small_card(stars):
    paint = RANKS[stars]
    face = solid(box(-21, -23, 42, 44, 5), tone(paint[1]), rays(50, paint[2], .35), w=1.4, sh=(0, 0))
    return (solid(box(-27, -29, 54, 58, 8), paint, face, sh=(2, 3), w=2.6) + at(0, -3, swords(), s=.8)
            + each(at((i - (stars - 1) / 2) * 15, 27, rank_star(), s=.44) for i in range(stars)))


def becomes(before, after):
    light = glow(0, 0, 56, GOLD[2], .95) + sparkle(-30, -36, 7) + sparkle(40, -28, 5)
    return Picture.centred(at(-68, 2, before) + at(56, 0, light, after) + at(-16, 2, arrow(GO), s=.72), 226, 116)


def ways():
    """(picture of the place, what it does, picture of the gain)"""
    return ((vignette(buildings.camp(), .52, SKY[1], SKY[2]), '吞噬多余的卡牌提升等级，\n集齐相同的卡牌即可进化。',
             becomes(put(small_card(2), scale=.9), put(small_card(4), scale=1.25))),
            (vignette(buildings.summoning_house(), .56, VIOLET[0], '#ffd8e8'), '用金币或钻石抽取新的卡牌，\n高星卡牌能让队伍战力大增。',
             becomes(at(-8, 8, coin(), s=1.05) + at(6, -8, diamond(), s=1.1), treasure.mystery_card(5))),
            (vignette(buildings.castle(), .4, AMBER[0], CREAM), '升级主城，城堡更加坚固；\n升级矿场，战斗中出兵更快。',
             becomes(at(0, 0, keep(BLUE), s=.95), at(-6, -2, keep(BLUE), s=1.6) + at(30, 24, ore(), s=.95))))


def row(number, place, words, gain):
    middle = ROW[1] / 2 + 2
    return ui.slab(
        f'Inhence_back{number}', (480, 482 - (number - 1) * 180), ROW,
        ImageView(f'Image_place_{number}', (96, middle), image=place),
        ImageView('Image_rule', (TEXT_X, 104), anchor=ui.LEFT,
                  image=Picture(fade(box(0, 0, 300, 3), PARCHMENT[1], (PARCHMENT[1], 0), across=True), 300, 3)),
        ui.body('', (TEXT_X, 62), words, 21, anchor=ui.LEFT, align='left', lineHeight=31),
        ui.well('', (618, middle), (234, 128), ImageView(f'Image_gain_{number}', (117, 66), image=gain), kind='paper'),
        ui.button(f'inhence_button{number}', (810, middle - 2), '前往', 'green', (132, 68)))


def build(assets):
    assets.layout('UI/MainMenu/InhenceLayer/InhencePowerLayer_1.ExportJson', ui.screen(
        [row(number, *way) for number, way in enumerate(ways(), 1)], title((116, 612), '我要变强'),
        ui.back_button('inhence_closeButton', (58, 610)), size=BOARD))
