#ifndef QV_NODES_QVHELPLAYER_H
#define QV_NODES_QVHELPLAYER_H

#include "CCLayer.h"

class CCClippingNode;
class CCDictionary;
class CCSprite;

// A tutorial overlay: darkens the screen (70 % black) except for a window over a target, shows a pulsing pointer
// picture beside it, and lets only touches inside the window through to the delegates below. The window's shape
// (rectangle, circle) and what a touch inside it becomes are the subclasses'.
//
// guideRect is in world coordinates (GL points). The overlay registers as a targeted delegate at its touch priority
// and claims and swallows every touch outside the window. The pointer and the stencil are children of the overlay
// (the stencil through the clipping node). A bare overlay (create(), init()) has neither, and refreshRect does
// nothing on it. Render thread only.
class QVHelpLayer : public CCLayer {
public:
    ~QVHelpLayer() override;
    // The `type` argument of the overlay's operations is not used.
    bool initWithFile(const char* file, const CCPoint& point, const CCRect& rect, int type);
    // Moves and scales the pointer and the window to a new target.
    void refreshRect(const CCPoint& point, const CCRect& rect, int type);
    // Shows or hides the overlay, and lets touches through entirely while it is hidden.
    void setGuideVisible(bool visible);

    // The entry under the decimal text of `type` in the overlay's messages; null without one.
    CCObject* getGuideMsgByType(int type);
    // Messages for getGuideMsgByType, retained.
    void setGuideMessages(CCDictionary* messages);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

    CCSprite* getGuideSprite() const { return guideSprite; }
    CCNode* getStencilNode() const { return stencilNode; }
    const CCRect& getGuideRect() const { return guideRect; }

protected:
    // The window's stencil for a rect of the given size, and where it stands for the pointer at `point`.
    virtual CCNode* makeStencil(const CCRect& rect) = 0;
    virtual CCPoint stencilPosition(const CCPoint& point, const CCRect& rect) const = 0;
    // The pointer's scale for a window of the given rect.
    virtual float pointerScale(const CCRect& rect, float pictureWidth) const = 0;
    // What a touch inside the window becomes before it passes on.
    virtual void passOn(CCTouch* touch) = 0;

    CCSprite* guideSprite = nullptr;  // a child
    CCNode* stencilNode = nullptr;    // the clipping node's stencil
    CCRect guideRect;
    CCDictionary* messages = nullptr;
};

#endif
