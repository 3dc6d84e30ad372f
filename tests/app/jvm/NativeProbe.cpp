// Test-only natives of org.qvframework.test.NativeProbe: they watch, from inside the JVM, what the host bridge did to
// the engine. Linked against libqvgame.so, so they see the same singletons as the bridge.
#include <jni.h>

#include <map>
#include <string>

#include <lua.hpp>

#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCJniHelper.h"
#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCNotificationCenter.h"
#include "CCObject.h"
#include "CCUserDefault.h"

namespace {

const char* const kWatchedKey = "host.key";
const char* const kKeyReadingNotification = "host.changed";

// Counts the posts of one name; for kKeyReadingNotification it also reads the watched key while the post runs.
class Watcher : public CCObject {
public:
    // Registers on construction, so posts made earlier are not counted. The null object leaves the
    // sender unspecified.
    explicit Watcher(const std::string& name) : m_name(name)
    {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(Watcher::observe),
                                                                      name.c_str(), nullptr);
    }
    void observe(CCObject*)
    {
        ++m_count;
        if (m_name == kKeyReadingNotification) {
            // Read during the post itself: this shows whether the key had its new value by the
            // time observers were told, which a read afterwards could not tell.
            m_seenValue = CCUserDefault::sharedUserDefault()->getStringForKey(kWatchedKey, "(unset)");
        }
    }
    int count() const { return m_count; }
    const std::string& seenValue() const { return m_seenValue; }

private:
    std::string m_name;
    int m_count = 0;
    std::string m_seenValue;
};

// The map is created on first use and shared by all the natives below. Its watchers are not
// deleted here, so they stay available to later calls.
std::map<std::string, Watcher*>& watchers()
{
    static std::map<std::string, Watcher*> all;
    return all;
}

// Hands text over as raw bytes, because JNI's own string constructor expects modified UTF-8; the
// Java side chooses the decoding, and zero bytes survive.
jbyteArray bytes(JNIEnv* env, const std::string& text)
{
    jbyteArray array = env->NewByteArray(static_cast<jsize>(text.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(text.size()), reinterpret_cast<const jbyte*>(text.data()));
    return array;
}

}  // namespace

extern "C" {

// Has to run before the other natives that look at watchers, and before the posts that are to be
// counted. It also points the engine at the test's project and writable folders.
JNIEXPORT void JNICALL Java_org_qvframework_test_NativeProbe_install(JNIEnv* env, jclass, jstring projectDir,
                                                                    jstring writableDir)
{
    CCFileUtils::sharedFileUtils()->setResourceRoot(CCJniHelper::jstring2string(env, projectDir));
    CCFileUtils::sharedFileUtils()->setWritablePath(CCJniHelper::jstring2string(env, writableDir));
    for (const char* name : {"APP_ENTER_BACKGROUND", "APP_ENTER_FOREGROUND", "APP_WILL_TERMINATE",
                             "event_come_to_foreground", "host.ping", "", kKeyReadingNotification}) {
        watchers()[name] = new Watcher(name);
    }
}

JNIEXPORT jint JNICALL Java_org_qvframework_test_NativeProbe_count(JNIEnv* env, jclass, jstring name)
{
    auto it = watchers().find(CCJniHelper::jstring2string(env, name));
    // -1 marks a name that is not watched, as opposed to 0 for a watched name without posts.
    return it == watchers().end() ? -1 : it->second->count();
}

JNIEXPORT jbyteArray JNICALL Java_org_qvframework_test_NativeProbe_valueSeenByObserver(JNIEnv* env, jclass)
{
    // Relies on install: for a missing name operator[] would insert a null pointer. Before the
    // first post of this name the text is empty.
    return bytes(env, watchers()[kKeyReadingNotification]->seenValue());
}

JNIEXPORT jbyteArray JNICALL Java_org_qvframework_test_NativeProbe_stringDefault(JNIEnv* env, jclass, jstring key)
{
    const std::string name = CCJniHelper::jstring2string(env, key);
    // The fallback text lets the test tell a missing key from one stored as an empty string.
    return bytes(env, CCUserDefault::sharedUserDefault()->getStringForKey(name.c_str(), "(unset)"));
}

JNIEXPORT jboolean JNICALL Java_org_qvframework_test_NativeProbe_boolDefault(JNIEnv* env, jclass, jstring key)
{
    const std::string name = CCJniHelper::jstring2string(env, key);
    // A missing key reads as false here, just like a stored false.
    return CCUserDefault::sharedUserDefault()->getBoolForKey(name.c_str(), false) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_org_qvframework_test_NativeProbe_directorPaused(JNIEnv*, jclass)
{
    return CCDirector::sharedDirector()->isPaused() ? JNI_TRUE : JNI_FALSE;
}

// The script global "launches", which the test project's main script counts up; -1 before any launch.
JNIEXPORT jint JNICALL Java_org_qvframework_test_NativeProbe_launches(JNIEnv*, jclass)
{
    auto* engine = dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
    // The cast gives null both when there is no script engine and when it is not the Lua one.
    if (!engine) return -1;
    lua_State* L = engine->getLuaStack()->getLuaState();
    lua_getglobal(L, "launches");
    // A string that holds a number is accepted too, as lua_isnumber allows it; a global that is
    // absent gives -1.
    const jint launches = lua_isnumber(L, -1) ? static_cast<jint>(lua_tointeger(L, -1)) : -1;
    // Takes the global off again, so repeated probes leave the shared Lua stack as they found it.
    lua_pop(L, 1);
    return launches;
}

}  // extern "C"
