"""Sound synthesis on numpy: oscillators, noise, envelopes, spectral filters, echo and reverb.

Everything works on float arrays at RATE samples a second. A `Clip` saves itself as 16-bit mono WAV,
or as Ogg Vorbis through sox (repeatable mode, so the same samples give the same file).
"""
import math
import pathlib
import subprocess
import tempfile
import wave

import numpy as np

from catalog import seed_of

RATE = 22050


class Clip:
    def __init__(self, samples, peak=0.89, loop=False):
        """`peak` scales the loudest sample to that level (None keeps the level as it is).
        `loop` clips fade nothing at their ends, so that they join up when repeated."""
        x = np.asarray(samples, np.float64)
        x = x - np.mean(x) if loop else x
        if peak is not None and np.max(np.abs(x)) > 0:
            x = x * (peak / np.max(np.abs(x)))
        if not loop:
            x = fade(x, 0.004, 0.01)
        self.samples = np.clip(x, -1, 1)

    def write_wav(self, path):
        data = np.round(self.samples * 32767).astype("<i2").tobytes()
        with wave.open(str(path), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(data)

    def save(self, path):
        path = pathlib.Path(path)
        if path.suffix == ".wav":
            self.write_wav(path)
            return
        with tempfile.TemporaryDirectory() as tmp:
            src = pathlib.Path(tmp) / "clip.wav"
            self.write_wav(src)
            subprocess.run(["sox", "-R", "-V1", str(src), "-C", "2", str(path)], check=True)


def rng_for(name):
    return np.random.default_rng(seed_of(name))


def t_axis(duration):
    return np.arange(int(duration * RATE)) / RATE


def silence(duration):
    return np.zeros(int(duration * RATE))


def phase_of(freq, duration):
    """Running phase (radians) for a frequency that may change over time (array or number)."""
    n = int(duration * RATE)
    f = np.broadcast_to(np.asarray(freq, np.float64), (n,)) if np.ndim(freq) == 0 else np.asarray(freq)[:n]
    return 2 * math.pi * np.cumsum(f) / RATE


def sine(freq, duration):
    return np.sin(phase_of(freq, duration))


def saw(freq, duration):
    p = phase_of(freq, duration) / (2 * math.pi)
    return 2 * (p - np.floor(p + 0.5))


def square(freq, duration, duty=0.5):
    p = phase_of(freq, duration) / (2 * math.pi)
    return np.where((p % 1.0) < duty, 1.0, -1.0)


def triangle(freq, duration):
    return 2 * np.abs(saw(freq, duration)) - 1


def noise(rng, duration):
    return rng.uniform(-1, 1, int(duration * RATE))


def glide(f0, f1, duration, curve=1.0):
    """Frequency moving from f0 to f1 (exponentially, bent by `curve`)."""
    t = np.linspace(0, 1, int(duration * RATE)) ** curve
    return f0 * (f1 / f0) ** t


def envelope(n, attack, decay, sustain, release, hold=None):
    """ADSR over n samples; times in seconds; `hold` is the sustain length (default: what is left)."""
    a, d, r = int(attack * RATE), int(decay * RATE), int(release * RATE)
    h = n - a - d - r if hold is None else int(hold * RATE)
    h = max(0, h)
    env = np.concatenate([np.linspace(0, 1, a, endpoint=False), np.linspace(1, sustain, d, endpoint=False),
                          np.full(h, sustain), np.linspace(sustain, 0, r)])
    return pad_to(env, n)


def decay(n, seconds):
    """Exponential fall to about -60 dB after `seconds`."""
    return np.exp(-6.9 * np.arange(n) / (seconds * RATE))


def pad_to(x, n):
    return np.concatenate([x, np.zeros(max(0, n - len(x)))])[:n]


def fade(x, fade_in, fade_out):
    x = np.array(x, np.float64)
    a, b = min(len(x), int(fade_in * RATE)), min(len(x), int(fade_out * RATE))
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)
    return x


def band(x, low=None, high=None, width=0.15):
    """Keeps the frequencies between low and high (Hz), with soft shoulders `width` octaves wide."""
    n = len(x)
    spectrum = np.fft.rfft(x)
    freqs = np.fft.rfftfreq(n, 1 / RATE)
    gain = np.ones_like(freqs)
    octave = np.log2(np.maximum(freqs, 1.0))
    if low:
        gain *= np.clip((octave - math.log2(low)) / width + 0.5, 0, 1)
    if high:
        gain *= np.clip((math.log2(high) - octave) / width + 0.5, 0, 1)
    return np.fft.irfft(spectrum * gain, n)


def lowpass(x, cutoff):
    return band(x, high=cutoff, width=1.0)


def highpass(x, cutoff):
    return band(x, low=cutoff, width=1.0)


def convolve(x, h):
    n = len(x) + len(h) - 1
    size = 1 << (n - 1).bit_length()
    return np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(h, size), size)[:n]


def reverb(x, rng, seconds=1.2, wet=0.3, tone=4000):
    """A room: convolution with decaying, darkened noise. The tail is appended to the clip."""
    n = int(seconds * RATE)
    h = lowpass(rng.normal(0, 1, n) * decay(n, seconds), tone)
    h[0] = 0
    h /= np.sqrt(np.sum(h ** 2)) or 1
    tail = convolve(x, h)
    dry = pad_to(x, len(tail))
    return dry * (1 - wet) + tail * wet * 2.0


def echo(x, delay, feedback=0.4, repeats=4):
    d = int(delay * RATE)
    out = pad_to(x, len(x) + d * repeats)
    for k in range(1, repeats + 1):
        out[k * d : k * d + len(x)] += x * feedback ** k
    return out


def loop_reverb(x, rng, seconds=1.0, wet=0.3, tone=4000):
    """Reverb for a loop: the tail wraps around to the start, so the loop still joins."""
    y = reverb(x, rng, seconds, wet, tone)
    n = len(x)
    out = y[:n].copy()
    tail = y[n:]
    out[: len(tail)] += tail[:n]
    return out


def mix(*parts):
    """Sums (offset_seconds, samples) pairs into one array."""
    end = max(int(o * RATE) + len(p) for o, p in parts)
    out = np.zeros(end)
    for o, p in parts:
        s = int(o * RATE)
        out[s : s + len(p)] += p
    return out


def seq(*parts):
    return np.concatenate([np.asarray(p, np.float64) for p in parts])


def note_freq(name):
    """'A4' -> 440 Hz; sharps as 'C#4'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) - (1 if "b" in name[1:] else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def overdrive(x, gain=3.0):
    return np.tanh(x * gain) / math.tanh(gain)


def ring(x, freq, depth=1.0):
    return x * (1 - depth + depth * np.sin(2 * math.pi * freq * np.arange(len(x)) / RATE))


def layer(*parts):
    """Sums sounds that start together, however long each is."""
    n = max(len(p) for p in parts)
    return sum(pad_to(np.asarray(p, np.float64), n) for p in parts)
