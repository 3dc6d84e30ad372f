/*
 * Moves the stencil with one child by copying that child's transform just before the engine's own
 * visit, which must come last or the mask would lag one draw behind.
 */
#include "ccb/CCBClippingNode.h"

CCBClippingNode* CCBClippingNode::create()
{
    return ccCreate<CCBClippingNode>([](CCBClippingNode* node) { return node->init(); });
}

void CCBClippingNode::visit()
{
    if (CCNode* stencil = getStencil()) {
        // Found anew on each visit, among direct children only, so the child can be swapped
        // between draws.
        if (CCNode* followed = getChildByTag(m_htag)) {
            stencil->setPosition(followed->getPosition());
            stencil->setScaleX(followed->getScaleX());
            stencil->setScaleY(followed->getScaleY());
            stencil->setRotationX(followed->getRotationX());
            stencil->setRotationY(followed->getRotationY());
            stencil->setSkewX(followed->getSkewX());
            stencil->setSkewY(followed->getSkewY());
            stencil->setAnchorPoint(followed->getAnchorPoint());
        } else {
            // Without this reset the stencil would keep the last transform of a child that has
            // been removed.
            stencil->setPosition(CCPointZero);
            stencil->setScaleX(1);
            stencil->setScaleY(1);
            stencil->setRotationX(0);
            stencil->setRotationY(0);
            stencil->setSkewX(0);
            stencil->setSkewY(0);
            stencil->setAnchorPoint(CCPoint(0.5f, 0.5f));
        }
    }
    CCClippingNode::visit();
}
