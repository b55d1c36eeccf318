"""The large effects: the player's fireball, the fall of a castle, and the fireworks of a victory."""
from battle.fire import *
from pipeline.assets import BATTLE_SHOTS
from pipeline.picture import GROUND_DENSITY, Picture

# A fireball falls 450 points for every 300 that it travels, and bursts this far above the units' feet.
FALL_ANGLE, BURST_HEIGHT = math.degrees(math.atan2(450, 300)), 60

FIREWORK = """\
<particles image="Game/skill_effect/spark.png" count="72" life="0.9 1.6" speed="200 480" size="14 28"
           gravity="-110" drag="2.4" streak="0.004" endScale="0.45"/>
"""


def meteor(phase):
    cracks = line('M-9-12L-2-3-8 6M-2-3L9-5M-2-3L4 11', FIRE[2], 2.4)
    rock = solid(poly(ring(7, 17)), ('#8a3c24', '#5c2420', '#d8703c'), cracks, w=1.6, ink=FIRE[0])
    return at(0, 0, comet(phase, 29, 128), put(rock, 3, 0, phase * 360), r=FALL_ANGLE)


def build(assets):
    skill = assets.atlas('Game/skill_effect/fire_ball.plist', GROUND_DENSITY)
    skill.sequence('fire_ball_{}.png', [Picture.centred(meteor(phase), 240, 300) for phase in loop(4)])
    skill.sequence('fire_explode_{}.png', [Picture.centred(put(explosion(t, 88, 4, BURST_HEIGHT - 16), 0, 16), 240, 260)
                                           for t in once(11)])
    assets.atlas('Game/Fort/fort_boom.plist', GROUND_DENSITY).sequence(
        'fort_boom_{}.png', [Picture.centred(explosion(t, 124, 9, rubble=STONE), 320, 340) for t in once(8)])
    assets.atlas(BATTLE_SHOTS).sequence(
        'paotai-0{}.png', [Picture.centred(put(explosion(t, 60, 2, 26, OAK), 0, -12), 170, 190) for t in once(8)])
    spark = glow(0, 0, 15, '#ffffff', .4) + fill(star(4, 13, 2.4), '#ffffff')
    assets.picture('Game/skill_effect/spark.png', Picture.centred(spark, 32))
    assets.data('Game/skill_effect/celebration.plist', FIREWORK)
