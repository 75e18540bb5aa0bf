"""Synthesised sound effects: doors, items, machines, the characters' noises and the school's ambience."""
import math

import numpy as np

from captions import FAR, NEAR, ROOM, add_caption
from catalog import add, add_rows
from synth import (RATE, Clip, band, decay, envelope, fade, glide, layer, loop_reverb, lowpass, mix,
                   noise, overdrive, pad_to, reverb, rng_for, saw, seq, silence, sine, square, t_axis, triangle)

FX = "Sounds/Effects/"
AMB = "Sounds/Ambience/"


def burst(rng, duration, low, high, fall):
    """Filtered noise with a sharp attack and an exponential fall."""
    x = band(noise(rng, duration), low, high)
    return x * decay(len(x), fall)


def thump(freq, duration, fall=None):
    """A low body hit: a sine that drops in pitch."""
    return sine(glide(freq * 1.8, freq, duration, 0.3), duration) * decay(int(duration * RATE), fall or duration)


def click(rng, duration=0.03, low=1500, high=8000):
    return burst(rng, duration, low, high, duration * 0.6)


def metal(freq, duration, partials=(1, 2.76, 5.4, 8.93), fall=1.0):
    """Struck metal: inharmonic partials that die away, the high ones faster."""
    n = int(duration * RATE)
    out = np.zeros(n)
    for k, p in enumerate(partials):
        out += sine(freq * p, duration) * decay(n, fall / (1 + k * 0.8)) / (1 + k)
    return out


# ---------------------------------------------------------------- the teacher and the game controller

def slap(name):
    rng = rng_for(name)
    crack = burst(rng, 0.25, 1200, 9000, 0.05)
    body = thump(140, 0.25, 0.12) * 0.6
    return Clip(reverb(crack + body, rng, 0.5, 0.18))


def buzz(name):
    d = 0.12
    x = square(98, d) * 0.5 + saw(101, d) * 0.5 + square(196.5, d) * 0.2
    return Clip(overdrive(lowpass(x, 3000), 2.0) * envelope(int(d * RATE), 0.003, 0.02, 0.8, 0.02), peak=0.7)


def hang(name):
    rng = rng_for(name)
    d = 3.5
    clack = click(rng, 0.05, 600, 5000)
    boom = thump(55, d, 2.5)
    chord = sum(saw(glide(f, f * 0.7, d, 0.8), d) for f in (110, 116.5, 164.8)) * decay(int(d * RATE), 3.0)
    return Clip(reverb(mix((0, clack), (0.05, boom), (0.05, lowpass(chord, 1200) * 0.4)), rng, 2.0, 0.35))


def switch(name):
    rng = rng_for(name)
    clunk = layer(burst(rng, 0.15, 200, 3000, 0.08), thump(90, 0.3, 0.2))
    d = 1.3
    hum = (sine(60, d) + 0.5 * sine(120, d) + 0.25 * square(180, d)) * envelope(int(d * RATE), 0.25, 0.3, 0.6, 0.5)
    return Clip(mix((0, clunk), (0.05, lowpass(hum, 1500) * 0.5)))


def machine_loop(name):
    """Four seconds of the school's machinery grinding away; everything in it repeats within the loop."""
    rng = rng_for(name)
    d = 4.0
    n = int(d * RATE)
    hum = sine(60, d) * 0.5 + sine(120, d) * 0.3 + square(30, d) * 0.1
    whoop = sine(440 + 220 * np.sin(2 * math.pi * 0.5 * t_axis(d)), d) * 0.15
    clanks = np.zeros(n)
    for k in range(8):
        hit = layer(metal(180 + 40 * (k % 2), 0.4, fall=0.3) * 0.5, burst(rng, 0.1, 300, 4000, 0.05))
        start = int(k * 0.5 * RATE)
        clanks[start : start + len(hit)] += hit[: n - start]
    return Clip(loop_reverb(lowpass(hum, 1200) + whoop + clanks, rng, 0.8, 0.25), loop=True)


