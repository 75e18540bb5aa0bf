"""The game's music, composed here as note lists and played by small synthesised instruments.

Looping pieces are rendered onto a ring: a note that rings past the end of the loop carries on at its
start, and every slow modulation completes whole cycles, so the loops join without a click.
"""
import math

import numpy as np

from catalog import add_rows
from synth import (RATE, Clip, band, decay, envelope, glide, layer, loop_reverb, lowpass, mix, noise, note_freq,
                   overdrive, pad_to, reverb, rng_for, saw, sine, square, t_axis, triangle)

MUSIC = "Sounds/Music/"


# ---------------------------------------------------------------- instruments: (freq, seconds) -> samples

def music_box(f, d):
    d = max(d, 1.2)
    n = int(d * RATE)
    return sum(sine(f * p, d) * a * decay(n, fall) for p, a, fall in ((1, 1.0, 1.1), (3.01, 0.25, 0.4), (5.8, 0.08, 0.2)))


def pluck(f, d):
    n = int(d * RATE)
    return lowpass(saw(f, d) * decay(n, min(d, 0.5)), 2500) * 0.6 + sine(f, d) * decay(n, d) * 0.4


def recorder(f, d):
    n = int(d * RATE)
    vib = 1 + 0.006 * np.sin(2 * math.pi * 5.5 * t_axis(d))
    return (sine(f * vib, d) + 0.2 * sine(2 * f * vib, d)) * envelope(n, 0.04, 0.05, 0.8, 0.08)


def bass(f, d):
    n = int(d * RATE)
    return triangle(f, d) * envelope(n, 0.01, 0.1, 0.6, 0.05)


def pad(f, d):
    n = int(d * RATE)
    return lowpass(saw(f, d) + saw(f * 1.005, d) + saw(f * 0.497, d), 900) * envelope(n, 0.6, 0.2, 0.8, 0.8) / 3


def parse(score):
    """'C5:1 E5:.5 R:1' -> [(beat, beats, freq or None)]."""
    out, beat = [], 0.0
    for token in score.split():
        if token == "|":
            continue
        name, beats = token.split(":")
        beats = float(beats)
        out.append((beat, beats, None if name == "R" else note_freq(name)))
        beat += beats
    return out


def render(score, instrument, bpm, total_beats=None, gain=1.0, loop=True, ring_beats=None):
    """Plays a score. With `loop` the piece is `total_beats` long and the tails of late notes wrap
    around to its start; otherwise it lasts until its last note has died away."""
    spb = 60.0 / bpm
    notes = [(beat * spb, instrument(f, (ring_beats or beats) * spb) * gain)
             for beat, beats, f in parse(score) if f is not None]
    if not loop:
        return mix(*notes)
    n = int(round(total_beats * spb * RATE))
    out = np.zeros(n)
    for start, x in notes:
        np.add.at(out, (int(round(start * RATE)) + np.arange(len(x))) % n, x)
    return out


def wow(x, depth, rate):
    """Tape speed wobble: reads the signal slightly early and late, `rate` times a second (wraps around)."""
    n = len(x)
    t = np.arange(n)
    pos = (t + depth * RATE * np.sin(2 * math.pi * rate * t / RATE)) % n
    i = np.floor(pos).astype(int)
    frac = pos - i
    return x[i] * (1 - frac) + x[(i + 1) % n] * frac


# ---------------------------------------------------------------- pieces

SCHOOL_MELODY = """
C5:1 E5:1 G5:1 E5:1 | F5:1 A5:1 G5:2 | E5:1 D5:1 C5:1 D5:1 | E5:2 D5:2 |
C5:1 E5:1 G5:1 C6:1 | B5:1 A5:1 G5:2 | F5:1 E5:1 D5:1 G4:1 | C5:4 |
A4:1 C5:1 E5:1 C5:1 | D5:1 F5:1 E5:2 | C5:1 B4:1 A4:1 B4:1 | G#4:2 B4:2 |
A4:1 C5:1 E5:1 A5:1 | G#5:1 F5:1 E5:2 | D5:1 C5:1 B4:1 G4:1 | C5:4
"""
SCHOOL_BASS = """
C3:2 G3:2 | F3:2 C3:2 | C3:2 G3:2 | G3:2 D3:2 | C3:2 G3:2 | G3:2 D3:2 | F3:2 G3:2 | C3:4 |
A2:2 E3:2 | D3:2 A3:2 | A2:2 E3:2 | E3:2 B2:2 | A2:2 E3:2 | E3:2 B2:2 | G3:2 G2:2 | C3:4
"""


