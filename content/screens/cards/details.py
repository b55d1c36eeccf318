"""The card details: the unit on a small stage, beside its values and skills."""
from battle.fields.land import cloud
from kit import frames
from kit import widgets as ui
from kit.pieces import *
from pipeline.layout import Button, ImageView, Layout
from pipeline.picture import Picture
from screens.cards.common import BOARD, WORK_CENTRE, WORK_SIZE, spaced_number
from screens.cards.scenes import framed_scene, hills, mountain

PATH = 'UI/MainMenu/CardDisplayLayer/CardDisplayLayer_1.ExportJson'
STAGE, STAGE_SIZE = (202, 318), (330, 306)
COLUMN, COLUMN_WIDTH = 572, 376
EXPERIENCE_WIDTH = 175  # the code's full bar

PROPERTIES = (('Life', 'HP', '生命', heart), ('ATK', 'ATK', '攻击', lambda: put(sword(), turn=45)),
              ('Defence', 'Defence', '防御', shield), ('Speed', 'Speed', '速度', horse),
              ('Range', 'Range', '射程', bow))


def backdrop():
    width, height = STAGE_SIZE
    sky = fade(box(0, 0, width, height), '#4fa9e8', SKY[0], '#f2f6dc', '#f2f6dc')
    return framed_scene(
        width, height, sky, at(width / 2, 190, rays(300, WHITE, .16, 16), glow(0, -10, 130, WHITE, .55)),
        cloud(52, 100, .5), cloud(282, 64, .42),
        mountain(40, 214, 110, 86, '#a3c3e4'), mountain(296, 214, 120, 104, '#93b6de'),
        hills(210, 12, '#8cc08c', '#6cac7c'),
        fade(f'M0 226Q{width / 2} 200 {width} 226V{height}H0Z', '#b4de66', '#5fae48'))


def plinth():
    """The unit stands on the origin."""
    side = solid('M-112 0V14A112 27 0 0 0 112 14V0Z', STONE,
                 line(each(f'M{x} 8v40' for x in (-88, -48, 0, 48, 88)), STONE[1], 2), sh=(10, 3), w=2.4)
    return (fill(oval(4, 22, 124, 28), '#2c5a28', .3) + side + solid(oval(0, 0, 112, 27), ASH, sh=(0, 0), w=2.4)
            + line(oval(0, 0, 94, 20), GOLD[1], 4) + line(oval(0, -1, 94, 20), GOLD[0], 2))


def caption(name, position, words, emblem):
    art = at(16, 0, emblem, s=.7) + lettering(38, 0, words, 22, BROWN, None, 'start')
    return ImageView(name, position, image=Picture(art, 88, 40, 0, -20), anchor=ui.LEFT)


def stage():
    stars = [ui.icon(f'CardDisplay_{name}{i}', (64 + 36 * i, 444), icon, 42)
             for name, icon in (('StarSlot', 'star_dark'), ('Star', 'star')) for i in range(5)]
    width, height = STAGE_SIZE
    return [ImageView('CardDisplay_Splash', STAGE, image=backdrop()),
            ImageView('CardDisplay_Circle', (STAGE[0], 218), image=Picture.centred(plinth(), 264, 104)),
            Button('CardDisplay_ArmatureButton', STAGE, size=(width, height)),
            Layout('Panel_stars', (0, 0), stars, z=2)]


def level_row(y=132):
    filling = Picture(fluid(52, 20, ICE), 52, 20, insets=(9, 0, 9, 0))
    bar_x = 274
    return [ui.body('Label_level', (40, y + 1), '等级', anchor=ui.LEFT),
            spaced_number('CardDisplay_LevelAtlas', (88, y), -2, 22, 'gold', anchor=ui.LEFT),
            ImageView('', (bar_x, y - 1), image=frames.well_picture(EXPERIENCE_WIDTH + 11, 32, 16)),
            ImageView('CardView_ProgressImage', (bar_x - EXPERIENCE_WIDTH / 2, y + .5), image=filling, anchor=ui.LEFT,
                      size=(EXPERIENCE_WIDTH, 20)),
            ui.icon('', (bar_x - 100, y + 2), 'exp', 38),
            spaced_number('CardDisplay_CurrentExpAtlas', (bar_x - 5, y), -2, 16, anchor=ui.RIGHT),
            ui.number('', (bar_x, y), '/', 16),
            spaced_number('CardDisplay_NextExpAtlas', (bar_x + 5, y), -2, 16, anchor=ui.LEFT)]


