#ifndef QV_CCPOINTOBJECT_H
#define QV_CCPOINTOBJECT_H

#include "CCGeometry.h"
#include "CCObject.h"

class CCNode;

// One child of a parallax node with its ratio and offset. The child is not retained: the parallax node holds it as a
// child and drops the record when the child leaves.
class CCPointObject : public CCObject {
public:
    static CCPointObject* create(const CCPoint& ratio, const CCPoint& offset);
    bool initWithPoint(const CCPoint& ratio, const CCPoint& offset);

    const CCPoint& getRatio() const { return m_tRatio; }
    void setRatio(const CCPoint& ratio) { m_tRatio = ratio; }
    const CCPoint& getOffset() const { return m_tOffset; }
    void setOffset(const CCPoint& offset) { m_tOffset = offset; }
    CCNode* getChild() const { return m_pChild; }
    void setChild(CCNode* child) { m_pChild = child; }

private:
    CCPoint m_tRatio;
    CCPoint m_tOffset;
    CCNode* m_pChild = nullptr;
};

#endif