def school_music(name):
    rng = rng_for(name)
    bpm, beats = 96, 64
    x = render(SCHOOL_MELODY, music_box, bpm, beats, 0.5) + render(SCHOOL_BASS, bass, bpm, beats, 0.25)
    x = wow(loop_reverb(x, rng, 1.5, 0.3), 0.0025, 0.5)
    return Clip(x, peak=0.6, loop=True)


LEARN_ARP = " ".join(f"{a}:.5 {b}:.5 {c}:.5 {b}:.5" for a, b, c in
                     [("C5", "E5", "G5"), ("C5", "E5", "G5"), ("A4", "C5", "E5"), ("A4", "C5", "E5"),
                      ("F4", "A4", "C5"), ("F4", "A4", "C5"), ("G4", "B4", "D5"), ("G4", "B4", "D#5")] * 2)
LEARN_BASS = " ".join(f"{n}:1 R:.5 {n}:.5" for n in ["C3", "C3", "A2", "A2", "F2", "F2", "G2", "G2"] * 2)


def learn_music(name):
    rng = rng_for(name)
    bpm, beats = 120, 32
    x = render(LEARN_ARP, pluck, bpm, beats, 0.45) + render(LEARN_BASS, bass, bpm, beats, 0.35)
    return Clip(loop_reverb(x, rng, 0.8, 0.2), peak=0.6, loop=True)


def chase_music(name):
    """The teacher's chase: a heartbeat over a low, grinding cluster; 16 beats at 100 a minute."""
    rng = rng_for(name)
    bpm, beats = 100, 16
    d = beats * 60 / bpm
    n = int(round(d * RATE))
    beat = np.zeros(n)
    for k in range(beats):
        for off, g in ((0.0, 1.0), (0.22, 0.7)):
            s = int((k * 60 / bpm + off) * RATE)
            hit = sine(glide(90, 45, 0.25, 0.4), 0.25) * decay(int(0.25 * RATE), 0.18) * g
            idx = (s + np.arange(len(hit))) % n
            np.add.at(beat, idx, hit)
    t = t_axis(d)
    cluster = sum(saw(f, d) for f in (55.0, 58.3, 82.5)) / 3
    cluster = lowpass(cluster * (0.7 + 0.3 * np.sin(2 * math.pi * t / d * 4)), 500)
    whine = sine(1760 + 12 * np.sin(2 * math.pi * t / d * 3), d) * 0.04
    return Clip(loop_reverb(beat * 0.9 + cluster * 0.35 + whine, rng, 1.0, 0.2), peak=0.75, loop=True)


def chase_start(name):
    """The stinger as the school turns red: a slam, then a rising, widening drone (10 s)."""
    rng = rng_for(name)
    d = 10.0
    hit = layer(band(noise(rng, 1.5), 60, 3000) * decay(int(1.5 * RATE), 0.8), sine(glide(80, 35, 2.0, 0.4), 2.0) * decay(int(2 * RATE), 1.8))
    rise = sum(saw(glide(f, f * 1.5, d, 1.5), d) for f in (65.4, 69.3, 98.0, 138.6)) / 4
    rise = lowpass(rise, 1500) * np.linspace(0, 1, int(d * RATE)) ** 1.5
    return Clip(reverb(mix((0, overdrive(hit, 1.5)), (0.3, rise * 0.6)), rng, 2.5, 0.35), peak=0.85)


MENU_TUNE = """
A4:2 C5:1 E5:1 | D5:2 C5:1 B4:1 | A4:2 E4:2 | G#4:4 |
A4:2 C5:1 E5:1 | F5:2 E5:1 D5:1 | C5:1 B4:1 G#4:2 | A4:4
"""
MENU_BASS = "A2:4 | D3:4 | A2:4 | E2:4 | A2:4 | D3:4 | E2:4 | A2:4"


