"""An icon for each mission: a drawing centred on the origin, on a sunburst of its own colour."""
from pipeline.picture import Picture
from screens.progression.props import *
from screens.town import buildings
from units.foot import berserk
from units.lib.stills import posed

SIZE = 100
DUSK = ('#5a4a9c', '#2c2458', '#a08ce0')
EMBER = ('#8f2226', '#40121c', '#f58426')


def tile(paint, art):
    window = box(-48, -48, 96, 96, 9)
    return Picture.centred(sunburst(window, paint, 0, 0, 50) + clip(window, art) + line(window, INK, 3), SIZE)


def meadow():
    return flat('M-52 32Q0 18 52 32V52H-52Z', LEAF[0], 1.5, LEAF[1])


def rising():
    return at(28, 24, up_arrow(), s=.95)


def evolution():
    return (at(-18, 8, playing_card(JADE, at(0, 0, rank_star(), s=.55)), r=-16, s=.9)
            + at(14, -4, playing_card(VIOLET, at(0, 0, rank_star(), s=.72)), r=10, s=1.1) + rising()
            + sparkle(-28, -32, 9))


def fan_of_cards():
    def back(paint):
        return playing_card(paint, lettering(0, -1, '?', 34, GOLD[2]))

    return (each(at(0, 56, at(0, -56, back(paint)), r=turn) for paint, turn in ((JADE, -22), (CRIMSON, 22), (BLUE, 0)))
            + sparkle(-32, -34, 8) + sparkle(34, -32, 6))


def feast():
    dish = solid(oval(0, 24, 42, 15), IVORY, line(oval(0, 23, 31, 9), IVORY[1], 2), sh=(0, 3), w=2.4)
    steam = line(each(f'M{x}-24q-5-5 0-9t0-9' for x in (-20, -6, 8)), WHITE, 3, .85)
    greens = solid(blobs((-26, 20, 9, 6), (-16, 26, 9, 5), (24, 24, 9, 5)), LEAF, sh=(1, 2), w=1.8)
    return dish + greens + at(0, 4, stamina(), s=1.65, r=-24) + steam


def treasure():
    return (at(-25, 22, diamond(), s=.9, r=-18) + at(26, 22, diamond(), s=.9, r=16) + at(0, -3, diamond(), s=1.7)
            + sparkle(33, -30, 9))


def campaign_map():
    sheet = solid('M-40-26L-14-32 12-25 40-32V30L12 37-14 30-40 37Z', PARCHMENT,
                  fill('M-14-32L12-25V37L-14 30Z', PARCHMENT[1], .6),
                  fill('M-40 2Q-26-4-24-30H-44Z', SKY[0]), sh=(2, 2), w=2.4)
    route = each(fill(oval(x, y, 2.4), CRIMSON[0]) for x, y in spline([(-27, 24), (-10, 20), (-6, 6), (12, 8)], 2))
    return sheet + route + flat(oval(-28, 24, 4.5), JADE[0], 1.6) + at(12, 10, buildings.flag(48, BLUE, .8))


def star_card():
    stars = each(at(x, y, rank_star(), s=s) for x, y, s in ((-26, 28, .66), (26, 28, .66), (0, 30, .84)))
    return (at(0, -6, playing_card(CRIMSON, at(0, -3, crown(), s=.85)), s=1.2) + stars
            + sparkle(-36, -26, 8) + sparkle(36, -12, 7))


def team_level():
    return (pair(at(8, 44, buildings.flag(66, CRIMSON, .7), r=16)) + at(0, 12, shield(BLUE), s=1.55)
            + at(0, -26, crown(), s=1.05) + rising())


def icons():
    keep = at(0, 44, buildings.castle(), s=.36)
    drawings = {
        'mission_normal_10pass': (SKY, meadow() + at(0, 4, coat_of_arms(BLUE), s=1.02)),
        'mission_hard_3pass': (CRIMSON, at(0, 4, swords(52), s=1.02) + at(0, 6, skull(), s=1.3)),
        'mission_pvp_3pass': (AMBER, at(0, 26, buildings.arena(), s=.43)),
        'mission_shilian_3pass': (DUSK, at(0, 104, buildings.trial_tower(), s=.58)),
        'mission_evolve_1time': (ICE, evolution()),
        'mission_drawcard_3time': (VIOLET, fan_of_cards()),
        'mission_cityormine_2time': (JADE, at(-10, 42, buildings.tower(44, 50), buildings.window(0, -14),
                                              at(0, -48, buildings.battlement(52, 3)))
                                           + at(22, 10, hammer(), r=30, s=1.1)),
        'mission_getstamina': (LEAF, feast()),
        'mission_getdiamond': (BLUE, treasure()),
        'PrimeNormalPass': (JADE, campaign_map()),
        'PrimeHardlPass': (EMBER, at(0, 46, buildings.war_gate(), s=.42) + at(26, 28, skull(), s=.75)),
        'PrimeStarCards': (VIOLET, star_card()),
        'PrimeSkillsEnemies': (FLAME, at(0, 74, posed(berserk), s=.52)),
        'mission_upgradecity': (SKY, meadow() + keep + rising()),
        'mission_upgrademine': (SAND, at(-4, 40, ore_cart(), s=.92) + rising()),
        'mission_ranklv': (GOLD, team_level())}
    return {f'{name}.png': tile(paint, art) for name, (paint, art) in drawings.items()}
