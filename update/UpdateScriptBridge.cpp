#include "update/UpdateScriptBridge.h"

#include "bindings/LuaHandlerCall.h"

namespace {

void callWithEventDefault(int handler, const char* eventName)
{
    LuaHandlerCall::call(handler, {eventName});
}

void callWithNumberDefault(int handler, int number)
{
    LuaHandlerCall::call(handler, {number});
}

void callWithoutArgumentsDefault(int handler)
{
    LuaHandlerCall::call(handler);
}

UpdateScriptBridge::Hooks defaultHooks()
{
    UpdateScriptBridge::Hooks hooks;
    hooks.callWithEvent = callWithEventDefault;
    hooks.callWithNumber = callWithNumberDefault;
    hooks.callWithoutArguments = callWithoutArgumentsDefault;
    return hooks;
}

UpdateScriptBridge::Hooks g_hooks = defaultHooks();

}  // namespace

void UpdateScriptBridge::setHooks(const Hooks& hooks)
{
    // The whole table is copied, so the caller's Hooks need not outlive this call.
    g_hooks = hooks;
}

void UpdateScriptBridge::resetHooks()
{
    g_hooks = defaultHooks();
}

void UpdateScriptBridge::callWithEvent(int handler, const char* eventName)
{
    if (handler != 0 && g_hooks.callWithEvent) g_hooks.callWithEvent(handler, eventName);
}

void UpdateScriptBridge::callWithNumber(int handler, int number)
{
    if (handler != 0 && g_hooks.callWithNumber) g_hooks.callWithNumber(handler, number);
}

void UpdateScriptBridge::callWithoutArguments(int handler)
{
    if (handler != 0 && g_hooks.callWithoutArguments) g_hooks.callWithoutArguments(handler);
}
