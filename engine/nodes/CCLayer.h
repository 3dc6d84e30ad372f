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

protected:
    void reregister();

    bool m_bTouchEnabled = false;
    int m_nTouchPriority = 0;
    ccTouchesMode m_eTouchMode = kCCTouchesAllAtOnce;
    bool m_bSwallowsTouches = true;
};

// A layer with colour and opacity.
class CCLayerRGBA : public CCRGBAMixin<CCLayer> {
public:
    static CCLayerRGBA* create();
};

#endif
