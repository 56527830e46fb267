#!/usr/bin/env python3
"""Synthesises every sound clip of the game into assets/sounds/ (16-bit mono WAV) and writes
assets/sounds/manifest.json (file, length, loop flag, peak level).

    tools/synth/synth.py                 # all clips
    tools/synth/synth.py shot_normal ... # only the named clips
    tools/synth/synth.py --list          # names, lengths and groups

Each clip is a recipe below built from dsp.py: noise bursts through swept filters, pitched sweeps,
FM tones, plucked strings and a small reverb. Levels are set per group (loudness targets in LOUDNESS) so the
set sounds balanced at the default volumes: blasts loudest, ambience far below. Loops are built to
join seamlessly (periodic tones with whole cycles, crossfaded noise, events wrapped around the end).
Output is deterministic: every clip draws from a generator seeded by its own name."""

import json
import math
import os
import sys

from dsp import (TAU, biquad, brown, env_ad, env_points, exp_glide, fade, fm, gain, loop_crossfade, mix,
                 mix_into, mul, normalize, onepole_hp, onepole_lp, peak, pink, pluck, remove_dc, reverb, saw,
                 seconds, seeded, silence, sine_sweep, smooth_random, soft_clip, square, triangle, trim_silence,
                 white, write_wav)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sounds"))

FX = 44100   # effects, jingles, interface
LOW = 22050  # ambience and rumbles: little content above 10 kHz

# Loudness of each group (dB, momentary: the loudest 0.4 s after cutting the lows the ear hears
# weakly; see loudness()). Blasts are the loudest events; the aiming and laser loops sit under them;
# ambience is a bed far below everything else. No clip peaks above PEAK_CEILING, so a blast, a hit and a
# rumble started together stay clear of clipping in the mixer.
LOUDNESS = {
    "blast": -19.0,
    "impact": -22.0,
    "rumble": -25.0,
    "debris": -27.0,
    "loop": -25.0,
    "ambience": -33.0,
    "jingle": -19.0,
    "coins": -22.0,
    "ui": -24.0,
}
PEAK_CEILING = 0.85

CLIPS = {}


def clip(name, rate, group, loop=False, offset=0.0):
    """Registers a recipe; `offset` shifts the clip's loudness from its group's (dB)."""
    def register(fn):
        CLIPS[name] = {"fn": fn, "rate": rate, "group": group, "loop": loop, "offset": offset}
        return fn
    return register


# ================================================================================== shared ingredients

def thump(rate, length, f0, f1, tau, decay):
    """A pitched-down sine kick: the weight of a cannon or a blast."""
    n = seconds(rate, length)
    return mul(sine_sweep(n, rate, exp_glide(f0, f1, tau)), env_ad(n, rate, 0.002, decay))


def noise_burst(rate, rng, length, cut0, cut1, tau, decay, attack=0.001, q=0.8):
    """White noise through a low-pass that closes from cut0 to cut1: the body of a bang."""
    n = seconds(rate, length)
    body = biquad(white(n, rng), rate, "lp", exp_glide(cut0, cut1, tau), q)
    return mul(body, env_ad(n, rate, attack, decay))


def crack(rate, rng, length=0.02, cutoff=2500.0):
    """The sharp first milliseconds of a shot."""
    n = seconds(rate, length)
    return mul(onepole_hp(white(n, rng), rate, cutoff), env_ad(n, rate, 0.0005, length))


def crackles(rate, rng, length, density, decay, lo=1500.0, hi=5000.0):
    """Sparse clicks thinning out over time: burning fragments and grit."""
    n = seconds(rate, length)
    out = silence(n)
    t = 0.0
    while t < length:
        level = math.exp(-3.0 * t / decay)
        grain_n = seconds(rate, rng.uniform(0.002, 0.008))
        g = mul(white(grain_n, rng), env_ad(grain_n, rate, 0.0003, grain_n / rate))
        g = biquad(g, rate, "bp", rng.uniform(lo, hi), 1.5)
        mix_into(out, g, seconds(rate, t), level * rng.uniform(0.4, 1.0) * 3.0)
        t += rng.expovariate(density * (0.3 + level))
    return out


def clack(rate, rng, freq, length=0.06, q=6.0):
    """A stone or wood knock: resonant band-passed noise with a fast decay."""
    n = seconds(rate, length)
    hit = mul(white(n, rng), env_ad(n, rate, 0.0005, length * 0.6))
    return biquad(hit, rate, "bp", freq, q)


def modes(rate, length, partials):
    """Sum of decaying sines (frequency, level, decay seconds): struck stone, metal or glass."""
    n = seconds(rate, length)
    out = silence(n)
    for f, a, d in partials:
        mix_into(out, mul(sine_sweep(n, rate, f), env_ad(n, rate, 0.0005, d)), 0, a)
    return out


