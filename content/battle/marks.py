"""The signs round a unit: its bar, faces, badges and damage numbers, and what it leaves on the ground."""
from battle.afflictions import ice_block
from battle.fire import flame
from kit.digits import strip
from kit.icons import coin, diamond, shield, swords
from pen import *
from pipeline.assets import BATTLE_SHOTS
from pipeline.picture import Picture

BAR_WIDTH, BAR_HEIGHT, DAMAGE_CELL = 72, 10, (29, 40)


def crying_face():
    tears = each(flat(f'M{x}-1q-5 9 0 10q5-1 0-10Z', ICE[2], 1, ICE[1]) for x in (-10, 10))
    features = line('M-11-7l6 3-6 2M11-7l-6 3 6 2', INK, 2) + fill('M-6 10Q0-3 6 10Q0 8-6 10Z', '#6a1618')
    return solid(oval(0, 0, 15), SKY, features, sh=(2, 3), w=2) + tears


def laughing_face():
    grin = 'M-10 1H10Q9 12 0 12T-10 1Z'
    features = (line('M-11-8L-3-4M11-8L3-4', INK, 2.6) + flat(grin, '#6a1618', .8)
                + clip(grin, fill(box(-10, 0, 20, 5), WHITE)))
    horns = pair(solid('M6-12Q13-14 14-20Q19-12 13-6Z', IVORY, sh=(1, 1), w=1.6, hi=0))
    return horns + solid(oval(0, 0, 15), ('#f5604a', CRIMSON[0], '#ffa080'), features, sh=(2, 3), w=2)


def skull(paint=IVORY):
    features = (fill('M-10-4L-2 0Q-3 6-7 5T-10-4ZM10-4L2 0Q3 6 7 5T10-4Z', CRIMSON[1]) + fill('M0 4L2 8H-2Z', INK)
                + line('M-2.4 11v5M2.4 11v5', INK, 1.2))
    horns = pair(solid('M8-9Q17-10 17-20Q24-6 12-1Z', GOLD, sh=(1, 1), w=1.6, hi=0))
    return horns + solid(oval(0, -2, 13, 12) + box(-7, 4, 14, 11, 3), paint, features, sh=(2, 2), w=2)


def stain():
    pool = blobs((0, 0, 24, 7), (-17, 3, 11, 4), (16, -3, 13, 4), (34, 2, 4, 1.8), (-33, -2, 3, 1.5), (8, 10, 4, 1.6))
    return fill(pool, '#8f2226', .7) + fill(oval(-4, -1, 12, 2.6), CRIMSON[0], .6)


def build(assets):
    life = solid(box(0, 0, BAR_WIDTH - 4, 6.4, 2), ('#7be04a', '#3fa63a', '#d0ff9a'), sh=(0, 2), w=0, hi=0)
    counter = flat(star(10, 12, 9), CRIMSON[0], 1) + lettering(0, 0, '克', 13, GOLD[2], None)
    rage = put(flame(.2, 18, 44, ('#8f2226', '#e5483a', '#ff9a78', CREAM)), 0, 10) + put(swords(), scale=.9)
    assets.atlas(BATTLE_SHOTS).frames({
        'monster_life_bg.png': Picture(flat(box(1.5, 1.5, BAR_WIDTH - 3, BAR_HEIGHT - 3, 2.5), '#7a2420', 1.5),
                                       BAR_WIDTH, BAR_HEIGHT),
        'monster_life.png': Picture(life, BAR_WIDTH - 4, 6.5),
        'unit_cry.png': Picture.around(crying_face()),
        'unit_laugh.png': Picture.around(laughing_face()),
        'immune.png': Picture.around(lettering(0, 0, '免疫', 24, GOLD[2], '#6b3210')),
        'mortal_attack_tip.png': Picture.around(put(counter, -3)),
        'blood.png': Picture.around(stain()),
        'unit_shield.png': Picture.around(glow(0, 0, 36, SKY[2]) + put(shield(), scale=1.2)),
        'unit_blood_thirsty.png': Picture.around(rage),
        'unit_freezed.png': Picture.around(put(ice_block(1), 0, -14, scale=.5))})
    for name, colour, lower, edge in (('dmg', WHITE, '#ffe8c0', INK),
                                      ('mortal_attack', '#fff078', '#ff8420', '#6a1410'),
                                      ('heal', '#e4ffb8', '#62dc45', '#17502a')):
        assets.picture(f'Game/{name}_num.png', strip(DAMAGE_CELL, colour, edge=edge, lower=lower, weight=1.05))
    assets.picture('Game/unit_drop_coin.png', Picture.around(coin()))
    assets.picture('Game/unit_drop_diamond.png', Picture.around(diamond()))
