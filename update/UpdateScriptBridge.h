#ifndef QV_UPDATE_UPDATESCRIPTBRIDGE_H
#define QV_UPDATE_UPDATESCRIPTBRIDGE_H

// The one way the updater reaches scripts. The updater stores script handlers as plain ints and calls them only
// through these functions, on the render thread; the binding modules connect the hooks to the library's script
// handler call. A hook that is not connected does nothing, except the release, which falls back to the installed
// script engine so that replaced handlers are never leaked.
class UpdateScriptBridge {
public:
    struct Hooks {
        void (*callWithEvent)(int handler, const char* eventName) = nullptr;
        void (*callWithNumber)(int handler, int number) = nullptr;
        void (*callWithoutArguments)(int handler) = nullptr;
        void (*release)(int handler) = nullptr;
    };

    // Replaces every hook at once; a default Hooks disconnects them.
    static void setHooks(const Hooks& hooks);

    // Each does nothing for handler 0.
    static void callWithEvent(int handler, const char* eventName);
    static void callWithNumber(int handler, int number);
    static void callWithoutArguments(int handler);
    static void release(int handler);
};

#endif
