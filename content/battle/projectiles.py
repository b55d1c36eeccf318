"""What the ranged units throw. Each flies to the right and is shown as large as it is drawn here."""
from battle.fire import *
from pipeline.assets import BATTLE_SHOTS
from pipeline.picture import Picture


def small(d, paint, *inner):
    return solid(d, paint, *inner, sh=(.6, 1.4), w=1.2, hi=.8)


def wake(x, length, half=2.2, colour=WHITE):
    """The streak behind a shot, ending at x."""
    return fade(f'M{x} {-half}L{x - length} 0 {x} {half}Z', (colour, .1), (colour, .85), across=True)


def arrow(length, feathers, head=STEEL, shaft=PARCHMENT, width=2.2):
    tail, tip = -length / 2, length / 2
    return (rod(f'M{tail + 2} 0H{tip - 6}', shaft[0], width, 1.1)
            + put(small('M12 0L6-4.6H-2L1.5 0-2 4.6H6Z', feathers), tail, scale=width / 2.2)
            + put(small('M-8 0L-10-4.2 2 0-10 4.2Z', head), tip, scale=width / 2.2))


def flying(length, feathers, **options):
    return wake(4 - length / 2, 26) + arrow(length, feathers, **options)


def javelin(head=STEEL):
    tassel = small('M20-2Q12-8 6-5L11 0 6 5Q12 8 20 2Z', CRIMSON)
    return (rod('M-34 0H22', OAK[0], 2.6, 1.2) + tassel
            + small('M19 0Q24-7 38 0Q24 7 19 0Z', head, line('M20 0H36', head[1], 1)))


def poisoned_bolt(phase):
    drips = each(flat(oval(-8 - i * 11 - phase * 8, (-1) ** i * (5 + phase * 4), 3.2 - i * .5), VENOM[2], .8, VENOM[0])
                 for i in range(4))
    return put(comet(phase, 6.5, 46, VENOM), 13) + drips + arrow(38, VIOLET, LEAF, OAK, 2.6)


def ice_arrow(phase):
    hoops = each(line(oval(10 - i * 15 - phase * 10, 0, 3, 8 + i * 2.4 + phase * 3), FROST[2], 2, 1 - i * .25)
                 for i in range(3))
    crystal = solid('M10 0L17-6 32 0 17 6Z', ICE, fill('M10 0H32L17 6Z', ICE[1]), sh=(0, 0), w=1.2, ink='#1c4c94')
    return (put(comet(phase, 7, 54, FROST), 17) + hoops + arrow(46, ICE, ICE, SKY) + crystal
            + sparkle(-12 - phase * 14, -9, 4) + sparkle(-28, 7 + phase * 3, 3))


def fire_arrow(phase):
    return arrow(48, AMBER, SOOT) + put(comet(phase, 7.5, 36), 15) + put(small('M-6-3.6L3 0-6 3.6Z', STEEL), 24)


def rocket(phase=None):
    exhaust = '' if phase is None else put(comet(phase, 5, 40), -5, 3)
    return exhaust + arrow(50, IVORY) + small(box(-3, 0, 17, 6.5, 2), CRIMSON, line('M1 0v7M10 0v7', GOLD[0], 1.6))


def fire_bottle(phase=None):
    jar = small(oval(0, 3, 8) + box(-3, -10, 6, 8), LEAF, line('M-9 3H9', PARCHMENT[0], 3.4))
    wick = '' if phase is None else put(flame(phase, 5, 19), 0, -14, -34 - phase * 360)
    return put(wick + jar + small(box(-4, -14, 8, 5, 2), IVORY), turn=(phase or 0) * 360)


def iron_ball(radius):
    return solid(oval(0, 0, radius), SOOT,
                 fill(oval(-radius * .35, -radius * .4, radius * .26, radius * .2), WHITE, .8),
                 sh=(2, 2), w=1.4, hi=1.2)


def bomb(phase=None):
    spark = '' if phase is None else put(flash(9 + 4 * (phase * 4 % 2), seed=int(phase * 4), points=6), -7, -20)
    return rod('M0-11Q0-19-7-20', PARCHMENT[1], 1.6, 1) + small(box(-4, -14, 8, 6, 1), GOLD) + iron_ball(11) + spark


