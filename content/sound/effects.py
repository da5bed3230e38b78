"""The click of a button and the thud of a hit. Both are heard thousands of times, so they are short and soft."""

import numpy as np

from content.kit.instruments import envelope, glide, noise, times
from content.kit.tune import bake_sound


def _click():
    t = times(0.11)
    pop = glide(t, 520, 990, 70) * np.exp(-t * 42) + 0.25 * glide(t, 1040, 1980, 70) * np.exp(-t * 70)
    return pop * envelope(t, 0.002, 0.03)


def _hit():
    t = times(0.2)
    thump = glide(t, 340, 95, 38) * np.exp(-t * 24)
    slap = 0.4 * noise(t, 500, 2600) * np.exp(-t * 48)
    edge = 0.14 * noise(t, 3000, 7000, seed=2) * np.exp(-t * 32)
    return np.tanh(1.5 * (thump + slap + edge)) * envelope(t, 0.001, 0.06)


def bake(pack):
    # Hits come several at a time, and their sum must not clip.
    for name, samples, peak in (("80.mp3", _click(), 0.4), ("hit001.mp3", _hit(), 0.36)):
        bake_sound(pack, name, samples * peak / np.abs(samples).max())