def whoosh(rate, rng, length, f0, f1, q=2.0, points=None):
    n = seconds(rate, length)
    shape = env_points(n, rate, points or [(0, 0), (length * 0.6, 1), (length, 0)])
    return mul(biquad(white(n, rng), rate, "bp", lambda t: f0 + (f1 - f0) * t / length, q), shape)


def debris_rain(rate, rng, length, count, start, spread, lo=600.0, hi=2400.0, level=1.0):
    """Many small knocks of bricks landing and rolling, thinning out over `spread` seconds."""
    n = seconds(rate, length)
    out = silence(n)
    for _ in range(count):
        t = start + spread * (rng.random() ** 1.8)
        f = rng.uniform(lo, hi)
        k = clack(rate, rng, f, rng.uniform(0.03, 0.09), rng.uniform(3.0, 8.0))
        k = mix_into(k, thump(rate, 0.06, f * 0.25, f * 0.12, 0.02, 0.05), 0, 0.6)
        mix_into(out, k, seconds(rate, t), level * rng.uniform(0.25, 1.0) * math.exp(-(t - start) / spread))
    return out


def rumble_bed(rate, rng, length, cutoff, swell, decay):
    """Deep masonry rumble: brown noise, low-passed, with a slow uneven swell."""
    n = seconds(rate, length)
    bed = biquad(brown(n, rng), rate, "lp", cutoff, 0.9)
    wobble = smooth_random(n, rate, rng, 6.0, 0.55, 1.0)
    shape = env_points(n, rate, [(0, 0), (swell, 1), (length - decay, 0.7), (length, 0)])
    return mul(mul(bed, wobble), shape)


def boom(rate, rng, length, weight, brightness, tail):
    """A cannon or blast: sub thump + closing noise body + crack + low tail, with a little space."""
    n = seconds(rate, length)
    sub = thump(rate, length, 110 * weight, 38 * weight, 0.09, 0.55 * tail)
    body = noise_burst(rate, rng, length, 4000 * brightness, 180, 0.12, 0.7 * tail)
    low = noise_burst(rate, rng, length, 400, 90, 0.4, 1.4 * tail, attack=0.01)
    out = mix(n, (sub, 1.0), (body, 0.8), (low, 0.9), (crack(rate, rng, 0.015, 3000), 0.5))
    out = soft_clip(normalize(out, 1.0), 1.8)
    return reverb(out, rate, room=0.72, damp=0.5, wet=0.18, tail=0.4)


def sparkle(rate, rng, length, notes, spacing, level=1.0):
    """Bright bell pings (FM 1:3.5) falling into place: the glint of a perfect shot or a reward."""
    n = seconds(rate, length)
    out = silence(n)
    for i, f in enumerate(notes):
        m = seconds(rate, 0.6)
        tone = mul(fm(m, rate, f, 3.5, lambda t: 2.0 * math.exp(-t * 8)), env_ad(m, rate, 0.001, 0.5))
        mix_into(out, tone, seconds(rate, i * spacing), level * (0.8 ** i))
    return out


def note_freq(name):
    names = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave + 1) - 69) / 12.0)


def brass(rate, freq, length, bright=1.0, vibrato=0.0):
    """FM brass: 1:1 ratio, index following the envelope so the attack blares and the sustain mellows."""
    n = seconds(rate, length)
    shape = env_points(n, rate, [(0, 0), (0.03, 1.0), (0.1, 0.8), (length - 0.06, 0.7), (length, 0)])
    car = (lambda t: freq * (1 + vibrato * math.sin(TAU * 5.5 * t) * min(1.0, t * 3))) if vibrato else freq
    tone = fm(n, rate, car, 1.0, lambda t: bright * (1.2 + 2.2 * math.exp(-t * 9)))
    return mul(tone, shape)


def timpani(rate, rng, freq, length=0.8):
    n = seconds(rate, length)
    head = thump(rate, length, freq * 1.5, freq, 0.03, length)
    skin = mul(biquad(white(n, rng), rate, "lp", 600, 0.7), env_ad(n, rate, 0.001, 0.15))
    return mix(n, (head, 1.0), (skin, 0.3))


def melody(rate, length, voice, notes):
    """Places (start seconds, note name, duration) notes of `voice(freq, duration)`."""
    out = silence(seconds(rate, length))
    for start, note, dur, level in notes:
        mix_into(out, voice(note_freq(note), dur), seconds(rate, start), level)
    return out


# ================================================================================== cannon and flight

@clip("shot_normal", FX, "blast")
def shot_normal(rate, rng):
    return boom(rate, rng, 1.1, 1.0, 1.0, 1.0)


