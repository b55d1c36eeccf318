"""The pop-up of a new team level: a winged banner over four values, before and after."""
from kit import pieces
from kit import widgets as ui
from kit.icons import *
from pipeline.layout import ImageView, Text
from pipeline.picture import Picture

SIZE = (520, 420)
# (icon, caption, the names of the caption's, the old value's and the new value's label)
ROWS = (('exp', '战队等级', 'RankLvLabel', 'PreLvLabel', 'CurrentLvLabel'),
        ('stamina', '当前体力', 'StaminaLabel', 'PreStaminaLabel', 'CurrentStaminaLabel'),
        ('heart', '体力上限', 'StaminaLimitLabel', 'PreStaminaLimitLabel', 'CurrentStaminaLimitLabel'),
        ('crown', '主城等级上限', 'CityLvLabel', 'PreCityLvLimitLabel', 'CurrentCityLimitLabel'))


def banner():
    def feather(length, turn):
        d = f'M0-10Q{length * .6}-10 {length}-22Q{length + 4} 8 {length * .6} 12L0 10Z'
        return at(44, -14, solid(d, LIME, sh=(0, 5)), r=turn)

    wing = each(feather(*one) for one in ((84, -2), (98, -15), (106, -28), (104, -42)))
    medal = solid(star(14, 62, 50), GOLD) + solid(oval(0, 0, 44), BLUE, rays(50, BLUE[2], .5, 14), w=2)
    return (pair(wing) + at(0, -62, medal, put(arrow(), 0, -4, -90, 1.5))
            + put(pieces.ribbon(190, '战队升级', 32), scale=1.3) + sparkle(-84, -116, 10) + sparkle(92, -108, 13))


def row(index, icon, *children):
    return ui.well('', (SIZE[0] / 2, 340 - index * 50), (440, 48), ui.icon('', (30, 26), icon, 38), children)


def words(name, x, value, colour=WHITE, **keys):
    return Text(name, (x, 26), text=value, fontSize=24, textColor=colour, **keys)


def build(assets):
    rows = [row(index, icon, words(caption_name, 58, caption, anchor=ui.LEFT), words(old, 256, '0'),
                ui.icon('', (318, 26), 'arrow', 32), words(new, 380, '0', '#b8ff80'))
            for index, (icon, caption, caption_name, old, new) in enumerate(ROWS)]
    unlocked = row(len(ROWS), 'lock', words('UnlockLabel', 58, '解锁功能', anchor=ui.LEFT),
                   words('UnlockDetailLabel', 318, '暂无', GOLD[0]))
    light = Picture.centred(fade(oval(0, 0, 150), ('#ffe890', .9), ('#ffe890', 0), radial=True), 300)
    panel = ui.panel('Image_background', (480, 262), SIZE, rows, unlocked,
                     ImageView('Image_light', (SIZE[0] / 2, 450), image=light, scale=(2, 1.2), z=-1),
                     ImageView('Image_banner', (SIZE[0] / 2, 414), image=Picture.around(banner())),
                     ui.button('Button_close', (SIZE[0] / 2, 68), '确定', size=(180, 62)), touch=True)
    assets.layout('UI/MainMenu/RankLevelUpLayer/RankLevelUpLayer_1.ExportJson', ui.screen(panel, size=(960, ui.HEIGHT)))
