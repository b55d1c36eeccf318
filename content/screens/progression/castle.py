"""The castle screen: the castle and the mine side by side, each with its numbers and its upgrade button."""
from kit import widgets as ui
from pipeline.layout import ImageView
from pipeline.picture import Picture
from screens.cards.common import BOARD, spaced_number, title
from screens.cards.scenes import framed_scene
from screens.progression.props import *
from screens.town import buildings, props as town
from units.foot import militia, pikeman, swordman
from units.lib.stills import posed

PANEL = (452, 530)
MIDDLE = PANEL[0] / 2
SCENE_WIDTH, SCENE_HEIGHT = 404, 262
SCENE_PLACE = (MIDDLE, 372)
CHARACTER_OFFSET = -2


def landscape(sky, peaks, meadow):
    whole = box(0, 0, SCENE_WIDTH, SCENE_HEIGHT)
    return (fade(whole, *sky) + at(202, 170, rays(420, CREAM, .18, 18), glow(0, -20, 150, CREAM, .7))
            + at(58, 66, town.cloud(), s=.46) + at(352, 84, town.cloud(), s=.4)
            + at(36, 200, town.mountain(120, 104, peaks)) + at(376, 200, town.mountain(120, 92, peaks))
            + fade('M0 196Q202 164 404 196V262H0Z', *meadow))


def castle_scene():
    wood = each(at(x, y, tree, s=s) for x, y, tree, s in (
        (22, 204, town.fir(), .9), (58, 198, town.tree(), .66), (384, 206, town.fir(), .95),
        (350, 198, town.tree(), .6)))
    return (landscape(('#4fa9e8', '#d8f0f4', '#d8f0f4'), '#93b6de', ('#a2d86a', '#5cab48')) + reinked('#2c6a3c', wood)
            + flat('M184 220H220L256 270H148Z', '#f0d8a0', 1.4, '#c8a468')
            + at(202, 226, at(0, -273, buildings.cloth(GOLD)), buildings.castle(), s=.7)
            + at(74, 252, posed(swordman), s=.3) + at(332, 252, posed(pikeman), s=.3, flip=True)
            + reinked('#2c6a3c', at(14, 264, town.bush()) + at(392, 266, town.bush())))


def mine_backdrop():
    firs = each(at(x, 204, town.fir(), s=s) for x, s in ((18, .95), (390, .85)))
    return (landscape(('#f0925a', '#ffe7a0', '#ffe7a0'), '#d9a08c', ('#ecd09a', '#c89c64')) + reinked('#2c6a3c', firs))


def mine_scene():
    return (at(204, 216, mine(), s=.86) + at(316, 250, ore_cart(), s=.86)
            + at(44, 254, posed(militia), s=.3) + at(376, 238, pickaxe(), r=-18, s=.7))


def half(name, x, words, scene, level, figure, hint, price, button):
    """`figure` is the (caption, icon, current label, next label) of what the level raises; `price` is (icon, label)."""
    caption, icon, current, following = figure
    step = ImageView('', (214, 30), image=Picture.centred(put(arrow(), scale=.75), 40))
    return ui.panel(
        name, (x, 296), PANEL, scene,
        ui.ribbon('', (MIDDLE, 518), words, 150),
        ImageView('', (MIDDLE, 246), ui.label('', (46, 25), '等级', 22),
                  spaced_number(level, (102, 25), CHARACTER_OFFSET, 24, 'gold'),
                  image=Picture.centred(plaque('', w=140), 150, 48)),
        ui.rule('', (MIDDLE, 206), 380, caption),
        ui.well('', (MIDDLE, 161), (392, 58), ui.icon('', (36, 30), icon, 44),
                spaced_number(current, (126, 30), CHARACTER_OFFSET, 26), step,
                spaced_number(following, (308, 30), CHARACTER_OFFSET, 26)),
        ui.body('', (MIDDLE, 116), hint, 19),
        ui.well('', (124, 64), (164, 50), ui.icon('', (28, 26), price[0], 46),
                spaced_number(price[1], (102, 26), CHARACTER_OFFSET, 26), kind='paper'),
        ui.button(button, (320, 62), '升级', 'green', (184, 68), icon=at(0, 0, arrow(), r=-90, s=.8)))


def build(assets):
    def view(name, art, *children):
        return ImageView(name, SCENE_PLACE, *children, image=framed_scene(SCENE_WIDTH, SCENE_HEIGHT, art))

    diggings = ImageView('Image_mine', (SCENE_WIDTH / 2, SCENE_HEIGHT / 2),
                         image=Picture(clip(box(3, 3, SCENE_WIDTH - 6, SCENE_HEIGHT - 6, 9), mine_scene()), SCENE_WIDTH,
                                       SCENE_HEIGHT))
    assets.layout('UI/MainMenu/CastleLayer/CastleLayer_1.ExportJson', ui.screen(
        half('Image_castle_bg', 246, '主城', view('Image_city_back', castle_scene()), 'AtlasLabel_fort_current_level',
             ('主城生命值', 'heart', 'AtlasLabel_current_hp', 'AtlasLabel_next_hp'), '生命值越高，主城越难被敌军攻破',
             ('coin', 'AtlasLabel_castle_coin_needed'), 'Button_upgrade_castle'),
        half('Image_mine_bg', 714, '矿场', view('Image_mine_back', mine_backdrop(), diggings),
             'AtlasLabel_mine_current_level', ('每分钟产量', 'ore', 'AtlasLabel_current_speed', 'AtlasLabel_next_speed'),
             '产量越高，战斗中出兵越快', ('diamond', 'AtlasLabel_mine_coin_needed'), 'Button_upgrade_mine'),
        title((112, 612), '主城建设'), size=BOARD))