@clip("shot_perfect", FX, "blast")
def shot_perfect(rate, rng):
    b = boom(rate, rng, 1.3, 0.9, 1.3, 1.2)
    glint = sparkle(rate, rng, 1.2, [note_freq(n) for n in ("E6", "G#6", "B6", "E7")], 0.06, 0.25)
    out = mix(len(b), (b, 1.0))
    return mix_into(out, glint, seconds(rate, 0.05))


@clip("shot_booster", FX, "blast")
def shot_booster(rate, rng):
    b = boom(rate, rng, 1.4, 0.85, 1.2, 1.4)
    fuse = mul(biquad(white(len(b), rng), rate, "bp", 5200, 1.2), env_points(len(b), rate, [(0, 0.6), (0.6, 0.25), (1.2, 0)]))
    hiss = crackles(rate, rng, 1.2, 60, 0.9, 2500, 7000)
    out = mix(len(b), (b, 1.0), (fuse, 0.08), (hiss, 0.12))
    return soft_clip(out, 1.2)


@clip("shot_missed", FX, "blast")
def shot_missed(rate, rng):
    # A duller shot, then a whistle that falls away: the ball is going wide.
    b = boom(rate, rng, 0.9, 1.1, 0.6, 0.8)
    n = seconds(rate, 1.3)
    whistle = mul(sine_sweep(n, rate, lambda t: 1400 - 700 * t / 1.3), env_points(n, rate, [(0, 0), (0.25, 0.5), (1.3, 0)]))
    air = whoosh(rate, rng, 1.3, 1800, 700, 4.0, [(0, 0), (0.3, 1), (1.3, 0)])
    out = mix(max(len(b), n), (b, 0.8))
    mix_into(out, whistle, seconds(rate, 0.15), 0.12)
    return mix_into(out, air, seconds(rate, 0.15), 0.2)


@clip("cannonball_perfect_flying", FX, "impact", offset=-2.0)
def cannonball_perfect_flying(rate, rng):
    # A rising whistle with air noise: the ball rushes in, swelling as it nears the castle.
    length = 1.5
    n = seconds(rate, length)
    shape = env_points(n, rate, [(0, 0), (0.2, 0.35), (1.2, 1.0), (1.5, 0.0)])
    pitch = lambda t: 700 + 500 * (t / length) ** 1.5
    tone = fm(n, rate, pitch, 2.0, 0.4)
    air = biquad(white(n, rng), rate, "bp", lambda t: pitch(t) * 1.5, 3.0)
    shimmer = mul(sine_sweep(n, rate, lambda t: pitch(t) * 3.01), env_points(n, rate, [(0, 0), (1.2, 0.3), (1.5, 0)]))
    return mul(mix(n, (tone, 0.35), (air, 0.9), (shimmer, 0.08)), shape)


@clip("cannonball_charging", FX, "impact", offset=-1.0)
def cannonball_charging(rate, rng):
    # Energy gathering: an FM tone and a noise swirl rising together, ending bright.
    length = 0.9
    n = seconds(rate, length)
    pitch = (lambda t: 180 * (950 / 180) ** ((t / length) ** 1.4))  # accelerating rise
    tone = fm(n, rate, pitch, 1.5, lambda t: 0.5 + 3.0 * t / length)
    swirl = biquad(white(n, rng), rate, "bp", lambda t: 400 + 3000 * (t / length) ** 2, 2.5)
    trem = [0.75 + 0.25 * math.sin(TAU * (8 + 18 * i / n) * i / rate) for i in range(n)]
    shape = env_points(n, rate, [(0, 0), (0.1, 0.4), (0.8, 1.0), (0.9, 0.0)])
    out = mul(mul(mix(n, (tone, 0.5), (swirl, 0.6)), trem), shape)
    return reverb(out, rate, 0.6, 0.4, 0.25, 0.3)


# ================================================================================== aiming

@clip("aiming_loop", FX, "loop", loop=True, offset=-2.0)
def aiming_loop(rate, rng):
    # Two seconds of quiet tension while the cursor swings: a soft pad breathing twice a second and
    # wood-block ticks. Every frequency has whole cycles in the loop, ticks wrap around, so it is seamless.
    length = 2.0
    n = seconds(rate, length)
    # Rendered over two periods and filtered, keeping the second: the filter is then in its steady state.
    pad = mix(2 * n, (triangle(2 * n, rate, 110.0), 0.5), (triangle(2 * n, rate, 165.0), 0.3),
              (sine_sweep(2 * n, rate, 220.0), 0.25), (sine_sweep(2 * n, rate, 330.5), 0.1))
    pad = onepole_lp(pad, rate, 900)[n:]
    breathe = [0.65 + 0.35 * math.sin(TAU * 1.0 * i / rate - math.pi / 2) for i in range(n)]
    out = mul(pad, breathe)
    for k in range(8):
        f = 1900.0 if k % 2 == 0 else 1500.0
        tick = mix_into(modes(rate, 0.05, [(f, 1.0, 0.03), (f * 2.7, 0.3, 0.015)]), clack(rate, rng, f, 0.02, 4.0), 0, 0.5)
        mix_into(out, tick, seconds(rate, k * 0.25), 0.5 if k % 2 == 0 else 0.35, wrap=True)
    return out


