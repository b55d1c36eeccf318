"""The radar. Its pictures are centred on the radar's origin; the lanes' rows are given upwards from there."""
from kit import pieces
from pen import *
from pipeline.assets import BATTLE_IMAGES
from pipeline.picture import Picture
from screens.battle.parts import demon_mask, keep

FIVE_ROWS, THREE_ROWS = (-20, -5, 9, 24, 40), (-14, 8, 35)
MAP_TOP, MAP_HEIGHT = -50, 80


def background(rows, road_width):
    frame, sheet = box(-172, MAP_TOP - 8, 344, MAP_HEIGHT + 16, 12), box(-163, MAP_TOP, 326, MAP_HEIGHT, 6)
    roads = each(line(f'M-126,{-row}H126', '#bfb078', road_width) for row in rows)
    corners = each(pieces.stud(x, y, 3.2) for x in (-164, 164) for y in (MAP_TOP - 1, MAP_TOP + MAP_HEIGHT + 1))
    clock_plate = box(-52, 33, 104, 24, 12)
    return Picture.centred(
        pieces.drop(frame, 3) + solid(frame, WOOD, sh=(1, 3)) + flat(sheet, '#d9d49c', 1.6) + roads + corners
        + pieces.drop(clock_plate, 2) + flat(clock_plate, pieces.WELL, 2.4) + line(clock_plate, OAK[0], 1.6), 360, 128)


def dot(paint):
    return Picture.centred(solid(oval(0, 0, 4), paint, w=1.3, sh=(.8, 1), hi=1), 12)


def wall(paint):
    # The width sets how far in from the ends the code places it.
    return Picture.centred(put(keep(paint), scale=(.46, .56)), 24, 30)


def build(assets):
    in_view = box(1, 1, 225, MAP_HEIGHT - 2, 4)
    assets.atlas(BATTLE_IMAGES).frames({
        'radar_bg.png': background(FIVE_ROWS, 6),
        'radar_bg_for_trial.png': background(THREE_ROWS, 10),
        'radar_lane_tip.png': Picture.centred(fill(box(-130, -4.5, 260, 9, 4), '#2fd4f0', .75), 262, 10),
        'radar_range_tip.png': Picture(fill(in_view, WHITE, .14) + line(in_view, WHITE, 2), 227, MAP_HEIGHT),
        'unit_radar_my_wall.png': wall(BLUE),
        'unit_radar_enemy_wall.png': wall(CRIMSON),
        'radar_my_unit.png': dot(pieces.AZURE),
        'radar_enemy_unit.png': dot(('#e5483a', CRIMSON[1], '#ff9a78')),
        'boss_icon.png': Picture.centred(put(demon_mask(), 0, 1, scale=.3), 24)})
