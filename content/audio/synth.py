"""Building blocks of the effects. A sound is a mono array at RATE; a pitch or cutoff may be a list to glide along."""
import numpy as np
from scipy import signal

RATE = 44100


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def glide(values, count):
    """`count` samples that pass evenly through the values (or hold the one)."""
    values = np.atleast_1d(values).astype(float)
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


def unit(sound):
    return sound / max(np.abs(sound).max(), 1e-9)


def mix(*layers):
    """Adds up layers, each a sound or (sound, gain) or (sound, gain, start in seconds)."""
    placed = [(*layer, 0)[:3] if isinstance(layer, tuple) else (layer, 1, 0) for layer in layers]
    total = np.zeros(max(round(start * RATE) + len(sound) for sound, _, start in placed))
    for sound, gain, start in placed:
        total[round(start * RATE):][:len(sound)] += sound * gain
    return total


def struck(sound, attack=0.002):
    """Starts at once and dies away to silence."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / attack, 1) * np.exp(-5.5 * t / t[-1]) * (1 - (t / t[-1]) ** 4)


def swelled(sound, peak=0.5):
    """Rises to a peak at that share of its length, and falls."""
    share = np.linspace(0, 1, len(sound))
    return sound * np.sin(np.interp(share, (0, peak, 1), (0, np.pi / 2, np.pi))) ** 2


def tone(seconds, pitch, harmonics=(1,), vibrato=(0, 0)):
    """`vibrato` is (rate in hertz, depth as a share of the pitch)."""
    t = times(seconds)
    hertz = glide(pitch, len(t)) * (1 + vibrato[1] * np.sin(2 * np.pi * vibrato[0] * t))
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return unit(sum(gain * np.sin(number * phase) * (number * hertz < RATE / 2.2)
                    for number, gain in enumerate(harmonics, 1)))


def resonate(sound, centre, sharpness=2.0):
    """A band-pass filter whose centre may glide."""
    block, state, blocks = 64, np.zeros(2), []
    for start, hertz in zip(range(0, len(sound), block), glide(centre, len(sound))[::block]):
        filtered, state = signal.lfilter(*signal.iirpeak(hertz, sharpness, RATE), sound[start:start + block], zi=state)
        blocks.append(filtered)
    return np.concatenate(blocks)


def muffle(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, fs=RATE, output='sos'), sound)


def noise(seconds, seed=0):
    return np.random.default_rng(seed).standard_normal(len(times(seconds)))


def hiss(seconds, centre, sharpness=1.5, seed=0):
    return unit(resonate(noise(seconds, seed), centre, sharpness))


def ring(seconds, pitch, ratios):
    """A struck body: one partial for each ratio, the higher ones dying sooner."""
    return unit(mix(*((struck(tone(seconds / (1 + 0.35 * rank), pitch * ratio), 0.0007), 1 / (1 + 0.5 * rank))
                      for rank, ratio in enumerate(ratios))))


def whoosh(seconds, path=(500, 2200, 900), seed=0):
    return swelled(unit(muffle(hiss(seconds, path, 2.5, seed), 3 * max(path))), 0.55)


def thud(seconds=0.2, pitch=110):
    return mix(struck(tone(seconds, (2 * pitch, pitch, 0.8 * pitch, 0.65 * pitch), (1, 0.4, 0.15))),
               (struck(hiss(0.04, 7 * pitch, 1)), 0.5))


def knock(pitch=520, seconds=0.11):
    """Wood."""
    return mix(ring(seconds, pitch, (1, 1.93, 2.76, 4.1)), (struck(hiss(0.015, min(4 * pitch, 9000), 1)), 0.5))


def clang(pitch=1100, seconds=0.4):
    """Steel."""
    return mix(ring(seconds, pitch, (1, 1.47, 2.09, 2.56, 3.39, 4.53)), (struck(hiss(0.03, 4500, 0.8)), 0.7))


def chime(pitch, seconds=0.4):
    return ring(seconds, pitch, (1, 2.76, 4.02))


def twang(pitch=170, seconds=0.25):
    """A bowstring."""
    string = tone(seconds, (1.35 * pitch, pitch, pitch, 0.95 * pitch), [1 / n for n in range(1, 14)], (38, 0.03))
    return mix(unit(struck(resonate(string, (1800, 500, 300), 1))), (knock(5 * pitch, 0.04), 0.5))


def blast(seconds, depth=70, seed=0):
    """Gunpowder: a crack, a roar that darkens, and a boom beneath."""
    roar = struck(unit(muffle(hiss(seconds, (1500, 420, 220, 150, 110), 0.7, seed), 3500)))
    return np.tanh(1.8 * mix((struck(hiss(0.05, 2800, 0.6, seed + 1)), 0.7), roar, (thud(seconds * 0.7, depth), 0.9)))


def scatter(seconds, count, piece, seed=0):
    """Debris: `piece(share)` for random shares from 0 to 1, thinning out and fading."""
    random = np.random.default_rng(seed)
    starts = random.random(count) ** 1.6
    return unit(mix(*((piece(random.random()), (1 - 0.8 * start) * random.uniform(0.4, 1), start * seconds)
                      for start in starts)))


def creak(seconds, rate=(45, 90), body=800):
    """Rope or timber under strain."""
    return swelled(unit(resonate(tone(seconds, rate, [1] * 70), body, 6)))


def gallop(strides, pace=0.3):
    return mix(*((mix(knock(pitch, 0.07), (thud(0.08, 120), 0.7)), gain, stride * pace + offset * pace)
                 for stride in range(strides)
                 for offset, pitch, gain in ((0, 620, 0.6), (0.22, 760, 0.7), (0.45, 520, 1))))


# The first three resonances of the mouth.
AH, UH, OH, OO, EH, EE = ((760, 1180, 2600), (620, 1200, 2500), (520, 860, 2500), (340, 760, 2350), (540, 1800, 2500),
                          (320, 2200, 2950))


def voice(seconds, pitch, vowels, breath=0.12, vibrato=(0, 0), size=1.0, seed=0):
    """A cry that glides through the vowels. A larger `size` is a larger throat."""
    count = len(times(seconds))
    waver = 1 + 0.02 * unit(muffle(noise(seconds, seed), 45))
    source = tone(seconds, glide(pitch, count) * waver, [n ** -0.9 for n in range(1, 36)], vibrato)
    source = source + breath * noise(seconds, seed + 1)
    mouth = sum(gain * unit(resonate(source, np.array(path) / size, 7))
                for path, gain in zip(zip(*vowels), (1, 0.6, 0.22)))
    return swelled(unit(muffle(mouth, 5000)), 0.18)


def echoed(sound, seconds=0.5, amount=0.2):
    """Set in a space that rings for `seconds`."""
    room = struck(muffle(noise(seconds, 99), 4500), 0.015)
    return mix(sound, (signal.fftconvolve(sound, room / np.linalg.norm(room)), amount))
