"""The three pieces of music, 32 bars each in four sections of eight."""
from audio.mastering import write_music
from audio.orchestra import *


def title():
    """Morning in the town: a five-note flute tune over zither, answered by the horns."""
    tune = ('A4:1 D5:.5 E5 F#5:1.5 E5:.5 | D5:1 B4:.5 D5 F#5:2 | B5:1.5 A5:.5 F#5 E5 D5:1 | E5:3 A4:.5 B4 | '
            'D5:1 F#5:.5 A5 B5:1.5 A5:.5 | F#5:1 A5:.5 F#5 E5 D5 B4:1 | ')
    question, answer = tune + 'D5:1 E5:.5 F#5 B4:1 D5 | E5:3 r:1 |', tune + 'E5:1.5 F#5:.5 E5:1 B4:.5 A4 | D5:3 r:1 |'
    call = ('B3:1.5 D4:.5 G4:2 | A4:1.5 G4:.5 E4:2 | F#4:1 A4 C#5:1.5 A4:.5 | B4:3 F#4:1 | '
            'G4:1.5 A4:.5 B4:1 D5 | A4:1.5 F#4:.5 D4:2 | E4:1 G4 B4:1.5 A4:.5 | A4:3 r:1 |')
    under = 'F#4:4 | F#4:2 D4 | D4 G4 | E4 C#4 | D4 F#4 | F#4 D4 | C#4 E4 | F#4:3 r:1 |'
    open_chords, closed_chords, call_chords = 'D Bm G A D Bm G A', 'D Bm G A D Bm A D', 'G A F#m Bm G D Em A'
    chords = ' '.join((open_chords, closed_chords, call_chords, closed_chords))

    score = Score(tempo=100, bars=32)
    score.player(FLUTE, 96, 0.1, 70).play(0, question, 92).play(24, answer, 98)
    score.player(OBOE, 92, -0.15, 65).play(8, answer, 88)
    score.player(HORN, 112, -0.25, 75).play(16, call, 98).play(24, under, 74)
    score.player(STRINGS, 88, 0.3, 70).play(20, call.split('|', 4)[4], 78, 12).play(24, answer, 80, -12)
    score.player(GLOCKENSPIEL, 100, 0.45, 80).play(24, answer, 66, 12)
    score.player(KOTO, 110, -0.5).figure(0, f'{open_chords} {closed_chords}', 'G3', '02343232', 68, 1.8)
    score.player(HARP, 104, 0.5).figure(16, f'{call_chords} {closed_chords}', 'D3', '0234565432345432', 64, 3)
    score.player(SLOW_STRINGS, 74, 0, 80).pad(0, chords, 'F#3', 62)
    score.player(PIZZICATO, 108, 0.35).pad(8, closed_chords, 'A3', 62, '.x.x')
    score.player(UPRIGHT_BASS, 100, 0, 25).figure(0, chords, 'E2', '0--02-0-', 80, 0.9)
    score.player(TIMPANI, 92).roll(62, 2, 'D2', (35, 85)).play(16, 'G2:2').roll(94, 2, 'A2', (35, 95)).play(24, 'D2:2')
    score.player(TAIKO, 120, -0.1).beat(0, 32, 'C3', 'X....x..', 72)
    drums = score.player(DRUMS, 112, 0.2, 45).beat(0, 32, SHAKER, 'x.XxxxX.', 60).beat(8, 8, WOODBLOCK, '..x...xx', 56)
    drums.beat(16, 16, SNARE, '....x..xx...x.xx', 58).beat(24, 8, TAMBOURINE, '.X.X', 58)
    return _with_crashes(score, drums, (16, 24), 64, TRIANGLE, (0, 4, 8, 12))


def battle():
    """The charge: galloping strings and war drums under a horn call in D minor."""
    head = 'D4:1.5 A4:.5 A4:2 | G4:.5 F4 G4 A4 D4:2 | F4:1.5 G4:.5 Bb4:1 D5 | C5:1.5 G4:.5 G4:2 | '
    question = head + 'D4:1.5 A4:.5 A4:1 C5 | D5:1.5 C5:.5 A4:2 | Bb4:1 A4:.5 G4 D4:1 G4 | A4:3 r:1 |'
    answer = head + 'F5:1.5 E5:.5 D5:1 A4 | Bb4:1 D5 F5:1.5 D5:.5 | E5:1.5 D5:.5 C#5:1 A4 | D5:3 r:1 |'
    flight = ('D5:.5 F5 G5:1 F5:.5 D5 F5:1 | G5:.5 A5 C6:1 A5:.5 G5 E5:1 | F5:.5 G5 A5:1 C6:1.5 A5:.5 | D6:2 A5 | '
              'Bb5:1 A5:.5 G5 D5:1 G5 | F5:.5 G5 F5 D5 Bb4:1 D5 | E5:1 A5 G5:.5 F5 E5:1 | E5:1 C#5 A4 r |')
    open_chords, closed_chords = 'Dm Dm Bb C Dm Dm Gm A', 'Dm Dm Bb C Dm Bb A Dm'
    flight_chords = 'Bb C F Dm Gm Bb A A'
    chords = ' '.join((open_chords, closed_chords, flight_chords, closed_chords))

    score = Score(tempo=136, bars=32)
    score.player(HORN, 112, -0.25, 70).play(0, question, 106).play(8, answer, 96, -12).play(24, answer, 104, -12)
    score.player(TRUMPET, 98, 0.2, 65).play(8, answer, 96).play(24, answer, 104)
    score.player(FLUTE, 104, 0.1, 70).play(16, flight, 102).play(24, answer, 88, 12)
    score.player(KOTO, 108, -0.45).play(16, flight, 86, -12).figure(24, closed_chords, 'A3', '30203020', 70)
    score.player(STRINGS, 124, 0.4, 45).figure(0, chords, 'G3', '0.000.002.000.21', 88, 0.85)
    score.player(CELLO, 127, -0.35, 35).figure(0, chords, 'E2', '00000020', 88, 0.7)
    score.player(TUBA, 90, 0, 30).figure(0, chords, 'A1', '0-.00-..', 86, 0.85)
    trombone = score.player(TROMBONE, 80, 0.3).pad(8, closed_chords, 'D3', 80, 'x..x..x.', 0.8)
    trombone.pad(24, closed_chords, 'D3', 88, 'x..x..x.', 0.8)
    score.player(CHOIR, 78, 0, 90).pad(16, f'{flight_chords} {closed_chords}', 'A3', 74)
    timpani = score.player(TIMPANI, 98).figure(0, chords, 'D2', '0...', 92)
    for bar in (7, 23):
        timpani.roll(bar * BAR + 2, 2, 'A2')
    taiko = score.player(TAIKO, 104, -0.1, 45).beat(0, 32, 'A2', 'X..x..X.X...x.x.', 100)
    taiko.beat(16, 8, 'G3', '..x.xx..x.x..xxx', 80)
    drums = score.player(DRUMS, 112, 0.1, 45).beat(0, 16, SNARE, '..xxX.x...xxX.xx', 72)
    drums.beat(16, 8, TAMBOURINE, 'xXxXxXxX', 66)
    drums.beat(24, 8, SNARE, 'x.xxX.xxx.xxX.xx', 82).roll(31 * BAR + 2, 2, SNARE, (40, 90))
    return _with_crashes(score, drums, (0, 8, 24, 28), 84, GONG, (16,))


