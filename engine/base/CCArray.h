/*
 * Declares a reference-counted list over a vector of raw pointers, where each stored pointer is
 * non-null and carries one reference. Accessors return borrowed pointers without retaining them,
 * so a caller that keeps an element beyond its stay in the array must retain it.
 */
#ifndef QV_CCARRAY_H
#define QV_CCARRAY_H

#include <vector>

#include "CCObject.h"

// An ordered list that retains its elements. Indices past the end are checked.
class CCArray : public CCObject {
public:
    static CCArray* create();
    static CCArray* createWithCapacity(unsigned int capacity);
    static CCArray* createWithArray(CCArray* other);
    // Reads an XML property list whose root is an array; null when the file is missing or malformed.
    static CCArray* createWithContentsOfFile(const char* path);
    ~CCArray() override;

    bool init() { return true; }
    bool initWithCapacity(unsigned int capacity);

    unsigned int count() const { return static_cast<unsigned int>(m_data.size()); }
    // The room reserved, not the number of elements; it can exceed count().
    unsigned int capacity() const { return static_cast<unsigned int>(m_data.capacity()); }
    // UINT_MAX when absent.
    unsigned int indexOfObject(const CCObject* object) const;
    CCObject* objectAtIndex(unsigned int index) const;
    CCObject* lastObject() const;
    CCObject* randomObject() const;
    bool containsObject(const CCObject* object) const;

    void addObject(CCObject* object);
    void addObjectsFromArray(const CCArray* other);
    void insertObject(CCObject* object, unsigned int index);
    void removeLastObject(bool releaseObj = true);
    void removeObject(CCObject* object, bool releaseObj = true);
    void removeObjectAtIndex(unsigned int index, bool releaseObj = true);
    void removeObjectsInArray(const CCArray* other);
    void removeAllObjects();
    void exchangeObjectAtIndex(unsigned int index1, unsigned int index2);
    void replaceObjectAtIndex(unsigned int index, CCObject* object);
    void reverseObjects();

    CCObject* copy() const override;

    // These allow range-based for loops. Adding or removing elements during such a loop can
    // invalidate the iterators.
    std::vector<CCObject*>::const_iterator begin() const { return m_data.begin(); }
    std::vector<CCObject*>::const_iterator end() const { return m_data.end(); }
    const std::vector<CCObject*>& data() const { return m_data; }

private:
    // Changed only by methods that keep the reference counts in step; data() exposes it read-only
    // for that reason.
    std::vector<CCObject*> m_data;
};

#endif
