#include "update/UpdateScriptBridge.h"

#include "CCScriptSupport.h"

namespace {
UpdateScriptBridge::Hooks g_hooks;
}

void UpdateScriptBridge::setHooks(const Hooks& hooks) {
    g_hooks = hooks;
}

void UpdateScriptBridge::callWithEvent(int handler, const char* eventName) {
    if (handler != 0 && g_hooks.callWithEvent) g_hooks.callWithEvent(handler, eventName);
}

void UpdateScriptBridge::callWithNumber(int handler, int number) {
    if (handler != 0 && g_hooks.callWithNumber) g_hooks.callWithNumber(handler, number);
}

void UpdateScriptBridge::callWithoutArguments(int handler) {
    if (handler != 0 && g_hooks.callWithoutArguments) g_hooks.callWithoutArguments(handler);
}

void UpdateScriptBridge::release(int handler) {
    if (handler == 0) return;
    if (g_hooks.release) {
        g_hooks.release(handler);
        return;
    }
    CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (engine) engine->removeScriptHandler(handler);
}