def boulder(paint=STONE, veins=STONE[1]):
    return solid('M-15-5L-8-14 5-15 15-6 14 8 4 15-10 12Z', paint, line('M-7-14L-2-4-9 4M-2-4L8-1 6 9', veins, 1.6),
                 sh=(3, 3), w=1.5)


def prayer_orb():
    halo = line(oval(0, 0, 13), HOLY[2], 1.6) + each(fill(oval(x, y, 2), WHITE) for x, y in ring(8, 13))
    return comet(.2, 9, 40, HOLY) + halo + sparkle(0, 0, 11)


def scimitar(phase=None):
    blade = small('M-10-2.6Q10 0 18-7L27-13Q28 8-10 3Z', STEEL)
    sword = rod('M-21 0H-10', CRIMSON[0], 3, 1.2) + blade + rod('M-10-6V6', GOLD[0], 2.4, 1.2)
    if phase is None:
        return sword
    whirl = fill('M27-13A30 30 0 0 0-22-20Q6-30 20-8Z', WHITE, .85)
    return at(0, 0, fill(oval(0, 0, 29), SKY[2], .25), whirl, put(whirl, turn=180), sword, r=phase * 360)


def build(assets):
    atlas = assets.atlas(BATTLE_SHOTS)
    # The first picture's size sets how far ahead a shot strikes and how high it arcs, so trails may not swell it much.
    stills = {
        'arrow': (flying(36, IVORY, shaft=OAK, width=2.6), 90, 18),
        'skill_arrow': (poisoned_bolt(0), 90, 30),
        'archer_arrow': (flying(48, CRIMSON), 96, 16),
        'skill_iceArrow': (ice_arrow(0), 96, 32),
        'zhuge_arrow': (flying(30, JADE, head=GOLD, width=1.9), 76, 14),
        'qibingsheshou_jian': (flying(46, BLUE), 96, 16),
        'qibingsheshou_texian_skill_jian': (fire_arrow(0), 64, 32),
        'kerean_arrow': (rocket(), 60, 18),
        'nuche_jian': (wake(-30, 22, 4) + arrow(68, CRIMSON, IRON, OAK, 3.8), 104, 22),
        'skirmisher_sphere': (javelin(), 82, 18),
        'skill_skirmisher_sphere': (put(comet(.3, 6, 62, HOLY), 27) + javelin(GOLD), 100, 26),
        'bullet': (wake(0, 34, 6, FLAME[0]) + wake(0, 28, 3.4, GOLD[2]) + iron_ball(4.8), 70, 14),
        'grenadier_bottle': (fire_bottle(), 24, 32),
        'grenadier_bomb': (bomb(), 28, 46),
        'xiaopao_texiao_normal_attack_tieqiu': (iron_ball(10.5), 26, 26),
        'toushiche_dashitou': (boulder(), 36, 36),
        'senglv_attack': (prayer_orb(), 96, 38),
        'camel_sword': (scimitar(), 60, 32)}
    atlas.frames({f'{name}.png': Picture.centred(*still) for name, still in stills.items()})

    molten = ('#7a3c2c', '#4c2424', '#b8603c')
    animations = {
        'nubing_texiao_skill_attack_jian_0': (poisoned_bolt, 3),
        'gongjianshou_texiao_skill_attack_waiquan_gongjian_0': (ice_arrow, 3),
        'zhidanbing_texiao_normal_attack_pinghuoxulie_0': (fire_bottle, 9),
        'zhidanbing_shouleihuohua_0': (bomb, 4),
        'qibingsheshou_texian_skill_attack_0': (fire_arrow, 7),
        'xiaopao_texiao_skill_attack_huoqiu_0': (lambda phase: comet(phase, 16, 52) + put(iron_ball(10), 2), 4),
        'toushiche_dahuoqiu0': (lambda phase: put(comet(phase, 23, 56), turn=-40) + boulder(molten, FIRE[2]), 6),
        'gaolizhanche_texiao_skill_attack_0': (rocket, 5),
        'dao1000': (scimitar, 4)}
    for prefix, (draw, count) in animations.items():
        atlas.sequence(prefix + '{}.png', [Picture.around(draw(phase)) for phase in loop(count)])
