"""The team selection: the stone shelf with the six slots and the fight button, and the hollow for the bag."""
from kit import frames
from kit import widgets as ui
from kit.pieces import *
from pipeline.layout import ImageView, Layout
from pipeline.picture import Picture
from screens.cards.common import BOARD, own_atlas, spaced_number, title, watermark

PATH = 'UI/BattlePreparing/BattlePreparingLayer/BattlePreparingLayer_1.ExportJson'
SHELF = 184
SLOT, FIRST_SLOT_X, SLOT_STEP, SLOT_Y = 106, 72, 113, 66
LINE_Y = 154


def slot_picture(*marks, plus=False):
    side = SLOT - 6
    return Picture(slot(side, plus) + at(side / 2, side / 2, *marks), SLOT, SLOT + 2, -3, -3)


def unlock_button():
    return slot_picture(at(0, -19, lock(), s=1.05), at(-41, 9, button(82, 32, '解锁', GO, size=19)))


def leader_marker():
    """A gilt frame round the first slot, under a crown. The screen puts it 6 points above the slot's middle."""
    edge = box(-54, -49, 108, 108, 14)
    return Picture.centred(glow(0, 5, 76, GOLD[0], .55) + rod(edge, GOLD[0], 3.5, 2)
                           + at(-49, -55, crown(), s=.85, r=-28), 156)


def shelf():
    width = BOARD[0]
    edges = [Layout('', (x, 0), size=(7, SHELF - 6), fill=INK) for x in (-7, width)]
    return [edges, Layout('', (0, 0), ImageView('', (width / 2, 0), image=frames.STONES, anchor=(.5, 0)),
                   size=(width, SHELF), clip=True),
            Layout('', (0, SHELF - 12), ImageView('', (width / 2, 12), image=frames.BEAM), size=(width, 24), clip=True)]


def build(assets):
    own_atlas(assets, PATH).frames({'card_stone_bottom.png': slot_picture(plus=True),
                                    'unlock_slot.png': unlock_button(), 'card_bottom.png': leader_marker()})
    locked = slot_picture(at(0, 0, lock(), s=1.15, o=.7))
    slots = [ImageView(f'Image_card_{i + 1}', (FIRST_SLOT_X + SLOT_STEP * i, SLOT_Y), image=locked) for i in range(6)]
    assets.layout(PATH, ui.screen(
        title((112, 612), '选择队伍'),
        ui.well('Image_bag_well', (667, 383), (420, 384), watermark((210, 176))),
        shelf(),
        ui.well('Image_skill_well', (354, LINE_Y - 1), (678, 36), kind='stone'),
        ui.icon('Image_skill_icon', (40, LINE_Y), 'crown', 30),
        ui.body('Label_skill_text', (60, LINE_Y), '队长技：', 18, GOLD[0], anchor=ui.LEFT),
        ui.body('Label_skill', (136, LINE_Y), '', 18, CREAM, anchor=ui.LEFT, visible=False),
        ui.well('Image_gs_well', (826, LINE_Y - 1), (244, 36), kind='stone'),
        ui.body('Label_gs', (724, LINE_Y), '队伍战力', 19, CREAM, anchor=ui.LEFT),
        spaced_number('AtlasLabel_gs', (872, LINE_Y), -2, 22, 'gold'),
        slots,
        ImageView('Image_fight_glow', (826, SLOT_Y + 2), image='kit_glow.png', size=(268, 150), color='#ffd870'),
        ui.button('Button_fight', (826, SLOT_Y), '战斗', 'amber', (244, 102), font_size=46,
                  icon=put(swords(), scale=.9)),
        size=BOARD))
