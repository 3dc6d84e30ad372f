/*
 * Passes calls from the host on to the running game: lifecycle calls go to the application object,
 * the others to the notification centre and the user defaults. A pause or resume that arrives
 * before the director has a view is dropped, not queued for later. The notification and
 * user-default calls have no such check.
 */
#include "app/HostBridge.h"

#include "CCApplication.h"
#include "CCDirector.h"
#include "CCNotificationCenter.h"
#include "CCUserDefault.h"

namespace {

// The application once the renderer entry has given the director its view; null before.
CCApplication* runningApplication()
{
    // The view is tested first, so the application object is not even asked for until the launch
    // has begun.
    if (!CCDirector::sharedDirector()->getOpenGLView()) return nullptr;
    return CCApplication::sharedApplication();
}

}  // namespace

void HostBridge::gameResume()
{
    if (CCApplication* app = runningApplication()) app->applicationWillEnterForeground();
}

void HostBridge::gamePause()
{
    if (CCApplication* app = runningApplication()) app->applicationDidEnterBackground();
}

void HostBridge::gameExit() {}

void HostBridge::setGlobalFromOtherApp()
{
    CCUserDefault::sharedUserDefault()->setBoolForKey("GLOBAL_FROM_OTHER_APP", true);
}

void HostBridge::postNotification(const std::string& name)
{
    CCNotificationCenter::sharedNotificationCenter()->postNotification(name.c_str());
}

void HostBridge::postNotificationWithKeyAndValue(const std::string& name, const std::string& key,
                                                 const std::string& value)
{
    setUserDefault(key, value);
    postNotification(name);
}

void HostBridge::setUserDefault(const std::string& key, const std::string& value)
{
    CCUserDefault::sharedUserDefault()->setStringForKey(key.c_str(), value);
}
