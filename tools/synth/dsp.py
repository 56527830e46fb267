"""Signal building blocks for the sound synthesiser: oscillators, noise, filters, envelopes, reverb,
loop making and WAV output. Plain Python lists of floats, one sample per entry, so it needs only the
standard library. Every random choice goes through a seeded random.Random, so output is reproducible."""

import math
import random
import struct
import wave

TAU = 2.0 * math.pi


def silence(n):
    return [0.0] * n


def seconds(rate, s):
    return int(round(rate * s))


# ----------------------------------------------------------------------------------------------- noise

def white(n, rng):
    g = rng.gauss
    return [g(0.0, 0.5) for _ in range(n)]


def brown(n, rng, leak=0.995):
    """Integrated white noise (deep rumble), leaky so it does not drift."""
    out, y = [0.0] * n, 0.0
    g = rng.gauss
    for i in range(n):
        y = leak * y + g(0.0, 0.5) * 0.1
        out[i] = y
    return normalize(out, 0.9)


def pink(n, rng):
    """Paul Kellet's economy pink filter over white noise."""
    b0 = b1 = b2 = 0.0
    out = [0.0] * n
    g = rng.gauss
    for i in range(n):
        w = g(0.0, 0.5)
        b0 = 0.99765 * b0 + w * 0.0990460
        b1 = 0.96300 * b1 + w * 0.2965164
        b2 = 0.57000 * b2 + w * 1.0526913
        out[i] = (b0 + b1 + b2 + w * 0.1848) * 0.25
    return out


# ----------------------------------------------------------------------------------------------- oscillators

def sine_sweep(n, rate, freq, phase=0.0):
    """Sine whose frequency is freq(t) (a function of seconds) or a constant."""
    out = [0.0] * n
    ph = phase
    f = freq if callable(freq) else (lambda _t, c=freq: c)
    for i in range(n):
        out[i] = math.sin(ph)
        ph += TAU * f(i / rate) / rate
    return out


def exp_glide(start, end, tau):
    """f(t) gliding exponentially from start to end with time constant tau."""
    return lambda t: end + (start - end) * math.exp(-t / tau)


def fm(n, rate, carrier, ratio, index, phase=0.0):
    """Two-operator FM: carrier frequency (function or constant), modulator at ratio * carrier,
    index(t) the modulation depth in radians."""
    out = [0.0] * n
    pc = phase
    pm = 0.0
    fc = carrier if callable(carrier) else (lambda _t, c=carrier: c)
    ix = index if callable(index) else (lambda _t, c=index: c)
    for i in range(n):
        t = i / rate
        f = fc(t)
        out[i] = math.sin(pc + ix(t) * math.sin(pm))
        pc += TAU * f / rate
        pm += TAU * f * ratio / rate
    return out


def _poly_blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def saw(n, rate, freq, phase=0.0):
    """Band-limited sawtooth (polyBLEP)."""
    out = [0.0] * n
    p = phase
    f = freq if callable(freq) else (lambda _t, c=freq: c)
    for i in range(n):
        dt = f(i / rate) / rate
        out[i] = 2.0 * p - 1.0 - _poly_blep(p, dt)
        p += dt
        p -= math.floor(p)
    return out


def square(n, rate, freq, duty=0.5):
    out = [0.0] * n
    p = 0.0
    f = freq if callable(freq) else (lambda _t, c=freq: c)
    for i in range(n):
        dt = f(i / rate) / rate
        v = 1.0 if p < duty else -1.0
        v += _poly_blep(p, dt)
        q = p - duty
        q -= math.floor(q)
        v -= _poly_blep(q, dt)
        out[i] = v
        p += dt
        p -= math.floor(p)
    return out


def triangle(n, rate, freq):
    out = [0.0] * n
    p = 0.25
    f = freq if callable(freq) else (lambda _t, c=freq: c)
    for i in range(n):
        out[i] = 4.0 * abs(p - 0.5) - 1.0
        p += f(i / rate) / rate
        p -= math.floor(p)
    return out


def pluck(n, rate, freq, rng, damping=0.996, brightness=0.5):
    """Karplus-Strong plucked string."""
    period = max(2, int(round(rate / freq)))
    buf = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    # soften the excitation for a rounder tone
    for _ in range(int((1.0 - brightness) * 4)):
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(period)]
    out = [0.0] * n
    idx = 0
    for i in range(n):
        nxt = (idx + 1) % period
        v = buf[idx]
        out[i] = v
        buf[idx] = damping * 0.5 * (v + buf[nxt])
        idx = nxt
    return out


# ----------------------------------------------------------------------------------------------- envelopes

def env_ad(n, rate, attack, decay, curve=1.0):
    """Linear attack then exponential decay (decay = time to fall by 60 dB)."""
    out = [0.0] * n
    a = max(1, seconds(rate, attack))
    k = math.log(1000.0) / max(decay, 1e-4)
    for i in range(n):
        if i < a:
            out[i] = (i / a) ** curve
        else:
            out[i] = math.exp(-k * (i - a) / rate)
    return out


def env_points(n, rate, points):
    """Piecewise-linear envelope through (seconds, level) points."""
    out = [0.0] * n
    pts = sorted(points)
    j = 0
    for i in range(n):
        t = i / rate
        while j + 1 < len(pts) and pts[j + 1][0] <= t:
            j += 1
        if j + 1 >= len(pts):
            out[i] = pts[-1][1]
        else:
            (t0, v0), (t1, v1) = pts[j], pts[j + 1]
            out[i] = v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
    return out