def values():
    total = Picture(at(22, 0, swords(), s=.72) + lettering(50, 0, '战力', 26, anchor='start', gap=2), 116, 48, 0, -24)
    widgets = [ui.slab('', (COLUMN, 442), (COLUMN_WIDTH, 60),
                       ImageView('CardDisplay_TotalGSImage', (14, 32), image=total, anchor=ui.LEFT),
                       spaced_number('CardDisplay_GSAtlas', (COLUMN_WIDTH - 20, 32), -4, 32, 'gold', anchor=ui.RIGHT),
                       kind='wood')]
    for i, (label, number, words, emblem) in enumerate(PROPERTIES):
        # Life, the longest number, has the first row to itself.
        row, right = divmod(i + 1, 2)
        x, width = (COLUMN, COLUMN_WIDTH) if i == 0 else (COLUMN + (95 if right else -95), COLUMN_WIDTH / 2 - 2)
        widgets.append(ui.well('', (x, 386 - 47 * row), (width, 46),
                               caption(f'CardDisplay_{label}LabelImage', (9, 24), words, emblem()),
                               spaced_number(f'CardDisplay_{number}Atlas', (width - 12, 24), -2, 20, anchor=ui.RIGHT),
                               kind='paper'))
    return widgets


def skills():
    left = COLUMN - COLUMN_WIDTH / 2
    widgets = [ui.rule('CardDisplay_SkillLabelImage', (COLUMN, 250), COLUMN_WIDTH, '技能')]
    for name, words, paint, y in (('NormalSkill', '普通技', AZURE, 206), ('LeaderSkill', '队长技', CRIMSON, 146)):
        tag = solid(box(-40, -15, 80, 30, 8), paint, sh=(0, 3), w=2.2) + lettering(0, -1, words, 19, WHITE,
                                                                                  caption_edge(paint))
        widgets += [ImageView(f'CardDisplay_{name}Image', (left + 46, y), image=Picture.centred(tag, 88, 38)),
                    ui.body(f'CardDisplay_{name}', (left + 98, y), '', 20, anchor=ui.LEFT,
                            size=(COLUMN_WIDTH - 100, 56), align='left', valign='center')]
    return widgets


def build(assets):
    width, height = WORK_SIZE
    actions = [ui.button(f'CardDisplay_{name}Button', (width / 2 + 220 * (i - 1), 62), words, colour, (180, 64))
               for i, (name, words, colour) in enumerate((('Sell', '出售', 'red'), ('Evolve', '进化', 'blue'),
                                                          ('Upgrade', '升级', 'green')))]
    title = ui.ribbon('Image_name_ribbon', (width / 2, height - 12), '', 230, z=2)
    box_ = ui.dialog('CardDisplay_BackGround', WORK_SIZE, '', title, stage(), level_row(), values(), skills(), actions,
                     ui.body('CardDisplay_UnitNameLabel', (width / 2, height - 7), '', 30, GOLD[2], z=3),
                     position=WORK_CENTRE, close='CardDisplay_CloseButton')
    pointer = Picture.centred(put(arrow(), scale=1.55), 84, 110)
    assets.layout(PATH, ui.screen(
        box_, Button('CardDisplay_PreCardButton', (44, 300), image=pointer, flipX=True),
        Button('CardDisplay_NextCardButton', (BOARD[0] - 44, 300), image=pointer), size=BOARD))
