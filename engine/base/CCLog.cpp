/*
 * Formats log lines and hands them to a replaceable sink, or to stderr when none is set, with one
 * mutex guarding both. Failed checks are logged here first, then thrown as CCCheckFailure inside a
 * script call or ended with abort.
 */
#include "CCLog.h"

#include "CCCheckFailure.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}

CCLogSink& currentSink()
{
    static CCLogSink sink;
    return sink;
}

}  // namespace

void CCLogSetSink(CCLogSink sink)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    currentSink() = std::move(sink);
}

void CCLog(const char* format, ...)
{
    char stackBuffer[1024];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first pass uses up args, so a line of 1024 characters or more needs this copy to be
    // formatted again.
    va_copy(copy, args);
    int needed = vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    std::string line;
    if (needed < 0) {
        line = format;
    } else if (static_cast<size_t>(needed) < sizeof stackBuffer) {
        line.assign(stackBuffer, needed);
    } else {
        line.resize(needed + 1);
        vsnprintf(&line[0], line.size(), format, copy);
        line.resize(needed);
    }
    va_end(copy);

    // The sink runs under this non-recursive lock, so it must not call CCLog or CCLogSetSink
    // itself.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink()) {
        currentSink()(line);
    } else {
        fprintf(stderr, "%s\n", line.c_str());
    }
}

// Zero means no script call; ids start at 1 because enter increments first.
thread_local unsigned long CCScriptCall::t_current = 0;
thread_local unsigned long CCScriptCall::t_last = 0;

void ccAssertFailed(const char* expression, const char* file, int line, const char* function, const char* detail)
{
    const bool hasDetail = detail && *detail;
    CCLog("Assert failed: %s (%s:%d, %s)%s%s", expression, file, line, function, hasDetail ? ": " : "",
          hasDetail ? detail : "");
    if (const unsigned long call = CCScriptCall::current()) {
        std::string what = std::string("failed check \"") + expression + "\" in " + function;
        if (hasDetail) what += std::string(": ") + detail;
        throw CCCheckFailure(what, call);
    }
    abort();
}