@clip("aiming_out", FX, "ui")
def aiming_out(rate, rng):
    # The cursor locks: a click and two quick rising blips.
    out = silence(seconds(rate, 0.35))
    mix_into(out, clack(rate, rng, 2200, 0.02, 3.0), 0, 0.8)
    for i, f in enumerate((880.0, 1320.0)):
        m = seconds(rate, 0.12)
        mix_into(out, mul(fm(m, rate, f, 2.0, 0.8), env_ad(m, rate, 0.002, 0.1)), seconds(rate, 0.02 + 0.07 * i), 0.5)
    return out


# ================================================================================== laser

@clip("laser_loop", FX, "loop", loop=True, offset=2.0)
def laser_loop(rate, rng):
    # A buzzing beam: detuned saws beating at whole-cycle rates, a fast wobble, and crackling sizzle.
    length = 1.0
    n = seconds(rate, length)
    wob = lambda t: 1.0 + 0.012 * math.sin(TAU * 12.0 * t)
    m = 2 * n  # two periods, keeping the second once the filter has settled
    beam = mix(m, (saw(m, rate, lambda t: 110.0 * wob(t)), 0.5), (saw(m, rate, lambda t: 111.0 * wob(t)), 0.5),
               (square(m, rate, 220.0, 0.3), 0.25), (sine_sweep(m, rate, 55.0), 0.6))
    beam = biquad(beam, rate, "lp", lambda t: 1800 + 700 * math.sin(TAU * 4.0 * t), 2.0, block=16)[n:]
    extra = seconds(rate, 0.15)
    sizzle = biquad(white(n + extra, rng), rate, "bp", 6000, 0.8)
    sizzle = loop_crossfade(sizzle, extra)
    pulse = [0.7 + 0.3 * math.sin(TAU * 16.0 * i / rate) for i in range(n)]
    return mix(n, (beam, 0.7), (mul(sizzle, pulse), 0.25))


# ================================================================================== barrels and explosions

def explosion(rate, rng, length, weight, brightness, fire, debris):
    b = boom(rate, rng, length, weight, brightness, length / 1.2)
    n = len(b)
    roar = noise_burst(rate, rng, length, 1500 * brightness, 250, 0.4, length * 0.8, attack=0.01, q=0.6)
    fizz = crackles(rate, rng, length, 90 * fire, length * 0.6)
    bits = debris_rain(rate, rng, length, int(30 * debris), 0.08, length * 0.5, level=0.5)
    return soft_clip(mix(n, (b, 1.0), (roar, 0.5), (fizz, 0.2 * fire), (bits, 0.35 * debris)), 1.3)


@clip("tnt_explosion", FX, "blast")
def tnt_explosion(rate, rng):
    return explosion(rate, rng, 1.6, 0.9, 1.1, 1.0, 1.0)


@clip("tnt_explosion_perfect", FX, "blast")
def tnt_explosion_perfect(rate, rng):
    e = explosion(rate, rng, 2.0, 0.8, 1.3, 1.4, 1.3)
    glint = sparkle(rate, rng, 1.4, [note_freq(x) for x in ("B5", "E6", "G#6", "B6", "E7")], 0.07, 0.2)
    return mix_into(e, glint, seconds(rate, 0.08))


@clip("tnt_explosion_chain", FX, "blast")
def tnt_explosion_chain(rate, rng):
    # Set off by another blast: snappier, a little smaller.
    return explosion(rate, rng, 1.3, 1.05, 1.2, 0.8, 0.8)


@clip("hit_cannonball", FX, "impact")
def hit_cannonball(rate, rng):
    # Iron on stone: a hard knock with inharmonic stone modes and a grit spray.
    n = seconds(rate, 0.6)
    stone = modes(rate, 0.6, [(420, 1.0, 0.12), (1130, 0.6, 0.08), (2380, 0.35, 0.05), (3710, 0.2, 0.03)])
    knock = clack(rate, rng, 900, 0.05, 2.0)
    low = thump(rate, 0.6, 160, 70, 0.03, 0.25)
    grit = crackles(rate, rng, 0.5, 120, 0.2, 2000, 6000)
    return mix(n, (stone, 0.5), (knock, 1.2), (low, 0.8), (crack(rate, rng, 0.008, 4000), 0.6), (grit, 0.25))


