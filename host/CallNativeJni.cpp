// The native methods of the host class org.qvframework.game.CallNative.
#include <jni.h>

#include "CCJniHelper.h"
#include "app/HostBridge.h"

namespace {
// Converts at the boundary, so that HostBridge receives std::string values and needs neither the
// JNIEnv nor a jstring.
std::string text(JNIEnv* env, jstring value) { return CCJniHelper::jstring2string(env, value); }
}  // namespace

extern "C" {

// JNI finds a native method by its exported name, built from package, class and method, so
// renaming any of them on the Java side requires the same change here. extern "C" keeps the name
// unmangled, and the jclass parameter means the method is static in Java.
JNIEXPORT void JNICALL Java_org_qvframework_game_CallNative_gameResume(JNIEnv*, jclass) { HostBridge::gameResume(); }

JNIEXPORT void JNICALL Java_org_qvframework_game_CallNative_gamePause(JNIEnv*, jclass) { HostBridge::gamePause(); }

JNIEXPORT void JNICALL Java_org_qvframework_game_CallNative_gameExit(JNIEnv*, jclass) { HostBridge::gameExit(); }

JNIEXPORT void JNICALL Java_org_qvframework_game_CallNative_setGlobalFromOtherApp(JNIEnv*, jclass)
{
    HostBridge::setGlobalFromOtherApp();
}

JNIEXPORT void JNICALL Java_org_qvframework_game_CallNative_postNotification(JNIEnv* env, jclass, jstring name)
{
    HostBridge::postNotification(text(env, name));
}

// The jstring arguments are local references, which the VM frees when the native method returns,
// so nothing is released here.
JNIEXPORT void JNICALL Java_org_qvframework_game_CallNative_postNotificationWithKeyAndValue(JNIEnv* env, jclass,
                                                                                           jstring name, jstring key,
                                                                                           jstring value)
{
    HostBridge::postNotificationWithKeyAndValue(text(env, name), text(env, key), text(env, value));
}

JNIEXPORT void JNICALL Java_org_qvframework_game_CallNative_setUserDefault(JNIEnv* env, jclass, jstring key,
                                                                          jstring value)
{
    HostBridge::setUserDefault(text(env, key), text(env, value));
}

}  // extern "C"
