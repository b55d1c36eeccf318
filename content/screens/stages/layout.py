"""The stage map's layout, and the pieces from which the code builds its stage buttons."""
from kit import frames, pieces
from kit import widgets as ui
from kit.icons import *
from pipeline.layout import Button, ImageView, Layout, PageView, ScrollView
from pipeline.picture import Picture
from screens.cards.common import title
from screens.stages.route import MAP_HEIGHT, MAP_WIDTH, STAGES

FOLDER = 'UI/MainMenu/StageSelectLayer'
CHAPTERS = (('第一章', '震旦帝国'), ('第二章', '铁骑崛起'), ('第三章', '倭国大乱'), ('第四章', '新月沃土'), ('第五章', '十字神军'),
            ('第六章', '印加征讨'))
MAP_CORNER = (182, 16)
# The ring has to cover the corners of a head 65 points square.
WINDOW, RIM = 32, 45


def stage_frame(paint, behind=''):
    """A ring round the head, and below it the tag on which the code writes the stage's name."""
    band = oval(1, -1, (WINDOW + RIM) / 2)
    width = RIM - WINDOW
    rivets = studs([(x + 1, y - 1) for x, y in ring(8, 39, .5)], 2)
    hoop = (line(band, INK, width + 5) + line(band, paint[1], width) + at(-.6, -1, line(band, paint[0], width - 4))
            + line(oval(1, -1, WINDOW + 1), GOLD[0], 2.6) + line(oval(1, -1, WINDOW - 1), INK, 1.6) + rivets)
    tag = 'M-50 28H52L47 39.5 52 51H-50L-45 39.5Z'
    return behind + hoop + pieces.drop(tag, 3) + solid(tag, PARCHMENT, sh=(0, 3), w=2, hi=1)


def boss_horns():
    horn = solid('M38-22Q58-24 56-50Q74-26 62-6Q54 4 42 2Z', IVORY, line('M49-22L47 2M56-26L60-4', IVORY[1], 1.6),
                 w=2.4)
    spike = solid('M42 6L60 14 38 24Z', GOLD, sh=(0, 3), w=2.2)
    return at(1, -1, pair(horn, spike))


def stamp(mark, paint):
    seal = solid(star(12, 19, 16), paint, line(oval(0, 0, 13), paint[2], 1.2), sh=(1, 2), w=2)
    return Picture.centred(put(seal + mark, scale=.74), 32)


def stage_pieces():
    halo = (glow(0, 0, 78, '#fff2a0', 1) + rays(76, WHITE, .55, 14) + line(oval(0, 0, 51), WHITE, 11)
            + line(oval(0, 0, 51), GOLD[0], 5))
    pointer = put(arrow(), turn=90, scale=2.6)
    return {
        'stage_card_bg.png': Picture.centred(fill(oval(2, 4, 47), '#1e1006', .3), 98, 98),
        'stage_icon_circle.png': Picture.centred(stage_frame(BLUE), 112),
        'stage_icon_hard.png': Picture.centred(stage_frame(CRIMSON, boss_horns()), 144, 116),
        'stage_icon_lock.png': Picture.centred(fill(oval(1, 3, 36), '#241c2c', .68) + put(lock(), 1, 1, scale=.9), 80),
        'stage_icon_pressed.png': Picture.centred(glow(0, 0, 72, WHITE, 1) + fill(oval(0, -2, 52), GOLD[2]), 144),
        'stage_icon_selected.png': Picture.centred(halo, 160),
        'stage_select_tip.png': Picture.centred(rod(oval(0, 0, 68), GOLD[0], 7, 2.6), 152),
        'stage_arrow_down.png': Picture.around(pointer),
        'stage_clear.png': stamp(rod('M-7 0l5 5 9-10', WHITE, 4, 1.2), JADE),
        'stage_perfect.png': stamp(put(crown(), 0, 1, scale=.62), CRIMSON)}


def chapter_button(number, words):
    """The chosen chapter's tab reaches over to the map."""
    def picture(paint, width):
        d = f'M14 0H{width}V76H14Q0 76 0 62V14Q0 0 14 0Z'
        gloss = fill(box(4, 4, width - 6, 28, 9), paint[2], .4)
        return Picture(pieces.drop(d, 3) + solid(d, paint, gloss, sh=(0, 6)), 164, 86, -3, -3)

    return Button(f'Button_chapter_{number}', (94, 607 - 91 * number), text=words, fontSize=28, outline=(INK, 3),
                  image=picture(tone('#a06c34'), 156), pressed=picture(AMBER, 158))


def difficulty_tab(name, x, words, colour, emblem):
    return Button(name, (x, 609), image=frames.button_picture(150, 54, 'wood', label=words, size=25, icon=emblem),
                  pressed=frames.button_picture(150, 54, colour, 'pressed', label=words, size=25, icon=emblem))


def map_frame():
    """A nine-slice with nothing in its middle."""
    rim = box(8, 8, 124, 124, 10)
    return Picture(line(rim, INK, 15) + line(rim, PINE[1], 10) + at(-.5, -1, line(rim, PINE[0], 6))
                   + at(5, 5, pieces.gilt_corners(130, 130)), 140, 140, insets=50)


def build(assets):
    names = {f'chapter_name_{number}.png': Picture.centred(put(pieces.ribbon(190, name, 30), scale=1.05), 290, 80)
             for number, (_, name) in enumerate(CHAPTERS, 1)}
    atlas = assets.atlas(f'{FOLDER}/StageSelectLayer.plist')
    atlas.frames(stage_pieces() | names)

    size, (left, bottom) = (MAP_WIDTH, MAP_HEIGHT), MAP_CORNER
    middle = (left + MAP_WIDTH / 2, bottom + MAP_HEIGHT / 2)
    places = [ImageView(f'Image_stage_icon_{number}', (x, MAP_HEIGHT - y), image='stage_card_bg.png')
              for number, (x, y) in enumerate(STAGES, 1)]
    page = Layout('Panel_page', (0, 0),
                  ScrollView('ScrollView_stage_icon', (0, 0), places, size=size, innerSize=size, clip=False), size=size)
    root = ui.screen(
        ui.back_button('Button_back', (58, 610)), title((112, 612), '关卡选择'),
        difficulty_tab('Button_normal', 706, '普通', 'green', shield()),
        difficulty_tab('Button_hard', 866, '精英', 'red', swords()),
        [chapter_button(number, words) for number, (words, _) in enumerate(CHAPTERS, 1)],
        ImageView('Image_chapter_map', middle, size=size),
        ImageView('Image_map_frame', middle, image=map_frame(), size=(MAP_WIDTH + 20, MAP_HEIGHT + 20)),
        PageView('PageView_normal', MAP_CORNER, page, size=size, clip=False),
        ImageView('Image_stage_name', (470, 606), image='chapter_name_1.png'), size=(960, ui.HEIGHT))
    assets.layout(f'{FOLDER}/StageSelectLayer_1.ExportJson', root, [atlas.path])
