/*
 * Stores object pointers in a vector and holds one reference for each entry: insertion retains,
 * removal normally releases, and the destructor gives back what is left through
 * removeAllObjects(). Searches compare pointers, so two boxed numbers with equal values are
 * different elements, and an object added twice takes two slots and two references. Null objects
 * and bad indices stop the program through CCAssert, while null source arrays are ignored.
 */
#include "CCArray.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "CCPlistReader.h"

CCArray* CCArray::create() { return createWithCapacity(0); }

CCArray* CCArray::createWithCapacity(unsigned int capacity)
{
    CCArray* array = new CCArray();
    array->initWithCapacity(capacity);
    array->autorelease();
    return array;
}

CCArray* CCArray::createWithArray(CCArray* other)
{
    // A null source gives an empty array, since addObjectsFromArray() also accepts null.
    CCArray* array = createWithCapacity(other ? other->count() : 0);
    array->addObjectsFromArray(other);
    return array;
}

CCArray* CCArray::createWithContentsOfFile(const char* path)
{
    if (!path) return nullptr;
    CCObject* root = CCPlistReader::readFile(path);
    // A null root stays null through the cast, so only a root of another type is logged here.
    CCArray* array = dynamic_cast<CCArray*>(root);
    if (root && !array) CCLog("the property list %s is not an array", path);
    return array;
}

CCArray::~CCArray() { removeAllObjects(); }

bool CCArray::initWithCapacity(unsigned int capacity)
{
    m_data.reserve(capacity);
    return true;
}

unsigned int CCArray::indexOfObject(const CCObject* object) const
{
    auto it = std::find(m_data.begin(), m_data.end(), object);
    return it == m_data.end() ? UINT_MAX : static_cast<unsigned int>(it - m_data.begin());
}

CCObject* CCArray::objectAtIndex(unsigned int index) const
{
    CCAssert(index < m_data.size(), "index out of range in objectAtIndex()");
    return m_data[index];
}

CCObject* CCArray::lastObject() const { return m_data.empty() ? nullptr : m_data.back(); }

CCObject* CCArray::randomObject() const
{
    return m_data.empty() ? nullptr : m_data[static_cast<size_t>(rand()) % m_data.size()];
}

bool CCArray::containsObject(const CCObject* object) const { return indexOfObject(object) != UINT_MAX; }

void CCArray::addObject(CCObject* object)
{
    CCAssert(object, "array cannot hold a null object");
    object->retain();
    m_data.push_back(object);
}

void CCArray::addObjectsFromArray(const CCArray* other)
{
    if (!other) return;
    for (CCObject* object : other->m_data) addObject(object);
}

void CCArray::insertObject(CCObject* object, unsigned int index)
{
    CCAssert(object, "array cannot hold a null object");
    CCAssert(index <= m_data.size(), "index out of range in insertObject()");
    object->retain();
    // An index equal to the count is allowed and appends; with three elements, 0 to 3 are valid.
    m_data.insert(m_data.begin() + index, object);
}

void CCArray::removeLastObject(bool releaseObj)
{
    // Returning early keeps count() - 1 from wrapping round to UINT_MAX on an empty array.
    if (m_data.empty()) return;
    removeObjectAtIndex(count() - 1, releaseObj);
}

// Removes only the first match and does nothing when the object is absent.
void CCArray::removeObject(CCObject* object, bool releaseObj)
{
    unsigned int index = indexOfObject(object);
    if (index != UINT_MAX) removeObjectAtIndex(index, releaseObj);
}

// With releaseObj false the array's reference is not dropped but passes to the caller, who must
// release it later.
void CCArray::removeObjectAtIndex(unsigned int index, bool releaseObj)
{
    CCAssert(index < m_data.size(), "index out of range in removeObjectAtIndex()");
    CCObject* object = m_data[index];
    m_data.erase(m_data.begin() + index);
    // Released after the erase, so a destructor that runs here finds the array already without the
    // object.
    if (releaseObj) object->release();
}

void CCArray::removeObjectsInArray(const CCArray* other)
{
    if (!other) return;
    for (CCObject* object : other->m_data) removeObject(object);
}

void CCArray::removeAllObjects()
{
    std::vector<CCObject*> old;
    // The member is emptied before any release, so destructors that reach this array see it empty
    // and cannot disturb the loop.
    old.swap(m_data);
    for (CCObject* object : old) object->release();
}

void CCArray::exchangeObjectAtIndex(unsigned int index1, unsigned int index2)
{
    CCAssert(index1 < m_data.size() && index2 < m_data.size(), "index out of range in exchangeObjectAtIndex()");
    std::swap(m_data[index1], m_data[index2]);
}

void CCArray::replaceObjectAtIndex(unsigned int index, CCObject* object)
{
    CCAssert(object, "array cannot hold a null object");
    CCAssert(index < m_data.size(), "index out of range in replaceObjectAtIndex()");
    // Retaining first keeps the object alive when it replaces itself and the array held the last
    // reference.
    object->retain();
    m_data[index]->release();
    m_data[index] = object;
}

void CCArray::reverseObjects() { std::reverse(m_data.begin(), m_data.end()); }

// A shallow copy: the new array retains the same elements. It is not autoreleased, so the caller
// owns its one reference.
CCObject* CCArray::copy() const
{
    CCArray* array = new CCArray();
    array->initWithCapacity(count());
    array->addObjectsFromArray(this);
    return array;
}
