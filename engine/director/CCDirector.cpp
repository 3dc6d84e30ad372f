/*
 * Drives the game frame by frame and decides which scene is on screen. The scene calls change the
 * stack at once but leave the new scene pending in m_pNextScene; drawScene makes the switch
 * through setNextScene after the scheduler and touch input have run, so a callback in the running
 * scene finishes before that scene exits. The stack, the pending slot and the running slot each
 * hold their own reference. Sizes go from the view's frame through the content scale factor into
 * points, which the projection and the touch conversion use. Updates and scene changes also run
 * without a view; drawing does not.
 */
#include "CCDirector.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>

#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCDrawCounter.h"
#include "CCEGLView.h"
#include "CCMatrixStack.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCTouchDispatcher.h"
#include "CCTouchInput.h"
#include "CCTransitionScene.h"
#include "ccTypes.h"
#include "ccGLStateCache.h"

namespace {

CCDirector* s_sharedDirector = nullptr;

// A steady clock cannot go backwards, so a change of the system time never gives a negative frame
// delta.
double nowSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

CCDirector* CCDirector::sharedDirector()
{
    if (!s_sharedDirector) s_sharedDirector = new CCDirector();
    return s_sharedDirector;
}

// The pointer is cleared after the release because nodes torn down by the destructor may still
// call sharedDirector(); with a null pointer that call would build a second director.
void CCDirector::purgeSharedDirector()
{
    if (!s_sharedDirector) return;
    CCDirector* director = s_sharedDirector;
    director->release();
    s_sharedDirector = nullptr;
}

CCDirector::CCDirector()
{
    m_pScheduler = new CCScheduler();
    m_pActionManager = new CCActionManager();
    // The scheduler stores a plain pointer to the action manager, so the destructor has to
    // unschedule it before releasing it.
    m_pScheduler->scheduleUpdateForTarget(m_pActionManager, kCCPrioritySystem, false);
    m_pTouchDispatcher = CCTouchDispatcher::create();
    m_pTouchDispatcher->retain();
    m_pTouchInput = new CCTouchInput();
    m_pTouchInput->setViewToGL([this](const CCPoint& p) { return convertToGL(p); });
}

CCDirector::~CCDirector()
{
    // Scenes go first: their nodes unschedule themselves from the scheduler on the way out.
    if (m_pRunningScene) {
        m_pRunningScene->onExitTransitionDidStart();
        m_pRunningScene->onExit();
        m_pRunningScene->cleanup();
    }
    for (CCScene* scene : m_sceneStack) scene->release();
    m_sceneStack.clear();
    CC_SAFE_RELEASE(m_pRunningScene);
    CC_SAFE_RELEASE(m_pNextScene);
    CC_SAFE_RELEASE(m_pNotificationNode);
    // Objects still waiting in the pool are released here, while the scheduler and the touch
    // dispatcher exist for their destructors to use.
    CCPoolManager::sharedPoolManager()->finalize();
    delete m_pTouchInput;
    m_pTouchDispatcher->release();
    m_pScheduler->unscheduleUpdateForTarget(m_pActionManager);
    m_pActionManager->release();
    m_pScheduler->release();
}

// ---------------------------------------------------------------------------------------------------------------------
// Scenes

void CCDirector::runWithScene(CCScene* scene)
{
    CCAssert(scene != nullptr, "This command can only be used to start the CCDirector. There is already a scene present.");
    CCAssert(m_pRunningScene == nullptr, "m_pRunningScene should be null");
    // The scene is just pending after this; it enters during the next drawScene, which
    // startAnimation lets mainLoop reach.
    pushScene(scene);
    startAnimation();
}

// Swaps the top of the stack and leaves the scenes below it alone. The old scene stays alive
// through the running slot's reference until setNextScene has made it exit.
void CCDirector::replaceScene(CCScene* scene)
{
    CCAssert(scene != nullptr, "the scene should not be null");
    if (m_sceneStack.empty()) {
        runWithScene(scene);
        return;
    }
    m_bSendCleanupToScene = true;
    // Retained before the old top is released, so replacing a scene with itself cannot destroy it
    // in between.
    scene->retain();
    m_sceneStack.back()->release();
    m_sceneStack.back() = scene;
    CC_ASSIGN_RETAINED(m_pNextScene, scene);
}

void CCDirector::pushScene(CCScene* scene)
{
    CCAssert(scene, "the scene should not be null");
    // The covered scene will be shown again, so it exits without cleanup.
    m_bSendCleanupToScene = false;
    scene->retain();
    m_sceneStack.push_back(scene);
    CC_ASSIGN_RETAINED(m_pNextScene, scene);
}

void CCDirector::popScene()
{
    CCAssert(m_pRunningScene != nullptr, "running scene should not null");
    m_sceneStack.back()->release();
    m_sceneStack.pop_back();
    if (m_sceneStack.empty()) {
        // Popping the last scene just raises the ending flag. The running slot still holds the
        // scene, so it can be drawn until the loop owner stops.
        end();
        return;
    }
    m_bSendCleanupToScene = true;
    CC_ASSIGN_RETAINED(m_pNextScene, m_sceneStack.back());
}

// Drops every scene above the bottom one. With A, B, C stacked and C running, C is left for
// setNextScene to exit and clean up, B is cleaned up here because it will not run again, and A
// becomes the pending scene.
void CCDirector::popToRootScene()
{
    if (m_sceneStack.size() <= 1) return;
    while (m_sceneStack.size() > 1) {
        CCScene* top = m_sceneStack.back();
        m_sceneStack.pop_back();
        if (top != m_pRunningScene) top->cleanup();
        top->release();
    }
    m_bSendCleanupToScene = true;
    CC_ASSIGN_RETAINED(m_pNextScene, m_sceneStack.back());
}

// Makes the pending scene the running one: the old scene exits, is cleaned up if the last scene
// call asked for it, and is released before the new one enters. The caller checks that a scene is
// pending, since next is used without a null test.
void CCDirector::setNextScene()
{
    CCScene* next = m_pNextScene;
    m_pNextScene = nullptr;  // the reference moves to the running scene below
    // A transition takes over the life of the scenes it joins: it leaves the scene it starts from running until it
    // ends, and it has entered its incoming scene by the time that scene replaces it.
    CCTransitionScene* incoming = dynamic_cast<CCTransitionScene*>(next);
    CCTransitionScene* outgoing = dynamic_cast<CCTransitionScene*>(m_pRunningScene);
    // When a transition starts from the running scene, that scene must not exit yet because the
    // transition still shows it. The director drops its own reference all the same.
    bool exitsWithTransition = incoming && m_pRunningScene && incoming->getOutScene() == m_pRunningScene;
    CCScene* enteredByTransition = outgoing ? outgoing->getInScene() : nullptr;
    if (m_pRunningScene) {
        if (!exitsWithTransition) {
            m_pRunningScene->onExitTransitionDidStart();
            m_pRunningScene->onExit();
            if (m_bSendCleanupToScene) m_pRunningScene->cleanup();
        }
        m_pRunningScene->release();
    }
    m_pRunningScene = next;
    // The outgoing transition has already entered this scene; entering it again would run its
    // onEnter twice.
    if (next == enteredByTransition && next->isRunning()) return;
    m_pRunningScene->onEnter();
    m_pRunningScene->onEnterTransitionDidFinish();
}

void CCDirector::setNotificationNode(CCNode* node) { CC_ASSIGN_RETAINED(m_pNotificationNode, node); }

// ---------------------------------------------------------------------------------------------------------------------
// View and sizes

void CCDirector::setOpenGLView(CCEGLView* view)
{
    if (view == m_pobOpenGLView) return;
    m_pobOpenGLView = view;
    if (!view) return;
    // The order matters: the view needs the scale, the point size comes from the view's frame, and
    // the projection set by the defaults is built from the point size.
    view->setContentScaleFactor(m_fContentScaleFactor);
    updateWinSize();
    setGLDefaultValues();
}

// A 960 x 640 pixel frame at scale 2 gives 480 x 320 points. The touch input gets the new height
// too, so it keeps in step with convertToGL.
void CCDirector::updateWinSize()
{
    CCSize frame = m_pobOpenGLView ? m_pobOpenGLView->getFrameSize() : CCSizeZero;
    m_obWinSizeInPoints = CCSize(frame.width / m_fContentScaleFactor, frame.height / m_fContentScaleFactor);
    m_pTouchInput->setViewHeight(m_obWinSizeInPoints.height);
}

CCSize CCDirector::getWinSizeInPixels() const { return m_obWinSizeInPoints * m_fContentScaleFactor; }

void CCDirector::setContentScaleFactor(float scale)
{
    // Refusing zero and negative scales keeps the divisions in updateWinSize valid.
    if (scale <= 0 || scale == m_fContentScaleFactor) return;
    m_fContentScaleFactor = scale;
    if (m_pobOpenGLView) m_pobOpenGLView->setContentScaleFactor(scale);
    updateWinSize();
    if (m_pobOpenGLView) setProjection(m_eProjection);
}

// Flips y about the window height: in a 320-point-high window, y = 20 from the top becomes 300
// from the bottom. convertToUI is the same flip, so the two undo each other.
CCPoint CCDirector::convertToGL(const CCPoint& viewPoint) const
{
    return CCPoint(viewPoint.x, m_obWinSizeInPoints.height - viewPoint.y);
}

CCPoint CCDirector::convertToUI(const CCPoint& glPoint) const
{
    return CCPoint(glPoint.x, m_obWinSizeInPoints.height - glPoint.y);
}

// ---------------------------------------------------------------------------------------------------------------------
// Frame loop

void CCDirector::calculateDeltaTime()
{
    double now = nowSeconds();
    if (m_fFixedDeltaTime > 0) {
        m_fDeltaTime = m_fFixedDeltaTime;
    } else if (m_bNextDeltaTimeZero) {
        m_fDeltaTime = 0;
    } else {
        // A long stall (a debugger, a suspended process) must not jump the game forward by seconds.
        m_fDeltaTime = static_cast<float>(std::min(now - m_dLastUpdate, 0.25));
    }
    m_bNextDeltaTimeZero = false;
    m_dLastUpdate = now;
}

// The pool is drained even when the animation is stopped, so autoreleased objects do not pile up.
void CCDirector::mainLoop()
{
    if (!m_bInvalid) drawScene();
    CCPoolManager::sharedPoolManager()->pop();
}

void CCDirector::drawScene()
{
    calculateDeltaTime();
    if (!m_bPaused) m_pScheduler->update(m_fDeltaTime);
    m_pTouchInput->dispatchQueued(m_pTouchDispatcher);
    if (m_pNextScene) setNextScene();

    // Reset after the updates and the scene change, so the count covers just this frame's drawing.
    g_uNumberOfDraws = 0;
    if (m_pobOpenGLView) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        ccglMatrixMode(kCCMatrixModelView);
        ccglPushMatrix();
        if (m_pRunningScene) m_pRunningScene->visit();
        if (m_pNotificationNode) m_pNotificationNode->visit();
        ccglPopMatrix();
        if (m_afterDraw) {
            std::function<void()> hook;
            // Swapping the hook out first makes it run once and lets it set another one for the
            // next frame. Without a view the hook stays stored.
            hook.swap(m_afterDraw);
            hook();
        }
        m_pobOpenGLView->swapBuffers();
    }
    m_uDrawsLastFrame = g_uNumberOfDraws;
    ++m_uTotalFrames;
}