def teleport(name):
    rng = rng_for(name)
    d = 0.8
    sweep = sine(glide(200, 2400, d, 1.5), d) * envelope(int(d * RATE), 0.02, 0.1, 0.8, 0.2)
    shimmer = band(noise(rng, d), 3000, 9000) * np.linspace(0, 1, int(d * RATE)) * 0.4
    pop = burst(rng, 0.08, 300, 3000, 0.03)
    return Clip(reverb(mix((0, sweep * 0.6 + shimmer), (d - 0.05, pop)), rng, 0.6, 0.3))


# ---------------------------------------------------------------- items

def soda(name):
    rng = rng_for(name)
    psst = burst(rng, 0.25, 2000, 9000, 0.2)
    d = 1.2
    fizz = band(noise(rng, d), 3000, 10000) * envelope(int(d * RATE), 0.05, 0.2, 0.6, 0.6)
    bubbles = np.zeros(int(d * RATE))
    for _ in range(40):
        p = int(rng.uniform(0, d - 0.05) * RATE)
        b = sine(rng.uniform(1500, 4000), 0.02) * decay(int(0.02 * RATE), 0.015)
        bubbles[p : p + len(b)] += b * 0.3
    return Clip(mix((0, psst), (0.15, fizz * 0.6 + bubbles)))


def spray(name):
    rng = rng_for(name)
    rattle = np.zeros(int(0.3 * RATE))
    for k in range(5):
        c = metal(2500 + 300 * k, 0.05, fall=0.04)
        p = int(k * 0.055 * RATE)
        rattle[p : p + len(c)] += c
    d = 0.9
    hiss = band(noise(rng, d), 2500, 10000) * envelope(int(d * RATE), 0.02, 0.1, 0.8, 0.2)
    return Clip(seq(rattle * 0.5, hiss))


def chime(freqs, step, ring_time=0.8, shape=sine):
    return mix(*[(i * step, shape(f, ring_time) * decay(int(ring_time * RATE), ring_time * 0.8)) for i, f in enumerate(freqs)])


def notebook_collect(name):
    rng = rng_for(name)
    flip = burst(rng, 0.12, 1500, 7000, 0.05)
    return Clip(reverb(mix((0, flip * 0.5), (0.05, chime([784, 1175, 1568], 0.09, 0.9))), rng, 0.8, 0.25))


def notebook_respawn(name):
    rng = rng_for(name)
    d = 0.9
    swell = band(noise(rng, d), 400, 3000) * np.linspace(0, 1, int(d * RATE)) ** 2
    return Clip(reverb(mix((0, swell * 0.5), (d - 0.1, chime([392, 294], 0.2, 1.2, triangle))), rng, 1.0, 0.3))


def door_open(name):
    rng = rng_for(name)
    d = 0.9
    f = 240 + 60 * np.sin(2 * math.pi * 3.3 * t_axis(d)) + np.linspace(0, 120, int(d * RATE))
    creak = band(saw(f, d) * (0.6 + 0.4 * square(31, d)), 400, 2500) * envelope(int(d * RATE), 0.05, 0.2, 0.7, 0.3)
    latch = layer(click(rng, 0.04, 800, 6000), metal(1800, 0.1, fall=0.06) * 0.3)
    return Clip(reverb(mix((0, latch), (0.05, creak * 0.6)), rng, 0.6, 0.2))


def door_close(name):
    rng = rng_for(name)
    body = layer(thump(80, 0.4, 0.25), burst(rng, 0.2, 100, 1500, 0.08))
    latch = layer(click(rng, 0.04, 1000, 7000), metal(2200, 0.1, fall=0.05) * 0.3)
    return Clip(reverb(mix((0, body), (0.06, latch * 0.7)), rng, 0.7, 0.25))


def swing_door(name):
    rng = rng_for(name)
    d = 0.4
    whoosh = band(noise(rng, d), 200, 1500) * np.sin(np.linspace(0, math.pi, int(d * RATE)))
    flaps = [(0.3 + k * 0.22, layer(thump(110, 0.2, 0.1), burst(rng, 0.1, 200, 2000, 0.04)) * 0.8 ** k) for k in range(3)]
    return Clip(reverb(mix((0, whoosh * 0.6), *flaps), rng, 0.6, 0.2))


