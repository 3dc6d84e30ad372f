#ifndef QV_UTILS_UNIQUEUTILS_H
#define QV_UTILS_UNIQUEUTILS_H

#include <string>

// Identifiers for scripts (bound as UniqueUtils). Stateless.
class UniqueUtils {
public:
    // A random identifier in the 36-character form "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" (lower-case hexadecimal,
    // version 4, y one of 8, 9, a, b), from the system's random source; empty when that source fails.
    static std::string newGUID();
};

#endif
