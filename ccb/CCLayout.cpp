/*
 * Runs layout at once when a child is added and, after a flagged change, during the next visit
 * before the children are drawn.
 */
#include "ccb/CCLayout.h"

CCLayout* CCLayout::create()
{
    return ccCreate<CCLayout>([](CCLayout* layout) { return layout->init(); });
}

bool CCLayout::init()
{
    if (!CCNode::init()) return false;
    m_needsLayout = true;
    return true;
}

void CCLayout::addChild(CCNode* child, int zOrder, int tag)
{
    CCNode::addChild(child, zOrder, tag);
    layout();
}

void CCLayout::visit()
{
    if (m_needsLayout) {
        // Cleared first, so that a layout which calls needsLayout itself gets another pass at the
        // next visit.
        m_needsLayout = false;
        layout();
    }
    CCNode::visit();
}
