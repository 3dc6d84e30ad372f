#!/usr/bin/env python3
"""Writes the filters' lookup pictures (committed; run only to change them). Opaque RGB PNGs, no dependencies."""
import math
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent


def write_png(name, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(max(0, min(255, round(c))) for c in pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    (HERE / name).write_bytes(png)


def smooth(t):
    return t * t * (3 - 2 * t)


# Inkwell: a gentle S-curve of greys over the luminance.
write_png("QVSpriteInkwell.png", 256, 1, lambda x, y: [255 * (0.35 * smooth(x / 255) + 0.65 * x / 255)] * 3)


# Toaster metal: a brushed, slightly warm plate.
def metal(x, y):
    grain = 0.55 + 0.03 * math.sin(x * 0.9 + math.sin(y * 0.31) * 3) + 0.05 * math.sin(y * 0.07)
    return [255 * grain * 1.05, 255 * grain, 255 * grain * 0.9]


write_png("QVSpriteToasterMetal.png", 64, 64, metal)


# Soft light of base x under blend y, the same for every channel.
def soft_light(x, y):
    a, b = x / 255, y / 255
    v = 2 * a * b + a * a * (1 - 2 * b) if b < 0.5 else 2 * a * (1 - b) + math.sqrt(a) * (2 * b - 1)
    return [255 * v] * 3


write_png("QVSpriteToasterSoftLight.png", 256, 256, soft_light)
# Tone curves: red lifted, blue held down.
write_png("QVSpriteToasterCurves.png", 256, 1,
          lambda x, y: [255 * (x / 255) ** 0.8, 255 * smooth(x / 255), 255 * (x / 255) ** 1.3])


# Warm overlay: a warm tint that grows and darkens towards the corners (y the distance from the centre).
def overlay(x, y):
    v, d = x / 255, y / 255
    return [255 * min(1, v * (1.05 - 0.3 * d) + 0.04), 255 * v * (1 - 0.35 * d), 255 * v * (0.95 - 0.45 * d)]


write_png("QVSpriteToasterOverlayMapWarm.png", 256, 256, overlay)
# Colour shift: shadows towards red-brown, highlights kept.
write_png("QVSpriteToasterColorShift.png", 256, 1,
          lambda x, y: [x + 18 * (1 - x / 255), x + 6 * (1 - x / 255), x * 0.96])