@clip("explosion_cannonball", FX, "blast")
def explosion_cannonball(rate, rng):
    return explosion(rate, rng, 1.3, 1.0, 1.0, 0.6, 0.9)


@clip("explosion_booster", FX, "blast")
def explosion_booster(rate, rng):
    # The explosive cannonball: deeper, longer, with a second wave.
    e = explosion(rate, rng, 2.2, 0.75, 1.2, 1.5, 1.4)
    second = gain(boom(rate, rng, 1.2, 0.7, 0.8, 1.0), 0.45)
    return mix_into(e, second, seconds(rate, 0.18))


# ================================================================================== rumbles

def rumble(rate, rng, length, cutoff, knocks, weight):
    bed = rumble_bed(rate, rng, length, cutoff, 0.15, length * 0.5)
    bits = debris_rain(rate, rng, length, knocks, 0.1, length * 0.7, 300, 1600, 0.8)
    low = thump(rate, length, 70 * weight, 35 * weight, 0.2, length * 0.4)
    return mix(len(bed), (bed, 1.0), (bits, 0.5), (low, 0.4))


@clip("rumble_normal", LOW, "rumble")
def rumble_normal(rate, rng):
    return rumble(rate, rng, 2.0, 260, 22, 1.0)


@clip("rumble_explosion", LOW, "rumble")
def rumble_explosion(rate, rng):
    return rumble(rate, rng, 2.6, 320, 34, 0.9)


@clip("rumble_perfect", LOW, "rumble")
def rumble_perfect(rate, rng):
    return rumble(rate, rng, 3.2, 360, 48, 0.8)


def brick_fall(rate, rng, pitch, bounces):
    out = silence(seconds(rate, 0.55))
    t = 0.0
    level = 1.0
    for _ in range(bounces):
        hit = mix(seconds(rate, 0.2), (thump(rate, 0.2, 150 * pitch, 65 * pitch, 0.02, 0.12), 1.0),
                  (clack(rate, rng, rng.uniform(700, 1400) * pitch, 0.06, 4.0), 1.3))
        mix_into(out, hit, seconds(rate, t), level)
        t += rng.uniform(0.07, 0.14)
        level *= rng.uniform(0.35, 0.55)
    return out


@clip("brick_fall_1", LOW, "debris")
def brick_fall_1(rate, rng):
    return brick_fall(rate, rng, 1.0, 3)


@clip("brick_fall_2", LOW, "debris")
def brick_fall_2(rate, rng):
    return brick_fall(rate, rng, 0.85, 2)


@clip("brick_fall_3", LOW, "debris")
def brick_fall_3(rate, rng):
    return brick_fall(rate, rng, 1.2, 3)


@clip("brick_fall_4", LOW, "debris")
def brick_fall_4(rate, rng):
    return brick_fall(rate, rng, 0.7, 4)


# ================================================================================== ambience

def wind(rate, rng, n, lo, hi, level_lo, level_hi, hz):
    centre = smooth_random(n, rate, rng, hz, lo, hi)
    body = biquad(pink(n, rng), rate, "bp", lambda t: centre[min(int(t * rate), n - 1)], 0.9, block=64)
    return mul(body, smooth_random(n, rate, rng, hz * 1.3, level_lo, level_hi))


def bird_chirp(rate, rng, base):
    m = seconds(rate, rng.uniform(0.05, 0.11))
    dur = m / rate
    up = rng.random() < 0.5
    f = (lambda t: base * (1 + 0.35 * (t / dur if up else 1 - t / dur)) + 300 * math.sin(TAU * 35 * t))
    return mul(sine_sweep(m, rate, f), env_points(m, rate, [(0, 0), (dur * 0.2, 1), (dur, 0)]))


def birds(rate, rng, n, songs, base_lo, base_hi, level):
    out = silence(n)
    for _ in range(songs):
        t = rng.uniform(0, n / rate)
        base = rng.uniform(base_lo, base_hi)
        for k in range(rng.randint(2, 5)):
            mix_into(out, bird_chirp(rate, rng, base * rng.uniform(0.9, 1.1)), seconds(rate, t), level * rng.uniform(0.5, 1), wrap=True)
            t += rng.uniform(0.09, 0.18)
    return out


def gull(rate, rng, n, at, level):
    m = seconds(rate, 0.35)
    f = lambda t: 1500 - 600 * t / 0.35 + 60 * math.sin(TAU * 30 * t)
    call = mul(fm(m, rate, f, 1.0, 1.3), env_points(m, rate, [(0, 0), (0.04, 1), (0.2, 0.7), (0.35, 0)]))
    call = biquad(call, rate, "bp", 1600, 0.8)
    out = silence(n)
    mix_into(out, call, at, level, wrap=True)
    return mix_into(out, call, at + seconds(rate, 0.42), level * 0.7, wrap=True)


