"""What the battle says to the player: warnings, the first battle's tips and the plain opening banner."""
from kit import icons, pieces
from kit import widgets as ui
from kit.notes import bubble
from pen import *
from pipeline.assets import BATTLE_IMAGES
from pipeline.layout import ImageView
from pipeline.picture import Picture
from screens.battle.parts import MIDDLE, SIZE, demon_mask, fireball, keep


def boss_warning():
    shadow = ('#3a0a10', .85)
    band = fade(box(-380, -46, 760, 92), ('#3a0a10', 0, 0), (*shadow, .25), (*shadow, .75), ('#3a0a10', 0, 1),
                across=True)
    edges = each(fade(box(-380, y, 760, 3), (FLAME[0], 0), GOLD[0], (FLAME[0], 0), across=True) for y in (-47, 44))
    return Picture.centred(band + edges + glow(-170, -6, 84, '#ff4a20', .8) + at(-170, 2, demon_mask(), s=1.9)
                           + lettering(62, -2, '首领来袭', 66, GOLD[0], '#5a1414', gap=6), 760, 180)


def fort_warning():
    alarm = ('#e5483a', CRIMSON[1], '#ff9a78')
    pointer = solid('M-62 0L-36-20V20Z', GOLD, sh=(1, 3))
    burning = at(13, -8, icons.flame(), s=.9) + at(-17, 14, icons.flame(), s=.6)
    return Picture.centred(glow(4, -8, 66, '#ff3a20', .7) + at(0, -8, pointer)
                           + at(6, -8, pieces.round_button(40, alarm, put(keep(BLUE), scale=.8) + burning))
                           + lettering(6, 44, '城堡遇袭', 23, WHITE, '#5a1414'), 144, 150)


def build(assets):
    assets.atlas(BATTLE_IMAGES).frames({'boss_coming_tip.png': boss_warning(),
                                        'fort_be_attacted_warning.png': fort_warning()})
    assets.atlas('tutorial.plist').frames({
        'tutorial_mine_need_tip.png': bubble((220, 112), 50, icons.ore(), '矿石', '派兵需要消耗矿石', '矿石会不断增长'),
        'tutorial_skill_tip.png': bubble((220, 112), 166, put(fireball(), 1, 10, scale=.72), '火球术', '拖到战线上施放',
                                         '每次消耗10钻石'),
        'tutorial_drag_card_tip.png': bubble((300, 112), 28, icons.swords(), '派兵出战', '把卡牌拖到一条战线上',
                                             '越靠右松手，派出的兵越多'),
        'tutorial_auto_fight_tip.png': bubble((360, 94), 45, icons.swords(), '自动战斗', '点击按钮，军队将加速并自动出战',
                                              upwards=True)})

    def banner(name, y, words, paint):
        art = at(0, -52, icons.swords(52), s=1.2) + put(pieces.ribbon(170, words, 30, paint), scale=1.8)
        return ImageView(name, (MIDDLE, y), image=Picture.around(art))

    assets.layout('Game/StageBeginLayer/StageBeginLayer_1.ExportJson', ui.screen(
        banner('Image_prepare', 420, '准备', BLUE), banner('Image_fight', 220, '战斗', CRIMSON), size=SIZE))
