"""Scores, and FluidSynth playing them on a General MIDI sound font.

A line of notes is a text such as 'D5:1.5 E5:.5 r:1 A4+D5': pitch (or r for a rest, or several joined by +), then the
length in beats, which holds until the next is given. Bar lines (|) are checked.
"""
import ctypes
import random
import re

import numpy as np

from audio.synth import RATE

SOUND_FONT = b'/usr/share/sounds/sf3/FluidR3Mono_GM.sf3'
BAR = 4
TAIL_SECONDS = 3

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MARIMBA, BELLS, DULCIMER, GUITAR, UPRIGHT_BASS = 8, 9, 12, 14, 15, 24, 32
CELLO, CONTRABASS, PIZZICATO, HARP, TIMPANI, STRINGS, SLOW_STRINGS, CHOIR = 42, 43, 45, 46, 47, 48, 49, 52
TRUMPET, TROMBONE, TUBA, HORN, BRASS, OBOE, BASSOON, PICCOLO, FLUTE = 56, 57, 58, 60, 61, 68, 70, 72, 73
KOTO, TAIKO = 107, 116
DRUMS = 'drums'
# Keys of the drum kit, as pitches.
KICK, SNARE, LOW_TOM, CRASH, GONG, TAMBOURINE = 'C2', 'D2', 'F2', 'C#3', 'E3', 'F#3'
HIGH_CONGA, LOW_CONGA, SHAKER, WOODBLOCK, TRIANGLE = 'D#4', 'E4', 'A#5', 'F5', 'A5'

STEPS = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
ACCIDENTALS = {'': 0, '#': 1, 'b': -1}


def key_of(pitch):
    letter, accidental, octave = re.fullmatch(r'([A-G])([#b]?)(\d)', pitch).groups()
    return 12 * (int(octave) + 1) + STEPS[letter] + ACCIDENTALS[accidental]


def chord_keys(chord, lowest):
    """Root, third, fifth, and on upwards for three octaves, from the first root at or above `lowest`."""
    root = key_of(chord.removesuffix('m') + '0')
    root = key_of(lowest) + (root - key_of(lowest)) % 12
    return [root + 12 * octave + step for octave in range(3) for step in (0, 3 if chord.endswith('m') else 4, 7)]


class Player:
    """One instrument's part. Times are in beats."""

    def __init__(self, program, volume, pan, reverb, seed):
        self.program, self.volume, self.pan, self.reverb = program, volume, pan, reverb
        self.notes, self._hand = [], random.Random(seed)

    def note(self, beat, key, length, force):
        """No two notes come out quite alike, and those on the bar line are leant on."""
        force += self._hand.randint(-5, 5) + (6 if beat % BAR == 0 else 0)
        self.notes.append((beat + self._hand.uniform(0, 0.015), key, length, max(1, min(127, round(force)))))

    def play(self, bar, line, force=90, shift=0, hold=0.95):
        beat, length = bar * BAR, 1
        for word in line.split():
            if word == '|':
                assert abs(beat / BAR - round(beat / BAR)) < 1e-6, f'a bar of the wrong length in {line!r}'
                continue
            pitches, _, given = word.partition(':')
            length = float(given or length)
            for pitch in pitches.split('+') if pitches != 'r' else ():
                self.note(beat, key_of(pitch) + shift, length * hold, force)
            beat += length
        return self

    def figure(self, bar, chords, lowest, pattern, force=75, hold=1.0):
        """Fills a bar per chord with even steps: a digit picks a note of `chord_keys`, a dot rests, a dash holds."""
        step = BAR / len(pattern)
        for number, chord in enumerate(chords.split()):
            for found in re.finditer(r'\d-*', pattern):
                key = chord_keys(chord, lowest)[int(found[0][0])]
                self.note((bar + number) * BAR + found.start() * step, key, len(found[0]) * step * hold, force)
        return self

    def pad(self, bar, chords, lowest, force=60, pattern='x', hold=1.0):
        """Each chord within the octave above `lowest`, so that the voices move as little as they can."""
        step, floor = BAR / len(pattern), key_of(lowest)
        for number, chord in enumerate(chords.split()):
            for found in re.finditer('x-*', pattern):
                for key in chord_keys(chord, lowest)[:3]:
                    self.note((bar + number) * BAR + found.start() * step, floor + (key - floor) % 12,
                              len(found[0]) * step * hold, force)
        return self

    def beat(self, bar, bars, pitch, pattern, force=85):
        """X is a strong stroke, x a light one."""
        step = BAR / len(pattern)
        for start in range(bar * BAR, (bar + bars) * BAR, BAR):
            for found in re.finditer('[Xx]', pattern):
                self.note(start + found.start() * step, key_of(pitch), 1, force * (1 if found[0] == 'X' else 0.68))
        return self

    def roll(self, beat, beats, pitch, forces=(45, 105)):
        strokes = round(beats * 8)
        for stroke, force in enumerate(np.linspace(*forces, strokes)):
            self.note(beat + stroke / 8, key_of(pitch), 0.12, force)
        return self


