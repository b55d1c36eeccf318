"""The flourish that opens a fight: swords clash over a shield, and the word for the fight slams down."""
from battle.fire import HOLY, flash, splinters
from kit.pieces import stud
from pen import *
from pipeline.armature import Armature, Pose
from pipeline.picture import GROUND_DENSITY

CLASH = .42  # seconds


def great_sword(grip):
    """Points up, with the origin where two of them cross."""
    blade = solid('M-19 84L-23-140 0-184 23-140 19 84Z', STEEL, fill('M0-184L23-140 19 84H0Z', STEEL[1], .6),
                  line('M0-130V70', STEEL[1], 5), line('M-14-134L-12 20', WHITE, 3.4), sh=(0, 0), w=4)
    guard = solid('M-54 70Q-40 84 0 78Q40 84 54 70Q60 100 14 102H-14Q-60 100-54 70Z', GOLD, w=4)
    handle = solid(box(-10, 98, 20, 52), grip, line('M-10 116l20-7M-10 130l20-7M-10 144l20-7', grip[1], 3), w=4)
    return blade + handle + guard + solid(oval(0, 158, 15), GOLD, w=4) + solid(oval(0, 90, 10), grip, sh=(2, 2), w=2.6)


def crest(paint):
    d = 'M0-150Q56-112 122-120C136 20 88 118 0 172C-88 118-136 20-122-120Q-56-112 0-150Z'
    field = solid(d, paint, rays(220, paint[2], .35, 14), glow(0, -30, 110, paint[2], .7), sh=(-5, -8), w=3, hi=0)
    rivets = pair(each(stud(x, y, 4.6, STEEL) for x, y in ((56, -110), (112, -106), (113, -44), (42, 124))))
    jewel = solid(poly([(0, -160), (17, -136), (0, -112), (-17, -136)]), CRIMSON, sh=(5, 3), w=3.4)
    return solid(d, GOLD, sh=(6, 6), w=4.4, hi=4) + put(field, scale=.84) + rivets + jewel


def scroll():
    """The band that carries the word."""
    dark = tone(CRIMSON[1])
    tail = (solid('M130-22Q196-30 262-6L230 26 250 70Q190 52 130 62Z', dark, line('M170 46Q206 42 232 52', GOLD[1], 3),
                  w=4)
            + flat('M176 46L130 62V36Z', dark[1], 3))
    trim = line('M-176-34Q0-64 176-34M-176 35Q0 27 176 35', GOLD[0], 3.4)
    return pair(tail) + solid('M-176-45Q0-75 176-45V46Q0 38-176 46Z', CRIMSON, trim, sh=(0, 6), w=4, hi=3)


def war_banner(paint):
    """Streams out to the right."""
    d = 'M0-62Q150-84 300-58T470-66L420-6 480 50Q380 76 290 56T0 62Z'
    trim = line('M0-48Q150-70 300-44T446-48M0 48Q190 22 290 42T452 42', GOLD[0], 4)
    folds = fill('M150-80q30 70-10 150h50q30-80 10-150ZM340-70q20 70-6 150h36q24-80 6-150Z', paint[1], .45)
    return solid(d, paint, folds, trim, sh=(0, 9), w=4)


def word(character):
    size, baseline = 116, 42
    outline = text(character, 0, baseline + 4, size, INK, 17) + text(character, 0, baseline, size, INK, 17)
    bevel = reinked(GOLD[1], text(character, 0, baseline + 3, size, GOLD[1], 6))
    return outline + bevel + reinked(GOLD[0], text(character, 0, baseline - 1, size, GOLD[2], 5))