def door_lock(name):
    rng = rng_for(name)
    return Clip(mix((0, layer(click(rng, 0.03), metal(2600, 0.15, fall=0.08) * 0.4)),
                    (0.12, layer(click(rng, 0.05, 600, 5000), thump(300, 0.1, 0.05) * 0.5))))


def door_rattle(name):
    """The handle tried twice against the lock: two dull knocks of the latch, no opening."""
    rng = rng_for(name)
    knock = lambda: layer(click(rng, 0.03, 500, 4000), thump(220, 0.12, 0.06) * 0.6, metal(1500, 0.08, fall=0.05) * 0.2)
    return Clip(reverb(mix((0, knock()), (0.16, knock() * 0.8)), rng, 0.5, 0.2))


def door_unlock(name):
    rng = rng_for(name)
    jingle = mix(*[(rng.uniform(0, 0.3), metal(rng.uniform(2500, 4500), 0.25, fall=0.15) * 0.3) for _ in range(8)])
    return Clip(mix((0, jingle), (0.4, layer(click(rng, 0.04), metal(1900, 0.12, fall=0.06) * 0.4)),
                    (0.55, click(rng, 0.05, 500, 4000))))


def whistle(name):
    rng = rng_for(name)
    d = 1.1
    t = t_axis(d)
    trill = 0.65 + 0.35 * np.sin(2 * math.pi * 28 * t)
    tone = sine(2750 + 40 * np.sin(2 * math.pi * 28 * t), d) * trill
    breath = band(noise(rng, d), 2000, 6000) * 0.15
    return Clip(reverb((tone + breath) * envelope(int(d * RATE), 0.03, 0.1, 0.9, 0.15), rng, 0.8, 0.25), peak=0.6)


def alarm_ring(name):
    rng = rng_for(name)
    d = 4.0
    n = int(d * RATE)
    out = np.zeros(n)
    for k in range(int(d * 18)):
        p = int(k / 18 * RATE)
        hit = metal(2100 if k % 2 else 2350, 0.2, partials=(1, 2.4, 3.9, 5.6), fall=0.2)
        out[p : p + len(hit)] += hit[: n - p]
    return Clip(reverb(overdrive(out * 0.6, 1.5), rng, 0.5, 0.2), peak=0.8)


def alarm_tick(name):
    rng = rng_for(name)
    tick = layer(click(rng, 0.02, 2000, 8000), metal(3200, 0.04, fall=0.02) * 0.3)
    tock = layer(click(rng, 0.02, 1200, 6000), metal(2400, 0.04, fall=0.02) * 0.3)
    return Clip(pad_to(mix((0.05, tick), (0.55, tock)), RATE), peak=0.5, loop=True)


def coin(name):
    rng = rng_for(name)
    return Clip(mix((0, metal(3400, 0.3, fall=0.2)), (0.12, metal(3000, 0.25, fall=0.15) * 0.6),
                    (0.3, click(rng, 0.05, 500, 4000))))


def vending(name):
    rng = rng_for(name)
    d = 1.0
    motor = band(saw(90 + 10 * np.sin(2 * math.pi * 5 * t_axis(d)), d), 80, 2000) * envelope(int(d * RATE), 0.05, 0.1, 0.8, 0.1)
    drop = layer(thump(120, 0.3, 0.15), burst(rng, 0.2, 200, 3000, 0.06), metal(900, 0.4, fall=0.3) * 0.3)
    return Clip(reverb(mix((0, motor * 0.4), (1.0, drop)), rng, 0.5, 0.2))


def pickup(name):
    return Clip(mix((0, square(880, 0.07) * 0.3), (0.06, square(1320, 0.12) * decay(int(0.12 * RATE), 0.12) * 0.3)))


