#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes data/click.wav, the sound played when a letter is found.

A short wooden "tock": two damped sine partials with a brief burst of noise at the attack, 90 ms
long, 16-bit mono PCM at 22,050 samples a second. The noise is seeded, so every run writes the
same bytes. Run once from the repository's root; the WAV is committed.

    python3 tools/makeclick.py [output.wav]
"""

import math
import random
import struct
import sys
import wave

RATE = 22050
LENGTH_S = 0.090
PEAK = 0.6  # of full scale, leaves headroom


def samples():
    noise = random.Random(20240611)
    count = int(RATE * LENGTH_S)
    fade = int(RATE * 0.010)  # the last 10 ms go smoothly to silence
    out = []
    for n in range(count):
        t = n / RATE
        body = math.exp(-t / 0.018) * (
            0.75 * math.sin(2 * math.pi * 1450 * t) + 0.25 * math.sin(2 * math.pi * 2900 * t)
        )
        attack = math.exp(-t / 0.0015) * (noise.random() * 2 - 1) * 0.5
        value = body + attack
        # A 1 ms rise keeps the first sample from jumping.
        value *= min(1.0, n / (RATE * 0.001))
        if n >= count - fade:
            value *= (count - n) / fade
        out.append(value)
    scale = PEAK / max(abs(v) for v in out)
    return [round(v * scale * 32767) for v in out]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "data/click.wav"
    with wave.open(path, "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes(b"".join(struct.pack("<h", s) for s in samples()))


if __name__ == "__main__":
    main()
