/*
 * Builds a dark layer with a hole in it, a pointer picture beside the hole and a touch filter that
 * follows guideRect. initWithFile sets up the nodes and asks the subclass for the stencil;
 * refreshRect later moves pointer, stencil and touch window together. Touches reach ccTouchBegan
 * through the targeted registration, and its return value decides whether they go further.
 */
#include "nodes/QVHelpLayer.h"

#include <string>

#include "CCActionComposite.h"
#include "CCActionTransform.h"
#include "CCClippingNode.h"
#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCLayerColor.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ccMacros.h"

namespace {

// A short squeeze and back, over and over.
CCAction* pulse()
{
    // The second step goes to an absolute scale of 1, so the squeezes do not add up over the
    // repeats.
    return CCRepeatForever::create(
        CCSequence::createWithTwoActions(CCScaleBy::create(0.05f, 0.95f), CCScaleTo::create(0.125f, 1.0f)));
}

}  // namespace

QVHelpLayer::~QVHelpLayer() { CC_SAFE_RELEASE(messages); }

bool QVHelpLayer::initWithFile(const char* file, const CCPoint& point, const CCRect& rect, int type)
{
    (void)type;
    if (!CCLayer::init()) return false;
    guideSprite = file ? CCSprite::create(file) : nullptr;
    // A null name or a picture that fails to load ends here, before touches are enabled or
    // children added.
    if (!guideSprite) return false;
    guideRect = rect;
    setTouchEnabled(true);

    CCClippingNode* clipping = CCClippingNode::create();
    // Inverted, the node draws its content outside the stencil, so the stencil's shape becomes the
    // hole in the dark layer.
    clipping->setInverted(true);
    addChild(clipping);

    guideSprite->setPosition(point);
    // A negative x anchor puts the picture's left edge half its width to the right of the point,
    // centred vertically on it.
    guideSprite->setAnchorPoint(CCPoint(-0.5f, 0.5f));
    guideSprite->runAction(pulse());
    addChild(guideSprite);

    clipping->addChild(CCLayerColor::create(ccc4(0, 0, 0, 180)));

    stencilNode = makeStencil(rect);
    stencilNode->setPosition(stencilPosition(point, rect));
    clipping->setStencil(stencilNode);
    // The stencil gets an action of its own, since a running action serves one target.
    stencilNode->runAction(pulse());
    return true;
}

void QVHelpLayer::refreshRect(const CCPoint& point, const CCRect& rect, int type)
{
    (void)type;
    if (!guideSprite || !stencilNode) return;
    const CCSize picture = guideSprite->getContentSize();
    if (picture.width <= 0) return;
    const float k = pointerScale(rect, picture.width);
    guideSprite->setScale(k);
    guideSprite->setPosition(point);
    stencilNode->setPosition(stencilPosition(point, rect));
    stencilNode->setScale(k);
    // The touch window now starts at the point and has the scaled picture's size: a 100 by 80
    // picture at k = 0.5 gives 50 by 40.
    guideRect = CCRect(point.x, point.y, k * picture.width, k * picture.height);
}

void QVHelpLayer::setGuideVisible(bool visible)
{
    setVisible(visible);
    // Without this a hidden overlay would go on claiming touches.
    setTouchEnabled(visible);
}

CCObject* QVHelpLayer::getGuideMsgByType(int type)
{
    return messages ? messages->objectForKey(std::to_string(type)) : nullptr;
}

void QVHelpLayer::setGuideMessages(CCDictionary* newMessages) { CC_ASSIGN_RETAINED(messages, newMessages); }

void QVHelpLayer::registerWithTouchDispatcher()
{
    // The last argument makes the dispatcher swallow claimed touches, so delegates below do not
    // get them.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool QVHelpLayer::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (!guideRect.containsPoint(touch->getLocation())) return true;
    // Runs before returning false, so the delegates that follow see the touch as passOn leaves it.
    passOn(touch);
    return false;
}
