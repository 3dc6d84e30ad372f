/*
 * Carries displayed colour and opacity across one parent-child link at a time. The mixin's setters
 * fetch the parent's value here, and its update methods push the result down, so a change recurses
 * through the subtree. A child that carries no colour is skipped along with its descendants.
 */
#include "CCNodeRGBA.h"

#include "CCArray.h"

namespace ccCascade {

ccColor3B parentColorFor(CCNode* node)
{
    CCRGBAProtocol* parent = dynamic_cast<CCRGBAProtocol*>(node->getParent());
    // A node without a parent also gets white, which leaves its colour unchanged: 200 * 255 / 255
    // = 200.
    return parent && parent->isCascadeColorEnabled() ? parent->getDisplayedColor() : ccWHITE;
}

GLubyte parentOpacityFor(CCNode* node)
{
    CCRGBAProtocol* parent = dynamic_cast<CCRGBAProtocol*>(node->getParent());
    return parent && parent->isCascadeOpacityEnabled() ? parent->getDisplayedOpacity() : 255;
}

void colorToChildren(CCNode* node, const ccColor3B& displayed)
{
    if (!node->getChildren()) return;
    for (CCObject* child : *node->getChildren()) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) rgba->updateDisplayedColor(displayed);
    }
}

void opacityToChildren(CCNode* node, GLubyte displayed)
{
    if (!node->getChildren()) return;
    for (CCObject* child : *node->getChildren()) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) rgba->updateDisplayedOpacity(displayed);
    }
}

}  // namespace ccCascade

CCNodeRGBA* CCNodeRGBA::create()
{
    CCNodeRGBA* node = new CCNodeRGBA();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}
