/*
 * Keeps distinct objects in a vector, compared by pointer and holding one reference each. Lookups
 * scan the whole vector, so cost grows with size.
 */
#include "CCSet.h"

#include <algorithm>

CCSet* CCSet::create()
{
    CCSet* s = new CCSet();
    s->autorelease();
    return s;
}

CCSet::~CCSet() { removeAllObjects(); }

void CCSet::addObject(CCObject* object)
{
    CCAssert(object, "set cannot hold a null object");
    // A repeated add must not retain, because removal releases just once.
    if (containsObject(object)) return;
    object->retain();
    m_data.push_back(object);
}

void CCSet::removeObject(CCObject* object)
{
    auto it = std::find(m_data.begin(), m_data.end(), object);
    if (it == m_data.end()) return;
    m_data.erase(it);
    object->release();
}

void CCSet::removeAllObjects()
{
    std::vector<CCObject*> old;
    // Emptied first, so destructors triggered below see an empty set.
    old.swap(m_data);
    for (CCObject* object : old) object->release();
}

bool CCSet::containsObject(const CCObject* object) const
{
    return std::find(m_data.begin(), m_data.end(), object) != m_data.end();
}

CCObject* CCSet::copy() const
{
    CCSet* s = new CCSet();
    for (CCObject* object : m_data) s->addObject(object);
    return s;
}
