"""The draw screen: three stalls side by side, for coins, for diamonds and for the special draw of the day."""
import random

from kit import widgets as ui
from pipeline.layout import ImageView, Layout
from pipeline.picture import Picture
from screens.cards.common import BOARD, spaced_number, title
from screens.cards.magic import *
from screens.cards.scenes import framed_scene
from units.chariots import cannon, war_chariot
from units.foot import berserk, pikeman, samurai, swordman
from units.lib.stills import posed
from units.riders import cavalry_archer, knight
from units.shooters import archer, crossbowman, musketeer

STALL = (304, 528)
MIDDLE = STALL[0] / 2
SCENE, SCENE_Y = (268, 270), 366
CAPTION_Y = 208
FOUR_STAR_PROMISE = ('十连抽必得', '四星', '卡')
FLOOR = 226  # in a scene
# Picture, caption, words, paint, then the troops from far to near as (unit, x, y, scale).
SPECIALS = (
    ('FootMan', 'FootMan', '步兵', CRIMSON, ((swordman, -82, -14, .58), (pikeman, 80, -14, .56), (samurai, -2, 8, .74))),
    ('Shooter', 'Shooter', '射手', JADE, ((musketeer, -84, -18, .6), (crossbowman, 72, -18, .6), (archer, -8, 8, .8))),
    ('Rider', 'Rider', '骑兵', BLUE, ((cavalry_archer, -72, -20, .5), (knight, 26, 8, .62))),
    ('Cannon', 'Chariot', '战车', FLAME, ((war_chariot, 14, -18, .56), (cannon, -40, 14, .62))),
    ('5Stars', '5Star', '五星', AMBER, ((knight, -70, -14, .44), (musketeer, 80, -14, .54), (berserk, 4, 8, .64))))


def showcase(paint, *goods):
    """Goods on a dais before a sunburst; their origin is the middle of the dais."""
    width, height = SCENE
    dark = mix(paint[1], NIGHT, .5)
    dais = (solid('M-128 0V14A128 30 0 0 0 128 14V0Z', tone(dark), sh=(10, 3), w=2)
            + solid(oval(0, 0, 128, 30), tone(mix(paint[1], paint[0], .4)), sh=(0, 0), w=2)
            + line(oval(0, 0, 116, 24), GOLD[0], 2, .8))
    glints = each(sparkle(x, y, r)
                  for x, y, r in ((30, 70, 9), (236, 84, 11), (214, 50, 6), (22, 132, 5), (248, 150, 6)))
    return framed_scene(width, height, fade(box(0, 0, width, height), dark, paint[0], paint[1]),
                        at(width / 2, 140, rays(240, paint[2], .3, 14), glow(0, 0, 124, mix(paint[2], WHITE, .5), .85)),
                        glints, at(width / 2, FLOOR, dais, *goods))


def small_card(rank):
    paint, window = RANKS[rank], box(-24, -24, 48, 48, 4)
    return (solid(box(-30, -30, 60, 60, 7), paint, sh=(2, 2), w=2.4) + flat(window, paint[1], 1.4)
            + clip(window, rays(40, paint[2], .4)) + lettering(0, -1, '?', 36, WHITE))


def treasure(paint, trim, jewel, piece, ranks):
    """An open chest that brims with `piece`, with cards of the ranks that it can give."""
    rng = random.Random(2)
    hand = each(at(58 * side, -54 - 22 * (side == 0), small_card(rank), r=20 * side)
                for side, rank in zip((-1, 1, 0), ranks))
    heap = each(at(x + rng.uniform(-3, 3), y + rng.uniform(-3, 3), piece, s=.66, r=rng.uniform(-30, 30))
                for y, reach in ((-20, 36), (-8, 64)) for x in range(-reach, reach + 1, 18))
    chest = (fill(oval(4, 2, 104, 14), INK, .35) + at(0, CHEST_MOUTH, open_lid(paint, trim, jewel[2]), hand, heap)
             + chest_body(paint, trim, jewel))
    spilt = each(at(x, y, piece, s=s, r=turn) for x, y, s, turn in (
        (-104, -4, .66, -20), (-86, 10, .76, 10), (102, -2, .7, 24), (76, 15, .6, -10)))
    return at(0, 6, chest, s=.94) + spilt


