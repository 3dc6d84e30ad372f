#!/usr/bin/env python3
"""Writes the effect collection's pictures under i/ (run from this folder). Deterministic: the noise comes from a
fixed linear congruential sequence, so the files only change when this script does."""
import math
import struct
import zlib


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(max(0, min(255, int(round(c)))) for c in pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                + chunk(b"IEND", b""))


def noise_table(size, seed):
    state = seed
    values = []
    for _ in range(size * size):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        values.append(state / 0x7FFFFFFF)
    return values


def smooth_noise(size, seed, cells):
    grid = noise_table(cells, seed)

    def at(x, y):
        fx, fy = x * cells / size, y * cells / size
        x0, y0 = int(fx) % cells, int(fy) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        tx, ty = fx - int(fx), fy - int(fy)
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        top = grid[y0 * cells + x0] * (1 - tx) + grid[y0 * cells + x1] * tx
        bottom = grid[y1 * cells + x0] * (1 - tx) + grid[y1 * cells + x1] * tx
        return top * (1 - ty) + bottom * ty
    return at


def grey(v, a=255):
    return (v * 255, v * 255, v * 255, a)


def main():
    # A soft round light.
    def light(x, y):
        d = math.hypot(x - 31.5, y - 31.5) / 32
        a = max(0.0, 1 - d) ** 2
        return (255, 255, 230, 255 * a)
    write_png("i/normalMapped.png", 64, 64, light)

    # The beam: bright in the middle of its height.
    def beam(x, y):
        a = math.exp(-((y - 15.5) / 6.0) ** 2)
        return (200, 230, 255, 255 * a)
    write_png("i/laser/light2.png", 64, 32, beam)
    write_png("i/laser/mask.png", 4, 64, lambda x, y: grey(math.exp(-(y / 14.0) ** 2)))
    write_png("i/laser/mask2.png", 4, 64, lambda x, y: grey(math.exp(-(y / 40.0) ** 2)))
    n1 = smooth_noise(64, 7, 8)
    n2 = smooth_noise(64, 19, 4)
    write_png("i/laser/noise.png", 64, 64, lambda x, y: grey(n1(x, y)))
    write_png("i/laser/noise2.png", 64, 64, lambda x, y: grey(n2(x, y)))

    # A lightning segment, drawn on a quad eight times its size: a hot core along the middle eighth of the picture in
    # a wide glow that fades towards the edges, so that neighbouring segments blend into one stroke.
    def segment(x, y):
        u, v = (x + 0.5) / 64, (y + 0.5) / 64
        du = max(0.0, abs(u - 0.5) - 1 / 16)
        d = math.hypot(du, v - 0.5)
        a = min(1.0, math.exp(-(d / 0.012) ** 2) + 0.45 * math.exp(-(d / 0.08) ** 2))
        return (220, 230, 255, 255 * a)
    write_png("i/lightingSeg.png", 64, 64, segment)

    # The soft-shadow objects' own picture: a plain light surface.
    write_png("i/2DSoftShadow.png", 8, 8, lambda x, y: (235, 225, 200, 255))


if __name__ == "__main__":
    main()
