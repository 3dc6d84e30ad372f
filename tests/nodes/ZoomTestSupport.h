#ifndef QV_ZOOMTESTSUPPORT_H
#define QV_ZOOMTESTSUPPORT_H

#include <initializer_list>
#include <vector>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCScene.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "GLTestContext.h"

// Up to four fingers on the director's touch dispatcher, as the host's view sends them, and a running scene on the
// 256 x 256 test view stepped at a fixed 1/60 s a frame.
class FingersTest : public GLTest {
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
        director->runWithScene(scene);
        director->mainLoop();
        for (int id = 0; id < 4; ++id) {
            CCTouch* touch = CCTouch::create();
            touch->retain();
            fingers.push_back(touch);
        }
    }
    void TearDown() override
    {
        for (CCTouch* touch : fingers) touch->release();
        fingers.clear();
        CCDirector::purgeSharedDirector();
        GLTest::TearDown();
    }

    struct At {
        int finger;
        float x, y;  // GL points
    };
    // One phase (kCCTouchBegan ...) of the named fingers in one set, as one dispatch.
    void send(int phase, std::initializer_list<At> at)
    {
        CCSet* set = CCSet::create();
        for (const At& a : at) {
            CCTouch* touch = fingers[a.finger];
            if (phase == kCCTouchBegan) {
                CCTouch* fresh = CCTouch::create();
                fresh->retain();
                touch->release();
                fingers[a.finger] = touch = fresh;
            }
            touch->setTouchInfo(a.finger, a.x, static_cast<float>(viewHeight()) - a.y, a.x, a.y);
            set->addObject(touch);
        }
        CCTouchDispatcher* dispatcher = director->getTouchDispatcher();
        switch (phase) {
        case kCCTouchBegan: dispatcher->touchesBegan(set, nullptr); break;
        case kCCTouchMoved: dispatcher->touchesMoved(set, nullptr); break;
        case kCCTouchEnded: dispatcher->touchesEnded(set, nullptr); break;
        default: dispatcher->touchesCancelled(set, nullptr); break;
        }
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) director->mainLoop();
    }

    CCDirector* director = nullptr;
    CCScene* scene = nullptr;
    std::vector<CCTouch*> fingers;
};

#endif
