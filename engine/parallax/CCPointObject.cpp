/*
 * Holds one child's ratio and offset; the child starts null, so setChild must follow before the
 * record is placed.
 */
#include "CCPointObject.h"

CCPointObject* CCPointObject::create(const CCPoint& ratio, const CCPoint& offset)
{
    CCPointObject* object = new CCPointObject();
    object->initWithPoint(ratio, offset);
    object->autorelease();
    return object;
}

bool CCPointObject::initWithPoint(const CCPoint& ratio, const CCPoint& offset)
{
    m_tRatio = ratio;
    m_tOffset = offset;
    m_pChild = nullptr;
    return true;
}
