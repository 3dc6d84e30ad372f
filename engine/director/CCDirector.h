#ifndef QV_CCDIRECTOR_H
#define QV_CCDIRECTOR_H

#include <functional>
#include <vector>

#include "CCGeometry.h"
#include "CCObject.h"

class CCActionManager;
class CCEGLView;
class CCNode;
class CCScene;
class CCScheduler;
class CCTouchDispatcher;
class CCTouchInput;

enum ccDirectorProjection {
    kCCDirectorProjection2D,
    kCCDirectorProjection3D,
    kCCDirectorProjectionCustom,
    kCCDirectorProjectionDefault = kCCDirectorProjection2D,
};

// Owns the frame loop and the running scene.
//
// Each frame runs, in this order: the scheduler (skipped while paused), the queued touch input, the scene change if
// one is pending, the drawing of the running scene (drawing goes on while paused), the buffer swap, and the drain of
// the autorelease pool. The frame delta is wall-clock time unless a fixed delta is set (tests and headless runs).
class CCDirector : public CCObject {
public:
    static CCDirector* sharedDirector();
    // Tears the director down with its scenes, scheduler and dispatcher (end of process, or between tests).
    static void purgeSharedDirector();

    // Scenes.
    CCScene* getRunningScene() const { return m_pRunningScene; }
    void runWithScene(CCScene* scene);
    void replaceScene(CCScene* scene);
    void pushScene(CCScene* scene);
    void popScene();
    void popToRootScene();
    bool isSendCleanupToScene() const { return m_bSendCleanupToScene; }
    // A node visited after the running scene, outside the scene graph (overlays).
    CCNode* getNotificationNode() const { return m_pNotificationNode; }
    void setNotificationNode(CCNode* node);

    // The drawing view; none until the application attaches one.
    CCEGLView* getOpenGLView() const { return m_pobOpenGLView; }
    void setOpenGLView(CCEGLView* view);

    // Sizes: points are pixels divided by the content scale factor.
    CCSize getWinSize() const { return m_obWinSizeInPoints; }
    CCSize getWinSizeInPixels() const;
    CCSize getVisibleSize() const { return m_obWinSizeInPoints; }
    CCPoint getVisibleOrigin() const { return CCPointZero; }
    float getContentScaleFactor() const { return m_fContentScaleFactor; }
    void setContentScaleFactor(float scale);
    // View coordinates (origin top-left) to GL coordinates (origin bottom-left) and back, in points.
    CCPoint convertToGL(const CCPoint& viewPoint) const;
    CCPoint convertToUI(const CCPoint& glPoint) const;

    // The frame loop.
    void mainLoop();
    void drawScene();
    double getAnimationInterval() const { return m_dAnimationInterval; }
    void setAnimationInterval(double interval) { m_dAnimationInterval = interval; }
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return !m_bInvalid; }
    void pause();
    void resume();
    bool isPaused() const { return m_bPaused; }
    void end();  // the loop owner stops after this frame
    bool isEnding() const { return m_bEnding; }
    float getDeltaTime() const { return m_fDeltaTime; }
    // A fixed frame delta in seconds; 0 goes back to wall-clock time.
    void setFixedDeltaTime(float dt) { m_fFixedDeltaTime = dt; }
    float getFixedDeltaTime() const { return m_fFixedDeltaTime; }
    void setNextDeltaTimeZero(bool zero) { m_bNextDeltaTimeZero = zero; }
    unsigned int getTotalFrames() const { return m_uTotalFrames; }
    bool isDisplayStats() const { return m_bDisplayStats; }
    void setDisplayStats(bool display) { m_bDisplayStats = display; }
    // Called once, at the next frame, after drawing and before the buffer swap (screenshots read the frame there).
    void setAfterDraw(std::function<void()> hook) { m_afterDraw = std::move(hook); }
    // Draw calls of the last finished frame.
    unsigned int getDrawCallsLastFrame() const { return m_uDrawsLastFrame; }

    // Drawing state.
    ccDirectorProjection getProjection() const { return m_eProjection; }
    void setProjection(ccDirectorProjection projection);
    void setViewport();
    float getZEye() const;
    void setAlphaBlending(bool on);
    void setDepthTest(bool on);
    // Default GL state: blending, depth test off, clear colour, projection (also after the context is re-created).
    void setGLDefaultValues();

    CCScheduler* getScheduler() const { return m_pScheduler; }
    // Scheduled on the scheduler as a system update: actions run before every other per-frame update.
    CCActionManager* getActionManager() const { return m_pActionManager; }
    CCTouchDispatcher* getTouchDispatcher() const { return m_pTouchDispatcher; }
    CCTouchInput* getTouchInput() const { return m_pTouchInput; }

private:
    CCDirector();
    ~CCDirector() override;
    void setNextScene();
    void calculateDeltaTime();
    void updateWinSize();

    CCScene* m_pRunningScene = nullptr;
    CCScene* m_pNextScene = nullptr;
    std::vector<CCScene*> m_sceneStack;  // retained
    CCNode* m_pNotificationNode = nullptr;
    bool m_bSendCleanupToScene = false;

    CCEGLView* m_pobOpenGLView = nullptr;
    CCSize m_obWinSizeInPoints;
    float m_fContentScaleFactor = 1;

    double m_dAnimationInterval = 1.0 / 60;
    bool m_bInvalid = true;
    bool m_bPaused = false;
    bool m_bEnding = false;
    bool m_bDisplayStats = false;
    float m_fDeltaTime = 0;
    float m_fFixedDeltaTime = 0;
    bool m_bNextDeltaTimeZero = true;
    double m_dLastUpdate = 0;
    unsigned int m_uTotalFrames = 0;
    unsigned int m_uDrawsLastFrame = 0;
    std::function<void()> m_afterDraw;
    ccDirectorProjection m_eProjection = kCCDirectorProjectionDefault;

    CCScheduler* m_pScheduler = nullptr;
    CCActionManager* m_pActionManager = nullptr;
    CCTouchDispatcher* m_pTouchDispatcher = nullptr;
    CCTouchInput* m_pTouchInput = nullptr;
};

#endif
