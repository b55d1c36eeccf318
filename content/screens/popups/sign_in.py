"""The sign-in calendar: fifteen tiles, whose prizes grow from day to day."""
from kit import widgets as ui
from kit.pieces import *
from pipeline.layout import Button, ImageView
from pipeline.picture import Picture
from screens.cards.common import BOARD, own_atlas, spaced_number
from screens.popups import treasure

LAYOUT = 'UI/MainMenu/SignInLayer/SignInLayer_1.ExportJson'
COIN_DAYS, DIAMOND_DAYS, CARD_STARS = (1, 3, 5, 9, 11, 13), (2, 4, 6, 8, 10, 12, 14), {7: 4, 15: 5}
DAYS, COLUMNS = 15, 5
PANEL = (880, 574)
WIDTH, HEIGHT = 156, 152
FACE = box(4, 4, WIDTH - 8, HEIGHT - 11, 13)


def tile(prize, header, ground):
    """A leaf of the calendar: a coloured head for the day, the prize in a sunburst, and a pill for its amount."""
    light = at(WIDTH / 2, 78, rays(120, WHITE, .3, 14), glow(0, 0, 54, WHITE, .75))
    head = solid(box(0, 0, WIDTH, 35), header, fill(box(9, 7, WIDTH - 18, 11, 5), header[2], .4), sh=(0, 4), w=1.8)
    return Picture(drop(FACE, 3) + solid(FACE, ground, light, head, sh=(2, 5))
                   + each(stud(x, 19, 3.4) for x in (18, WIDTH - 18))
                   + fill(oval(WIDTH / 2, 108, 44, 6), ground[1], .6) + at(WIDTH / 2, 76, prize)
                   + flat(box(32, 116, WIDTH - 64, 22, 11), WELL, 1.6), WIDTH, HEIGHT)


def tile_of(day):
    if day in COIN_DAYS:
        return tile(treasure.coins(COIN_DAYS.index(day)), FLAME, PARCHMENT)
    if day in DIAMOND_DAYS:
        return tile(treasure.diamonds(DIAMOND_DAYS.index(day)), AZURE, ('#cfe8ee', '#9cc4d8', '#f0fbff'))
    stars = CARD_STARS[day]
    glitter = sparkle(-56, -22, 8) + sparkle(57, -12, 6) + sparkle(-52, 30, 5) + sparkle(56, 32, 8)
    header, ground = (VIOLET, tone('#c9a0f0')) if stars == 4 else (CRIMSON, tone('#f0705a'))
    return tile(treasure.mystery_card(stars) + glitter, header, ground)


def claimed_mark():
    seal = (flat(oval(0, 0, 30), CREAM, 2.4) + solid(oval(0, 0, 26), JADE, w=0, sh=(2, 3)) + at(0, -5, tick(), s=1.05))
    return Picture.around(put(seal + at(0, 25, ribbon(76, '已领取', 21), s=.72), turn=-8))


def select_tip():
    frame = put(line(FACE, INK, 10) + line(FACE, GOLD[0], 6.5) + line(FACE, WHITE, 2), -WIDTH / 2, -HEIGHT / 2)
    halo = put(each(line(FACE, GOLD[0], width, .14) for width in range(12, 32, 4)), -WIDTH / 2, -HEIGHT / 2)
    return Picture.centred(halo + frame + sparkle(-72, -70, 15) + sparkle(72, 66, 12), WIDTH + 28, HEIGHT + 28)


def day_button(day, cover, mark):
    row, column = divmod(day - 1, COLUMNS)
    middle = WIDTH / 2
    return Button(
        f'Button_day_{day}', (PANEL[0] / 2 + (column - 2) * 164, 446 - row * 154),
        ui.body(f'Label_day_{day}', (middle, HEIGHT - 19), f'第{day}天', 22, WHITE, outline=(INK, 2)),
        spaced_number(f'AtlasLabel_reward_{day}', (middle, 25), -2, 19),
        ImageView(f'Image_gray_{day}', (middle, HEIGHT / 2), image=cover, visible=False),
        ImageView(f'Image_signed_tip_{day}', (middle, 85), image=mark, scale=.92, visible=False), image=tile_of(day))


def build(assets):
    width, height = PANEL
    cover, mark = Picture(fill(FACE, '#2a1a10', .58), WIDTH, HEIGHT), claimed_mark()
    panel = ui.panel(
        'Image_background', (480, 304), PANEL, [day_button(day, cover, mark) for day in range(1, DAYS + 1)],
        ui.ribbon('Image_title_ribbon', (width / 2, height - 6), '每日签到', 230, 30, scale=1.25),
        ui.body('Label_hint', (width / 2, 43), '每天登录领一份奖励，第7天送四星卡牌，第15天送五星卡牌', 20, GOLD[2]),
        ui.close_button('Button_close', (width - 14, height - 14)), kind='wood', touch=True)
    assets.layout(LAYOUT, ui.screen(panel, size=BOARD))
    own_atlas(assets, LAYOUT).frame('sign_in_select_tip.png', select_tip())
