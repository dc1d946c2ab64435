#!/usr/bin/env python3
"""Synthesises the game's sounds from code and writes them to assets/sounds/ as 16-bit mono WAV:

    python3 tools/art/make_sounds.py

Everything is deterministic (fixed noise seeds), so running it again gives the same files. The music is rendered
with every note's tail and every echo wrapped around the end of the loop, so the last bar flows into the first
without a seam.
"""

import array
import math
import os
import random
import wave

RATE = 44100
HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS_DIR = os.path.abspath(os.path.join(HERE, "..", "..", "assets", "sounds"))
TAU = 2 * math.pi


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


NOTE_NUMBERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """'C4', 'F#3', 'Bb5' -> MIDI number."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_NUMBERS[letter] + shift


class Track:
    """A mono buffer of floats; `wrap` makes writes past the end continue at the start (for loops)."""

    def __init__(self, seconds, wrap=False):
        self.samples = array.array("d", bytes(8 * int(seconds * RATE)))
        self.wrap = wrap

    def __len__(self):
        return len(self.samples)

    def add(self, start_seconds, voice, gain=1.0):
        start = int(start_seconds * RATE)
        n = len(self.samples)
        for i, value in enumerate(voice):
            j = start + i
            if j >= n:
                if not self.wrap:
                    break
                j %= n
            self.samples[j] += value * gain

    def mix(self, other, gain=1.0):
        for i, value in enumerate(other.samples):
            self.samples[i] += value * gain


# -- voices ---------------------------------------------------------------------------------------------------------


def envelope(t, attack, decay_tau, length, release=0.03):
    """Attack ramp, exponential decay, and a short release to silence at `length` (no clicks at note ends)."""
    if t < attack:
        level = t / attack
    else:
        level = math.exp(-(t - attack) / decay_tau)
    if t > length - release:
        level *= max(0.0, (length - t) / release)
    return level


def keys(frequency, length, brightness=1.0):
    """Soft electric-piano tone: a sine with a quickly fading octave and a bell partial, slow tremolo."""
    total = length + 0.6
    out = []
    for i in range(int(total * RATE)):
        t = i / RATE
        held = 1.0 if t < length else math.exp(-(t - length) / 0.18)
        body = math.sin(TAU * frequency * t)
        body += 0.35 * brightness * math.exp(-t / 0.25) * math.sin(TAU * 2 * frequency * t)
        body += 0.12 * brightness * math.exp(-t / 0.08) * math.sin(TAU * 3.01 * frequency * t)
        tremolo = 1 + 0.08 * math.sin(TAU * 4.5 * t)
        out.append(body * tremolo * held * envelope(t, 0.008, 1.4, total, 0.05))
    return out


def bass(frequency, length):
    out = []
    for i in range(int((length + 0.1) * RATE)):
        t = i / RATE
        phase = (frequency * t) % 1.0
        triangle = 4 * abs(phase - 0.5) - 1
        value = 0.75 * math.sin(TAU * frequency * t) + 0.25 * triangle
        out.append(value * envelope(t, 0.01, 0.5, length + 0.1, 0.06))
    return out


def pluck(frequency, length=0.6):
    """Marimba-like melody voice: fundamental plus a fast-fading fourth partial."""
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        value = math.sin(TAU * frequency * t) + 0.3 * math.exp(-t / 0.03) * math.sin(TAU * 4 * frequency * t)
        out.append(value * envelope(t, 0.003, 0.22, length, 0.04))
    return out


def kick():
    out = []
    phase = 0.0
    for i in range(int(0.28 * RATE)):
        t = i / RATE
        frequency = 48 + 90 * math.exp(-t / 0.035)
        phase += TAU * frequency / RATE
        out.append(math.sin(phase) * envelope(t, 0.002, 0.09, 0.28))
    return out


def noise_hit(seed, length, tau, smooth, high=False):
    """Noise burst; `smooth` low-passes it, `high` keeps only the difference (a crude high-pass) for hats."""
    rng = random.Random(seed)
    out = []
    low = previous = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        white = rng.uniform(-1, 1)
        low += smooth * (white - low)
        value = (white - previous) * 0.5 if high else low
        previous = white
        out.append(value * envelope(t, 0.001, tau, length, 0.01))
    return out


def saw_brass(frequency, length, seed=0):
    """Fanfare voice: band-limited saw (eight harmonics) that brightens as it swells, with light vibrato."""
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        vibrato = 1 + 0.004 * math.sin(TAU * 5.5 * t) * min(1.0, t / 0.3)
        bright = min(1.0, 0.35 + t * 3)
        value = 0.0
        for harmonic in range(1, 9):
            value += math.sin(TAU * frequency * vibrato * harmonic * t) / harmonic * bright ** (harmonic - 1)
        out.append(value * 0.45 * envelope(t, 0.015, 0.9, length, min(0.25, length * 0.4)))
    return out


def bell(frequency, length):
    partials = ((1.0, 1.0, 0.2), (2.76, 0.45, 0.08), (5.4, 0.22, 0.04), (2.0, 0.3, 0.12))
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        value = sum(a * math.exp(-t / tau) * math.sin(TAU * frequency * ratio * t) for ratio, a, tau in partials)
        out.append(value * envelope(t, 0.002, 10.0, length, 0.02))
    return out


# -- effects --------------------------------------------------------------------------------------------------------


def circular_echo(track, delay_seconds, feedback, passes=3):
    """Feedback echo computed around the loop, so the echoes of the last bar land in the first."""
    dry = array.array("d", track.samples)
    wet = track.samples
    delay = int(delay_seconds * RATE)
    n = len(wet)
    for _ in range(passes):
        for i in range(n):
            wet[i] = dry[i] + feedback * wet[i - delay if i >= delay else i - delay + n]


def finish(track, peak=0.8, drive=1.2):
    """Soft saturation then normalisation to the given peak."""
    samples = track.samples
    for i, value in enumerate(samples):
        samples[i] = math.tanh(value * drive)
    top = max(abs(v) for v in samples) or 1.0
    for i, value in enumerate(samples):
        samples[i] = value * peak / top


def write(track, name):
    os.makedirs(SOUNDS_DIR, exist_ok=True)
    pcm = array.array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in track.samples))
    with wave.open(os.path.join(SOUNDS_DIR, name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


# -- the sounds -----------------------------------------------------------------------------------------------------


def click():
    """A soft wooden tick for buttons: short enough to stay out of the way of fast tapping."""
    track = Track(0.06)
    out = []
    for i in range(len(track)):
        t = i / RATE
        value = 0.6 * math.sin(TAU * 1650 * t) * math.exp(-t / 0.006)
        value += 0.5 * math.sin(TAU * 620 * t) * math.exp(-t / 0.012)
        out.append(value * envelope(t, 0.0008, 1.0, 0.06, 0.01))
    track.add(0, out)
    track.add(0, noise_hit(3, 0.004, 0.001, 0.6), 0.25)
    finish(track, peak=0.6, drive=1.0)
    return track


def coin():
    """Cash: the classic two-step chime, a fourth up, on a bell tone."""
    track = Track(0.5)
    track.add(0.0, bell(midi(note("B5")), 0.09), 0.7)
    track.add(0.07, bell(midi(note("E6")), 0.43), 0.8)
    finish(track, peak=0.7, drive=1.0)
    return track


def fanfare():
    """Reward: a rising major arpeggio into a held chord with a sparkle on top."""
    track = Track(1.8)
    arpeggio = ["C5", "E5", "G5", "C6"]
    for i, name in enumerate(arpeggio):
        track.add(i * 0.11, saw_brass(midi(note(name)), 0.2), 0.55)
    chord_start = 0.46
    for name in ("C4", "G4", "C5", "E5", "G5"):
        track.add(chord_start, saw_brass(midi(note(name)), 1.3), 0.22)
    track.add(chord_start, kick(), 0.5)
    track.add(chord_start, noise_hit(8, 1.0, 0.35, 0.35, high=True), 0.25)
    for i, name in enumerate(("C7", "G6", "E7", "C7")):
        track.add(chord_start + 0.12 + i * 0.09, bell(midi(note(name)), 0.3), 0.12)
    finish(track, peak=0.75)
    return track


def jump():
    """The flying sneaker's hop: a quick upward pitch sweep with a puff of air, light enough for rapid taps."""
    length = 0.16
    track = Track(length)
    out = []
    phase = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        frequency = 380 + 900 * (t / length) ** 0.6
        phase += TAU * frequency / RATE
        out.append(0.55 * math.sin(phase) * envelope(t, 0.003, 0.06, length, 0.03))
    track.add(0, out)
    track.add(0, noise_hit(21, 0.05, 0.015, 0.5, high=True), 0.18)
    finish(track, peak=0.6, drive=1.0)
    return track


