"""Brings every sound to its loudness without clipping, and encodes it."""
import subprocess

import numpy as np
from scipy import ndimage, signal

from audio.synth import RATE

# Loudness in LUFS: of the whole piece for music, of the loudest fifth of a second for an effect.
MUSIC, UNIT, INTERFACE, FANFARE = -21, -21, -19, -15
CEILING = 0.72  # leaves room for the encoder's overshoot
EFFECT_WINDOW = 0.2


def loudness(sound, window=None):
    """As the ear weighs it: little bass, and 4 dB more above 1.5 kHz. Mono counts as on both speakers."""
    sound = sound.reshape(len(sound), -1)
    sound = signal.sosfilt(signal.butter(2, 55, 'highpass', fs=RATE, output='sos'), sound, axis=0)
    sound = sound + 0.58 * signal.sosfilt(signal.butter(1, 1500, 'highpass', fs=RATE, output='sos'), sound, axis=0)
    power = 2 * np.mean(sound ** 2, axis=1)
    level = ndimage.uniform_filter1d(power, round(window * RATE), mode='constant').max() if window else power.mean()
    return -0.691 + 10 * np.log10(level)


def limited(sound):
    """Turns the gain down smoothly around whatever would pass the ceiling."""
    reach = round(0.004 * RATE)
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    gain = ndimage.minimum_filter1d(CEILING / np.maximum(peaks, CEILING), 2 * reach + 1, mode='wrap')
    return (sound.T * ndimage.uniform_filter1d(gain, reach, mode='wrap')).T


def levelled(sound, target, window=None):
    for _ in range(3):  # limiting takes some loudness back
        sound = limited(sound * 10 ** ((target - loudness(sound, window)) / 20))
    return sound


def encode(target, sound):
    channels = sound.reshape(len(sound), -1).shape[1]
    subprocess.run(['oggenc', '--quiet', '--raw', f'--raw-chan={channels}', f'--raw-rate={RATE}', '--quality=5',
                    '--serial=1', f'--output={target}', '-'], input=(sound * 32767).astype('<i2').tobytes(), check=True)


def write_effect(target, make, level):
    sound = signal.sosfilt(signal.butter(1, 25, 'highpass', fs=RATE, output='sos'), make())
    audible = np.flatnonzero(np.abs(sound) > 0.002 * np.abs(sound).max())
    sound = sound[audible[0]:audible[-1]]
    sound = sound * np.minimum(np.arange(len(sound))[::-1] / (0.02 * RATE), 1)
    encode(target, levelled(sound, level, EFFECT_WINDOW))


def write_music(target, compose):
    encode(target, levelled(compose().loop(), MUSIC))


def declare_effects(assets, folder, level, *makers):
    """Each function makes the sound of its own name."""
    for make in makers:
        assets.produce(f'{folder}/{make.__name__}.ogg', write_effect, make, level)
