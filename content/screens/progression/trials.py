"""The trial screen: a banner for each trial, and below them the five difficulties or the endless trial's board.

The code greys a button out by laying grey copies of its pictures over it, so each is shown at its own size.
"""
from kit import widgets as ui
from kit.digits import strip
from pipeline.layout import Button, ImageView, Layout, TextAtlas
from pipeline.picture import Picture
from screens.cards.common import BOARD, title
from screens.progression.props import *
from screens.town import buildings
from units.foot import samurai, swordman, two_handed
from units.riders import knight
from units.shooters import archer, crossbowman
from units.lib.stills import posed

BANNER = (216, 228)
WINDOW = box(-96, -102, 192, 202, 9)
PENNANT = (144, 204)
BOTTOM = (924, 292)
# The name, the cloth and the team level that unlocks it.
DIFFICULTIES = (('简单', JADE, 8), ('普通', AZURE, 10), ('困难', VIOLET, 16), ('噩梦', FLAME, 24), ('地狱', CRIMSON, 34))
# How far above a pennant's middle its glow is anchored, which is what lifts the pointer clear of the emblem.
GLOW_LIFT = 34
ABOVE_GREY_COVER = 4


def halo(d):
    return (each(line(d, '#ffd23c', width, .3) for width in (28, 24, 20))
            + line(d, AMBER[0], 17) + line(d, '#fff8c0', 13))


def banner(paint, scenery=''):
    frame = box(-103, -109, 206, 216, 14)
    night = mix(paint[1], '#1c1430', .45)
    host = each(at(x, 34 + x * 7 % 9, line('M9 0V-34', night, 2),
                   fill('M9-46l4 12h-8Z' + blobs((0, -12, 7), (0, 6, 12)), night))
                for x in range(-94, 100, 21))
    ground = fade('M-100 40Q0 28 100 40V104H-100Z', mix(paint[1], night, .5), night)
    return Picture.centred(solid(frame, PINE, sh=(2, 3)) + line(WINDOW, INK, 4) + sunburst(WINDOW, paint, 0, -16, 100)
                           + clip(WINDOW, host, ground, scenery) + at(-101, -107, gilt_corners(202, 212)), *BANNER)


def banner_words(words, paint):
    return Picture.centred(at(0, -2, ribbon(144, words, 27, paint), s=.94), BANNER[0], 100)


def days_plate(key, x, days):
    """Lies above the grey cover of a closed trial, and so tells when to come back."""
    plate = fill(box(-76, -13, 152, 25, 12), '#1e1006', .75) + lettering(0, 0, days, 17, CREAM, None, gap=1)
    return ImageView(f'Image_{key}_trial_disabled', (x, 368), image=Picture.centred(plate, 156, 30), z=ABOVE_GREY_COVER)


def trial_button(index, name, key, words, days, paint, champions='', scenery=''):
    middle = (BANNER[0] / 2, BANNER[1] / 2)
    mark = halo(box(-103, -109, 206, 216, 14))
    figures = champions and ImageView(f'Image_head_icon_{index + 1}', middle,
                                      image=Picture.centred(clip(WINDOW, champions), *BANNER))
    x = 132 + 232 * index
    return [Button(name, (x, 452),
                   ImageView(f'Image_{key}_pressed', middle, image=Picture.centred(mark, 240, 250)), figures or None,
                   ImageView(f'Image_text_{key}', (middle[0], 64), image=banner_words(words, paint)),
                   image=banner(paint, scenery)),
            days_plate(key, x, days)]


def trial_buttons():
    def badge(name):
        return at(-68, -74, class_badge(name), s=.85)

    endless = (at(34, 60, buildings.trial_tower(), s=.62) + glow(-44, -24, 52, GOLD[2], .8)
               + at(-44, -22, hourglass(), s=1.4, r=-12) + sparkle(-72, -70, 8))
    return [
        trial_button(0, 'Button_footman', 'footman', '步兵试炼', '周一 周四 周日', CRIMSON,
                     at(52, 36, posed(samurai), s=.42) + at(-12, 50, posed(swordman), s=.56) + badge('footman')),
        trial_button(1, 'Button_chariot', 'rider', '骑兵试炼', '周二 周五 周日', BLUE,
                     at(2, 50, posed(knight), s=.48) + badge('rider')),
        trial_button(2, 'Button_shooter', 'shooter', '射手试炼', '周三 周六 周日', JADE,
                     at(46, 36, posed(crossbowman), s=.42) + at(-22, 50, posed(archer), s=.56) + badge('shooter')),
        trial_button(3, 'Button_no_end', 'no_end', '无尽试炼', '每天开放', VIOLET, scenery=endless)]


