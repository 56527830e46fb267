#!/usr/bin/env python3
"""Writes tones.ogg, the Ogg Vorbis fixture of the clip-loading tests: 0.5 s stereo at 44100 Hz,
440 Hz on the left and 660 Hz on the right. Needs oggenc (Debian package vorbis-tools)."""
import math
import os
import struct
import subprocess
import tempfile
import wave

RATE, SECONDS = 44100, 0.5
here = os.path.dirname(os.path.abspath(__file__))
frames = int(RATE * SECONDS)
data = bytearray()
for i in range(frames):
    left = 0.5 * math.sin(2 * math.pi * 440 * i / RATE)
    right = 0.5 * math.sin(2 * math.pi * 660 * i / RATE)
    data += struct.pack("<hh", int(left * 32767), int(right * 32767))
with tempfile.TemporaryDirectory() as tmp:
    wav = os.path.join(tmp, "tones.wav")
    with wave.open(wav, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(data))
    subprocess.run(["oggenc", "-Q", "-q", "2", "-o", os.path.join(here, "tones.ogg"), wav], check=True)
