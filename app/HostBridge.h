#ifndef QV_APP_HOSTBRIDGE_H
#define QV_APP_HOSTBRIDGE_H

#include <string>

// What the Java host's CallNative methods do (their JNI functions convert the strings and forward here). Everything
// must be called on the render thread. Nothing reports failure; names and keys pass through as given, empty ones too.
//
// gamePause and gameResume act only once the director has a view (the renderer entry has run) and then run the
// application's background or foreground operation, whose paused-flag check makes repeats harmless. gameExit does
// nothing: the host decides when the process ends. The setters leave flushing to the user-default store.
class HostBridge {
public:
    static void gameResume();
    static void gamePause();
    static void gameExit();
    // Sets the boolean user default "GLOBAL_FROM_OTHER_APP".
    static void setGlobalFromOtherApp();
    static void postNotification(const std::string& name);
    // The value is stored before the post, so an observer of the post already reads it.
    static void postNotificationWithKeyAndValue(const std::string& name, const std::string& key,
                                                const std::string& value);
    static void setUserDefault(const std::string& key, const std::string& value);
};

#endif
