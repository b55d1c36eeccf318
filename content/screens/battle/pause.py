"""The pause menu."""
from kit import widgets as ui
from pen import *
from screens.battle.parts import MIDDLE, SIZE, keep

PANEL = (400, 380)
BUTTON = (270, 76)


def build(assets):
    play = solid('M-9-14L14 0-9 14Z', IVORY, sh=(1, 2), w=2.2)
    again = rod('M11 5A12 12 0 1 1 6-10', IVORY[0], 5) + solid('M2-3L17-2 11-18Z', IVORY, sh=(1, 1), w=2.2)
    x = PANEL[0] / 2
    menu = ui.dialog(
        'Image_menu', PANEL, '战斗暂停',
        ui.button('ButtonResume', (x, 272), '继续战斗', 'amber', BUTTON, icon=play, font_size=30),
        ui.button('ButtonRestart', (x, 180), '重新开始', 'blue', BUTTON, icon=again, font_size=30),
        ui.button('ButtonQuit', (x, 88), '退出战斗', 'red', BUTTON, icon=put(keep(BLUE), scale=.72), font_size=30),
        position=(MIDDLE, 312))
    assets.layout('Game/PauseLayer/PauseLayer_1.ExportJson', ui.screen(menu, size=SIZE))