def difficulty_emblem(level, paint):
    """Grander with each level, over as many stars."""
    arms = (shield(paint), at(2, 0, sword(46), r=40) + at(0, 2, shield(paint), s=1.05),
            put(coat_of_arms(paint), scale=.8),
            put(swords(52), scale=.8) + at(0, 2, skull(), s=.95),
            each(at(x, y, flame(), s=s) for x, y, s in ((-22, 20, 1.3), (22, 20, 1.3), (0, 6, 1.4)))
            + at(0, 6, skull(), s=1.05))
    stars = each(at((i - (level - 1) / 2) * 20, 47, rank_star(), s=.52) for i in range(level))
    return Picture.centred(glow(0, -4, 52, paint[2], .9) + at(0, -4, arms[level - 1], s=1.5 if level == 1 else 1.2)
                           + stars, 128, 124)


def difficulty_button(level, words, paint, unlock):
    cloth = 'M-60-92H60V72L0 96-60 72Z'
    trim = line('M-52-92V66L0 87 52 66V-92', GOLD[0], 2.4) + fill(box(-60, -92, 120, 12), INK, .25)
    pennant = (drop(cloth, 3) + solid(cloth, tone(mix(paint[0], paint[1], .4)), trim, sh=(6, 2))
               + rod('M-63-93H63', PINE[0], 6) + pair(stud(64, -93, 5.5)))
    caption = (lettering(1, -11, words, 28, WHITE, caption_edge(paint), gap=3)
               + lettering(0, 16, f'战队{unlock}级', 15, GOLD[2], caption_edge(paint)))
    x, y = PENNANT[0] / 2, PENNANT[1] / 2
    return Button(
        f'Button_hard_{level}', (BOTTOM[0] / 2 + (level - 3) * 168, 128),
        ImageView(f'Image_btn_pressed_{level}', (x, y + GLOW_LIFT),
                  image=Picture.centred(at(0, GLOW_LIFT, halo(cloth)), 156, 296)),
        ImageView(f'Image_btn_{level}', (x, y + 34), image=difficulty_emblem(level, paint)),
        ImageView(f'Image_hard_text_{level}', (x, y - 50), image=Picture.centred(caption, 110, 64)),
        image=Picture.centred(pennant, *PENNANT))


def endless_board():
    """Its time is drawn white and tinted by the code."""
    numerals = strip((36, 54), edge=None, advance=34, weight=1.25)

    def time(name, x):
        return TextAtlas(name, (x, 36), text='00', image=numerals, cell=(36, 54), first='0', anchor=ui.RIGHT)

    def unit(name, x, word):
        return ImageView(name, (x, 30), image=Picture.centred(lettering(0, 0, word, 28, '#ffffff', None), 36))

    window = box(3, 3, 274, 204, 9)
    siege = (sunburst(window, VIOLET, 140, 90, 130) + fade('M0 170Q140 150 280 170V210H0Z', '#4a3470', '#2c2048')
             + at(140, 70, hourglass(), s=1.8) + at(66, 196, posed(swordman), s=.5)
             + at(218, 196, posed(two_handed), s=.5, flip=True) + sparkle(84, 30, 9) + sparkle(204, 40, 7))
    return Layout(
        'Panel_no_end_trial_board', (0, 0),
        ImageView('', (180, 138), image=Picture(line(window, INK, 5) + clip(window, siege), 280, 210)),
        ui.well('', (612, 218), (540, 48), ui.body('Label_title', (270, 25), '敌军源源不断，坚持越久奖励越丰厚！', 25, WHITE)),
        ui.well('', (612, 148), (540, 74), ui.icon('', (46, 38), 'clock', 52),
                ui.body('Label_time_text', (84, 38), '最佳纪录', 30, '#ffffff', anchor=ui.LEFT),
                time('AtlasLabel_trial_minute', 340), unit('Image_minute', 360, '分'),
                time('AtlasLabel_trial_second', 458), unit('Image_minute_second', 478, '秒'), kind='paper'),
        ui.button('Button_trial_rank', (462, 66), '排行榜', 'blue', (230, 72), font_size=30, icon=crown()),
        ui.button('Button_trial_fight', (742, 66), '开始挑战', 'amber', (280, 72), font_size=30, icon=swords()),
        size=BOTTOM, visible=False)


def build(assets):
    width, height = BOTTOM
    pulse = Picture(halo(box(14, 14, 92, 92, 14)), 120, 120, insets=40)
    bottom = ui.panel(
        'Image_bottom', (480, 174), BOTTOM,
        ImageView('Image_bottom_selected', (width / 2, height / 2 + 1), image=pulse, size=(width + 14, height + 12),
                  z=-1, visible=False),
        [difficulty_button(level, *one) for level, one in enumerate(DIFFICULTIES, 1)], endless_board(),
        ui.ribbon('Image_name_ribbon', (width / 2, height - 10), '', 160, scale=1.05),
        ui.body('Label_trial_name', (width / 2, height - 4), '', visible=False),
        ImageView('Image_difficulty_tip', image=Picture.centred(at(0, 0, arrow(), r=90, s=2.1), 96), visible=False))
    assets.layout('UI/MainMenu/TheTrail/TheTrail_1.ExportJson',
                  ui.screen(title((116, 612), '试炼之塔'), *trial_buttons(), bottom, size=BOARD))
