#ifndef QV_CCSET_H
#define QV_CCSET_H

#include <vector>

#include "CCObject.h"

// A set of retained objects that keeps insertion order, so a set of touches is always walked the same way.
class CCSet : public CCObject {
public:
    static CCSet* create();
    ~CCSet() override;

    void addObject(CCObject* object);  // no effect when already present
    void removeObject(CCObject* object);
    void removeAllObjects();
    bool containsObject(const CCObject* object) const;
    CCObject* anyObject() const { return m_data.empty() ? nullptr : m_data.front(); }
    unsigned int count() const { return static_cast<unsigned int>(m_data.size()); }

    CCObject* copy() const override;

    std::vector<CCObject*>::const_iterator begin() const { return m_data.begin(); }
    std::vector<CCObject*>::const_iterator end() const { return m_data.end(); }

private:
    std::vector<CCObject*> m_data;
};

#endif
