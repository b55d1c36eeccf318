"""The hub's seven buildings as buttons, and the flags, smoke and birds that move about them."""
from collections import namedtuple

from kit import pieces
from pipeline.picture import Picture
from screens.town.buildings import *

# The hub fixes the middle of each button. `foot` is where the building stands in it, counted from that middle.
Site = namedtuple('Site', 'name draw size foot scale')
SITES = {
    'castle': Site('主城', castle, (300, 324), (0, 116), .89),
    'mission': Site('任务', notice_board, (190, 180), (0, 44), 1),
    'jjc': Site('竞技场', arena, (340, 228), (74, 60), .88),
    'trial': Site('试炼', trial_tower, (240, 312), (-42, 100), .9),
    'fight': Site('出征', war_gate, (304, 284), (0, 70), .98),
    'camp': Site('军营', camp, (280, 252), (10, 52), 1),
    'market': Site('召唤', summoning_house, (216, 224), (0, 66), 1)}


def button(site):
    x, y = site.foot
    if site.draw is war_gate:
        sign = at(x, y + 31, pieces.ribbon(132, site.name, 33, AMBER))
    else:
        sign = at(x, y + 21, pieces.plaque(site.name))
    return Picture.centred(at(x, y, site.draw(), s=site.scale) + sign, *site.size)


def attached(site, point, target, drawings):
    """Frames that the hub centres on `point` of a button (y up), drawn to show at `target` on its building."""
    width, height = site.size
    dx = site.foot[0] + target[0] * site.scale - (point[0] - width / 2)
    dy = site.foot[1] + target[1] * site.scale - (height / 2 - point[1])
    return [Picture.centred(at(dx, dy, art), 2 * round(abs(dx)) + 150, 2 * round(abs(dy)) + 170) for art in drawings]


def smoke(phase):
    art = ''
    for age in sorted(((phase + i) / 3 for i in range(3)), reverse=True):
        r = 5 + 11 * age
        puff = solid(blobs((0, 0, r), (r, 2, r * .7), (-r * .8, 3, r * .6)), ('#f6e6ff', '#d2b2f0', WHITE), w=0)
        art += at(34 * age * age + 4 * age, 6 - 58 * age, puff, o=min(1, 3.2 * (1 - age)))
    return art


def chimney_sparks(phase):
    twinkles = each(sparkle(x, y, 7 * math.sin(math.pi * ((phase + i / 3) % 1)), GOLD[2])
                    for i, (x, y) in enumerate(((-16, -24), (30, -12), (6, -46))))
    return glow(0, -2, 20 + 3 * math.sin(phase * math.tau), '#f0c8ff') + twinkles


def bird(phase):
    """Seen from behind, so that it may fly either way."""
    lift = math.sin(phase * math.tau)
    wing = taper((0, 0, 7), (24, -12 - 12 * lift, 6), (58, -2 - 30 * lift, 1))
    return at(0, 5 * lift, pair(fill(wing, '#3f6492')), fill(oval(0, 3, 8, 9), '#3f6492'))


def build(assets):
    def cycle(draw, count):
        return [draw(i / count) for i in range(count)]

    atlas = assets.atlas('UI/MainMenu/mainmenu_btns.plist')
    atlas.frames({f'mainmenu_{key}_btn.png': button(site) for key, site in SITES.items()})

    moving = assets.atlas('UI/MainMenu/main_menu_flash_plist.plist')
    moving.frame('main_menu_btn_pressed_tip.png', Picture.centred(glow(0, 0, 190, '#fffbd0', 1, 160), 380, 320))
    chimney = (47, -164)
    moving.sequence('castle_flag_{}.png', attached(SITES['castle'], (85, 317), (0, -273),
                                                   cycle(lambda phase: at(0, 0, cloth(GOLD, phase), s=1.1), 8)))
    moving.sequence('red_flag_{}.png', attached(SITES['camp'], (151, 225), (0, -114),
                                                cycle(lambda phase: flag(28, CRIMSON, .8, phase), 8)))
    moving.sequence('smoke_{}.png', attached(SITES['market'], (56, 178), chimney, cycle(smoke, 12)))
    moving.sequence('smoke_stack_{}.png', attached(SITES['market'], (59, 139), chimney, cycle(chimney_sparks, 8)))
    moving.sequence('bird_{}.png', [Picture.centred(art, 128, 96) for art in cycle(bird, 10)])
