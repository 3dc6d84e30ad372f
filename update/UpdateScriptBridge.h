#ifndef QV_UPDATE_UPDATESCRIPTBRIDGE_H
#define QV_UPDATE_UPDATESCRIPTBRIDGE_H

// The one way the updater reaches scripts, on the render thread. By default every call goes through the library's
// script handler call (LuaHandlerCall); tests replace the hooks to watch what the updater sends. Handlers are owned
// by CCScriptHandler members and released through the installed script engine.
class UpdateScriptBridge {
public:
    struct Hooks {
        void (*callWithEvent)(int handler, const char* eventName) = nullptr;
        void (*callWithNumber)(int handler, int number) = nullptr;
        void (*callWithoutArguments)(int handler) = nullptr;
    };

    // Replaces every hook at once; a null hook does nothing.
    static void setHooks(const Hooks& hooks);
    // Back to the script handler call.
    static void resetHooks();

    // Each does nothing for handler 0.
    static void callWithEvent(int handler, const char* eventName);
    static void callWithNumber(int handler, int number);
    static void callWithoutArguments(int handler);
};

#endif
