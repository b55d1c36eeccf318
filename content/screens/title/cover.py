"""The title screen: two armies meet at sunrise below the logo. Also the window's icon.

The picture is drawn in screen points. It is pinned to the left edge, and every screen shows at least its first 853.
"""
import random

from kit import frames, pieces
from kit import widgets as ui
from kit.icons import *
from pipeline.layout import Button, ImageView
from pipeline.picture import Picture
from screens.title.logo import CAPITALS, gilded, logo
from screens.town import props
from units.chariots import cannon, mangonel
from units.foot import berserk, pikeman, samurai, swordman, two_handed
from units.lib.stills import posed
from units.riders import camel, cavalry_archer, knight, war_elephant
from units.shooters import archer, musketeer

WIDTH, HEIGHT, SHOWN_SCALE = 1520, 640, 1.25
MIDDLE, HORIZON = 550, 440  # the code puts the logo over x = 550


def sky():
    lit = ('#ffe2b0', '#f0a080', '#fff8e0')
    clouds = ((60, 250, 1.5), (250, 330, 1.1), (900, 300, 1.3), (1090, 190, 1.1), (1330, 280, 1.6), (1450, 110, 1),
              (120, 90, .9), (980, 60, .7))
    puff = props.cloud().replace('#d3eaf8', lit[1]).replace(WHITE, lit[0])
    return (fade(box(0, 0, WIDTH, HORIZON + 30), '#24408c', ('#5a7cc8', 1, .3), ('#f4a874', 1, .66), '#ffe9a0')
            + at(MIDDLE, HORIZON - 30, rays(1200, '#fff0c0', .13, 26))
            + glow(MIDDLE, HORIZON - 40, 460, '#fff4b8', .9, 300)
            + each(at(x, y, puff, s=s, o=.85) for x, y, s in clouds))


def hazed(art, colour, share):
    """A drawing seen through the morning air."""
    red, green, blue = (round(int(colour[i:i + 2], 16) / 255 * share, 3) for i in (1, 3, 5))
    own, name = 1 - share, f'haze{colour[1:]}{round(share * 100)}'
    matrix = f'{own} 0 0 0 {red}  0 {own} 0 0 {green}  0 0 {own} 0 {blue}  0 0 0 1 0'
    return (f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix values="{matrix}"/></filter>'
            f'<g filter="url(#{name})">{art}</g>')


def distance(rng):
    peaks = ((40, 220, 190), (260, 190, 130), (850, 190, 140), (1090, 240, 210), (1380, 240, 170))
    ranges = each(at(x, HORIZON, props.mountain(w, h, '#8c78b8')) for x, w, h in peaks)
    knoll = solid(f'M{MIDDLE - 330} {HORIZON + 20}Q{MIDDLE} {HORIZON - 56} {MIDDLE + 330} {HORIZON + 20}Z', LEAF, w=0)
    woods = each(at(x + rng.uniform(-9, 9), HORIZON + 8, props.fir(), s=rng.uniform(.35, .6))
                 for x in range(0, WIDTH, 17) if abs(x - MIDDLE) > 130)
    town = at(MIDDLE, HORIZON - 10, at(0, -273, props.cloth(GOLD)), props.castle(), s=.52)
    return hazed(ranges, '#ffc490', .36) + hazed(knoll + woods + town, '#ffd8a0', .36)


def field(rng):
    art = fade(box(0, HORIZON + 6, WIDTH, HEIGHT - HORIZON), '#d8dc78', ('#8cbc50', 1, .35), '#3f8444')
    art += at(MIDDLE, HORIZON, fade('M-12-10h24Q10 60 250 210H-230Q-40 60-12-10Z', '#fff4c8', '#e0b878'))
    for _ in range(150):
        x, y = rng.uniform(0, WIDTH), rng.uniform(HORIZON + 20, HEIGHT)
        if abs(x - MIDDLE) > (y - HORIZON) * 1.2 + 20:
            art += at(x, y, fill('M-7 0L-9-8-3-3 0-11 3-3 9-8 7 0Z', '#3f8444', .6), s=(y - 400) / 150)
    return art + glow(MIDDLE, HORIZON + 20, 380, '#fff4b8', .6, 70)


