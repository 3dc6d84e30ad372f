#!/usr/bin/python3
"""Triangulates the outlines of bench/triangulate_bench.cpp with python3-mapbox-earcut and prints ms per outline.

The outlines follow the same formulas and the same random sequence as the C++ benchmark. The time covers the library
call only (the array is built beforehand), so Python's own overhead stays out of the figure as far as it can.
"""
import math
import time

import numpy as np
import mapbox_earcut as earcut


def outline(shape, n):
    points = []
    seed = 12345
    for i in range(n):
        a = 2.0 * math.pi * i / n
        r = 1000.0
        if shape == "star":
            r *= 1.0 + 0.3 * math.sin(17.0 * a) + 0.1 * math.cos(5.0 * a) + 0.05 * (i % 2)
        elif shape == "random star":
            seed = (seed * 1103515245 + 12345) % (1 << 32)
            r *= 0.5 + 0.5 * (seed >> 8) / float(1 << 24)
        points.append((r * math.cos(a), r * math.sin(a)))
    return np.array(points, dtype=np.float32).reshape(-1, 2)


def main():
    for shape in ("star", "circle", "random star"):
        times = {}
        for n in (100, 1000, 10000):
            verts = outline(shape, n)
            rings = np.array([n], dtype=np.uint32)
            runs = max(5, 20000 // n)
            samples = []
            for _ in range(runs):
                start = time.perf_counter()
                triangles = earcut.triangulate_float32(verts, rings)
                samples.append(time.perf_counter() - start)
            samples.sort()
            times[n] = samples[len(samples) // 2] * 1000.0
            print(f"earcut {shape} n={n}: {times[n]:.4f} ms per outline, {len(triangles) // 3} triangles")
        print(f"earcut {shape} growth exponent: {math.log10(times[10000] / times[1000]):.2f}")


if __name__ == "__main__":
    main()
