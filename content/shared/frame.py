"""What lies behind the menu screens: the backdrop, and the board of planks between two bands of stone."""
from kit import pieces
from pen import *
from pipeline.picture import Picture

WIDTH, HEIGHT = 960, 640
EDGE = 4  # the dark edge on either side
SHADOW = 28
UPPER_BAND, LOWER_BAND, BEAM_ROOM = 60, 16, 14
OVERHANG = 60  # masonry above and below the board, which shows when a narrow window shrinks it
NIGHT = '#0e1430'


def backdrop():
    """Stretched over the screen; it draws the eye to the middle."""
    return Picture(fade(box(-40, -30, 400, 240), (NIGHT, 0, .35), (NIGHT, .55, 1), radial=True), 320, 180, density=1)


def edged(art, height):
    return fill(box(-EDGE, 0, WIDTH + 2 * EDGE, height), INK) + clip(box(0, 0, WIDTH, height), art)


def wood():
    shadow = fade(box(WIDTH / 2, 0, SHADOW, HEIGHT), ('#000000', .45), ('#000000', 0), across=True)
    ageing = fade(box(0, 0, WIDTH, HEIGHT), (INK, .3, 0), (INK, 0, .1), (INK, 0, .9), (INK, .3, 1), across=True)
    courses = edged(pieces.stone_band(WIDTH, OVERHANG), OVERHANG)
    art = (at(WIDTH / 2, 0, pair(shadow)) + edged(pieces.planks(WIDTH, HEIGHT) + ageing, HEIGHT)
           + at(0, -OVERHANG, courses) + at(0, HEIGHT, courses))
    return Picture(art, WIDTH + 2 * SHADOW, HEIGHT + 2 * OVERHANG, -SHADOW, -OVERHANG, density=1.5)


def upper_stone():
    art = edged(pieces.stone_band(WIDTH, UPPER_BAND), UPPER_BAND) + at(0, UPPER_BAND, pieces.beam(WIDTH))
    return Picture(art, WIDTH + 16, UPPER_BAND + BEAM_ROOM, -8, 0)


def lower_stone():
    art = edged(pieces.stone_band(WIDTH, LOWER_BAND, 1), LOWER_BAND) + pieces.beam(WIDTH)
    return Picture(art, WIDTH + 16, LOWER_BAND + 8, -8, -8)


def build(assets):
    assets.picture('UI/MainMenu/bg_gray_layer.png', backdrop())
    assets.picture('UI/CommonBG/WoodBG.png', wood())
    assets.atlas('UI/CommonBG/Stone.plist').frames({'StoneUp.png': upper_stone(), 'StoneDown.png': lower_stone()})