def promise(name, before, stressed, after, **keys):
    """One line on what ten cards at once are sure to hold."""
    size, x, art = 21, -21 * len(before + stressed + after) / 2, ''
    for words, colour in ((before, BROWN), (stressed, CRIMSON[0]), (after, BROWN)):
        art, x = art + lettering(x, 0, words, size, colour, None, 'start'), x + size * len(words)
    return ImageView(name, (MIDDLE, CAPTION_Y), image=Picture.centred(art, 260, 30), **keys)


def offers(prefix, currency, ten_colour):
    discount = Picture.around(at(0, 0, solid(star(12, 25, 20), CRIMSON, sh=(1, 3), w=2.2),
                                 lettering(0, -1, '9折', 18, WHITE, caption_edge(CRIMSON)), r=12))
    for count, words, colour, y in (('One', '抽一张', 'green', 150), ('Ten', '十连抽', ten_colour, 72)):
        price = Picture.centred(fill(box(-58, -17, 116, 34, 17), INK, .55), 120, 38)
        yield ui.button(f'Draw_{prefix}{count}Button', (MIDDLE, y), '', colour, (248, 74),
                        ui.label('', (62, 42), words, 27, WHITE),
                        ImageView('', (176, 42), image=price), ui.icon('', (135, 42), currency, 38),
                        ui.number(f'Draw_{prefix}Cost4{count}Card', (191, 42), '0', 21),
                        ImageView('', (240, 68), image=discount) if count == 'Ten' else None)


def stall(name, column, words, paint, *children):
    return ui.panel(name, (BOARD[0] / 2 + 310 * column, 294), STALL, *children,
                    ui.ribbon('', (MIDDLE, STALL[1] - 24), words, 168, 26, paint, 1.05))


def special_wares():
    for picture, caption, words, paint, troops in SPECIALS:
        figures = (at(x, y, posed(unit, 'idle', 0), s=scale) for unit, x, y, scale in troops)
        five = picture == '5Stars'
        yield ImageView(f'Image_SpecialDraw{picture}', (MIDDLE, SCENE_Y), image=showcase(paint, at(0, -8, *figures)),
                        visible=five)
        yield promise(f'Image_Special{caption}Label', '十连抽必得' if five else '十连抽全是', words, '卡', visible=five)
    # The turn of any camp promises what the diamond draw does, and says it in the same words.
    yield promise('Image_Special4StarLabel', *FOUR_STAR_PROMISE, visible=False)
    stars = each(at(36 * i, 2.5 * i * i, rank_star(), s=.86 - .06 * abs(i), r=7 * i) for i in (-2, 2, -1, 1, 0))
    yield ImageView('Image_5Stars', (MIDDLE, 458), image=Picture.around(stars))
    band = fade(box(-131, -15, 262, 30), (NIGHT, .3), (NIGHT, .85), (NIGHT, .85), (NIGHT, .3), across=True)
    yield ImageView('Image_deadline', (MIDDLE, 250), ui.icon('', (42, 15), 'clock', 28),
                    spaced_number('Draw_SpecialMonthAtlas', (76, 15), -4, 18), ui.label('', (101, 16), '月', 19),
                    spaced_number('Draw_SpecialDayAtlas', (127, 15), -5, 18),
                    ui.label('', (142, 16), '日 更换', 19, anchor=ui.LEFT), image=Picture.centred(band, 262, 30))


def build(assets):
    def wares(picture):
        return ImageView('', (MIDDLE, SCENE_Y), image=picture)

    stalls = Layout(
        'DrawCardPanel', (0, 0),
        stall('Draw_GoldDrawBackGround', -1, '金币抽卡', JADE,
              wares(showcase(JADE, treasure(OAK, STEEL, CRIMSON, coin(), (1, 2, 3)))),
              promise('', '十连抽必得', '三星', '卡'), offers('Gold', 'coin', 'blue')),
        stall('Draw_CrystalDrawBackGround', 0, '钻石抽卡', VIOLET,
              wares(showcase(ROYAL, treasure(AZURE, GOLD, ICE, diamond(), (3, 4, 5)))),
              promise('', *FOUR_STAR_PROMISE), offers('Crystal', 'diamond', 'blue')),
        stall('Draw_SpecialDrawBackGround', 1, '限时抽卡', CRIMSON, special_wares(), offers('Special', 'diamond', 'amber')),
        size=BOARD)
    assets.layout('UI/MainMenu/DrawCardLayer/DrawCardLayer_1.ExportJson',
                  ui.screen(stalls, title((112, 612), '英雄召唤'), size=BOARD))