def skeleton():
    rig = Armature('NewAnimation', GROUND_DENSITY, bounds=(-420, -220, 840, 440))
    rig.bone('all')
    sunburst = glow(0, 0, 100, GOLD[0], .7) + each(put(fade('M0 0L-11-120H11Z', (GOLD[2], 0), (GOLD[2], .9)), turn=turn)
                                                   for turn in range(0, 360, 24))
    rig.bone('light', 'all', art=sunburst, scale=2.7, alpha=0)
    rig.bone('banner_left', 'all', art=put(war_banner(BLUE), flip=True), alpha=0)
    rig.bone('banner_right', 'all', art=war_banner(CRIMSON), alpha=0)
    rig.bone('shield', 'all', (0, -14), [crest(paint) for paint in (BLUE, VIOLET)], alpha=0)
    rig.bone('sword_left', 'all', (0, -14), great_sword(BLUE), turn=48, alpha=0)
    rig.bone('sword_right', 'all', (0, -14), put(great_sword(CRIMSON), flip=True), turn=-48, alpha=0)
    rig.bone('ribbon', 'all', (0, 52), scroll(), alpha=0)
    rig.bone('first', 'all', (-66, 42), [word('开'), word('对')], alpha=0)
    rig.bone('second', 'all', (66, 42), [word('战'), word('决')], alpha=0)
    rig.bone('sparks', 'all', (0, -14), splinters(.45, 150, 14, GOLD[2], width=8), alpha=0)
    rig.bone('flash', 'all', (0, -14), glow(0, 0, 110, WHITE) + flash(130, HOLY, points=9), alpha=0)
    return rig


def flourish(rig, name, duration, event, variant):
    """Everything starts and ends unseen, so the armature may stay on screen afterwards."""
    move = rig.movement(name, duration).event(CLASH, event)
    for bone, side in (('sword_left', -1), ('sword_right', 1)):
        move.key(0, {bone: Pose(side * 150, side * 520, 40, alpha=0)})
        move.key(.24, {bone: Pose(side * 76, side * 250, -20, alpha=1)}, 'out')
        move.key(CLASH, {bone: Pose(alpha=1)}, 'in').key(CLASH + .07, {bone: Pose(side * 8, side * 14, alpha=1)}, 'out')
        move.key(CLASH + .22, {bone: Pose(alpha=1)})
    for bone, start, end in (('flash', .7, 1.9), ('sparks', .6, 3)):
        move.key(CLASH, {bone: Pose(scale=start, alpha=1)}, 'step').key(CLASH + .38,
                                                                        {bone: Pose(20, scale=end, alpha=0)}, 'out')
    move.key(CLASH, {'light': Pose(scale=.3, alpha=0), 'shield': Pose(scale=.3, alpha=0, display=variant)})
    move.key(CLASH + .25, {'light': Pose(8, alpha=1)}, 'out').key(duration, {'light': Pose(50, alpha=1)}, 'linear')
    move.key(CLASH + .25, {'shield': Pose(alpha=1, display=variant)}, 'back')
    move.key(CLASH + .12, {'ribbon': Pose(sx=.1, alpha=0)}).key(CLASH + .36, {'ribbon': Pose(alpha=1)}, 'back')
    for bone, lands in (('first', .86), ('second', 1.06)):
        move.key(lands - .16, {bone: Pose(scale=3.2, alpha=0, display=variant)})
        move.key(lands, {bone: Pose(scale=.9, alpha=1, display=variant)}, 'in')
        move.key(lands + .12, {bone: Pose(alpha=1, display=variant)}, 'back')
        move.key(lands, {'all': 0}).key(lands + .04, {'all': (0, 0, 9)}, 'out').key(lands + .14, {'all': 0})
    move.key(duration - .34, {'all': 0}).key(duration - .22, {'all': Pose(scale=1.07)})
    return move.key(duration, {'all': Pose(scale=.2, alpha=0)}, 'in')


def build(assets):
    rig = skeleton()
    flourish(rig, 'PVE', 2, 'pve_begin_event', 0)
    duel = flourish(rig, 'PVP', 2.4, 'pvp_begin_event', 1)
    for bone in ('banner_left', 'banner_right'):
        duel.key(CLASH, {bone: Pose(sx=.1, alpha=0)}).key(CLASH + .35, {bone: Pose(alpha=1)}, 'back')
        duel.key(1.4, {bone: Pose(sx=.96, sy=1.06, alpha=1)}).key(2, {bone: Pose(alpha=1)})
    assets.armature('Game/FightAnimation/NewAnimation.ExportJson', rig)
