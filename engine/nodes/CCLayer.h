#ifndef QV_CCLAYER_H
#define QV_CCLAYER_H

#include "CCNodeRGBA.h"

enum ccTouchesMode { kCCTouchesAllAtOnce, kCCTouchesOneByOne };

// A window-sized node that can receive touches.
//
// While it runs with touch enabled it is registered with the director's touch dispatcher: as a standard delegate
// (all touches at once, the default) or as a targeted one (one by one, optionally swallowing), at its touch priority.
class CCLayer : public CCNode {
public:
    static CCLayer* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    // Registers with the dispatcher in the layer's mode; subclasses override it to register differently.
    virtual void registerWithTouchDispatcher();

    bool isTouchEnabled() override { return m_bTouchEnabled; }
    void setTouchEnabled(bool enabled) override;
    int getTouchPriority() override { return m_nTouchPriority; }
    void setTouchPriority(int priority) override;
    virtual void setTouchMode(ccTouchesMode mode);
    ccTouchesMode getTouchMode() const { return m_eTouchMode; }
    virtual void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_bSwallowsTouches; }

    // A script touch handler takes the layer's touches (once touch is enabled): as one set per phase when
    // isMultiTouches, otherwise one by one at the priority, swallowing as asked. The layer owns the handler and
    // releases it when it is replaced, unregistered or the layer dies. The calls go through the installed script
    // engine (CCScriptEngineProtocol::executeLayerTouchEvent / executeLayerTouchesEvent).
    void registerScriptTouchHandler(int handler, bool isMultiTouches = false, int priority = 0,
                                    bool swallowsTouches = false);
    void unregisterScriptTouchHandler();
    int getScriptTouchHandler() const { return m_nScriptTouchHandler.get(); }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
    void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
    void ccTouchesEnded(CCSet* touches, CCEvent* event) override;
    void ccTouchesCancelled(CCSet* touches, CCEvent* event) override;

    ~CCLayer() override;

protected:
    void reregister();
    int scriptTouch(const char* event, CCTouch* touch);
    void scriptTouches(const char* event, CCSet* touches);

    bool m_bTouchEnabled = false;
    int m_nTouchPriority = 0;
    ccTouchesMode m_eTouchMode = kCCTouchesAllAtOnce;
    bool m_bSwallowsTouches = true;
    CCScriptHandler m_nScriptTouchHandler;
    bool m_bScriptMultiTouches = false;
    int m_nScriptTouchPriority = 0;
    bool m_bScriptSwallowsTouches = false;
};

// A layer with colour and opacity.
class CCLayerRGBA : public CCRGBAMixin<CCLayer> {
public:
    static CCLayerRGBA* create();
};

#endif
