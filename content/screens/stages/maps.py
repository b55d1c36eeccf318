"""The six chapter maps: each battlefield's horizon over a bird's-eye view of its country, crossed by the route."""
import random

from battle.fields import china, europe, japan, land, maya, persia, steppe
from pen import *
from pipeline.picture import GROUND_DENSITY, Picture
from screens.stages.route import MAP_HEIGHT, MAP_WIDTH, STAGES
from screens.town import props

HORIZON_SCALE = .8
HORIZON = land.HORIZON * HORIZON_SCALE
# The route swings out round the ends of the rows.
ROUTE = spline([(-30, 500), *STAGES[:5], (738, 410), *STAGES[5:10], (22, 268), *STAGES[10:], (790, 170)], 10)
# Where landmarks stand: the gaps between the rows of stages.
UPPER_GAPS, LOWER_GAPS = [(x, 294) for x in (152, 304, 456, 606)], [(x, 436) for x in (150, 302, 454, 606)]


def horizon(field, rng, middle, *landmarks):
    """The part of a battlefield's distance round x = `middle`."""
    return at(MAP_WIDTH / 2 - middle * HORIZON_SCALE, 0, field.distance(rng), *landmarks, s=HORIZON_SCALE)


def plain(rng, colours, patches, growth):
    edge = spline([(x, HORIZON + 3 + rng.uniform(-3, 3)) for x in range(-60, MAP_WIDTH + 120, 60)])
    art = fade(poly(edge + [(MAP_WIDTH + 60, MAP_HEIGHT + 9), (-60, MAP_HEIGHT + 9)]), *colours)
    for _ in range(70):
        x, y, r = rng.uniform(0, MAP_WIDTH), rng.uniform(HORIZON + 24, MAP_HEIGHT), rng.uniform(20, 60)
        art += fill(blobs((x, y, r, r * .24), (x + r * .5, y + r * .2, r * .7, r * .2)), rng.choice(patches), .24)
    return art + each(land.tuft(rng.uniform(0, MAP_WIDTH), rng.uniform(HORIZON + 20, MAP_HEIGHT), growth, .8)
                      for _ in range(120))


def river(bank, deep, light, *knots):
    def course(grow):
        return taper(*((x, y, half + grow) for x, y, half in knots))

    ripples = each(f'M{x - 5 + i % 3 * 3:.0f} {y:.0f}q3-3 6 0t6 0' for i, (x, y, _) in enumerate(spline(knots, 3)))
    return fill(course(5), bank) + fill(course(0), deep) + fill(course(-4), light) + line(ripples, WHITE, 1.4, .8)


def lake(x, y, bank, deep, light):
    def shore(grow):
        return blobs((x, y, 52 + grow, 18 + grow), (x + 26, y + 12, 40 + grow, 15 + grow))

    return (fill(shore(5), bank) + fill(shore(0), deep) + at(0, 2, fill(shore(-3), light))
            + line(f'M{x - 30} {y - 2}h20m14 10h26', WHITE, 1.6, .8))


def road(colour, rim):
    d = poly(ROUTE)[:-1]
    steps = each(oval(x, y, 2.6) for x, y in ROUTE)
    return at(0, 2, line(d, rim, 27)) + line(d, rim, 25) + line(d, colour, 20) + fill(steps, mix(rim, INK, .3), .7)


def is_free(x, y, landmarks, waters):
    return (all(math.dist((x, y - 10), point) > 25 for point in ROUTE)
            and all(abs(x - a) > 42 or not -40 < y - b < 24 for a, b, _ in landmarks)
            and all(math.dist((x, y), (a, b)) > half + 12 for a, b, half in waters))


def populate(rng, landmarks, growth, waters=(), count=150):
    """The (x, y, drawing) landmarks, and some of `growth` wherever there is room, from far to near."""
    waters = spline(list(waters)) if waters else []
    standing = list(landmarks)
    for _ in range(count * 2):
        x, y = rng.uniform(0, MAP_WIDTH), rng.uniform(HORIZON + 26, MAP_HEIGHT + 20)
        if is_free(x, y, landmarks, waters) and all(math.dist((x, y), other[:2]) > 24 for other in standing):
            standing.append((x, y, put(rng.choice(growth), scale=rng.uniform(.85, 1.1) * (.72 + y / 1500))))
    return each(put(art, x, y) for x, y, art in sorted(standing, key=lambda one: one[1]))


def in_gaps(*drawings):
    return [(x, y, art) for (x, y), art in zip(UPPER_GAPS + LOWER_GAPS, drawings) if art]