def standard(paint, phase):
    return put(props.flag(96, paint, 1.25, phase), scale=1.7)


def armies():
    """Three ranks, from far to near. Those on the right face left.

    The start button sits in the middle of the screen, so by the screen's width anywhere from x = 294 to 843, below
    y = 498. Nobody stands there.
    """
    def ranks(*troops):
        return each(at(x, y, art, s=scale, flip=x > MIDDLE) for x, y, scale, art in troops)

    pikes = posed(pikeman, 'walk', .2)
    rear = ranks((22, 480, 1.2, standard(BLUE, .1)), (250, 474, .8, standard(BLUE, .6)),
                 (1120, 478, 1.1, standard(CRIMSON, .3)), (1330, 480, 1, standard(CRIMSON, .8)),
                 (836, 472, .75, standard(CRIMSON, .5)),
                 *((x, 478, .4, pikes) for x in (20, 180, 250, 290, 826, 868, 1080, 1130, 1280, 1390, 1440, 1490)),
                 (110, 486, .56, posed(mangonel, 'idle', 0)), (1210, 490, .56, posed(mangonel, 'idle', 0)))
    middle = ranks((1000, 520, .82, posed(war_elephant, 'walk', .4)), (1250, 560, .8, posed(camel, 'walk', .3)),
                   (1420, 570, .8, posed(cavalry_archer, 'walk', .6)), (116, 506, .8, posed(knight, 'walk', .3)),
                   (384, 488, .66, posed(swordman, 'normal_attack', .3)),
                   (730, 488, .66, posed(berserk, 'normal_attack', .26)))
    front = ranks((56, 640, .8, posed(musketeer, 'walk', .3)), (200, 632, .84, posed(archer, 'normal_attack', .4)),
                  (1004, 636, .88, posed(samurai, 'walk', .3)),
                  (1262, 640, .86, posed(two_handed, 'walk', .7)), (1460, 646, .8, posed(cannon, 'idle', 0)))
    return hazed(rear, '#ffd8a0', .3) + hazed(middle, '#ffd8a0', .08) + front


def cover():
    rng = random.Random(3)
    motes = each(sparkle(rng.uniform(0, WIDTH), rng.uniform(20, 420), rng.uniform(2, 6), '#fff4c8') for _ in range(40))
    shade = fade(box(0, 540, WIDTH, 100), ('#14301c', 0), ('#14301c', .35))
    return sky() + motes + distance(rng) + field(rng) + shade + armies()


def window_icon():
    width, outline = CAPITALS['V']
    field_shape = 'M0-19Q8-14 17-15C19 3 12 14 0 20C-12 14-19 3-17-15Q-8-14 0-19Z'
    arms = (solid(field_shape, GOLD, sh=(1, 1), w=1.4, hi=.6)
            + put(solid(field_shape, CRIMSON, sh=(2, 2), w=.7, hi=.8), scale=.82))
    return Picture.centred(put(arms, 0, -1, scale=2.9) + at(0, 0, at(-width / 2, 50, gilded(outline)), s=.56), 128,
                           density=1)


def build(assets):
    assets.picture('icon.png', window_icon())
    assets.picture('UI/Cover/Cover.jpg', Picture(put(cover(), scale=1 / SHOWN_SCALE), WIDTH / SHOWN_SCALE,
                                                 HEIGHT / SHOWN_SCALE, density=2.25))
    cog = flat(star(8, 17, 12.5), STEEL[0]) + flat(oval(0, 0, 5), STEEL[1], 1.5)
    start = {key: frames.button_picture(264, 84, 'amber', state, '开始游戏', 38)
             for key, state in (('image', 'normal'), ('pressed', 'pressed'))}
    root = ui.screen(ImageView('Cover_logo', (MIDDLE, 486), image=Picture.around(logo())),
                     Button('Cover_StartButton', (ui.WIDTH / 2, 100), **start),
                     ui.round_button('Button_setting', (1066, 570), cog),
                     ui.round_button('Button_more_game', (1066, 490), put(pieces.plus_button(), scale=1.1)))
    assets.layout('UI/Cover/CoverScene_1.ExportJson', root)
