#ifndef QV_CCCHECKFAILURE_H
#define QV_CCCHECKFAILURE_H

#include <stdexcept>
#include <string>

// A failed check (CCAssert) reached from a script's call into a bound native function. While such a call runs on this
// thread, ccAssertFailed throws this instead of stopping the program; the binding that made the call catches it once
// the native frames have unwound and raises it as a script error (CCToluaBridge.h). Everywhere else, native code
// included that a script handler runs inside, a failed check stops the program as before.
class CCCheckFailure : public std::runtime_error {
public:
    CCCheckFailure(const std::string& what, unsigned long call) : std::runtime_error(what), m_call(call) {}
    // The script call that was innermost when the check failed.
    unsigned long call() const { return m_call; }

private:
    unsigned long m_call;
};

// The script call running on this thread, as plain values: a Lua error leaves a bound function by longjmp, so no
// destructor may be relied on. enter makes a new call current and gives it with the one it replaced; leave restores
// that. enterNative marks native code calling into a script: checks below it belong to no binding until the script
// calls one.
// Inline: every bound call and every handler call passes here.
struct CCScriptCall {
    unsigned long id;
    unsigned long outer;

    static CCScriptCall enter()
    {
        const CCScriptCall call{++t_last, t_current};
        t_current = call.id;
        return call;
    }
    static CCScriptCall enterNative()
    {
        const CCScriptCall call{0, t_current};
        t_current = 0;
        return call;
    }
    static unsigned long current() { return t_current; }
    void leave() const { t_current = outer; }

private:
    static thread_local unsigned long t_current;
    static thread_local unsigned long t_last;
};

#endif
