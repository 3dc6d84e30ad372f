#ifndef QV_NODES_QVRANDOM_H
#define QV_NODES_QVRANDOM_H

#include <cmath>

#include "CCRandom.h"

// randf on the engine's one generator (CCRandom.h), which tests seed with seedRand01.

// A value in [base - range, base + range) in steps of 0.0001. A range whose step count is 0 gives base; a negative
// range counts as its size.
inline float randf(float base, float range)
{
    const double spread = std::fabs(static_cast<double>(range));
    const double steps = std::floor((spread + spread) * 10000.0);
    if (!(steps >= 1.0)) return base;
    const long long modulus = steps < 9.0e18 ? static_cast<long long>(steps) : 9000000000000000000LL;
    const double offset = static_cast<double>(ccRandom31() % modulus) / 10000.0;
    return static_cast<float>(base + offset - spread);
}

#endif