def munch(name):
    rng = rng_for(name)
    bites = [(k * 0.22, burst(rng, 0.14, 400, 5000, 0.05) * (0.9 - 0.15 * k)) for k in range(4)]
    return Clip(mix(*bites))


def speed_up(name):
    rng = rng_for(name)
    d = 1.0
    whoosh = band(noise(rng, d), 500, 5000) * np.linspace(0.2, 1, int(d * RATE)) * decay(int(d * RATE), 1.5)
    zing = sine(glide(400, 1600, d, 0.7), d) * envelope(int(d * RATE), 0.02, 0.2, 0.5, 0.4) * 0.4
    return Clip(whoosh + zing)


def stomp(name):
    rng = rng_for(name)
    hits = [(k * 0.35, layer(thump(60, 0.4, 0.3), burst(rng, 0.15, 80, 1200, 0.06))) for k in range(3)]
    return Clip(reverb(mix(*hits), rng, 0.6, 0.25))


def heartbeat(name):
    """One beat of a heart, lub-dub, that loops seamlessly every 0.75 s: the chase's cue that the
    teacher is close behind (played faster and louder the closer it is)."""
    beat = mix((0, thump(52, 0.16, 0.09)), (0.2, thump(46, 0.18, 0.1) * 0.7))
    return Clip(pad_to(beat, int(0.75 * RATE)), loop=True)


def snip(name):
    rng = rng_for(name)
    return Clip(mix((0, layer(metal(4200, 0.08, fall=0.05), click(rng, 0.03, 3000, 9000))),
                    (0.12, layer(metal(3800, 0.12, fall=0.06), click(rng, 0.04, 2500, 9000)))))


def rope_swish(name):
    rng = rng_for(name)
    d = 0.35
    swish = band(noise(rng, d), 800, 4000) * np.sin(np.linspace(0, math.pi, int(d * RATE))) ** 2
    slap_floor = burst(rng, 0.08, 500, 5000, 0.03)
    return Clip(mix((0, swish * 0.6), (d - 0.03, slap_floor)))


# ---------------------------------------------------------------- characters' noises

def crafters_intro(name):
    rng = rng_for(name)
    d = 2.5
    tear = band(noise(rng, d), 1500, 8000) * (0.5 + 0.5 * square(23, d)) * envelope(int(d * RATE), 0.01, 0.3, 0.5, 1.0)
    shriek = band(saw(glide(500, 1400, d, 0.4) * (1 + 0.03 * np.sin(2 * math.pi * 7 * t_axis(d))), d), 400, 5000)
    shriek *= envelope(int(d * RATE), 0.2, 0.5, 0.6, 1.0)
    return Clip(reverb(overdrive(tear * 0.5 + shriek * 0.6, 2.5), rng, 1.0, 0.3))


def crafters_loop(name):
    """Paper flapping and scissors working as it charges; repeats seamlessly every two seconds."""
    rng = rng_for(name)
    d = 2.0
    n = int(d * RATE)
    out = np.zeros(n)
    for k in range(16):
        p = int((k * d / 16 + 0.02) * RATE)
        flap = burst(rng, 0.09, 600, 6000, 0.04) * (1.0 if k % 2 else 0.6)
        out[p : p + len(flap)] += flap[: n - p]
    for k in range(4):
        p = int((k * 0.5 + 0.25) * RATE)
        s = metal(4000, 0.08, fall=0.05) * 0.4
        out[p : p + len(s)] += s[: n - p]
    drone = saw(55, d) * 0.15 + saw(55.5 * 2, d) * 0.08
    return Clip(lowpass(drone, 800) + out, loop=True)


def motor(name):
    """First Prize's electric motor; loops every second (all partials whole numbers of hertz)."""
    d = 1.0
    t = t_axis(d)
    base = saw(180, d) * 0.5 + square(90, d) * 0.2 + sine(720, d) * 0.2
    wobble = 1 + 0.15 * np.sin(2 * math.pi * 6 * t)
    return Clip(band(base * wobble, 60, 3000), peak=0.6, loop=True)