class Score:
    def __init__(self, tempo, bars=1):
        self.tempo, self.bars, self.players = tempo, bars, []

    def player(self, program, volume=100, pan=0.0, reverb=55):
        self.players.append(Player(program, volume, pan, reverb, len(self.players)))
        return self.players[-1]

    def _frame(self, beat):
        return round(beat * 60 / self.tempo * RATE)

    def perform(self):
        """Stereo, with the hall's last echo."""
        events = sorted(event for channel, player in enumerate(self.players)
                        for beat, key, length, force in player.notes
                        for event in ((self._frame(beat), force, channel, key),
                                      (self._frame(beat + length * 0.98), 0, channel, key)))
        sound = np.zeros((max(events[-1][0], self._frame(self.bars * BAR)) + TAIL_SECONDS * RATE, 2), np.float32)
        with Synthesizer() as synthesizer:
            for channel, player in enumerate(self.players):
                synthesizer.seat(channel, player)
            done = 0
            for frame, force, channel, key in events:
                synthesizer.render(sound[done:frame])
                synthesizer.press(channel, key, force)
                done = frame
            synthesizer.render(sound[done:])
        return sound.astype(float)

    def loop(self):
        """Exactly its bars long, with what rings on past the end laid over the start, so that the seam is not heard."""
        sound, length = self.perform(), self._frame(self.bars * BAR)
        sound[:len(sound) - length] += sound[length:]
        return sound[:length]

    def mono(self):
        sound = self.perform().mean(axis=1)
        return sound / np.abs(sound).max()


class Synthesizer:
    VOLUME, PAN, REVERB = 7, 10, 91  # MIDI controllers
    DRUM_BANK = 128

    def __enter__(self):
        self.library = library = ctypes.CDLL('libfluidsynth.so.3')
        library.new_fluid_settings.restype = library.new_fluid_synth.restype = ctypes.c_void_p
        self.settings = ctypes.c_void_p(library.new_fluid_settings())
        for name, value in {'sample-rate': RATE, 'reverb.room-size': 0.68, 'reverb.damp': 0.4, 'reverb.width': 1,
                            'reverb.level': 0.8}.items():
            library.fluid_settings_setnum(self.settings, f'synth.{name}'.encode(), ctypes.c_double(value))
        for name, value in {'midi-channels': 32, 'chorus.active': 0, 'lock-memory': 0}.items():
            library.fluid_settings_setint(self.settings, f'synth.{name}'.encode(), value)
        self.synth = ctypes.c_void_p(library.new_fluid_synth(self.settings))
        self.font = library.fluid_synth_sfload(self.synth, SOUND_FONT, 0)
        if self.font < 0:
            raise FileNotFoundError(f'{SOUND_FONT.decode()}: run tools/setup.sh')
        return self

    def __exit__(self, *_):
        self.library.delete_fluid_synth(self.synth)
        self.library.delete_fluid_settings(self.settings)

    def seat(self, channel, player):
        bank, program = (self.DRUM_BANK, 0) if player.program == DRUMS else (0, player.program)
        self.library.fluid_synth_program_select(self.synth, channel, self.font, bank, program)
        for controller, value in ((self.VOLUME, player.volume), (self.PAN, round(64 + 63 * player.pan)),
                                  (self.REVERB, player.reverb)):
            self.library.fluid_synth_cc(self.synth, channel, controller, value)

    def press(self, channel, key, force):
        """A force of 0 lets the key go."""
        self.library.fluid_synth_noteon(self.synth, channel, key, force)

    def render(self, frames):
        address = ctypes.c_void_p(frames.ctypes.data)
        self.library.fluid_synth_write_float(self.synth, len(frames), address, 0, 2, address, 1, 2)