def grounded(art, scale=1, width=30):
    return put(land.shadow(0, 0, width) + art, scale=scale)


def tree(paint, ink, scale=.46):
    return put(reinked(ink, props.tree(paint)), scale=scale)


def rock(paint=ASH):
    return land.boulder(0, 0, .8, paint, grass=None)


def yard(art, scale):
    return put(reinked(WOOD[1], art), scale=scale)


def china_map(rng):
    stream = ((470, 118, 8), (446, 180, 9), (466, 250, 12), (452, 330, 13), (452, 410, 17), (462, 480, 16),
              (440, 570, 20))
    hall = (solid(box(-40, -32, 80, 32), CRIMSON, each(props.window(x, -6, 10, 17) for x in (-24, 0, 24)))
            + at(0, -30, props.eaves(124, 24, AMBER)))
    palace = props.shadow(60) + at(0, -66, hall, s=.66) + at(0, -14, hall) + props.tower(112, 16, LIME, 0)
    grove = each(put(china.bamboo(rng, height, lean, width=4), x) for x, height, lean in ((-7, 48, -6), (4, 60, 8)))
    landmarks = in_gaps(grounded(china.pagoda(3), 1.1), yard(palace, .64), put(china.junk(), 8, -22, scale=1.5),
                        yard(props.war_gate(), .3), yard(props.cottage(JADE), .8), yard(props.wheat_field(), .5),
                        put(china.moon_bridge(), 0, -24, scale=.9), grounded(china.pagoda(3), 1.05))
    growth = (tree(LEAF, '#25603a'), tree(LEAF, '#25603a'), tree(props.BLOSSOM, '#8f4660'), put(grove, scale=.6))
    return (horizon(china, rng, 720) + plain(rng, ('#c2dc84', '#94c860', '#74b452'), ('#5f9e48', '#e0ee98'), '#62a448')
            + river('#e4dcaa', '#58acd0', '#80d0e4', *stream) + road('#f2dca6', '#b89458')
            + populate(rng, landmarks, growth, stream))


def steppe_map(rng):
    def camp(trim):
        return put(steppe.ger(steppe.FLAG_COLOURS[trim]), scale=1.05) + put(steppe.standard(), 30, 2, scale=.7)

    herd = put(steppe.horse('#9a6238', True), -14, -18) + put(steppe.horse('#f4ecd8', False), 14, 0, flip=True)
    flock = each(put(yard(props.sheep(), .6), x, y) for x, y in ((-16, -22), (16, -14), (-4, 2)))
    landmarks = in_gaps(camp(0), herd, put(steppe.cairn(rng), scale=.8), camp(2), flock, camp(3), ' ', herd)
    growth = (steppe.feather_grass(rng, 0, 0, 1), steppe.feather_grass(rng, 0, 0, 1.2), rock(tone('#b8a888')),
              put(reinked('#6a6a28', props.bush(tone('#a4b04c'), None)), scale=.6), tree(props.AUTUMN, WOOD[0], .4))
    return (horizon(steppe, rng, 800) + plain(rng, ('#e0d888', '#c8c468', '#a8b058'), ('#8fa048', '#f8eca0'), '#98a040')
            + lake(440, 402, '#ece0a8', '#4890d0', '#74b8ec') + road('#f0dcac', '#a8804c')
            + populate(rng, landmarks, growth, count=80))


def japan_map(rng):
    stream = ((280, 118, 9), (310, 180, 9), (296, 260, 15), (306, 330, 12), (300, 410, 20), (304, 480, 16),
              (330, 570, 24))
    shrine = grounded(japan.torii(), .95) + pair(put(japan.lantern(), 30, 8, scale=.6))
    landmarks = in_gaps(grounded(japan.keep(), .66, 46), put(japan.torii(), -6, -14, scale=.85),
                        put(japan.cherry(rng), scale=.6), grounded(japan.keep(), .7, 46), shrine,
                        japan.koi(-4, -36, 30) + japan.koi(4, -16, 200), yard(props.cottage(japan.SLATE), .8),
                        put(japan.cherry(rng), scale=.62))
    growth = (tree(props.BLOSSOM, '#8f4660'), tree(japan.BLOSSOM[1:2] + japan.BLOSSOM[::2], '#8f4660', .4),
              put(japan.pine(rng), scale=.5), rock(japan.GRANITE))
    return (horizon(japan, rng, 720) + plain(rng, ('#b4cc9c', '#8cb888', '#68a078'), ('#548c70', '#f4d0d0'), '#58906c')
            + river('#d8d0c4', '#7088cc', '#9cb4e8', *stream) + road('#ece0d4', '#948490')
            + populate(rng, landmarks, growth, stream))


