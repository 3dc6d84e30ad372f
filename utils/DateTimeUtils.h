#ifndef QV_UTILS_DATETIMEUTILS_H
#define QV_UTILS_DATETIMEUTILS_H

// Wall-clock time for scripts (bound as DateTimeUtils). Stateless.
class DateTimeUtils {
public:
    // Seconds since 1970-01-01 UTC with a fractional part, to the microsecond.
    static double tick();
    // seconds * 1000 + microseconds / 1000 in 32-bit two's-complement arithmetic: it wraps, so only the difference of
    // two close readings means anything (see millisecondsAt).
    static int millisecond();
    // The millisecond() reading of a given time.
    static int millisecondsAt(long long seconds, long long microseconds);
};

#endif
