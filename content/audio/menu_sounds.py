"""The sounds of the menus. What has a pitch is in D major, as the town's music is."""
from audio.mastering import FANFARE, INTERFACE, declare_effects
from audio.orchestra import BRASS, CELESTA, CRASH, DRUMS, GLOCKENSPIEL, HARP, MARIMBA, TAIKO, TIMPANI, TRUMPET, Score
from audio.synth import *

D5, E5, F_SHARP5, A5, D6 = 587.3, 659.3, 740.0, 880.0, 1174.7


def phrase(program, line):
    """One instrument, at four beats a second."""
    score = Score(tempo=240)
    score.player(program).play(0, line, 105)
    return score.mono()


def coin(share):
    return ring(0.22, 2900 + 1500 * share, (1, 1.59, 2.14))


def button_click():
    return mix(knock(A5, 0.07), (struck(tone(0.09, (D5, A5, D6))), 0.7))


def back_click():
    return mix(knock(D5, 0.08), (struck(tone(0.12, (E5, 440, 330))), 0.8))


def invalid_click():
    buzz = [1, 0, 0.45, 0, 0.25, 0, 0.12]
    return mix(swelled(tone(0.1, 220, buzz), 0.1), (swelled(tone(0.19, (175, 165), buzz), 0.1), 1, 0.11))


def mission_ok_click():
    return echoed(mix(button_click(), (chime(A5), 0.7, 0.03), (chime(D6, 0.6), 0.9, 0.13)))


def add_money():
    return mix(scatter(0.45, 13, coin, 3), (chime(2 * A5, 0.3), 0.5), (chime(2 * D6, 0.6), 0.6, 0.08))


def all_unit_tab():
    return mix((whoosh(0.09, (1500, 3800)), 0.5), (phrase(MARIMBA, 'D5:.25 A5'), 1, 0.04))


def footman_unit_tab():
    """A sword leaves its sheath."""
    return mix((swelled(hiss(0.17, (2400, 5200), 7), 0.8), 0.6), (clang(2 * D6, 0.45), 0.8, 0.13))


def shooter_unit_tab():
    return mix(twang(196), (whoosh(0.14, (3000, 1500)), 0.4, 0.03), (knock(700), 0.9, 0.17))


def rider_unit_tab():
    return gallop(2, 0.24)


def chariot_unit_tab():
    rumble = swelled(hiss(0.45, 170, 2), 0.3)
    return mix(rumble, (creak(0.25), 0.5, 0.05), *((knock(330 + 40 * (i % 2), 0.07), 0.6, 0.08 * i) for i in range(5)))


def card_select_in_slot():
    return mix((whoosh(0.08, (1800, 4200), 2), 0.4), (thud(0.1, 190), 0.9, 0.06), (knock(F_SHARP5, 0.1), 0.8, 0.06))


def card_upgrade():
    return mix((whoosh(0.4, (500, 1500, 5000)), 0.3), phrase(CELESTA, 'D5:.25 F#5 A5 D6 F#6 A6 D6+D7:2'))


def castle_upgrade():
    """Three blows of the mason's hammer, and a trumpet from the new wall."""
    blow = mix(knock(300, 0.16), thud(0.16, 100))
    return mix(*((blow, 0.6, 0.16 * i) for i in range(3)), (phrase(TRUMPET, 'A4:.5 D5+F#5:1.6'), 0.8, 0.48))


def mine_upgrade():
    pick = mix(clang(1500, 0.25), (thud(0.08, 170), 0.6))
    return mix(pick, (pick, 1, 0.2), (phrase(GLOCKENSPIEL, 'A5:.3 D6 F#6 A6:2'), 0.9, 0.4))


def chapter_select():
    """A map is unrolled."""
    rustle = scatter(0.22, 26, lambda share: struck(hiss(0.03, 2200 + 3500 * share, 2)), 5)
    return mix((whoosh(0.3, (700, 2200, 1100), 4), 0.6), (rustle, 0.4, 0.03), (phrase(HARP, 'D4:.2 A4 D5:1'), 0.9, 0.1))


def dice():
    bounces = (0, 0.05, 0.14, 0.2, 0.27, 0.33, 0.37, 0.41, 0.435)
    return mix(*((knock(1250 + 370 * (i * 5 % 3), 0.05), 1 - start * 1.5, start) for i, start in enumerate(bounces)))


def draw_card():
    sweep = phrase(HARP, 'D4:.15 F#4 A4 B4 D5 E5 F#5 A5 B5 D6:2')
    return mix(sweep, (whoosh(0.45, (600, 2500, 7000), 6), 0.25),
               (phrase(GLOCKENSPIEL, 'D6+A6:.5 F#6 A6 D7:2'), 0.7, 0.36))


def fight():
    score = Score(tempo=240)
    score.player(TAIKO, 127).play(0, 'A2:.5 A2 E2:2', 120)
    score.player(BRASS).play(0, 'A3+D3:.5 r D4+A3+D3:2.2', 112)
    return mix(score.mono(), (clang(1300, 0.6), 0.35, 0.25))


def team_upgrade():
    score = Score(tempo=150)
    score.player(TRUMPET, 110).play(0, 'A4:.25 D5 F#5 A5:.5 F#5:.25 A5+D5:2', 108)
    score.player(BRASS, 88).play(0, 'r:1.5 D3+A3+D4+F#4:2', 100)
    score.player(GLOCKENSPIEL, 80).play(0, 'r:1.5 D6:.25 F#6 A6 D7:1')
    score.player(TIMPANI).roll(0.5, 1, 'A2').play(0, 'r:1.5 D2:2', 115)
    score.player(DRUMS, 80).play(0, f'r:1.5 {CRASH}:2')
    return score.mono()


def build(assets):
    declare_effects(assets, 'Audio/MainMenu', INTERFACE, button_click, back_click, invalid_click, mission_ok_click,
                    add_money, all_unit_tab, footman_unit_tab, shooter_unit_tab, rider_unit_tab, chariot_unit_tab,
                    card_select_in_slot, chapter_select, dice)
    declare_effects(assets, 'Audio/MainMenu', FANFARE, card_upgrade, castle_upgrade, mine_upgrade, draw_card, fight,
                    team_upgrade)