def sea(rate, rng, n):
    """Waves: deep swells every four seconds with foam hissing just after each crest. The swell shape is
    periodic over the loop; the noise under it is crossfaded."""
    swell = [0.35 + 0.65 * (0.5 - 0.5 * math.cos(TAU * 2 * i / n)) ** 1.6 for i in range(n)]
    foam = [(0.5 - 0.5 * math.cos(TAU * 2 * i / n - 0.9)) ** 3 for i in range(n)]
    extra = seconds(rate, 0.5)
    low = loop_crossfade(biquad(pink(n + extra, rng), rate, "lp", 500, 0.7), extra)
    hiss = loop_crossfade(biquad(white(n + extra, rng), rate, "bp", 3000, 0.7), extra)
    return mix(n, (mul(low, swell), 1.0), (mul(hiss, foam), 0.25))


@clip("ambience_sea", LOW, "ambience", loop=True)
def ambience_sea(rate, rng):
    n = seconds(rate, 8.0)
    out = sea(rate, rng, n)
    return mix_into(out, gull(rate, rng, n, seconds(rate, 5.2), 0.05), 0)


@clip("ambience_wind", LOW, "ambience", loop=True)
def ambience_wind(rate, rng):
    n = seconds(rate, 8.0)
    extra = seconds(rate, 1.0)
    w = loop_crossfade(wind(rate, rng, n + extra, 250, 700, 0.4, 1.0, 0.6), extra)
    return mix(n, (w, 1.0), (birds(rate, rng, n, 3, 2600, 4200, 0.08), 1.0))


@clip("ambience_map", LOW, "ambience", loop=True)
def ambience_map(rate, rng):
    # The level map: a light breeze, a brook and more birdsong than the island.
    n = seconds(rate, 8.0)
    extra = seconds(rate, 1.0)
    breeze = loop_crossfade(wind(rate, rng, n + extra, 400, 900, 0.2, 0.5, 0.8), extra)
    brook = silence(n)
    for _ in range(140):
        m = seconds(rate, rng.uniform(0.01, 0.03))
        f0 = rng.uniform(500, 1400)
        bubble = mul(sine_sweep(m, rate, lambda t, f0=f0: f0 * (1 + 8 * t)), env_ad(m, rate, 0.002, m / rate))
        mix_into(brook, bubble, rng.randrange(n), rng.uniform(0.02, 0.06), wrap=True)
    return mix(n, (breeze, 1.0), (brook, 1.0), (birds(rate, rng, n, 6, 2400, 4800, 0.1), 1.0))


# ================================================================================== jingles

@clip("jingle_start", FX, "jingle")
def jingle_start(rate, rng):
    # Call to arms: four quick rising notes, a held top note over a chord, a timpani under it.
    voice = lambda f, d: brass(rate, f, d, 1.0)
    notes = [(0.00, "G4", 0.12, 0.7), (0.12, "C5", 0.12, 0.7), (0.24, "E5", 0.12, 0.75), (0.36, "G5", 0.9, 0.9),
             (0.36, "C5", 0.9, 0.35), (0.36, "E5", 0.9, 0.35)]
    out = melody(rate, 1.5, voice, notes)
    mix_into(out, timpani(rate, rng, 65), 0, 0.5)
    mix_into(out, timpani(rate, rng, 98), seconds(rate, 0.36), 0.6)
    return reverb(fade(out, rate, 0, 0.05), rate, 0.75, 0.3, 0.3, 0.6)


@clip("jingle_win", FX, "jingle")
def jingle_win(rate, rng):
    # Victory: a triplet run up to the octave, a full major chord, and bells falling over it.
    voice = lambda f, d: brass(rate, f, d, 1.1)
    notes = [(0.00, "C5", 0.13, 0.7), (0.13, "E5", 0.13, 0.7), (0.26, "G5", 0.13, 0.75),
             (0.42, "C6", 1.4, 0.85), (0.42, "G5", 1.4, 0.4), (0.42, "E5", 1.4, 0.4), (0.42, "C5", 1.4, 0.4),
             (0.42, "C4", 1.4, 0.35)]
    out = melody(rate, 2.4, voice, notes)
    mix_into(out, timpani(rate, rng, 65, 1.2), seconds(rate, 0.42), 0.7)
    n = len(out)
    cymbal = mul(onepole_hp(white(n, rng), rate, 5000), env_points(n, rate, [(0, 0), (0.38, 0.05), (0.44, 0.5), (2.0, 0)]))
    mix_into(out, cymbal, 0, 0.12)
    bells = sparkle(rate, rng, 1.6, [note_freq(x) for x in ("G6", "E6", "C6", "G6", "C7")], 0.11, 0.3)
    mix_into(out, bells, seconds(rate, 0.7))
    return reverb(fade(out, rate, 0, 0.1), rate, 0.78, 0.3, 0.32, 0.8)


