"""The list of the stages that drop a card."""
from kit import widgets as ui
from kit.pieces import *
from pipeline.layout import Layout, ScrollView
from pipeline.picture import Picture
from screens.cards.common import BOARD, own_atlas

LAYOUT = 'UI/MainMenu/DropCardLayer/DropCardLayer_1.ExportJson'
WIDTH, HEIGHT = 470, 520
# Where the code puts the card's middle on the background, and twice the x that it gives the rows.
CARD, LIST_WIDTH = (115, 400), 376


def stage_row():
    """Rows lie 51 apart and have their words 34 above their foot, so the plate leaves the foot of the picture free."""
    plate = solid(box(3, 5, 362, 43, 10), (PARCHMENT[2], PARCHMENT[1], WHITE), fill(box(0, 0, 122, 50), GOLD[0], .45),
                  sh=(1, 4), w=2.2)
    return Picture(plate + at(341, 25, arrow(GO), s=.62), 368, 60)


def build(assets):
    own_atlas(assets, LAYOUT).frame('DropCard_StageButton.png', stage_row())
    middle, beside = WIDTH / 2, 316
    dialog = ui.dialog('DropCard_background', (WIDTH, HEIGHT), '获取途径', position=(480, 292),
                       close='DropCard_CancelButton').add(
        ui.well('Image_card_well', (CARD[0], CARD[1] - 1), (146, 146), kind='paper'),
        ui.body('DropCard_NameLabel', (beside, 434), '', 36),
        ui.rule('Image_name_rule', (beside, 402), 230),
        ui.body('DropCard_DropDetailLabel1', (beside, 364), '普通关卡掉落一星卡牌\n精英关卡掉落二星卡牌', 21),
        ui.rule('Image_list_rule', (middle, 304), 400, '掉落关卡'),
        ui.well('Image_list', (middle, 188), (LIST_WIDTH + 20, 192)),
        ScrollView('DropCard_ScrollView', (middle - LIST_WIDTH / 2, 99), size=(LIST_WIDTH, 180), bounce=True),
        ui.body('DropCard_DropDetailLabel2', (middle, 62), '没有合适的关卡？也可以抽卡获得', 20))
    # The hub's backdrop leaves the evolution screen below as bright as the list. This shade is wide enough to cover
    # the window even while the list pops in at a tenth of its size.
    shade = Layout('Panel_shade', (-8000, -4000), size=(17000, 8600), fill='#0c0a18', fillOpacity=130)
    assets.layout(LAYOUT, ui.screen(shade, dialog, size=BOARD))
