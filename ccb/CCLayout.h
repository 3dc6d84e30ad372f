#ifndef QV_CCB_CCLAYOUT_H
#define QV_CCB_CCLAYOUT_H

#include "CCNode.h"

// A node that arranges its children: adding a child lays them out at once, and a change that asks for a new layout
// (needsLayout) is applied before the next draw. The base arranges nothing.
class CCLayout : public CCNode {
public:
    static CCLayout* create();
    bool init() override;

    virtual void layout() {}
    void needsLayout() { m_needsLayout = true; }

    using CCNode::addChild;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void visit() override;

private:
    bool m_needsLayout = false;
};

#endif
