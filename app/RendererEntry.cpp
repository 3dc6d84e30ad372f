/*
 * Decides between a first launch and a context reload by one test, whether the director already
 * has a view, and then runs frames one at a time on request. launch prepares the shared view, and
 * the application object it starts hands that view to the director. From then on init takes the
 * reload path and render may run frames.
 */
#include "app/RendererEntry.h"

#include "CCDirector.h"
#include "CCDrawingPrimitives.h"
#include "CCEGLView.h"
#include "CCLog.h"
#include "CCNotificationCenter.h"
#include "CCShaderCache.h"
#include "CCTextureCache.h"
#include "app/AppDelegate.h"
#include "ccGLStateCache.h"

void RendererEntry::init(int width, int height)
{
    if (!CCDirector::sharedDirector()->getOpenGLView()) {
        launch(width, height);
    } else {
        reloadContext();
    }
}

bool RendererEntry::render()
{
    CCApplication* app = CCApplication::sharedApplication();
    CCDirector* director = CCDirector::sharedDirector();
    if (!app || !director->getOpenGLView() || app->isExiting() || director->isEnding()) return false;
    director->mainLoop();
    return true;
}

void RendererEntry::launch(int width, int height)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // On failure no application is created and the director stays without a view, so render keeps
    // returning false and the next init tries the launch again.
    if (!view->isOpenGLReady() && !view->initHeadless(width, height)) {
        CCLog("RendererEntry: no drawing context of %dx%d could be made", width, height);
        return;
    }
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    AppDelegate* app = new AppDelegate();
    app->applicationDidFinishLaunching();
}

void RendererEntry::reloadContext()
{
    ccDrawInit();
    // The cached GL state describes the old context; kept, it could make later state changes look
    // already done and be skipped.
    ccGLInvalidateStateCache();
    CCShaderCache::sharedShaderCache()->reloadDefaultShaders();
    CCTextureCache::sharedTextureCache()->reloadAllTextures();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    CCDirector::sharedDirector()->setGLDefaultValues();
}
