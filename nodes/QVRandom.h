#ifndef QV_NODES_QVRANDOM_H
#define QV_NODES_QVRANDOM_H

#include <cmath>
#include <cstdlib>

// The random numbers of the effect nodes. They all come from the C library's one process-wide 31-bit generator
// (lrand48), so a test that seeds it with qvSeedRandom replays the same pieces, cracks and jitter. Render thread only.

inline void qvSeedRandom(long seed) { srand48(seed); }

// A non-negative 31-bit integer.
inline long qvRandomInt() { return lrand48(); }

// A value in [0, 1): the 31-bit integer times 2^-31 in single precision. The largest integers round up to 1 in single
// precision; they give the float just below 1, so the result stays below 1.
inline float rand01()
{
    const float value = static_cast<float>(qvRandomInt()) * (1.0f / 2147483648.0f);
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

// A value in [base - range, base + range) in steps of 0.0001. A range whose step count is 0 gives base; a negative
// range counts as its size.
inline float randf(float base, float range)
{
    const double spread = std::fabs(static_cast<double>(range));
    const double steps = std::floor((spread + spread) * 10000.0);
    if (!(steps >= 1.0)) return base;
    const long long modulus = steps < 9.0e18 ? static_cast<long long>(steps) : 9000000000000000000LL;
    const double offset = static_cast<double>(qvRandomInt() % modulus) / 10000.0;
    return static_cast<float>(base + offset - spread);
}

#endif
