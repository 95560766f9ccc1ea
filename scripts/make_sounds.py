#!/usr/bin/env python3
"""Synthesises every sound effect into assets/sounds/, with the table that names them. The output never varies."""

import json
import math
import random
import struct
import wave
from pathlib import Path

RATE = 32000
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"

# Timbres, as (multiple of the pitch, level, how many times faster than the note it dies).
PURE = [(1, 1, 1)]
MARIMBA = [(1, 1, 1), (4, 0.25, 4), (9.2, 0.05, 8)]
BELL = [(1, 1, 1), (2, 0.35, 1.6), (3, 0.15, 2.5), (4.2, 0.06, 4)]
HORN = [(1, 1, 1), (2, 0.5, 1.1), (3, 0.3, 1.4), (4, 0.15, 1.9), (5, 0.07, 2.5)]
METAL = [(1, 1, 1), (1.51, 0.5, 1.4), (2.32, 0.45, 1.8), (3.17, 0.25, 2.8), (4.53, 0.12, 4)]


def note(name):
    """The pitch of a note of C major, such as "C5"."""
    semitones = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}[name[0]]
    return 440 * 2 ** (semitones / 12 + int(name[1]) - 4)


def envelope(index, count, attack, decay):
    """Rises over `attack` seconds, then dies away, ending at exactly 0 so that nothing clicks."""
    progress = index / count
    return min(1, index / RATE / attack) * math.exp(-decay * progress) * (1 - progress**4)


def tone(pitch, seconds, timbre=PURE, to=None, attack=0.003, decay=4.5):
    """A struck note, which glides when `to` is given."""
    count, phase, samples = int(seconds * RATE), 0.0, []
    for i in range(count):
        frequency = pitch * ((to or pitch) / pitch) ** (i / count)
        phase += 2 * math.pi * frequency / RATE
        samples.append(sum(level * math.sin(phase * multiple) * envelope(i, count, attack, decay * fade)
                           for multiple, level, fade in timbre if frequency * multiple < RATE / 2))
    return samples


def noise(pitch, seconds, to=None, attack=0.002, decay=5.0, width=0.8):
    """Noise in a band around `pitch`, which glides when `to` is given."""
    count, source, low, band, samples = int(seconds * RATE), random.Random(pitch), 0.0, 0.0, []
    for i in range(count):
        step = 2 * math.sin(math.pi * pitch * ((to or pitch) / pitch) ** (i / count) / RATE)
        low += step * band
        band += step * (source.uniform(-1, 1) - low - width * band)
        samples.append(band * envelope(i, count, attack, decay))
    return scaled(samples, 1)


def scaled(samples, peak):
    factor = peak / max(map(abs, samples))
    return [sample * factor for sample in samples]


def mix(*layers):
    """Adds up layers of (start in seconds, level, samples)."""
    total = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, level, samples in layers:
        for i, sample in enumerate(samples, int(start * RATE)):
            total[i] += level * sample
    return total


def run(names, gap, seconds, timbre, **shape):
    """Notes one after another; with no gap, a chord."""
    return mix(*[(i * gap, 1, tone(note(name), seconds, timbre, **shape)) for i, name in enumerate(names.split())])


def echo(samples, gap=0.09):
    return mix((0, 1, samples), (gap, 0.25, samples), (2 * gap, 0.08, samples))


def zap():
    crackle = random.Random(7)
    sparks = [(i * 0.028, 0.85**i, tone(crackle.uniform(900, 1900), 0.05, HORN, to=320)) for i in range(9)]
    return mix((0, 0.5, noise(3200, 0.3)), (0, 0.5, tone(110, 0.3, HORN)), *sparks)


def counting():
    notes = "C5 D5 E5 G5 A5 C6 D6 E6".split()
    ticks = [(i * 0.055, 0.7, tone(note(notes[i // 3 + i % 2]), 0.1, MARIMBA)) for i in range(20)]
    return mix(*ticks, (1.1, 0.8, run("C6 G6", 0.06, 0.5, BELL)))


# Clip name: (file, peak level, samples). Those that sound many times a second are short and quiet.
SOUNDS = {
    "Level Complete": ("level_complete", 0.6, echo(mix(
        (0, 1, run("G4 C5 E5", 0.11, 0.2, HORN, attack=0.012, decay=2)),
        (0.35, 0.6, run("C4 E5 G5 C6", 0, 0.9, HORN, attack=0.02, decay=3)),
        (0.4, 0.25, run("E6 G6 C7", 0.08, 0.5, BELL))))),
    "LevelUp": ("level_up", 0.5, echo(run("C5 E5 G5 C6", 0.06, 0.35, BELL))),
    "Merge": ("merge", 0.5, mix((0, 1, tone(260, 0.12, to=620)), (0.07, 0.7, run("G5 D6", 0.05, 0.25, MARIMBA)))),
    "Click_Down": ("click_down", 0.45, mix((0, 1, tone(820, 0.06, MARIMBA, to=520)), (0, 0.3, noise(2400, 0.02)))),
    "Electric": ("electric", 0.4, zap()),
    "Whoosh": ("whoosh", 0.45, noise(380, 0.38, to=2300, attack=0.16, decay=2, width=0.45)),
    "Pop_2": ("pop", 0.45, tone(340, 0.08, to=980, decay=3.5)),
    "Evolve": ("evolve", 0.55, echo(mix(
        (0, 0.7, tone(note("C4"), 0.45, HORN, to=note("C5"), attack=0.2, decay=0.6)),
        (0.1, 0.5, run("C5 D5 E5 G5 A5", 0.06, 0.2, MARIMBA)),
        (0.42, 0.6, run("C5 G5 C6 E6", 0.02, 0.7, BELL))))),
    "PopupPop": ("popup_pop", 0.45, mix((0, 1, tone(280, 0.09, to=720)), (0.05, 0.5, tone(note("A5"), 0.18, MARIMBA)))),
    "Count Prize (long)": ("count_prize", 0.4, counting()),
    "MagicalExplosion": ("magical_explosion", 0.65, echo(mix(
        (0, 1.2, tone(170, 0.5, to=42)), (0, 0.8, noise(1400, 0.6, to=180)),
        (0.06, 0.22, run("G6 C6 E6 A6 D6 C7", 0.06, 0.4, BELL))))),
    "AnvilHit": ("anvil_hit", 0.5, mix(
        (0, 1, tone(920, 0.5, METAL, attack=0.001, decay=6)), (0, 0.7, noise(2800, 0.03)), (0, 0.8, tone(190, 0.08, to=110)))),
    "GateLocked": ("gate_locked", 0.5, mix(
        (0, 1, tone(note("G3"), 0.13, HORN, decay=3)), (0.11, 1, tone(note("D3"), 0.22, HORN)), (0, 0.4, noise(700, 0.04)))),
    "GateSucces": ("gate_success", 0.5, echo(run("E5 A5 E6", 0.055, 0.3, BELL), 0.07)),
}


def main():
    FOLDER.mkdir(exist_ok=True)
    for file, peak, samples in SOUNDS.values():
        with wave.open(str(FOLDER / f"{file}.wav"), "wb") as out:
            out.setparams((1, 2, RATE, 0, "NONE", ""))
            out.writeframes(struct.pack(f"<{len(samples)}h", *map(round, scaled(samples, peak * 32767))))
    table = {name: f"sounds/{file}.wav" for name, (file, _, _) in SOUNDS.items()}
    (FOLDER / "clips.json").write_text(json.dumps(table, indent=2) + "\n")


if __name__ == "__main__":
    main()
