"""The head-up display: the card bar, the castles' health, the clock and the buttons."""
from kit import frames, icons, pieces
from kit import widgets as ui
from kit.digits import strip
from pen import *
from pipeline.assets import BATTLE_IMAGES, RESIDENT
from pipeline.layout import Button, ImageView, Layout, LoadingBar, TextAtlas
from pipeline.picture import GROUND_DENSITY, Picture
from screens.battle.parts import MIDDLE, SIZE, WIDTH, fireball, keep, spaced_number

BAR_HEIGHT = 120
# The planks reach past both sides of the widest window, and below a bar that has been shrunk for a narrow one.
PLANKS_WIDTH, PLANKS_HEIGHT = 1640, 132
CARD, CARD_PITCH, CARD_Y = 102, 108, 55
SKILL_RADIUS = 43
RADAR_Y = 579
FORT_PANEL = (290, 76)
GAUGE = (206, 20)
# How far the stage name's tab reaches below the bottom of the bar, out of sight.
TAB_DROP = 16


def planks():
    return (fade(box(0, -10, PLANKS_WIDTH, 12), (INK, 0), (INK, .35))
            + put(pieces.planks(PLANKS_WIDTH, PLANKS_HEIGHT, 39), 0, 3)
            + put(pieces.beam(PLANKS_WIDTH), 0, 4))


def locked_slot():
    side = CARD - 8
    plate = solid(box(0, 0, side, side, 11), (STONE[1], SOOT[0], STONE[0]), sh=(2, 3))
    return put(plate + at(7, 7, pieces.well(side - 14, side - 14, 7, SOOT[0]))
               + at(side / 2, 39, icons.lock(), s=1.15) + lettering(side / 2, 74, '未解锁', 16, PARCHMENT[1], None), 4, 4)


def mine_gauge():
    """The ore in hand. The stage's name is written below it."""
    medallion = pieces.round_button(31, BLUE, put(icons.ore(), scale=1.05))
    return [
        ImageView('Image_mine_board', (96, 62), image=Picture.centred(
            at(-52, -24, pieces.slab(104, 48, OAK), at(5, 5, pieces.well(94, 36, 8))), 116, 60)),
        spaced_number('AtlasLabel_mine_num', (106, 63), 0, 27, 'gold', -5),
        ImageView('Image_mine', (38, 64), image=Picture.around(medallion)),
        ui.label('Label_mine_level', (98, 97), '矿场Lv', 15),
        spaced_number('AtlasLabel_mine_level', (124, 97), 1, 13, 'white', -8, anchor=ui.LEFT),
        # A tab that rises from the screen's foot: the code writes the name 12 points up, in its visible part.
        ImageView('Image_title_board', (70, 12 - TAB_DROP / 2), image=frames.well_picture(128, 29 + TAB_DROP, 11))]


def skill():
    """The fireball with its price, over the diamonds that the player owns."""
    ember = (CRIMSON[1], '#64161e', CRIMSON[0])
    emblem = fill(star(12, 25, 16), CRIMSON[0]) + put(fireball(), -4, 4, 38, .7)
    picture = Picture.centred(pieces.round_button(SKILL_RADIUS, ember, emblem), 96)
    price_tag = at(-27, -13, pieces.well(54, 26, 13), line(box(0, 0, 54, 26, 13), GOLD[0], 2))
    return [
        ImageView('Image_skill_fire', (905, 74), image=picture),
        ImageView('Image_skill_price', (846, 88),
                  ui.icon('Image_price_diamond', (17, 17), 'diamond', 24),
                  spaced_number('AtlasLabel_skill_diamond_num', (41, 17), 10, 15, 'white', -3),
                  image=Picture.centred(price_tag, 62, 34), z=2),
        ImageView('Image_diamond_board', (893, 15), image='kit_counter.png', slice=True, size=(126, 38), z=2),
        ui.icon('Image_diamond', (838, 18), 'diamond', 36, z=2),
        TextAtlas('AtlasLabel_total_diamond_num', (901, 17), text='0', image=strip((30, 38), advance=22), cell=(30, 38),
                  advance=25, scale=.6, z=2)]


def bottom_bar():
    slots = [(MIDDLE + (i - 2.5) * CARD_PITCH + 2, CARD_Y) for i in range(6)]
    ground = Picture(planks(), PLANKS_WIDTH, PLANKS_HEIGHT + 10, 0, -10, density=GROUND_DENSITY)
    tray = fill(box(0, 0, 660, 126, 12), pieces.WELL, .55)
    socket = Picture(put(pieces.well(CARD - 12, CARD - 12, 10) + at(45, 45, icons.swords(), s=1.3, o=.16), 6, 6),
                     CARD, CARD)
    return ImageView(
        'Image_bottom', (MIDDLE, BAR_HEIGHT / 2),
        ImageView('Image_planks', (MIDDLE, BAR_HEIGHT + 10), image=ground, anchor=(.5, 1), z=-1),
        ImageView('Image_tray', (MIDDLE + 2, 108), image=Picture(tray, 660, 126), anchor=(.5, 1)),
        [ImageView('Image_socket', slot, image=socket) for slot in slots],
        [ImageView(f'Image_card_{i + 1}', slot, image=Picture(locked_slot(), CARD, CARD))
         for i, slot in enumerate(slots)],
        mine_gauge(), skill(), size=(WIDTH, BAR_HEIGHT))