def point():
    """Through a gap: a bright two-note blip, a fifth up, quicker than the cash chime."""
    track = Track(0.3)
    track.add(0.0, bell(midi(note("E6")), 0.08), 0.6)
    track.add(0.05, bell(midi(note("B6")), 0.25), 0.7)
    finish(track, peak=0.65, drive=1.0)
    return track


BPM = 96
BEAT = 60 / BPM
BAR = 4 * BEAT
BARS = 12

# One chord per bar: the first eight bars state the theme, the last four turn it back round to the first chord.
CHORDS = [
    ("C3", ["E4", "G4", "B4", "D5"]), ("A2", ["E4", "G4", "C5"]), ("F2", ["E4", "A4", "C5"]),
    ("G2", ["D4", "G4", "B4"]),
    ("C3", ["E4", "G4", "B4", "D5"]), ("E2", ["D4", "G4", "B4"]), ("F2", ["E4", "A4", "C5"]),
    ("G2", ["D4", "F4", "B4"]),
    ("A2", ["E4", "G4", "C5"]), ("F2", ["E4", "A4", "C5"]), ("C3", ["E4", "G4", "C5"]),
    ("G2", ["D4", "F4", "B4"]),
]

# Melody in (bar, beat, note, beats): pentatonic, sparse, resting often so it never nags.
MELODY = [
    (4, 0, "E5", 1), (4, 1, "G5", 1), (4, 2, "A5", 1.5), (4, 3.5, "G5", 0.5),
    (5, 0, "D5", 2), (5, 2.5, "E5", 0.5), (5, 3, "G5", 1),
    (6, 0, "A5", 1), (6, 1, "C6", 1), (6, 2, "A5", 1), (6, 3, "G5", 1),
    (7, 0, "G5", 1.5), (7, 1.5, "E5", 0.5), (7, 2, "D5", 2),
    (8, 0, "C5", 1), (8, 1, "E5", 1), (8, 2, "A5", 2),
    (9, 0, "G5", 1), (9, 1, "A5", 0.5), (9, 1.5, "G5", 0.5), (9, 2, "E5", 2),
    (10, 0, "E5", 1), (10, 1, "G5", 1), (10, 2, "C6", 2),
    (11, 0, "B5", 1), (11, 1, "A5", 1), (11, 2, "G5", 1), (11, 3, "D5", 1),
]