def arena():
    """The duel: a proud trumpet over guitars and hand drums, on a falling Spanish cadence."""
    head = ('E5:1.5 E5:.25 F5 E5:1 A5 | G5:.5 F5 E5 D5 B4:1 D5 | C5:1.5 C5:.25 D5 C5:1 F5 | E5:.5 D5 C5 B4 G#4:2 | '
            'A4:.5 C5 E5 A5 C6:1.5 B5:.5 | B5:.5 A5 G5:1 D5 G5 | ')
    question, answer = head + 'A5:1 G5:.5 F5 C5:1 F5 | E5:3 r:1 |', head + 'G#5:1 F5:.5 E5 D5:1 B4 | A4:3 r:1 |'
    song = ('D5:1.5 E5:.5 F5:1 A5 | G5:3 F5:.5 D5 | E5:1.5 F5:.5 G5:1 C6 | A5:3 G5:.5 F5 | '
            'F5:1.5 E5:.5 D5:1 F5 | E5:1.5 C5:.5 A4:2 | A4:.5 C5 F5:1 A5 F5 | G#5:1.5 F5:.5 E5:2 |')
    open_chords, closed_chords, song_chords = 'Am G F E Am G F E', 'Am G F E Am G E Am', 'Dm G C F Dm Am F E'
    chords = ' '.join((open_chords, closed_chords, song_chords, closed_chords))

    score = Score(tempo=124, bars=32)
    score.player(DULCIMER, 127, -0.2).play(0, question, 100).play(24, answer, 84)
    score.player(OBOE, 104, 0.2).play(0, question, 84)
    score.player(TRUMPET, 100, 0.15, 70).play(8, answer, 98).play(24, answer, 106)
    score.player(STRINGS, 108, 0.25, 70).play(16, song, 98).play(16, song, 86, -12)
    score.player(HORN, 100, -0.35, 70).pad(16, song_chords, 'E3', 70).play(24, answer, 92, -12)
    score.player(GUITAR, 98, -0.5, 40).pad(0, chords, 'G#3', 74, 'x-.xx-x-x-.xx-x-', 0.8)
    score.player(PIZZICATO, 104, 0.5).figure(8, f'{closed_chords} {song_chords} {closed_chords}', 'E3', '02320232', 72)
    score.player(UPRIGHT_BASS, 100, 0, 25).figure(0, chords, 'D2', '0--2--3-', 94, 0.9)
    score.player(BRASS, 76, 0.35).pad(24, closed_chords, 'E3', 82, 'x..x..x.', 0.7)
    timpani = score.player(TIMPANI, 92).figure(8, closed_chords, 'D2', '0...', 86).roll(94, 2, 'E2')
    timpani.figure(24, closed_chords, 'D2', '0..0', 90)
    drums = score.player(DRUMS, 110, 0.1, 45).beat(0, 32, LOW_TOM, 'X..x..X.', 82)
    drums.beat(0, 32, LOW_CONGA, 'X.....X...x.....', 76)
    drums.beat(0, 32, HIGH_CONGA, '..xX.x..xX..X.xx', 72).beat(8, 24, TAMBOURINE, '.xXx.xXx', 64)
    return _with_crashes(score, drums, (8, 24), 82, GONG, (0, 16))


def _with_crashes(score, drums, bars, force, accent, accent_bars):
    """Marks the starts of sections with the cymbal, and others with `accent`."""
    for pitch, places in ((CRASH, bars), (accent, accent_bars)):
        for bar in places:
            drums.beat(bar, 1, pitch, 'X', force)
    return score


def build(assets):
    assets.produce('Audio/Cover/title.ogg', write_music, title)
    assets.produce('Audio/BattleField/battle_pve_6.ogg', write_music, battle)
    assets.produce('Audio/BattleField/battle_pvp.ogg', write_music, arena)
