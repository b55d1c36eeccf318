"""The great moments of a battle."""
from audio.mastering import FANFARE, INTERFACE, declare_effects
from audio.orchestra import (BASSOON, BELLS, BRASS, CRASH, DRUMS, GLOCKENSPIEL, GONG, HORN, OBOE, SLOW_STRINGS, SNARE,
                             STRINGS, TAIKO, TIMPANI, TROMBONE, TRUMPET, TUBA, Score)
from audio.synth import *


def attack_notification():
    """The castle's alarm bell."""
    score = Score(tempo=270)
    score.player(BELLS).play(0, 'A4+A5:1 F4+F5 A4+A5 F4+F5', 118)
    return score.mono()[:2 * RATE] * np.linspace(1, 0, 2 * RATE)


def stage_start():
    """A war horn."""
    score = Score(tempo=120)
    score.player(HORN, 127, reverb=100).play(0, 'D3+D4:.75 A3+A4:2', 120)
    score.player(TROMBONE, 84, reverb=100).play(0, 'D3:.75 D3+A3:2', 96)
    score.player(TAIKO).play(0, 'E2:.75 E2:1', 110)
    return score.mono()


def battle_begin():
    """Blades meet over a gong."""
    score = Score(tempo=120)
    score.player(DRUMS, 120).play(0, f'{GONG}+{CRASH}:3', 115)
    score.player(TIMPANI, 120).play(0, 'D2:3', 125)
    score.player(BRASS, 100).play(0, 'D3+A3+D4:.8', 120)
    return mix(score.mono(), (echoed(mix(clang(950, 0.9), clang(1420, 0.7))), 0.4))


def battle_cheer():
    random = np.random.default_rng(7)

    def soldier(number):
        pitch = random.uniform(150, 330) * np.array((0.8, 1.05, 1.12, 1.1, 1.0, 0.8))
        vowels = ((OO, AH, AH, EH, EE), (EE, EH, AH, AH), (OH, OH, AH, AH))[number % 3]
        cry = voice(random.uniform(0.9, 1.7), pitch, vowels, 0.25, (5.5, 0.015), random.uniform(0.85, 1.1), number)
        return cry, random.uniform(0.5, 1), random.uniform(0, 0.25) + 0.75 * (number % 4 == 0)

    claps = scatter(2.2, 110, lambda share: struck(hiss(0.03, 1100 + 1500 * share, 1.5)), 8)
    whistle = swelled(tone(0.55, (1700, 2600, 2750, 2100)))
    return echoed(mix(unit(mix(*map(soldier, range(28)))), (claps, 0.25, 0.3), (whistle, 0.1, 0.55)), 0.9, 0.5)


def battle_win():
    score = Score(tempo=144)
    fanfare = 'A4:.25 D5 F#5:.5 A5:1 G5:.5 F#5 G5 B5 | A5:.5 r:.25 A5 D6:3 |'
    score.player(TRUMPET, 112).play(0, fanfare, 108)
    score.player(GLOCKENSPIEL, 70).play(0, fanfare, 84, 12)
    harmony = 'D4+F#4+A3:2 D4+G4+B3 | C#4+E4+A3:1 D4+F#4+A4:3 |'
    score.player(BRASS, 92).play(0, harmony, 98)
    score.player(STRINGS, 92).play(0, harmony, 98, 12)
    score.player(TUBA).play(0, 'D2:2 G2 | A2:1 D2:3 |', 100)
    score.player(TIMPANI).play(0, 'D2:2 G2 | r:1 D2:3 |', 112).roll(4, 1, 'A2')
    score.player(DRUMS, 84).roll(3, 2, SNARE, (35, 90)).play(1, f'r:1 {CRASH}:3', 105)
    return score.mono()


def battle_lose():
    score = Score(tempo=104)
    lament = 'A4:.75 G4:.25 F4:1 G4:.5 F4 E4:1 | D4:2.5'
    score.player(OBOE, 108).play(0, lament, 92)
    score.player(BASSOON).play(0, lament, 88, -12)
    score.player(SLOW_STRINGS, 96).play(0, 'D3+A3+F3:2 G2+Bb3+D3:1 A2+C#3+A3 | D2+F3+A3:2.5', 88)
    score.player(TIMPANI, 96).play(0, 'D2:3 A2:1 | D2:2', 80)
    return score.mono()


def fireball_blast():
    crackle = scatter(1.1, 45, lambda share: struck(hiss(0.02, 1800 + 3200 * share, 2)), 2)
    return echoed(mix(blast(1.3, 62, 10), (blast(0.8, 85, 12), 0.6, 0.11), (crackle, 0.22, 0.15)), 0.8)


def fort_blast():
    stones = scatter(1.8, 50, lambda share: mix(knock(170 + 520 * share, 0.12), (thud(0.12, 80 + 60 * share), 0.7)), 4)
    rumble = swelled(unit(muffle(noise(2.4, 5), 190)), 0.15)
    return echoed(mix(blast(1.6, 52, 20), (blast(1.1, 70, 22), 0.8, 0.3), (blast(1.2, 58, 24), 0.7, 0.68),
                      (stones, 0.55, 0.4), (rumble, 0.7)), 1.0, 0.25)


def build(assets):
    declare_effects(assets, 'Audio/BattleField', INTERFACE, attack_notification, battle_cheer)
    declare_effects(assets, 'Audio/BattleField', FANFARE, stage_start, battle_begin, battle_win, battle_lose,
                    fireball_blast, fort_blast)
