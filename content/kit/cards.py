"""Everything on a card's picture but the head: boards, badges, stars, covers, digits and the level-up light."""
import random

from kit.digits import strip
from kit.pieces import *
from pipeline.assets import RESIDENT
from pipeline.picture import Picture

CARD, HEAD = 120, 108
OUTER, WINDOW = box(3, 3, 114, 114, 12), box(11, 11, 98, 95, 7)
LIGHT_FRAMES = 8


def board(paint=('#b8dcf0', '#5f93c4', '#f4fbf0')):
    """What lies behind the head."""
    sunburst = at(60, 62, rays(90, WHITE, .2), glow(0, 0, 54, paint[2], .7))
    return clip(OUTER, fade(OUTER, paint[1], paint[0]), sunburst)


def front_board(rank):
    """The frame over the head. Higher ranks gain ornament as well as colour."""
    paint = RANKS[rank]
    tint = clip(WINDOW, each(line(WINDOW, paint[0], width, .13) for width in (8, 14, 20, 27)))
    # The window is cut out by drawing it against the winding of the outer edge.
    rim = OUTER + 'M18 11a7 7 0 0 0-7 7V99a7 7 0 0 0 7 7H102a7 7 0 0 0 7-7V18a7 7 0 0 0-7-7Z'
    frame = clip(rim, solid(OUTER, paint, line(box(6, 6, 108, 108, 9), paint[2], 1.5), sh=(2, 3), w=0))
    corner = solid('M57-35V-48Q57-57 48-57H35L40-48Q48-48 48-40Z', GOLD if rank > 3 else STEEL, sh=(1, 1), w=1.6, hi=1)
    jewel = at(60, 7, diamond(CRIMSON if rank == 5 else ICE), s=.38) if rank > 3 else ''
    shelf = flat(box(27, 102, 66, 12, 6), mix(paint[1], INK, .7), 1.2)
    return (tint + frame + line(box(2, 2, 116, 116, 13), INK, 3) + line(WINDOW, INK, 2) + shelf
            + (at(60, 60, pair(corner)) if rank > 2 else '') + jewel)


def unknown_head():
    hood = 'M54 14C28 14 22 40 24 62Q26 74 16 82Q4 90 2 108H106Q104 90 92 82Q82 74 84 62C86 40 80 14 54 14Z'
    return (fade(box(0, 0, HEAD, HEAD, 6), '#2c2448', '#66508e') + at(54, 56, glow(0, 0, 52, VIOLET[2], .5))
            + solid(hood, SOOT, flat(oval(54, 54, 22, 26), '#1a1422', 1.5)) + lettering(54, 52, '?', 46, GOLD[0]))


def cost_badge():
    """Wide enough for three digits, which the card centres 10 points right of the badge's middle."""
    d = box(-17, -10, 46, 20, 10)
    plate = solid(d, ('#4a2f72', '#33204f', '#4a2f72'), line(d, GOLD[0], 3), sh=(0, 3), w=2)
    return plate + at(-18, -1, ore(), s=.5)


def cooldown_cover():
    """It shrinks upwards, so its bright lower edge shows the time left even on a card that is greyed as well."""
    d = box(2, 0, 114, 114, 11)
    return clip(d, fade(box(0, 0, 116, 114), ('#101c48', .72), ('#1c3c88', .62, .8), (SKY[0], .8, .95), (WHITE, 1)))


def level_up_light(t):
    """A column of light that rises over a card whose top edge is at the origin."""
    rng, strength = random.Random(5), min(1, 4 * t + .3, 2.6 * (1 - t) + .1)
    column = fade(box(-46, 96 - 190 * min(1, t * 2 + .3), 92, 190 * min(1, t * 2 + .3), 10),
                  (GOLD[2], 0), (GOLD[0], .4), (WHITE, .75))
    hoop = oval(0, 84 - 130 * t, 56 - 14 * t, 11)
    motes = each(sparkle(rng.uniform(-50, 50), 80 - rng.uniform(70, 170) * t - rng.uniform(0, 20), rng.uniform(4, 10))
                 for _ in range(11))
    return faded(column + line(hoop, GOLD[0], 8, .6) + line(hoop, WHITE, 3) + motes, strength)


def build(assets):
    def card(art):
        return Picture(art, CARD, CARD)

    chosen = solid(oval(0, 0, 17), GO, sh=(1, 3)) + rod('M-8 0l6 6 10-11', WHITE, 4.6, 1.3)
    upgrade = at(-36, 0, arrow(GO), r=-90, s=.7) + lettering(14, 0, '升级', 30, GOLD[0], '#5a2a10')
    atlas = assets.atlas(RESIDENT)
    atlas.frames({
        'card_board.png': card(board()),
        **{f'card_board_{rank}.png': card(board(paint)) for rank, paint in RANKS.items()},
        **{f'card_front_board_{rank}.png': card(front_board(rank)) for rank in RANKS},
        **{f'{name}_camp_board.png': Picture.centred(at(2, -3, class_badge(name), s=.6), 34, 36) for name in CLASSES},
        'card_head_unknown.png': Picture(unknown_head(), HEAD, HEAD),
        'card_level_board.png': Picture.centred(put(level_badge(), 0, 3, scale=(1.02, .9)), 42, 42),
        'card_star.png': Picture.centred(put(rank_star(), scale=.52), 24),
        'card_star_dark.png': Picture.centred(put(rank_star(False), scale=.52), 24),
        'card_tick.png': Picture.centred(put(chosen, 3, 3, scale=.88), 42),
        'cd.png': Picture(cooldown_cover(), 116, 114),
        'card_cant_use_tip.png': card(fill(box(1, 1, 118, 118, 14), '#38323e', .6)),
        'card_mine_cost_board.png': Picture.centred(cost_badge(), 90, 38),
        'card_xp_progress_bg.png': Picture.centred(at(-54, -7, well(108, 14, 7)), 114, 22),
        'card_xp_progress_bar.png': Picture(fluid(105, 11), 105, 11),
        'cardview_xp.png': Picture.centred(at(-38, 0, experience(), s=.62) + lettering(-13, 0, '+', 24, GO[2]), 104,
                                           30),
        'CompleteSpot.png': Picture.centred(put(red_dot(), 0, 4), 36),
        'upgrade_tip.png': Picture.around(upgrade)})
    atlas.sequence('CardLight{}.png', [Picture.centred(level_up_light((i + .5) / LIGHT_FRAMES), 124, 200)
                                       for i in range(LIGHT_FRAMES)])
    assets.picture('Game/card_level_number.png', strip((30, 50), advance=27, height=43))
    assets.picture('Game/card_mine_cost_atlas.png', strip((24, 31), advance=19, height=24))
    assets.picture('Game/cardview_xp_atlas.png', strip((30, 50), GO[2], advance=28))
