"""The mission screen, and the pieces from which the code puts each mission's card together."""
from kit import frames
from kit import widgets as ui
from kit.pieces import *
from pipeline.layout import Button, ImageView, ScrollView
from pipeline.picture import Picture
from screens.cards.common import BOARD, own_atlas
from screens.progression.mission_icons import icons

PATH = 'UI/MainMenu/MisstionLayer/MisstionLayer_1.ExportJson'
CARD = (870, 160)
# Room for three cards. The code puts its corner at (33, 45).
LIST = (890, 522)
BUTTON = (170, 58)


def card():
    """The title and the progress are in rust on the parchment, the task and its reward in white on the inlay."""
    inlay = well(476, 78, 10, '#74481f') + line('M12 38H464', '#5e3a18', 1.6, .7)
    flourish = line('M408 43H636', PARCHMENT[1], 2.5) + at(636, 43, fill(star(2, 5, 5), PARCHMENT[1]))
    # Shows only on a card that has no button to cover it.
    pending = at(680, 93, well(150, 40, 14, PAPER_WELL)) + lettering(755, 113, '进行中', 23, BROWN, None, gap=2)
    return Picture(at(4, 7, slab(862, 147, r=16)) + at(172, 63, inlay) + flourish + pending, *CARD)


def icon_board():
    d = box(-55, -55, 110, 110, 13)
    corners = each(at(0, 0, flat('M-57-34V-46Q-57-57-46-57H-34L-40-48H-48V-40Z', GOLD[0], 1.8), r=turn)
                   for turn in range(0, 360, 90))
    return Picture.centred(solid(d, PINE, sh=(2, 2), w=2.4) + corners, 120)


def done_seal():
    frame = line(box(-66, -19, 132, 38, 8), JADE[1], 3.4) + line(box(-61, -14, 122, 28, 5), JADE[1], 1.2)
    art = fill(box(-66, -19, 132, 38, 8), JADE[2], .3) + frame + lettering(14, 0, '已完成', 24, JADE[1], None, gap=2)
    return Picture.centred(at(0, -2, art, at(-46, -4, tick(), s=.95), r=-5), 150, 60)


def tab_button(name, x, words, emblem):
    def look(active):
        paint = GOLD if active else tone(mix(PINE[0], WOOD[1], .35))
        return frames.boxed(lambda w, h: button(w, h, words, paint, size=25, icon=emblem), 200, 56, (3, 3, 3, 7))

    return Button(name, (x, 611), image=look(False), pressed=look(True))


def build(assets):
    def reward(draw, scale=.85):
        return Picture.centred(put(draw(), scale=scale), 46, 40)

    own_atlas(assets, PATH).frames({
        **icons(), 'MisstionButton.png': card(), 'misssion_board.png': icon_board(),
        'mission_getreword.png': done_seal(),
        'Mission_GoToButton.png': frames.button_picture(*BUTTON, 'blue', label='前往', size=27),
        'mission_getrewordButton.png': frames.button_picture(*BUTTON, 'amber', label='领取奖励', size=27),
        'mission_xp.png': reward(experience, .82), 'coin.png': reward(coin), 'physical_power.png': reward(stamina),
        'diamond_dlg.png': reward(diamond)})
    assets.layout(PATH, ui.screen(
        ui.well('Image_list_back', (478, 302), (LIST[0] + 10, LIST[1] + 14)),
        ScrollView('Misstion_ScrollView', (33, 45), size=LIST),
        tab_button('Mission_DailyButton', 134, '每日任务', clock()),
        tab_button('Mission_PrimeButton', 342, '主线任务', crown()),
        ImageView('Image_hint', (670, 612), image=Picture.around(lettering(0, 0, '完成任务，领取丰厚奖励', 20, gap=2))),
        ui.close_button('Misstion_CloseButton', (918, 610)), size=BOARD))