def menu_music(name):
    rng = rng_for(name)
    bpm, beats = 72, 32
    x = render(MENU_TUNE, music_box, bpm, beats, 0.5, ring_beats=3) + render(MENU_BASS, pad, bpm, beats, 0.5)
    x = wow(loop_reverb(x, rng, 2.5, 0.45), 0.004, 1 / (beats * 60 / bpm) * 4)
    return Clip(x, peak=0.55, loop=True)


WIN_TUNE = "C5:.5 E5:.5 G5:.5 C6:1.5 | A5:.5 C6:.5 D6:.5 E6:2.5 | D6:.5 C6:.5 G5:.5 C6:3"
WIN_BASS = "C3:2 | F3:2 G3:1 | C3:4"


def win_music(name):
    rng = rng_for(name)
    x = layer(render(WIN_TUNE, recorder, 110, gain=0.5, loop=False), render(WIN_BASS, bass, 110, gain=0.3, loop=False))
    return Clip(reverb(x[: int(9 * RATE)], rng, 1.5, 0.3), peak=0.7)


def tape(name):
    """The teacher-deafening tape: half-speed lullaby on a worn cassette, thirty seconds, loud and warped."""
    rng = rng_for(name)
    slow = render(MENU_TUNE + " " + MENU_TUNE, music_box, 40, 64, 0.5, ring_beats=3)[: int(30 * RATE)]
    warped = wow(pad_to(slow, int(30 * RATE)), 0.012, 0.7)
    hiss = band(noise(rng, 30), 3000, 9000) * 0.06
    thumps = np.zeros(len(warped))
    for k in range(0, 30 * 3):
        p = int(k / 3 * RATE)
        thumps[p : p + 200] += 0.05 * rng.uniform(-1, 1, 200)
    x = band(overdrive(warped * 1.4, 1.6), 150, 5000) + hiss + thumps
    return Clip(x, peak=0.85)


def pay_phone(name):
    """The pay phone: two rings through the earpiece, then tinny hold music; thirty seconds."""
    rng = rng_for(name)
    ring = (sine(440, 2.0) + sine(480, 2.0)) * 0.3
    rings = mix((0.2, ring), (6.2, ring))
    hold = render(SCHOOL_MELODY, recorder, 110, gain=0.5, loop=False)[: int(20 * RATE)]
    x = mix((0, rings), (9.0, hold))
    x = pad_to(x, int(30 * RATE)) + band(noise(rng, 30), 500, 3000) * 0.01
    return Clip(band(overdrive(x, 1.3), 300, 3400), peak=0.7)


def register():
    pieces = [
        ("SchoolMusic.ogg", school_music, "Music box tune of the halls, slightly warped; 40 s loop", "clip of `GameControllerScript.schoolMusic` (loop on)"),
        ("LearnMusic.ogg", learn_music, "Bouncy plucked arpeggios; 16 s loop", "clip of `GameControllerScript.learnMusic` (loop on)"),
        ("Chase.ogg", chase_music, "Heartbeat over a grinding drone; 9.6 s loop", "clip of `VelkoScript.music` (loop on)"),
        ("ChaseStart.ogg", chase_start, "Slam and rising drone as the chase begins, 10 s", "clip of `TransitionController.music`"),
        ("MenuMusic.ogg", menu_music, "Slow minor lullaby on a music box; 27 s loop", "an `AudioSource` in \"MainMenu\" (loop on)"),
        ("YouWin.ogg", win_music, "Short bright fanfare", "an `AudioSource` of the win screen"),
        ("Tape.ogg", tape, "The deafening tape: a warped lullaby, 30 s", "clip of the \"TapePlayer\" `audioDevice` (`TapePlayerScript`)"),
        ("PayPhone.ogg", pay_phone, "Rings, then tinny hold music, 30 s", "clip of the \"PayPhone\" `audioDevice` (`TapePlayerScript`)"),
    ]
    add_rows(MUSIC, pieces)


register()
