#ifndef QV_TEST_WINDOWTESTFIXTURE_H
#define QV_TEST_WINDOWTESTFIXTURE_H

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCScene.h"
#include "CCScriptSupport.h"
#include "CCTouch.h"
#include "CCTouchInput.h"
#include "GLTestContext.h"
#include "widget/QVWidgetWindow.h"

// A running scene holding one widget window, driven by real touches through the director's input queue with a
// fixed frame time of 1/60 s.
class WindowTest : public GLTest {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override
    {
        GLTest::SetUp();
        director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
        director->setFixedDeltaTime(kFrame);
        resetGLState();
        scene = CCScene::create();
        window = qvframework::widget::QVWidgetWindow::create();
        scene->addChild(window);
        director->runWithScene(scene);
        director->mainLoop();
    }
    void TearDown() override
    {
        CCDirector::purgeSharedDirector();
        CCScriptEngineManager::sharedManager()->removeScriptEngine();
        GLTest::TearDown();
    }
    // Queues one touch event and runs `frames` frames.
    void send(int phase, int id, float x, float y, int frames = 1)
    {
        director->getTouchInput()->queueTouchGL(phase, id, x, y);
        frame(frames);
    }
    void tap(float x, float y)
    {
        send(kCCTouchBegan, 0, x, y);
        send(kCCTouchEnded, 0, x, y);
    }
    void frame(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) director->mainLoop();
    }

    CCDirector* director = nullptr;
    CCScene* scene = nullptr;
    qvframework::widget::QVWidgetWindow* window = nullptr;
};

#endif