def sweep(name):
    rng = rng_for(name)
    strokes = []
    for k in range(4):
        d = 0.32
        s = band(noise(rng, d), 1500, 7000) * np.sin(np.linspace(0, math.pi, int(d * RATE))) ** 1.5
        strokes.append((k * 0.36, s * (1 if k % 2 else 0.75)))
    return Clip(reverb(mix(*strokes), rng, 0.5, 0.15))


def footstep(name):
    rng = rng_for(name)
    return Clip(reverb(layer(thump(90, 0.12, 0.06) * 0.6, burst(rng, 0.08, 300, 3000, 0.03)), rng, 0.6, 0.2))


# ---------------------------------------------------------------- game and screen sounds

def countdown_tick(name):
    rng = rng_for(name)
    return Clip(reverb(layer(click(rng, 0.02, 2000, 8000), thump(70, 0.5, 0.4) * 0.8), rng, 0.8, 0.3))


def learn_correct(name):
    rng = rng_for(name)
    return Clip(reverb(chime([659, 880], 0.1, 0.6, triangle), rng, 0.4, 0.2))


def learn_wrong(name):
    d = 0.5
    return Clip(lowpass(square(140, d) * 0.5 + square(147, d) * 0.5, 2500) * envelope(int(d * RATE), 0.01, 0.1, 0.7, 0.1), peak=0.6)


def error_beep(name):
    return Clip(seq(square(990, 0.1), silence(0.05), square(990, 0.1)) * 0.5, peak=0.5)


def test_hit(name):
    rng = rng_for(name)
    return Clip(layer(thump(200, 0.2, 0.1), click(rng, 0.03)))


def school_bell(name):
    rng = rng_for(name)
    d = 3.0
    n = int(d * RATE)
    out = np.zeros(n)
    for k in range(int(2.2 * 24)):
        p = int(k / 24 * RATE)
        hit = metal(1250, 0.3, partials=(1, 2.2, 3.7, 5.1), fall=0.3)
        out[p : p + len(hit)] += hit[: n - p]
    return Clip(reverb(out, rng, 1.5, 0.35), peak=0.7)


def game_over_rare(name):
    rng = rng_for(name)
    d = 5.0
    drone = sum(saw(f * (1 + 0.01 * np.sin(2 * math.pi * 0.3 * t_axis(d) + i)), d) for i, f in enumerate((41, 43.6, 61.7, 92)))
    scream = band(noise(rng, d), 800, 3000) * np.linspace(0, 1, int(d * RATE)) ** 3
    return Clip(reverb(overdrive(lowpass(drone, 900) * 0.4 + scream * 0.8, 2.0), rng, 2.0, 0.4))


# ---------------------------------------------------------------- ambience

def distant(x, rng, wet=0.6):
    return reverb(lowpass(x, 1800), rng, 2.5, wet, tone=2000)


def amb_slam(name):
    rng = rng_for(name)
    return Clip(distant(layer(thump(70, 0.5, 0.3), burst(rng, 0.3, 100, 2000, 0.1)), rng), peak=0.5)


def amb_pipes(name):
    rng = rng_for(name)
    knocks = [(t, metal(f, 0.4, fall=0.25)) for t, f in ((0, 320), (0.3, 300), (0.5, 340), (1.4, 310))]
    return Clip(distant(mix(*knocks), rng, 0.5), peak=0.45)


def amb_steps(name):
    rng = rng_for(name)
    steps = [(k * 0.55, layer(thump(100, 0.12, 0.06), burst(rng, 0.06, 300, 2500, 0.02))) for k in range(6)]
    return Clip(distant(mix(*steps), rng), peak=0.45)


def amb_wind(name):
    rng = rng_for(name)
    d = 4.0
    t = t_axis(d)
    gust = band(noise(rng, d), 200, 900) * (0.5 + 0.5 * np.sin(2 * math.pi * 0.35 * t))
    moan = sine(180 + 30 * np.sin(2 * math.pi * 0.5 * t), d) * 0.15
    return Clip(fade(gust + moan, 0.8, 1.2), peak=0.4)


