/*
 * Keeps a list of records beside the children array, pairing each child with its ratio and offset.
 * Adding and removing change both lists, and they must stay matched because placement uses each
 * record's child unchecked. Positions set on a child from outside last only until the next
 * placement.
 */
#include "CCParallaxNode.h"

#include "CCArray.h"
#include "CCLog.h"
#include "CCPointObject.h"

CCParallaxNode* CCParallaxNode::create()
{
    CCParallaxNode* node = new CCParallaxNode();
    node->init();
    node->autorelease();
    return node;
}

CCParallaxNode::CCParallaxNode() : m_pParallaxArray(CCArray::createWithCapacity(5))
{
    m_pParallaxArray->retain();
}

CCParallaxNode::~CCParallaxNode() { m_pParallaxArray->release(); }

void CCParallaxNode::addChild(CCNode* child, unsigned int zOrder, const CCPoint& ratio, const CCPoint& offset)
{
    if (!child) {
        CCLog("CCParallaxNode: cannot add a null child");
        return;
    }
    // Refusing here, before a record exists, also keeps a child already in this node from getting
    // a second one.
    if (child->getParent()) {
        CCLog("CCParallaxNode: the child already has a parent");
        return;
    }
    CCPointObject* record = CCPointObject::create(ratio, offset);
    record->setChild(child);
    m_pParallaxArray->addObject(record);
    // The qualified call is needed because this class's own three-argument form only logs.
    CCNode::addChild(child, static_cast<int>(zOrder), child->getTag());
    placeChildren();
}

void CCParallaxNode::addChild(CCNode* child, int zOrder, int tag)
{
    (void)child;
    (void)zOrder;
    (void)tag;
    CCLog("CCParallaxNode: use addChild(child, z, ratio, offset)");
}

void CCParallaxNode::removeChild(CCNode* child, bool cleanup)
{
    for (unsigned int i = 0; i < m_pParallaxArray->count(); ++i) {
        CCPointObject* record = static_cast<CCPointObject*>(m_pParallaxArray->objectAtIndex(i));
        if (record->getChild() == child) {
            m_pParallaxArray->removeObjectAtIndex(i);
            // Stopping at the first match is enough with one record per child, and avoids walking
            // on with shifted indices.
            break;
        }
    }
    CCNode::removeChild(child, cleanup);
}

void CCParallaxNode::removeAllChildrenWithCleanup(bool cleanup)
{
    m_pParallaxArray->removeAllObjects();
    CCNode::removeAllChildrenWithCleanup(cleanup);
}

void CCParallaxNode::placeChildren()
{
    const CCPoint position = getPosition();
    for (CCObject* object : *m_pParallaxArray) {
        CCPointObject* record = static_cast<CCPointObject*>(object);
        const CCPoint& ratio = record->getRatio();
        // With the node at x 100, ratio 0.5 and offset 20, the child gets 50 + 20 - 100 = -30.
        const CCPoint& offset = record->getOffset();
        // The node's own translation is undone so that the child's place in the parent follows the ratio.
        record->getChild()->setPosition(CCPoint(position.x * ratio.x + offset.x - position.x,
                                                position.y * ratio.y + offset.y - position.y));
    }
}

void CCParallaxNode::visit()
{
    // Placement comes before the base visit, which draws the children; otherwise they would lag
    // behind a node that has moved.
    placeChildren();
    CCNode::visit();
}