def fort_panel(side, paint, labels):
    """One castle's corner. `side` is 'my' or 'enemy'; `labels` names its current and its greatest health."""
    width, height = FORT_PANEL
    mirrored = side == 'enemy'

    def place(x, y):
        return width - x if mirrored else x, y

    frame = box(-122, -16, 244, 32, 14)
    gauge = pieces.drop(frame, 3) + solid(frame, WOOD, sh=(1, 3)) + at(-92, -11, pieces.well(GAUGE[0] + 2, 22, 11))
    middle, y = place(175, 46)
    return Layout(
        f'Panel_{side}_fort', (WIDTH - 147 if mirrored else 147, 600),
        ImageView(f'Image_{side}_fort_health', place(163, y), image=Picture.centred(gauge, 254, 46), flipX=mirrored),
        LoadingBar(f'ProgressBar_{side}_fort', (middle, y), fromRight=mirrored,
                   image=Picture(pieces.fluid(*GAUGE, paint), *GAUGE)),
        spaced_number(labels[0], (middle - 3, y), 0, 15, spacing=-4, anchor=ui.RIGHT),
        ui.number('AtlasLabel_slash', (middle, y), '/', 15),
        spaced_number(labels[1], (middle + 3, y), 0, 15, spacing=-4, anchor=ui.LEFT),
        ui.round_button(f'Button_{side}_fort', place(38, 38), put(keep(paint), 0, 1, scale=.86), 32, PARCHMENT),
        size=FORT_PANEL, anchor=(.5, .5))


def clock():
    """Its plate is part of the radar's picture. The code tints all of it."""
    def unit(name, x, word):
        return ImageView(name, (x, 14), image=Picture.centred(lettering(0, 0, word, 15, WHITE, None), 18))

    return Layout('Panel_time_board', (MIDDLE - 50, RADAR_Y - 59),
                  spaced_number('AtlasLabel_minute', (34, 14), '00', 14, spacing=-2, anchor=ui.RIGHT),
                  unit('Image_minute', 42, '分'),
                  spaced_number('AtlasLabel_second', (76, 14), '00', 14, spacing=-2, anchor=ui.RIGHT),
                  unit('Image_second', 84, '秒'), size=(100, 28))


def unit_relation():
    """Who beats whom: the arrows run clockwise from the footman to the shooter to the rider."""
    rim = oval(0, 0, 47)
    disc = fill(rim, pieces.WELL, .86) + line(rim, INK, 6) + line(rim, GOLD[0], 2.6)
    arrows = each(at(x, y, icons.arrow(), s=.42, r=60 + 120 * i) for i, (x, y) in enumerate(ring(3, 30, .5)))
    badges = each(at(x, y, icons.class_badge(name), s=.68)
                  for name, (x, y) in zip(('footman', 'shooter', 'rider'), ring(3, 30)))
    return disc + arrows + badges + lettering(0, 0, '克', 17, GOLD[2])


def pause_button():
    bars = solid(box(-12, -13, 8, 25, 2) + box(4, -13, 8, 25, 2), IVORY, sh=(1, 2), w=2.2)
    return Picture.centred(pieces.round_button(25, JADE, bars), 64)


def speed_button(running):
    """Lit while the army fights by itself."""
    arrows = each(solid(f'M{x},-13l17,12l-17,12Z', IVORY, sh=(1, 2), w=2.2) for x in (1, -13))
    halo = glow(0, 0, 32, GOLD[2], 1) if running else ''
    return Picture.centred(halo + pieces.round_button(25, AMBER if running else JADE, put(arrows, 0, -2))
                           + lettering(0, 21, '自动', 14, GOLD[0] if running else WHITE), 64)


def build(assets):
    assets.atlas(BATTLE_IMAGES).frames({
        'speed_up_button.png': speed_button(True),
        'speed_up_button_pressed.png': speed_button(False),
        'skill_cd.png': Picture.centred(fill(oval(0, 0, SKILL_RADIUS + 1), '#16101c', .72), 2 * SKILL_RADIUS + 4),
        'game_fireball.png': Picture.centred(glow(0, 0, 70, '#ffb040', .7) + put(fireball(), 0, 0, -34, 1.25), 150),
        'mine_icon.png': Picture.centred(glow(0, 0, 28, VIOLET[2], .8) + put(icons.ore(), scale=.9), 56)})
    assets.atlas(RESIDENT).frame('diamond.png', Picture.centred(put(icons.diamond(), scale=.85), 38, 34))
    assets.picture('Game/GameUI/skill_diamond_num.png', strip((25, 25), ICE[2], lower=ICE[0]))

    assets.layout('Game/GameUI/GameUI_1.ExportJson', ui.screen(
        bottom_bar(),
        fort_panel('my', pieces.AZURE, ('AtlasLabel_my_fort_hp', 'AtlasLabel_my_fort_current_hp')),
        fort_panel('enemy', CRIMSON, ('AtlasLabel_enemy_fort_hp', 'AtlasLabel_enemy_fort_total_hp')),
        ImageView('Image_map', (MIDDLE, RADAR_Y), size=(360, 128), visible=False),
        clock(),
        Button('Button_pause', (38, 528), image=pause_button()),
        Button('Button_speed_up', (102, 528), image='speed_up_button_pressed.png'),
        ImageView('Image_unit_relation', (902, 508), image=Picture.centred(unit_relation(), 104)),
        size=SIZE))
