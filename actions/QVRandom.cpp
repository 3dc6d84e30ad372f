#include "actions/QVRandom.h"

#include <random>

namespace {

std::mt19937& generator()
{
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

}  // namespace

float rand01()
{
    unsigned int value = generator()() >> 1;  // 31 bits, never negative as a signed integer
    return static_cast<float>(value) * (1.0f / 2147483648.0f);
}

void seedRand01(unsigned int seed) { generator().seed(seed); }
