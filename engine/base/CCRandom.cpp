/*
 * Wraps one Mersenne Twister, seeded from the system on first use.
 */
#include "CCRandom.h"

#include <cmath>
#include <random>

namespace {

std::mt19937& generator()
{
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

}  // namespace

// Dropping the lowest of 32 bits turns 4294967295 into 2147483647.
long ccRandom31() { return static_cast<long>(generator()() >> 1); }

float rand01()
{
    const float value = static_cast<float>(ccRandom31()) * (1.0f / 2147483648.0f);
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

void seedRand01(unsigned int seed) { generator().seed(seed); }
