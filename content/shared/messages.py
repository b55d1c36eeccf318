"""The confirmation dialog, the toast, the network spinner and other small pieces that any screen may show."""
from kit import widgets as ui
from pen import *
from pipeline.assets import RESIDENT
from pipeline.picture import Picture

DIALOG = (540, 350)


def toast_ground():
    """It also cuts the hole of a tutorial tip, so it fills its box and casts no shadow."""
    d = box(1.5, 1.5, 87, 87, 12)
    return Picture(fill(d, '#2a180c', .92) + line(d, INK, 3) + line(box(3, 3, 84, 84, 10.5), GOLD[1], 2), 90, 90,
                   insets=14)


def spinner():
    beads = each(fill(oval(x, y, 2 + i * .3), mix(GOLD[1], GOLD[2], i / 8), .25 + i * .095)
                 for i, (x, y) in enumerate(ring(9, 16)))
    return Picture.centred(beads, 44)


def scroll_bar():
    return Picture(flat(box(2, 2, 7, 23, 3.5), GOLD[0], 1.5) + line('M4.2 6V21', GOLD[2], 1.4), 11, 27)


def dialog():
    width, _ = DIALOG
    middle = width / 2
    # A lone OK button is moved 100 points to the left, and the body hangs 20 points below its marker.
    panel = ui.dialog('Image_dialog', DIALOG, '提示', position=(480, 320)).add(
        ui.well('Image_text_ground', (middle, 204), (456, 152), kind='paper', opacity=110),
        ui.body('Label_content', (middle, 189), ''),
        ui.button('Button_cancel', (middle - 100, 76), '取消', 'red', (168, 66)),
        ui.button('Button_ok', (middle + 100, 76), '确定', 'green', (168, 66)))
    return ui.screen(panel, size=(960, 640))


def build(assets):
    assets.atlas(RESIDENT).frames({'toast_layer_bg.png': toast_ground(), 'net_connection_bar.png': spinner(),
                                   'scroll_bar.png': scroll_bar(),
                                   'ResearchCD.png': Picture(fill(box(0, 0, 84, 84, 14), INK), 84, 84)})
    assets.layout('UI/MainMenu/PopDialog/PopDialog_1.ExportJson', dialog())