@clip("jingle_lose", FX, "jingle")
def jingle_lose(rate, rng):
    # A muted, sagging fall of semitones with a wobbling last note.
    def voice(f, d):
        return onepole_lp(brass(rate, f, d, 0.6, vibrato=0.0), rate, 1400)
    notes = [(0.00, "G4", 0.32, 0.8), (0.36, "F#4", 0.32, 0.75), (0.72, "F4", 0.32, 0.7)]
    out = melody(rate, 2.4, voice, notes)
    last = onepole_lp(brass(rate, note_freq("E4"), 1.2, 0.6, vibrato=0.012), rate, 1200)
    last = mul(last, [1 - 0.25 * (i / len(last)) for i in range(len(last))])
    mix_into(out, last, seconds(rate, 1.08), 0.75)
    mix_into(out, timpani(rate, rng, 55, 1.0), seconds(rate, 1.08), 0.4)
    return reverb(fade(out, rate, 0, 0.08), rate, 0.7, 0.45, 0.25, 0.6)


@clip("jingle_map", FX, "jingle")
def jingle_map(rate, rng):
    # The map unrolls: a harp run up a major chord with a soft bell on top.
    out = silence(seconds(rate, 1.8))
    for i, name in enumerate(("C5", "E5", "G5", "C6", "E6", "G6")):
        string = pluck(seconds(rate, 1.2), rate, note_freq(name), rng, 0.9985, 0.4)
        mix_into(out, fade(string, rate, 0, 0.3), seconds(rate, i * 0.075), 0.55)
    mix_into(out, sparkle(rate, rng, 1.0, [note_freq("C7")], 0.1, 0.3), seconds(rate, 0.45))
    return reverb(remove_dc(out), rate, 0.8, 0.25, 0.35, 0.7)


# ================================================================================== coins and interface

def coin_clink(rate, f):
    m = seconds(rate, 0.35)
    return modes(rate, 0.35, [(f, 1.0, 0.25), (f * 2.76, 0.5, 0.15), (f * 5.4, 0.3, 0.08), (f * 8.93, 0.15, 0.05)])[:m]


@clip("coins_spend", FX, "coins")
def coins_spend(rate, rng):
    # A few coins dropping into a till, then a bright confirmation.
    out = silence(seconds(rate, 0.75))
    t = 0.0
    for _ in range(4):
        mix_into(out, coin_clink(rate, rng.uniform(2300, 3200)), seconds(rate, t), rng.uniform(0.5, 0.8))
        t += rng.uniform(0.045, 0.075)
    ding = mul(fm(seconds(rate, 0.45), rate, 1976.0, 2.0, lambda x: 1.5 * math.exp(-x * 10)), env_ad(seconds(rate, 0.45), rate, 0.002, 0.4))
    mix_into(out, ding, seconds(rate, t + 0.03), 0.6)
    return out


@clip("ui_click", FX, "ui")
def ui_click(rate, rng):
    n = seconds(rate, 0.08)
    pop = mul(sine_sweep(n, rate, exp_glide(1800, 900, 0.01)), env_ad(n, rate, 0.0008, 0.05))
    return mix(n, (pop, 1.0), (clack(rate, rng, 3500, 0.01, 2.0), 0.4))


@clip("ui_window_open", FX, "ui")
def ui_window_open(rate, rng):
    air = whoosh(rate, rng, 0.25, 500, 2500, 1.5, [(0, 0), (0.18, 1), (0.25, 0)])
    n = seconds(rate, 0.35)
    pop = mul(sine_sweep(n, rate, exp_glide(600, 1200, 0.03)), env_ad(n, rate, 0.002, 0.12))
    out = mix(n, (air, 0.5))
    return mix_into(out, pop, seconds(rate, 0.17), 0.7)


