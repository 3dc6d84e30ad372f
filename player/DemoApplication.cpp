/*
 * Shows one layer in one scene, driven from two sides: the scheduler's update moves five bars
 * found by tag, and the touch callbacks show, move and hide a square. Entering the background
 * pauses the director and returning resumes it.
 */
#include "DemoApplication.h"

#include <cmath>

#include "CCDirector.h"
#include "CCLayerColor.h"
#include "CCScene.h"
#include "CCTouch.h"

namespace {

// Bars that sway with time, and a square that follows the finger.
class DemoLayer : public CCLayerColor {
public:
    // The two zeros are placeholders, since initWithColor below ignores them and takes the window
    // size. A layer that fails to initialise is not yet in the autorelease pool, so it is deleted
    // directly.
    static DemoLayer* create()
    {
        DemoLayer* layer = new DemoLayer();
        if (layer->initWithColor(ccc4(24, 28, 40, 255), 0, 0)) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }

    bool initWithColor(const ccColor4B& color, float, float) override
    {
        CCSize win = CCDirector::sharedDirector()->getWinSize();
        if (!CCLayerColor::initWithColor(color, win.width, win.height)) return false;
        static const ccColor4B colors[] = {{230, 90, 70, 255}, {240, 180, 60, 255}, {90, 190, 120, 255},
                                           {70, 140, 230, 255}, {170, 100, 220, 255}};
        for (int i = 0; i < 5; ++i) {
            CCLayerColor* bar = CCLayerColor::create(colors[i], win.width / 8, win.height / 2);
            // Positions are lower left corners, so half a bar's width is subtracted to centre it
            // on a sixth of the window. At 960 wide the first bar is 120 wide, starts at x = 100
            // and is centred on 160.
            bar->setPosition(win.width * (i + 1) / 6 - win.width / 16, win.height / 4);
            // The tag i is how update finds the bar again.
            addChild(bar, 0, i);
        }
        m_pFinger = CCLayerColor::create(ccc4(255, 255, 255, 200), 40, 40);
        m_pFinger->setVisible(false);
        addChild(m_pFinger, 1);
        setTouchMode(kCCTouchesOneByOne);
        setTouchEnabled(true);
        scheduleUpdate();
        return true;
    }

    void update(float dt) override
    {
        m_fTime += dt;
        CCSize win = CCDirector::sharedDirector()->getWinSize();
        for (int i = 0; i < 5; ++i) {
            CCNode* bar = getChildByTag(i);
            // Sways by a sixth of the window height around a quarter of it, with each bar one
            // radian ahead of the one before. At 640 high the bars' lower edges stay between about
            // 53 and 267.
            bar->setPositionY(win.height / 4 + std::sin(m_fTime * 2 + i) * win.height / 6);
        }
    }

    bool ccTouchBegan(CCTouch* touch, CCEvent*) override
    {
        m_pFinger->setVisible(true);
        follow(touch);
        // Claims the touch; without true, its moved and ended calls would not arrive and the
        // square would stay visible.
        return true;
    }
    void ccTouchMoved(CCTouch* touch, CCEvent*) override { follow(touch); }
    void ccTouchEnded(CCTouch*, CCEvent*) override { m_pFinger->setVisible(false); }
    void ccTouchCancelled(CCTouch*, CCEvent*) override { m_pFinger->setVisible(false); }

private:
    // Half of the 40 by 40 square is subtracted so that its centre sits under the finger.
    void follow(CCTouch* touch) { m_pFinger->setPosition(touch->getLocation() - CCPoint(20, 20)); }

    CCLayerColor* m_pFinger = nullptr;
    float m_fTime = 0;
};

}  // namespace

bool DemoApplication::applicationDidFinishLaunching()
{
    CCScene* scene = CCScene::create();
    scene->addChild(DemoLayer::create());
    CCDirector::sharedDirector()->runWithScene(scene);
    return true;
}

void DemoApplication::applicationDidEnterBackground() { CCDirector::sharedDirector()->pause(); }

void DemoApplication::applicationWillEnterForeground() { CCDirector::sharedDirector()->resume(); }