def smooth_random(n, rate, rng, hz, lo=0.0, hi=1.0):
    """Slowly wandering control signal: random points every 1/hz seconds, cosine-interpolated."""
    step = max(1, int(rate / hz))
    pts = [rng.uniform(lo, hi) for _ in range(n // step + 3)]
    out = [0.0] * n
    for i in range(n):
        k, f = divmod(i, step)
        w = (1.0 - math.cos(math.pi * f / step)) * 0.5
        out[i] = pts[k] * (1.0 - w) + pts[k + 1] * w
    return out


# ----------------------------------------------------------------------------------------------- filters

def onepole_lp(x, rate, cutoff):
    a = math.exp(-TAU * cutoff / rate)
    y, out = 0.0, [0.0] * len(x)
    for i, v in enumerate(x):
        y = (1.0 - a) * v + a * y
        out[i] = y
    return out


def onepole_hp(x, rate, cutoff):
    low = onepole_lp(x, rate, cutoff)
    return [a - b for a, b in zip(x, low)]


def biquad(x, rate, kind, freq, q=0.707, block=32):
    """RBJ biquad (lowpass, highpass, bandpass); freq may be a function of seconds, updated every block."""
    f = freq if callable(freq) else (lambda _t, c=freq: c)
    qf = q if callable(q) else (lambda _t, c=q: c)
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    b0 = b1 = b2 = a1 = a2 = 0.0
    nyq = rate * 0.49
    for i, v in enumerate(x):
        if i % block == 0:
            t = i / rate
            w0 = TAU * min(max(f(t), 10.0), nyq) / rate
            alpha = math.sin(w0) / (2.0 * max(qf(t), 0.05))
            cw = math.cos(w0)
            a0 = 1.0 + alpha
            if kind == "lp":
                b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
            elif kind == "hp":
                b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
            else:  # constant 0 dB peak band-pass
                b0, b1, b2 = alpha, 0.0, -alpha
            a1, a2 = -2 * cw, 1 - alpha
            b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def reverb(x, rate, room=0.7, damp=0.4, wet=0.25, tail=1.0):
    """Small Schroeder/Freeverb-style reverb (4 combs, 2 all-passes); appends `tail` seconds."""
    n = len(x) + seconds(rate, tail)
    src = x + [0.0] * (n - len(x))
    scale = rate / 44100.0
    combs = [int(d * scale) for d in (1116, 1188, 1277, 1356)]
    acc = [0.0] * n
    for d in combs:
        buf = [0.0] * d
        idx, store = 0, 0.0
        for i in range(n):
            out = buf[idx]
            store = out * (1.0 - damp) + store * damp
            buf[idx] = src[i] + store * room
            idx = (idx + 1) % d
            acc[i] += out
    for d in (int(556 * scale), int(441 * scale)):
        buf = [0.0] * d
        idx = 0
        for i in range(n):
            b = buf[idx]
            y = -acc[i] + b
            buf[idx] = acc[i] + b * 0.5
            idx = (idx + 1) % d
            acc[i] = y
    return [s + a * wet * 0.25 for s, a in zip(src, acc)]


# ----------------------------------------------------------------------------------------------- combining

def mul(a, b):
    return [p * q for p, q in zip(a, b)]


def gain(x, g):
    return [v * g for v in x]


def mix_into(dst, src, at=0, g=1.0, wrap=False):
    """Adds src into dst starting at sample `at`; with wrap, spills past the end back to the start
    (events placed in a loop stay seamless)."""
    n = len(dst)
    for i, v in enumerate(src):
        j = at + i
        if wrap:
            j %= n
        elif j >= n:
            break
        if j >= 0:
            dst[j] += v * g
    return dst


def mix(length, *parts):
    """Sum of (signal, gain) pairs, padded to `length`."""
    out = [0.0] * length
    for sig, g in parts:
        mix_into(out, sig, 0, g)
    return out


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def normalize(x, target):
    p = peak(x)
    return gain(x, target / p) if p > 0 else x


def soft_clip(x, drive=1.0):
    t = math.tanh(drive)
    return [math.tanh(v * drive) / t for v in x]


def fade(x, rate, fade_in=0.0, fade_out=0.0):
    n = len(x)
    a, b = seconds(rate, fade_in), seconds(rate, fade_out)
    out = list(x)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def trim_silence(x, threshold=1e-4):
    end = len(x)
    while end > 1 and abs(x[end - 1]) < threshold:
        end -= 1
    return x[:end]


def loop_crossfade(x, overlap):
    """Turns len(x) - overlap samples into a seamless loop: the extra tail is faded (equal power) over the
    head, so the last sample runs on into the first. Use on noise-like material."""
    body = len(x) - overlap
    out = x[:body]
    for i in range(overlap):
        t = i / overlap
        out[i] = x[i] * math.sin(0.5 * math.pi * t) + x[body + i] * math.cos(0.5 * math.pi * t)
    return out


def remove_dc(x):
    m = sum(x) / len(x) if x else 0.0
    return [v - m for v in x]


# ----------------------------------------------------------------------------------------------- output

def write_wav(path, x, rate, rng):
    """16-bit mono PCM with triangular dither."""
    frames = bytearray()
    for v in x:
        d = (rng.random() - rng.random()) / 32768.0
        s = int(round(max(-1.0, min(1.0, v + d)) * 32767.0))
        frames += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def seeded(name):
    """A random generator seeded from the clip name, so each clip is reproducible on its own."""
    h = 2166136261
    for c in name.encode():
        h = ((h ^ c) * 16777619) & 0xFFFFFFFF
    return random.Random(h)