def persia_map(rng):
    palm = land.palm(54, 8, persia.FRONDS)
    ruins = each(put(persia.column(height, whole), x, y, scale=.7)
                 for x, y, height, whole in ((-20, -8, 70, True), (2, -4, 70, True), (22, 2, 36, False)))
    caravan = put(persia.camel(), -16, -14) + put(persia.camel(), 14, 2, scale=1.1)
    mosque = solid(box(-22, -26, 44, 26), persia.ADOBE, fill(persia.pointed_arch(0, 0, 14, 20), '#8a5a44'), w=1)
    mosque = grounded(put(persia.dome(persia.TILE), 0, -30, scale=.7) + mosque + pair(put(persia.minaret(46), 32)), 1,
                      40)
    oasis = put(palm, -30, -36, scale=.6, flip=True) + put(palm, 22, -40, scale=.66)
    landmarks = in_gaps(ruins, mosque, caravan, mosque, oasis, caravan, ruins, oasis)
    ridge = fill('M-34 0Q-14-6-2-18Q14-4 36 0Z', '#fae2a8') + fill('M-2-18Q6-8-2 0H36Q14-4-2-18Z', '#d8a464')
    growth = (ridge, ridge, put(palm, scale=.5), rock(persia.ADOBE))
    return (horizon(persia, rng, 815) + plain(rng, ('#f8dc9c', '#f0c880', '#e4b068'), ('#d09850', '#fff0c0'), '#d4a45c')
            + each(lake(x, 408, '#98bc68', '#2c9cc0', '#58d0d8') for x in (134, 590)) + road('#fff0d0', '#b07c48')
            + populate(rng, landmarks, growth, count=70))


def europe_map(rng):
    stream = ((130, 118, 7), (156, 180, 9), (148, 260, 14), (156, 330, 12), (146, 410, 16), (150, 480, 14),
              (130, 570, 20))
    hamlet = put(europe.cottage(europe.ROOF), -14, -14, scale=.7) + put(europe.cottage(CRIMSON), 14, 2, scale=.8)
    landmarks = in_gaps('', put(europe.church(), scale=.72), hamlet, put(europe.citadel(), scale=.5), '',
                        put(europe.windmill(), scale=.8), yard(props.tent(CRIMSON), .44), hamlet)
    growth = (put(europe.fir(), scale=.6), put(europe.fir(), scale=.48), put(europe.fir(), scale=.54),
              rock(europe.MASONRY))
    return (horizon(europe, rng, 820) + plain(rng, ('#eef4fc', '#dce8f8', '#c4d6f0'), ('#a4bce4', WHITE), '#b4c8e8')
            + river(WHITE, '#6ca4dc', '#a4d4f4', *stream) + road('#cfc0b4', '#8888a8')
            + populate(rng, landmarks, growth, stream))


def maya_map(rng):
    stream = ((620, 118, 8), (606, 180, 9), (610, 260, 15), (600, 330, 12), (600, 410, 18), (612, 480, 15),
              (590, 570, 22))
    temple, idol = put(maya.pyramid(rng, 4), scale=.62), put(maya.idol(), scale=.9)
    landmarks = in_gaps(idol, temple, put(land.palm(60, 10, maya.FERN), scale=.8), '', temple, idol, temple)
    growth = (tree(maya.DEEP, '#144838', .52), tree(maya.FERN, '#1c604c'), put(land.palm(50, -8, maya.FERN), scale=.55),
              maya.fern(0, 0, .5), maya.bromeliad(0, 0, .7))
    return (horizon(maya, rng, 900, put(maya.pyramid(rng, 6), 660, 160), put(maya.pyramid(rng, 5), 1190, 160))
            + plain(rng, ('#8cc474', '#5ca860', '#3c8c54'), ('#287850', '#b0dc78'), '#2f8050')
            + river('#b8b880', '#209898', '#50c8b8', *stream) + road('#dcd0a0', '#78744c')
            + populate(rng, landmarks, growth, stream, 220))


def build(assets):
    for chapter, draw in enumerate((china_map, steppe_map, japan_map, persia_map, europe_map, maya_map), 1):
        picture = Picture(draw(random.Random(chapter)), MAP_WIDTH, MAP_HEIGHT, density=GROUND_DENSITY)
        assets.picture(f'UI/MainMenu/StageSelectLayer/chapter_map_{chapter}.jpg', picture)