def amb_light(name):
    rng = rng_for(name)
    d = 2.5
    flicker = (rng.random(int(d * 20)) > 0.35).repeat(int(RATE / 20))
    hum = (square(120, d) * 0.3 + sine(240, d) * 0.3) * pad_to(flicker.astype(float), int(d * RATE))
    return Clip(lowpass(hum, 3000), peak=0.3)


def amb_bell(name):
    rng = rng_for(name)
    return Clip(distant(metal(523, 3.0, partials=(1, 2.0, 2.9, 4.2, 5.4), fall=2.5), rng, 0.5), peak=0.4)


def amb_creak(name):
    rng = rng_for(name)
    d = 1.6
    f = 150 + 80 * np.sin(2 * math.pi * 1.1 * t_axis(d))
    creak = band(saw(f, d) * (0.6 + 0.4 * square(17, d)), 300, 2000) * envelope(int(d * RATE), 0.2, 0.3, 0.6, 0.5)
    return Clip(distant(creak, rng, 0.4), peak=0.4)


def register():
    effects = [
        ("Slap.wav", slap, "Ruler slap at every move pulse", "`VelkoScript.slap`"),
        ("Buzz.wav", buzz, "Short harsh buzz, repeated every frame of the game-over countdown", "`GameControllerScript.aud_buzz`"),
        ("Hang.wav", hang, "Click, boom and a sinking chord: the chase begins", "`GameControllerScript.aud_Hang`"),
        ("Switch.wav", switch, "Breaker clunk and a swelling hum: an exit reached", "`GameControllerScript.aud_Switch`"),
        ("MachineLoop.wav", machine_loop, "Grinding machinery, loops every 4 s", "`GameControllerScript.aud_MachineLoop`"),
        ("Teleport.wav", teleport, "Rising sweep and pop", "`GameControllerScript.aud_Teleport`"),
        ("Soda.wav", soda, "Can opened, soda fizzing out", "`GameControllerScript.aud_Soda`"),
        ("Spray.wav", spray, "Can shaken, then a long hiss", "`GameControllerScript.aud_Spray`"),
        ("NotebookCollect.wav", notebook_collect, "Page flip and a rising chime", "clip of `GameControllerScript.soundSource`"),
        ("NotebookRespawn.wav", notebook_respawn, "Swell and a low chime: a notebook rises again", "clip of `NotebookScript.audioDevice`"),
        ("DoorOpen.wav", door_open, "Latch and a creak", "`DoorScript.doorOpen`"),
        ("DoorClose.wav", door_close, "Thud and latch", "`DoorScript.doorClose`"),
        ("SwingDoor.wav", swing_door, "Whoosh and flapping double doors", "`SwingingDoorScript.doorOpen`"),
        ("DoorLock.wav", door_lock, "A lock snapping shut", "a door or swinging door being locked (`LockDoor`)"),
        ("DoorLocked.wav", door_rattle, "A locked door's handle rattling", "`DoorScript.doorLocked`"),
        ("DoorUnlock.wav", door_unlock, "Keys jingling and a lock opening", "the principal's keys opening a door (`UnlockDoor`)"),
        ("Whistle.wav", whistle, "The principal's pea whistle", "`PrincipalScript.aud_Whistle`"),
        ("AlarmRing.wav", alarm_ring, "Twin-bell alarm clock ringing, 4 s", "`AlarmClockScript.ring`"),
        ("AlarmTick.wav", alarm_tick, "Clock ticking, loops every second", "clip of the alarm clock's `audioDevice` before it rings"),
        ("Coin.wav", coin, "Quarter dropping into a slot", "the quarter used on a machine or the pay phone"),
        ("VendingDispense.wav", vending, "Vending machine motor and a can dropping", "\"BSODAMachine\" and \"ZestyMachine\" giving an item"),
        ("ItemPickup.wav", pickup, "Two-note blip", "an item taken (`CollectItem`)"),
        ("Munch.wav", munch, "Four crunchy bites", "eating the Zesty bar or the lokum"),
        ("SpeedUp.wav", speed_up, "Whoosh rising in pitch", "the lokum's speed boost (`OyuncuHizlandirma`)"),
        ("Stomp.wav", stomp, "Three heavy stomps", "the boots put on (`BootAnimation`)"),
        ("Heartbeat.wav", heartbeat, "A heartbeat, lub-dub, loops every 0.75 s", "`ChaseCue.heartbeat`: the teacher close behind in the chase"),
        ("Snip.wav", snip, "Two scissor snips", "the safety scissors used"),
        ("RopeSwish.wav", rope_swish, "Jump rope whooshing round and slapping the floor", "each swing of the jump-rope screen"),
        ("CraftersIntro.wav", crafters_intro, "Tearing paper and a rising shriek", "`CraftersScript.aud_Intro`"),
        ("CraftersLoop.wav", crafters_loop, "Flapping paper and snipping, loops every 2 s", "`CraftersScript.aud_Loop`"),
        ("Motor.wav", motor, "First Prize's electric motor, loops every second", "clip of `FirstPrizeScript.motorAudio` (loop on)"),
        ("Sweep.wav", sweep, "Broom bristles scraping", "`SweepScript.aud_Sweep`"),
        ("Footstep.wav", footstep, "A single footstep in a hallway", "footsteps of the player or characters"),
        ("CountdownTick.wav", countdown_tick, "Tick with a low boom", "each second of the `Zamanlayici` countdown"),
        ("LearnCorrect.wav", learn_correct, "Two bright notes: right answer", "the learning-game template's result sound"),
        ("LearnWrong.wav", learn_wrong, "Low buzz: wrong answer", "the learning-game template's result sound"),
        ("ErrorBeep.wav", error_beep, "Two beeps", "clip of `DebugScript.errorSource`"),
        ("TestHit.wav", test_hit, "Short knock", "`testHit` of the debug test component"),
        ("SchoolBell.wav", school_bell, "The school's electric bell ringing", "start of a game, or `TutorScript.audioDevice`"),
        ("GameOverRare.wav", game_over_rare, "Sinking drone that swells into a scream, 5 s", "clip of `GameOverScript.audioDevice`"),
    ]
    add_rows(FX, effects)
    # The sounds that warn the player.
    for file, text, speaker, range, turkish in [
        ("Slap.wav", "[Ruler slap]", "Mr. Velko", FAR, ("[Cetvel şaklaması]", "Bay Velko")),
        ("DoorOpen.wav", "[A door opens]", None, NEAR, ("[Bir kapı açılıyor]", None)),
        ("SwingDoor.wav", "[Doors swing]", None, NEAR, ("[Kapılar sallanıyor]", None)),
        ("DoorLocked.wav", "[The door is locked]", None, NEAR, ("[Kapı kilitli]", None)),
        ("Whistle.wav", "[Whistle]", "Principal", ROOM, ("[Düdük]", "Müdür")),
        ("AlarmRing.wav", "[An alarm clock rings]", None, None, ("[Bir çalar saat çalıyor]", None)),
        ("Hang.wav", "[A deep boom: he is coming]", None, None, ("[Derin bir gümbürtü: o geliyor]", None)),
    ]:
        add_caption(FX + file, text, speaker, range, turkish)
    ambience = [
        ("DoorSlam.wav", amb_slam, "A door slamming far away"),
        ("Pipes.wav", amb_pipes, "Pipes knocking in the walls"),
        ("Steps.wav", amb_steps, "Footsteps somewhere down the hall"),
        ("Wind.wav", amb_wind, "Wind moaning past the windows"),
        ("LightBuzz.wav", amb_light, "A failing light buzzing and flickering"),
        ("DistantBell.wav", amb_bell, "A single bell tolling far off"),
        ("Creak.wav", amb_creak, "The building creaking"),
    ]
    for i, (file, make, what) in enumerate(ambience):
        add(AMB + file, what, f"`AmbienceScript.sounds` (any order; e.g. element {i})", lambda m=make, f=file: m(f))


register()
