#!/usr/bin/python3
"""Triangulates the star outlines of bench/triangulate_bench.cpp with python3-mapbox-earcut and prints ms per outline.

The outlines follow the same formula as the C++ benchmark. The time covers the library call only (the array is built
beforehand), so Python's own overhead stays out of the figure as far as it can.
"""
import math
import time

import numpy as np
import mapbox_earcut as earcut


def star_outline(n):
    points = []
    for i in range(n):
        a = 2.0 * math.pi * i / n
        r = 1000.0 * (1.0 + 0.3 * math.sin(17.0 * a) + 0.1 * math.cos(5.0 * a) + 0.05 * (i % 2))
        points.append((r * math.cos(a), r * math.sin(a)))
    return np.array(points, dtype=np.float32).reshape(-1, 2)


def main():
    for n in (100, 1000, 10000):
        verts = star_outline(n)
        rings = np.array([n], dtype=np.uint32)
        runs = max(5, 20000 // n)
        best = []
        for _ in range(runs):
            start = time.perf_counter()
            triangles = earcut.triangulate_float32(verts, rings)
            best.append(time.perf_counter() - start)
        best.sort()
        median = best[len(best) // 2] * 1000.0
        print(f"earcut n={n}: {median:.4f} ms per outline, {len(triangles) // 3} triangles")


if __name__ == "__main__":
    main()