void CCDirector::startAnimation()
{
    m_bInvalid = false;
    // The last time stamp may be old or still 0; without this the first frame would move the game
    // by the 0.25 second limit.
    m_bNextDeltaTimeZero = true;
}

void CCDirector::stopAnimation() { m_bInvalid = true; }

void CCDirector::pause()
{
    if (m_bPaused) return;
    m_bPaused = true;
}

void CCDirector::resume()
{
    if (!m_bPaused) return;
    m_bPaused = false;
    m_bNextDeltaTimeZero = true;
}

void CCDirector::end() { m_bEnding = true; }

// ---------------------------------------------------------------------------------------------------------------------
// Drawing state

float CCDirector::getZEye() const { return m_obWinSizeInPoints.height / 1.1566f; }

void CCDirector::setViewport()
{
    if (m_pobOpenGLView) {
        m_pobOpenGLView->setViewPortInPoints(0, 0, m_obWinSizeInPoints.width, m_obWinSizeInPoints.height);
    }
}

// Rebuilds both matrices from the current point size, so it must run again whenever that size
// changes. Every value except 3D, the custom one included, gets the orthographic matrix, where one
// unit is one point and the origin is the lower-left corner. It ends in model-view mode, with any
// earlier model-view matrix replaced.
void CCDirector::setProjection(ccDirectorProjection projection)
{
    CCSize size = m_obWinSizeInPoints;
    setViewport();
    ccglMatrixMode(kCCMatrixProjection);
    ccglLoadIdentity();
    if (projection == kCCDirectorProjection3D) {
        // For a height of 320 points the eye stands about 277 points away. With a 60-degree field
        // of view the plane z = 0 then fills the window almost exactly, so flat content keeps
        // nearly its 2D size.
        float zeye = getZEye();
        ccglMultMatrix(CCMat4::perspective(60, size.width / size.height, 0.1f, zeye * 2));
        ccglMatrixMode(kCCMatrixModelView);
        ccglLoadIdentity();
        ccglMultMatrix(CCMat4::lookAt(size.width / 2, size.height / 2, zeye, size.width / 2, size.height / 2, 0, 0,
                                      1, 0));
    } else {
        ccglMultMatrix(CCMat4::orthographic(0, size.width, 0, size.height, -1024, 1024));
        ccglMatrixMode(kCCMatrixModelView);
        ccglLoadIdentity();
    }
    m_eProjection = projection;
    ccSetProjectionMatrixDirty();
}

void CCDirector::setAlphaBlending(bool on)
{
    if (on) ccGLBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
    else ccGLBlendFunc(GL_ONE, GL_ZERO);
}

void CCDirector::setDepthTest(bool on)
{
    if (on) {
        glClearDepthf(1.0f);
        glEnable(GL_DEPTH_TEST);
        // Less-or-equal lets a node drawn later at the same depth cover an earlier one, as it
        // would without the test.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void CCDirector::setGLDefaultValues()
{
    setAlphaBlending(true);
    setDepthTest(false);
    // Applies the projection already chosen, so a 3D setting survives a new GL context.
    setProjection(m_eProjection);
    glClearColor(0, 0, 0, 1);
}