def music():
    """A 30-second loop at 96 beats per minute: keys, bass, a light beat and a pentatonic tune."""
    seconds = BARS * BAR
    keys_bus = Track(seconds, wrap=True)
    rhythm = Track(seconds, wrap=True)
    for bar, (root, chord) in enumerate(CHORDS):
        start = bar * BAR
        for name in chord:
            frequency = midi(note(name))
            keys_bus.add(start, keys(frequency, BEAT * 1.5), 0.15)
            keys_bus.add(start + BEAT * 2.5, keys(frequency, BEAT * 0.6, brightness=0.6), 0.08)
        root_note = note(root)
        for beat, offset, beats in ((0, 0, 1.5), (2, 7, 1.0), (3.5, 12, 0.5)):
            rhythm.add(start + beat * BEAT, bass(midi(root_note + offset), BEAT * beats * 0.9), 0.32)
        for beat in (0, 2):
            rhythm.add(start + beat * BEAT, kick(), 0.3)
        for beat in (1, 3):
            rhythm.add(start + beat * BEAT, noise_hit(bar * 4 + beat, 0.12, 0.04, 0.25), 0.18)
        for eighth in range(8):
            accent = 0.09 if eighth % 2 else 0.05
            rhythm.add(start + eighth * BEAT / 2, noise_hit(100 + bar * 8 + eighth, 0.04, 0.012, 0.9, high=True),
                       accent)
    for bar, beat, name, beats in MELODY:
        keys_bus.add(bar * BAR + beat * BEAT, pluck(midi(note(name)), max(0.35, beats * BEAT)), 0.2)
    circular_echo(keys_bus, BEAT * 0.75, 0.28)
    rhythm.mix(keys_bus)
    finish(rhythm, peak=0.7, drive=1.1)
    return rhythm


SOUNDS = {
    "click.wav": (click, 0.06, "button click, soft wooden tick"),
    "coin.wav": (coin, 0.5, "cash / coin chime (B5 then E6)"),
    "fanfare.wav": (fanfare, 1.8, "reward fanfare: rising C major arpeggio into a held chord"),
    "jump.wav": (jump, 0.16, "flight minigame: the sneaker's hop, an upward sweep"),
    "point.wav": (point, 0.3, "flight minigame: a point scored, E6 then B6"),
    "music.wav": (music, BARS * BAR, "background music, 96 BPM, 12 bars, loops seamlessly (play looping)"),
}


def main():
    for name, (build, _, _) in SOUNDS.items():
        write(build(), name)
        print(f"wrote assets/sounds/{name}")


if __name__ == "__main__":
    main()
