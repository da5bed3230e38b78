"""A notation for tunes, and the way from samples to MP3.

Music is written in bars separated by "|", and a bar in steps separated by blanks, each an eighth note long. A step is a
sound, "-" to hold the one before, or "." for a rest. "a,b" divides a step, and "a+b" sounds together.
"""

import re
import subprocess
import tempfile
import wave
from functools import cache
from pathlib import Path

import numpy as np

from content.kit.instruments import DRUMS, RATE, noise, times
from content.kit.rules import require

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7)}
MUSIC_LOUDNESS = -20  # dB below full scale, which leaves room for the effects on top
HIGHEST_PEAK = 0.89
SHORTEST_LOOP = 30
ECHO_SECONDS = 1.8


def decibels(level):
    return 10 ** (level / 20)


def _semitone(name):
    return SEMITONES[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:]]


def pitch(note):
    """The MIDI number of a note such as "F#5"."""
    return _semitone(note[:-1]) + 12 * (int(note[-1]) + 1)


def frequency(number):
    return 440 * 2 ** ((number - 69) / 12)


def _chord_tone(chord, degree, lowest):
    """Degree 1 is the root at or above the pitch `lowest`, 2 and 3 the third and fifth, 4 the next root, and so on."""
    root, quality = re.fullmatch(r"([A-G][#b]?)(m?)", chord).groups()
    octave, tone = divmod(degree - 1, 3)
    return lowest + (_semitone(root) - lowest) % 12 + 12 * octave + CHORDS[quality][tone]


def _bars(text):
    return [bar.split() for bar in text.split("|") if bar.strip()]


def _power(samples):
    return np.sqrt(np.mean(np.square(samples)))


class Tune:
    """A loop with one chord to a bar. Whatever rings past its end is heard at its start, so it has no seam.

    A voice's `level` is its loudness in dB, whatever the instrument; `pan` runs from -1 (left) to 1; `bars` picks the
    bars in which an accompaniment plays.
    """

    def __init__(self, name, tempo, chords, steps_per_bar=8, echo=0.25):
        self.name, self.chords, self.steps_per_bar, self.echo = name, chords.split(), steps_per_bar, echo
        self.step = 64 * round(RATE * 30 / tempo / 64)  # A length with large prime factors transforms slowly.
        self.mix = np.zeros((2, self.step * steps_per_bar * len(self.chords)))

    def melody(self, instrument, notes, level=0, pan=0, from_bar=0, octave=0):
        """Notes by name, played once."""
        events = self._events(enumerate(_bars(notes), from_bar))
        self._add(events, lambda note, _: pitch(note) + 12 * octave, instrument, level, pan)

    def accompany(self, instrument, pattern, lowest, level, pan=0, bars=None):
        """A pattern of chord degrees, repeated under the chords."""
        events = self._events(self._repeated(pattern, bars))
        self._add(events, lambda degree, chord: _chord_tone(chord, int(degree), pitch(lowest)), instrument, level, pan)

    def drums(self, pattern, level, pan=0, bars=None):
        events = self._events(self._repeated(pattern, bars))
        self._mix_in([(start, DRUMS[drum]) for start, _, drum, _ in events], level, pan)

    def _repeated(self, pattern, bars):
        pattern = _bars(pattern)
        return [(bar, pattern[bar % len(pattern)]) for bar in bars or range(len(self.chords))]

    def _events(self, bars):
        """Each sound as [start, length, name, chord], with times in steps."""
        events, sounding = [], []
        for bar, steps in bars:
            require(len(steps) == self.steps_per_bar, self.name, f"bar {bar + 1} has {self.steps_per_bar} steps")
            for number, step in enumerate(steps, bar * self.steps_per_bar):
                parts = step.split(",")
                for i, part in enumerate(parts):
                    if part != "-":
                        names = [] if part == "." else part.split("+")
                        sounding = [[number + i / len(parts), 0, name, self.chords[bar]] for name in names]
                        events += sounding
                    for event in sounding:
                        event[1] += 1 / len(parts)
        return events

    def _add(self, events, pitch_of, instrument, level, pan):
        play = cache(instrument)
        notes = [
            (start, play(frequency(pitch_of(name, chord)), 0.92 * length * self.step / RATE))
            for start, length, name, chord in events
        ]
        self._mix_in(notes, level, pan)

    def _mix_in(self, sounds, level, pan):
        length = self.mix.shape[1]
        track = np.zeros(2 * length)
        for start, samples in sounds:
            stress = 1 if start % self.steps_per_bar == 0 else 0.88 if start % 2 == 0 else 0.76
            first = round(start * self.step)
            track[first : first + len(samples)] += stress * samples
        track = track[:length] + track[length:]
        bars = track.reshape(len(self.chords), -1)
        played = bars[sorted({int(start) // self.steps_per_bar for start, _ in sounds})]
        angle = (pan + 1) * np.pi / 4
        self.mix += np.outer((np.cos(angle), np.sin(angle)), track) * decibels(level) / _power(played)

    def samples(self):
        t, length = times(ECHO_SECONDS), self.mix.shape[1]
        rooms = np.array([noise(t, 300, 4000, seed) * np.exp(-t * 3.8) * (t > 0.02) for seed in (1, 2)])
        rooms /= np.linalg.norm(rooms, axis=1, keepdims=True)
        echo = np.fft.irfft(np.fft.rfft(self.mix) * np.fft.rfft(rooms, length), length)
        mix = self.mix + echo * self.echo * _power(self.mix) / _power(echo)
        return mix * decibels(MUSIC_LOUDNESS) / _power(mix)

    def bake(self, pack):
        require(self.mix.shape[1] >= SHORTEST_LOOP * RATE, self.name, f"music lasts at least {SHORTEST_LOOP} s")
        bake_sound(pack, self.name, self.samples())


def bake_sound(pack, name, samples):
    """Bakes one channel of samples, or two."""
    require(np.abs(samples).max() <= HIGHEST_PEAK, name, "sound leaves headroom for the encoder")
    stereo = np.broadcast_to(samples, (2, samples.shape[-1]))
    # The encoder needs a real file to go back and write the header that makes a loop gapless.
    with tempfile.TemporaryDirectory() as folder:
        source, encoded = Path(folder) / "source.wav", Path(folder) / name
        with wave.open(str(source), "wb") as file:
            file.setparams((2, 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(stereo.T * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-b", "128", "-q", "5", source, encoded], check=True)
        pack.file(name, encoded.read_bytes())
