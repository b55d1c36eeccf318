"""Blows, shots and deaths. Dozens sound at once, so each is short and keeps to its own part of the spectrum."""
from audio.mastering import UNIT, declare_effects
from audio.synth import *


def arrow(seconds=0.2, seed=0):
    return whoosh(seconds, (3600, 2600, 1300), seed)


def splinters(seconds, count, seed):
    return scatter(seconds, count, lambda share: knock(230 + 800 * share, 0.1), seed)


def attack_1():
    """Blade on blade."""
    return mix((whoosh(0.06), 0.5), (clang(1250, 0.33), 0.9, 0.04), (thud(0.09, 170), 0.5, 0.04))


def attack_2():
    """Blade on shield."""
    return mix((whoosh(0.07, (400, 1700), 1), 0.5), (knock(310, 0.15), 1, 0.05), (clang(820, 0.2), 0.5, 0.05),
               (thud(0.13, 130), 0.7, 0.05))


def attack_3():
    """A glancing cut."""
    return mix((struck(hiss(0.2, (5200, 2600, 1500), 4, 2), 0.02), 0.9), (clang(1760, 0.26), 0.6, 0.025),
               (thud(0.1, 150), 0.6, 0.025))


def pikeman_attack():
    return mix((whoosh(0.08, (900, 3200), 3), 0.6), (thud(0.12, 160), 1, 0.06), (clang(2300, 0.12), 0.45, 0.06))


def militia_attack():
    return mix((whoosh(0.08, (300, 1000), 4), 0.5), (knock(240, 0.14), 0.9, 0.06), (thud(0.16, 115), 1, 0.06))


def priest_attack():
    return echoed(mix(swelled(tone(0.24, (440, 880), (1, 0.3), (26, 0.04)), 0.25), (chime(1320, 0.35), 0.5, 0.05)), 0.3)


def priest_skill():
    bowl = ring(1.0, 293.7, (1, 1.008, 2.71, 5.15))
    sparkle = ((chime(pitch, 0.4), 0.35, 0.07 * i) for i, pitch in enumerate((880, 1174.7, 1396.9, 1760, 2349.3)))
    return echoed(mix(bowl, *sparkle))


def bowman_attack():
    """A javelin is thrown."""
    return mix((voice(0.13, (190, 150), (UH, UH), 0.6), 0.45), (whoosh(0.28, (600, 1900, 700), 5), 1, 0.02))


def archery_attack():
    return mix(twang(185, 0.22), (arrow(), 0.45, 0.02))


def archery_skill():
    whistle = swelled(tone(0.45, (2500, 2100, 1400), vibrato=(30, 0.01)), 0.25)
    return mix(twang(140, 0.35), (arrow(0.4, 1), 0.5, 0.02), (whistle, 0.22, 0.04))


def zhuge_attack():
    return mix(*((mix(twang(250 + 18 * i, 0.12), (knock(950, 0.04), 0.7), (arrow(0.12, i), 0.3)), 1, 0.11 * i)
                 for i in range(3)))


def musket_shot():
    return echoed(mix((knock(2100, 0.02), 0.3), (blast(0.32, 150, 30), 1, 0.02),
                      (struck(hiss(0.14, 2100, 0.7)), 0.7, 0.02)))


def horse_musket_shot():
    ricochet = struck(tone(0.3, (2900, 1900, 1450), vibrato=(55, 0.02)), 0.03)
    return echoed(mix(blast(0.22, 195, 32), (struck(hiss(0.1, 3000, 0.7, 1)), 0.8), (ricochet, 0.14, 0.08)))


def grenade_throw():
    fuse = swelled(hiss(0.42, 6200, 2, 6) * (0.6 + 0.4 * tone(0.42, 31)), 0.15)
    return mix((fuse, 0.4), whoosh(0.24, (350, 1100, 500), 7), (swelled(tone(0.32, (700, 1250, 1100))), 0.12, 0.08))


def cannon_shot():
    return echoed(mix(blast(0.75, 66, 34), (clang(190, 0.35), 0.25)), 0.6, 0.25)