@clip("ui_chest_open", FX, "ui")
def ui_chest_open(rate, rng):
    # A wooden lid creaks open and light spills out.
    n = seconds(rate, 1.4)
    creak_n = seconds(rate, 0.45)
    creak = fm(creak_n, rate, lambda t: 180 + 120 * t, 7.3, lambda t: 3.0 + 2 * math.sin(TAU * 9 * t))
    creak = mul(biquad(creak, rate, "bp", 900, 2.0), env_points(creak_n, rate, [(0, 0), (0.05, 1), (0.4, 0.6), (0.45, 0)]))
    thunk = mix(seconds(rate, 0.2), (thump(rate, 0.2, 130, 80, 0.02, 0.12), 1.0), (clack(rate, rng, 600, 0.05, 3.0), 0.8))
    out = silence(n)
    mix_into(out, creak, 0, 0.35)
    mix_into(out, thunk, seconds(rate, 0.42), 0.8)
    mix_into(out, sparkle(rate, rng, 0.9, [note_freq(x) for x in ("C6", "E6", "G6", "C7", "E7")], 0.06, 0.5), seconds(rate, 0.45))
    return reverb(out, rate, 0.7, 0.3, 0.25, 0.4)


@clip("ui_spin", FX, "ui")
def ui_spin(rate, rng):
    # A lever clunk, then reel ratchets slowing to a stop.
    n = seconds(rate, 1.8)
    out = silence(n)
    mix_into(out, mix(seconds(rate, 0.25), (thump(rate, 0.25, 110, 60, 0.03, 0.2), 1.0), (clack(rate, rng, 500, 0.06, 2.5), 1.0)), 0, 0.9)
    t, gap = 0.12, 0.03
    while t < 1.7:
        mix_into(out, clack(rate, rng, rng.uniform(2600, 3000), 0.015, 6.0), seconds(rate, t), 0.5)
        t += gap
        gap *= 1.06
    return out


@clip("ui_reward", FX, "ui")
def ui_reward(rate, rng):
    out = silence(seconds(rate, 0.9))
    for i, name in enumerate(("G5", "C6", "E6", "G6")):
        m = seconds(rate, 0.4)
        tone = mul(fm(m, rate, note_freq(name), 2.0, lambda t: 1.2 * math.exp(-t * 6)), env_ad(m, rate, 0.002, 0.35))
        mix_into(out, tone, seconds(rate, i * 0.06), 0.5)
    return reverb(out, rate, 0.7, 0.3, 0.25, 0.3)


# ================================================================================== driver

def loudness(x, rate):
    """Loudest 0.4 s of the signal in dB after two high-passes (a rough equal-loudness weighting)."""
    k = biquad(biquad(x, rate, "hp", 120, 0.6), rate, "hp", 60, 0.6)
    win = min(len(k), seconds(rate, 0.4))
    step = max(1, seconds(rate, 0.02))
    sq = [v * v for v in k]
    acc = sum(sq[:win])
    best = acc
    for start in range(step, len(k) - win + 1, step):
        acc = sum(sq[start:start + win])
        best = max(best, acc)
    return 10.0 * math.log10(best / max(win, 1) + 1e-12)


def render(name):
    desc = CLIPS[name]
    rate = desc["rate"]
    x = desc["fn"](rate, seeded(name))
    x = remove_dc(x) if desc["loop"] else x
    if not desc["loop"]:
        x = fade(trim_silence(x), rate, 0.0, 0.01)
    target = LOUDNESS[desc["group"]] + desc["offset"]
    x = gain(x, 10 ** ((target - loudness(x, rate)) / 20.0))
    if peak(x) > PEAK_CEILING:
        x = normalize(x, PEAK_CEILING)
    return x, rate


def main(argv):
    if "--list" in argv:
        for name, desc in CLIPS.items():
            print(f"{name:28s} {desc['group']:9s} {desc['rate']} Hz{'  loop' if desc['loop'] else ''}")
        return 0
    wanted = [a for a in argv if not a.startswith("-")] or list(CLIPS)
    unknown = [w for w in wanted if w not in CLIPS]
    if unknown:
        print("unknown clip(s): " + ", ".join(unknown), file=sys.stderr)
        return 2
    os.makedirs(OUT_DIR, exist_ok=True)
    manifest_path = os.path.join(OUT_DIR, "manifest.json")
    manifest = {}
    if os.path.exists(manifest_path):
        with open(manifest_path) as f:
            manifest = {c["name"]: c for c in json.load(f)["clips"]}
    for name in wanted:
        x, rate = render(name)
        path = os.path.join(OUT_DIR, name + ".wav")
        write_wav(path, x, rate, seeded(name + "/dither"))
        manifest[name] = {"name": name, "file": name + ".wav", "group": CLIPS[name]["group"],
                          "loop": CLIPS[name]["loop"], "rate": rate, "seconds": round(len(x) / rate, 3),
                          "peak": round(peak(x), 3), "loudness": round(loudness(x, rate), 1)}
        print(f"{name:28s} {len(x) / rate:5.2f} s  peak {peak(x):.2f}  loudness {loudness(x, rate):6.1f} dB")
    ordered = [manifest[n] for n in CLIPS if n in manifest]
    with open(manifest_path, "w") as f:
        json.dump({"clips": ordered}, f, indent=2)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
