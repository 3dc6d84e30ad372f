#ifndef QV_STUBSCRIPTENGINE_H
#define QV_STUBSCRIPTENGINE_H

#include <vector>

#include "CCScriptSupport.h"

// Stands in for the script host in native tests: every call does nothing and succeeds, and the handlers the engine
// releases are recorded in order. A test overrides the calls it wants to see.
class StubScriptEngine : public CCScriptEngineProtocol {
public:
    void removeScriptObjectByCCObject(CCObject*) override {}
    void removeScriptHandler(int handler) override { released.push_back(handler); }
    int executeString(const char*) override { return 0; }
    int executeScriptFile(const char*) override { return 0; }
    int executeGlobalFunction(const char*) override { return 0; }
    int executeNotificationEvent(int, const char*) override { return 0; }

    std::vector<int> released;
};

#endif
