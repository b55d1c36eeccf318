"""What lies over the town: the player's corner, the grow-stronger button and the two resource bars."""
from kit import pieces
from kit import widgets as ui
from kit.digits import digits, strip
from kit.icons import *
from pipeline.layout import Button, ImageView, LoadingBar, ScrollView, TextAtlas, TextField
from pipeline.picture import Picture

PLATE = (296, 112)
PORTRAIT, PORTRAIT_RADIUS = (52, 52), 36  # from the plate's top left
HEAD_SCALE = 1.28  # the hub shows the head 54 points wide, which this enlarges to fill the ring
BAR_WIDTH = 960


def player_plate():
    """Everything but the portrait, which shows through a hole."""
    x, y = PORTRAIT
    shape = 'M76 16H274Q288 16 288 30L281 72Q279 84 265 84H80Q108 50 76 16Z'
    board = solid(shape, WOOD, line('M100 23q60-4 110 0t60 0', WOOD[1], 1.5, .6), sh=(2, 5), w=3)
    rim = oval(x, y, PORTRAIT_RADIUS + 4)
    frame = (line(rim, INK, 19) + line(rim, GOLD[1], 13) + line(oval(x - .7, y - .9, PORTRAIT_RADIUS + 4), GOLD[0], 9)
             + line(f'M{x - 38} {y - 15}A41 41 0 0 1 {x - 10} {y - 40}', GOLD[2], 3))
    cog = flat(star(8, 11, 8), STEEL[0], 1.8) + flat(oval(0, 0, 3), STEEL[1], 1.2)
    return (pieces.drop(shape) + board + at(118, 56, pieces.well(152, 18, 9)) + frame + at(19, 86, cog)
            + at(86, 86, pieces.level_badge(), s=1.15))


def player_corner():
    def at_plate(x, y):
        return x, PLATE[1] - y

    backdrop = Picture.centred(fade(oval(0, 0, 30), '#4c9be0', '#d0f0ff'), 60)
    nothing = Picture('', 4, 4)
    return Button(
        'Button_player_icon', (18 + PLATE[0] / 2, 630 - PLATE[1] / 2),
        ImageView('Image_player_head', at_plate(*PORTRAIT), image=backdrop, scale=HEAD_SCALE),
        Button('Button_player_pic', at_plate(*PORTRAIT), image=nothing, size=(100, 100)),
        Button('Button_player_name', at_plate(196, 48), image=nothing, size=(184, 72)),
        # The name's label, 140 by 40 with its text at the top, hangs 2 to the left of this point and 9 below it.
        TextField('TextField_name', at_plate(122, 31), size=(140, 26), anchor=ui.LEFT, text=''),
        LoadingBar('ProgressBar_rank_bar', at_plate(196, 65),
                   image=Picture(pieces.fluid(144, 14, pieces.AZURE), 144, 14)),
        ImageView('Image_exp', at_plate(120, 63), image=Picture.centred(put(experience(), scale=.6), 28)),
        ui.number('AtlasLabel_current_xp', at_plate(191, 65), 0, 14, anchor=ui.RIGHT),
        ui.number('AtlasLabel_xp_slash', at_plate(198, 65), '/', 14),
        ui.number('AtlasLabel_total_xp', at_plate(205, 65), 50, 14, anchor=ui.LEFT),
        ui.number('AtlasLabel_rank', at_plate(86, 85), 1, 17),
        image=Picture(player_plate(), *PLATE), z=2)


def grow_stronger():
    pointer = solid('M0-25L21-2H10V19H-10V-2H-21Z', GOLD, sh=(5, 2))
    medal = (pieces.drop(oval(0, 0, 36), 4) + solid(oval(0, 0, 36), GOLD, w=3)
             + solid(oval(0, 0, 29), CRIMSON, rays(40, CRIMSON[2], .6), w=1.8) + put(pointer, scale=.92))
    sign = at(-56, 20, pieces.button(112, 36, paint=pieces.AZURE)) + lettering(0, 36, '我要变强', 22, WHITE, '#1c2c5c')
    return Button('Button_grow_stronger', (66, 48), scale=.86,
                  image=Picture(medal + sparkle(19, -24, 10) + sign, 124, 108, -62, -42), z=2)


def resource_bar(assets, name, left, pitch, y, scale, back):
    """Three counters `pitch` apart from x = `left`. The code bounces their numbers back to `scale`."""
    cell = (round(13.5 / scale) + 3, round(22 / scale))
    numerals = assets.picture(f'UI/MainMenu/{name}/digits.png', strip(cell, advance=cell[0] - 3))
    width = pitch - 26

    def number(widget, x, row=y, **keys):
        return TextAtlas(f'AtlasLabel_{widget}', (x, row), text='0', image=numerals, cell=cell, advance=cell[0] - 3,
                         scale=scale, **keys)

    def counter(widget, index, icon, extra=0):
        x = left + index * pitch
        return [ImageView(widget, (x + 12, y - 2), image='kit_counter.png', slice=True, size=(width + extra, 42),
                          anchor=ui.LEFT), ui.icon(f'Image_{icon}', (x + 22, y + 1), icon, 52)]

    def mark(widget, x, row, glyph, **keys):
        return ImageView(widget, (x, row), image=Picture.centred(digits(0, 0, glyph, 15), 16, 26), **keys)

    middle = [left + index * pitch + 24 + width / 2 for index in range(3)]
    slash, clock_y = middle[2] + 1, y - 34
    root = ui.screen(
        counter('Image_coin_bg', 0, 'coin'), number('coin_num', middle[0]),
        counter('Image_diamond_bg', 1, 'diamond'), number('diamond_num', middle[1]),
        counter('Image_add_stamina_bg', 2, 'stamina', 14), number('stamina_num', slash - 5, anchor=ui.RIGHT),
        mark('Image_slash', slash, y, '/'), number('total_stamina_num', slash + 5, anchor=ui.LEFT),
        ui.plus_button('Button_add_stamina', (left + 2 * pitch + width + 18, y - 1)),
        number('stamina_num_minute', slash - 4, clock_y, anchor=ui.RIGHT, visible=False),
        mark('Image_maohao', slash, clock_y, ':', visible=False),
        number('stamina_num_second', slash + 4, clock_y, anchor=ui.LEFT, visible=False),
        ui.back_button('Button_back', back), size=(BAR_WIDTH, ui.HEIGHT))
    assets.layout(f'UI/MainMenu/{name}/{name}_1.ExportJson', root)


def build(assets):
    panel = ScrollView('ScrollView_panel', size=(ui.WIDTH, ui.HEIGHT), innerSize=(1600, ui.HEIGHT),
                       direction='horizontal')
    assets.layout('UI/MainMenu/MainMenuBackground/MainMenuBackground_1.ExportJson',
                  ui.screen(panel, player_corner(), grow_stronger()))
    # The full bar has to fit between the player's corner and the right edge at 853 and at 960 points.
    resource_bar(assets, 'ResourceShowLayer', 378, 172, 609, .6, (150, 500))
    resource_bar(assets, 'ResourceDlgLayer', 420, 172, 612, .7, (58, 610))
