#include "utils/DateTimeUtils.h"

#include <sys/time.h>

#include <cstdint>

double DateTimeUtils::tick()
{
    timeval now;
    gettimeofday(&now, nullptr);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_usec) / 1000000.0;
}

int DateTimeUtils::millisecond()
{
    timeval now;
    gettimeofday(&now, nullptr);
    return millisecondsAt(now.tv_sec, now.tv_usec);
}

int DateTimeUtils::millisecondsAt(long long seconds, long long microseconds)
{
    // Unsigned arithmetic wraps without undefined behaviour; the cast back gives the two's-complement value.
    const uint32_t wrapped = static_cast<uint32_t>(seconds) * 1000u + static_cast<uint32_t>(microseconds / 1000);
    return static_cast<int32_t>(wrapped);
}
