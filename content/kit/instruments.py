"""Synthesised instruments. A pitched one takes a frequency and the seconds a note is held, and returns its samples."""

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 9000


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def envelope(t, attack, release):
    """Rises at the start and falls to nothing at the end, so that no note clicks."""
    return np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1) ** 2


def noise(t, low, high, seed=1):
    """Noise between two frequencies, with soft edges, of unit power."""
    spectrum = np.fft.rfft(np.random.default_rng(seed).standard_normal(len(t)))
    frequencies = np.fft.rfftfreq(len(t), 1 / RATE) + 1
    band = np.fft.irfft(spectrum / (1 + (low / frequencies) ** 4) / (1 + (frequencies / high) ** 4), len(t))
    return band / band.std()


def glide(t, start, end, speed):
    """A sine whose pitch falls or rises from `start` towards `end`."""
    return np.sin(2 * np.pi * np.cumsum(end + (start - end) * np.exp(-t * speed)) / RATE)


def _sustained(weights, attack, release, vibrato=0.0, breath=0.0, detunes=(0,)):
    """A blown or bowed tone. `weights` are the strengths of its harmonics; the higher ones speak later."""

    def play(frequency, held):
        t = times(held + release)
        waver = 1 + vibrato * np.clip((t - 0.15) * 4, 0, 1) * np.sin(2 * np.pi * 5.3 * t)
        phase = 2 * np.pi * np.cumsum(frequency * waver) / RATE
        tone = sum(
            weight * np.sin(k * phase * (1 + detune) + 700 * k * detune) * np.clip(t / (attack * k**0.6), 0, 1)
            for detune in detunes
            for k, weight in enumerate(weights, 1)
            if k * frequency < HIGHEST_PARTIAL
        )
        if breath:
            tone += breath * noise(t, frequency, 4 * frequency) * (0.3 + np.exp(-t * 25))
        return tone * (0.8 + 0.2 * np.exp(-t * 5)) * envelope(t, attack, release)

    return play


def _struck(partials, ring, attack=0.003):
    """A plucked or struck tone that sounds `ring` seconds past its note. A partial is (ratio, strength, decay rate)."""

    def play(frequency, held):
        t = times(held + ring)
        tone = sum(
            strength * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t * decay)
            for ratio, strength, decay in partials
            if ratio * frequency < HIGHEST_PARTIAL
        )
        return tone * envelope(t, attack, ring)

    return play


def _string(brightness, decay, ring, count=12):
    """Plucked a fifth of the way along."""
    strengths = (abs(np.sin(k * 0.66)) / k ** (2 - brightness) for k in range(1, count + 1))
    return _struck([(k, strength, decay * k**0.8) for k, strength in enumerate(strengths, 1)], ring)


flute = _sustained((1, 0.3, 0.12, 0.04), 0.035, 0.1, vibrato=0.005, breath=0.025)
pan_pipe = _sustained((1, 0.04, 0.22, 0.02, 0.05), 0.03, 0.12, vibrato=0.006, breath=0.07)
reed = _sustained((1, 0.7, 0.75, 0.3, 0.25, 0.12, 0.08, 0.04), 0.025, 0.08, vibrato=0.008)
horn = _sustained((1, 0.65, 0.42, 0.25, 0.14, 0.08, 0.04), 0.02, 0.07, vibrato=0.003)
strings = _sustained([1 / k**1.4 for k in range(1, 9)], 0.12, 0.3, detunes=(-0.003, 0, 0.0035))

harp = _string(0.1, 2.5, 0.7)
guitar = _string(0.6, 4, 0.12)
oud = _string(1.0, 4.5, 0.2)
# Rich in overtones, so that small speakers still carry the line.
bass = _struck(((1, 1, 2.5), (2, 0.65, 3.5), (3, 0.35, 6), (4, 0.18, 9), (5, 0.08, 12)), 0.06, attack=0.006)
marimba = _struck(((1, 1, 7), (4, 0.3, 22), (9.2, 0.06, 50)), 0.3)
bell = _struck(((1, 1, 2.5), (2, 0.3, 4), (3, 0.08, 7), (5.4, 0.05, 12)), 1.0)


def _drum(seconds, sound):
    t = times(seconds)
    return sound(t) * envelope(t, 0.001, seconds / 3)


def _skin(pitch, decay, slap):
    return _drum(0.35, lambda t: glide(t, 1.5 * pitch, pitch, 40) * np.exp(-t * decay) + slap * _hiss(t, 900, 4000, 70))


def _hiss(t, low, high, decay):
    return noise(t, low, high) * np.exp(-t * decay)


DRUMS = {
    "kick": _drum(0.25, lambda t: glide(t, 150, 52, 35) * np.exp(-t * 16)),
    "snare": _drum(0.2, lambda t: 0.4 * glide(t, 260, 185, 40) * np.exp(-t * 30) + 0.25 * _hiss(t, 1200, 6500, 24)),
    "hat": _drum(0.07, lambda t: 0.1 * _hiss(t, 6000, 11000, 60)),
    "shake": _drum(0.1, lambda t: 0.12 * _hiss(t, 4000, 9000, 35) * np.clip(t / 0.015, 0, 1)),
    "dum": 0.9 * _skin(88, 12, 0.04),
    "tom": 0.6 * _skin(165, 16, 0.08),
    "tek": 0.4 * _skin(390, 38, 0.4),
    "block": _drum(0.08, lambda t: 0.35 * glide(t, 1000, 880, 90) * np.exp(-t * 65)),
}
