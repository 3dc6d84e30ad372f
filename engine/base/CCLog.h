#ifndef QV_CCLOG_H
#define QV_CCLOG_H

#include <functional>
#include <string>

// The one log of the engine and the library. Each call is one line; the text is written as given, without a prefix.
void CCLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where log lines go. The default sink writes to stderr; a test may capture the lines instead.
using CCLogSink = std::function<void(const std::string& line)>;
void CCLogSetSink(CCLogSink sink);

// Failed checks name the expression, the source path and the function (and the value at fault, when given), then stop
// the program: they only guard against programming errors, never against bad input. Reached from a script's call into
// a bound function, a failed check is that call's script error instead (CCCheckFailure.h).
[[noreturn]] void ccAssertFailed(const char* expression, const char* file, int line, const char* function,
                                 const char* detail = nullptr);

#define CCAssert(cond, msg)                                                                           \
    do {                                                                                             \
        if (!(cond)) ccAssertFailed((msg) && *(const char*)(msg) ? (msg) : #cond, __FILE__, __LINE__, \
                                    __func__);                                                       \
    } while (0)

#endif