def catapult_attack():
    return mix((creak(0.1, (70, 130), 950), 0.5), (knock(175, 0.2), 1, 0.07), (twang(82, 0.3), 0.7, 0.07),
               (whoosh(0.34, (280, 900, 380), 8), 0.55, 0.1))


def siege_attack():
    return mix(thud(0.42, 72), (knock(140, 0.28), 0.9), (splinters(0.18, 6, 9), 0.35, 0.03))


def cavalry_attack():
    """A whip and the wheels of a war chariot."""
    return mix((whoosh(0.06, (800, 4200), 10), 0.5), (struck(hiss(0.05, 3200, 0.7)), 1, 0.05),
               (gallop(1, 0.26), 0.55, 0.06), (clang(980, 0.16), 0.35, 0.07))


def cavalry_skill():
    rush = whoosh(0.6, (300, 1300, 2600, 700), 11) * (0.65 + 0.35 * tone(0.6, (14, 24)))
    return mix(rush, (gallop(3, 0.19), 0.45), (clang(700, 0.4), 0.5), (thud(0.25, 90), 0.7))


def fallen(cry, weight=110):
    """A cry, and the body meeting the ground."""
    return mix(cry, (thud(0.2, weight), 0.5, 0.8 * len(cry) / RATE))


def human_dead_1():
    return fallen(voice(0.42, (210, 250, 200, 125), (AH, AH, UH), seed=1))


def human_dead_2():
    return fallen(voice(0.24, (175, 150, 100), (UH, OO), 0.3, size=1.08, seed=2), 95)


def human_dead_3():
    return fallen(voice(0.5, (250, 320, 290, 230, 160), (OO, AH, AH, OH), vibrato=(9, 0.03), size=0.92, seed=3), 125)


def human_dead_4():
    return fallen(voice(0.38, (150, 190, 140, 90), (EH, AH, OH, OO), 0.2, (28, 0.06), seed=4), 100)


def horse_dead():
    whinny = voice(0.85, (620, 1050, 960, 760, 560, 400, 300), (EE, EE, EH, UH), 0.18, (12, 0.11), 0.9, 5)
    return fallen(whinny * (0.72 + 0.28 * tone(0.85, (13, 9))), 80)


def camel_dead():
    groan = voice(0.85, (105, 150, 135, 100, 68), (OO, AH, EH, UH), 0.2, (24, 0.1), 1.35, 6)
    return fallen(groan * (0.7 + 0.3 * tone(0.85, (26, 15))), 76)


def elephant_dead():
    trumpet = tone(1.0, (330, 540, 580, 560, 490, 380, 240), [n ** -0.5 for n in range(1, 18)], (34, 0.035))
    return fallen(swelled(unit(resonate(np.tanh(2 * trumpet), (1100, 1700, 1400, 700), 1.6)), 0.2), 55)


def cavalry_dead():
    """A chariot overturns, and a wheel rolls away."""
    wheel = ((knock(420, 0.06), 0.4 - 0.035 * i, 0.35 + 0.5 * (1 - 0.78 ** i)) for i in range(9))
    return mix(thud(0.3, 85), splinters(0.35, 14, 12), (clang(640, 0.4), 0.45, 0.05), *wheel)


def catapult_dead():
    return mix((creak(0.22, (95, 40), 620), 0.7), (struck(hiss(0.09, 1700, 0.8)), 0.9, 0.17), (thud(0.4, 68), 1, 0.2),
               (splinters(0.6, 20, 13), 0.8, 0.2))


def build(assets):
    declare_effects(
        assets, 'Audio/BattleField/Unit', UNIT, attack_1, attack_2, attack_3, pikeman_attack, militia_attack,
        priest_attack, priest_skill, bowman_attack, archery_attack, archery_skill, zhuge_attack, musket_shot,
        horse_musket_shot, grenade_throw, cannon_shot, catapult_attack, siege_attack, cavalry_attack, cavalry_skill,
        human_dead_1, human_dead_2, human_dead_3, human_dead_4, horse_dead, camel_dead, elephant_dead, cavalry_dead,
        catapult_dead)
