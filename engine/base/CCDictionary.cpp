/*
 * Keeps entries in a vector in insertion order, with a hash index from key to vector position
 * beside it. A lookup goes from key to position to element, so both must agree after every change:
 * appending records the new position and erasing rebuilds the index. The first setObject() fixes
 * the key kind; from then on, lookups and removals with the other kind find nothing, while
 * inserting with it fails an assertion. Each element holds one reference to its object.
 */
#include "CCDictionary.h"

#include "CCArray.h"
#include "CCNumber.h"
#include "CCPlistReader.h"
#include "CCString.h"

CCDictionary* CCDictionary::create()
{
    CCDictionary* d = new CCDictionary();
    d->autorelease();
    return d;
}

CCDictionary* CCDictionary::createWithDictionary(CCDictionary* other)
{
    if (!other) return create();
    CCDictionary* d = static_cast<CCDictionary*>(other->copy());
    // copy() returns a reference owned by the caller; autorelease() hands it to the pool, as
    // create() does.
    d->autorelease();
    return d;
}

CCDictionary* CCDictionary::createWithContentsOfFile(const char* path)
{
    if (!path) return nullptr;
    CCObject* root = CCPlistReader::readFile(path);
    CCDictionary* dictionary = dynamic_cast<CCDictionary*>(root);
    if (root && !dictionary) CCLog("the property list %s is not a dictionary", path);
    return dictionary;
}

CCDictionary::~CCDictionary() { removeAllObjects(); }

// Returns the position in m_elements, or -1 when the key is absent.
int CCDictionary::find(const std::string& key) const
{
    auto it = m_strIndex.find(key);
    return it == m_strIndex.end() ? -1 : static_cast<int>(it->second);
}

int CCDictionary::find(intptr_t key) const
{
    auto it = m_intIndex.find(key);
    return it == m_intIndex.end() ? -1 : static_cast<int>(it->second);
}

CCObject* CCDictionary::objectForKey(const std::string& key) const
{
    if (m_kind != kKeyString) return nullptr;
    int i = find(key);
    return i < 0 ? nullptr : m_elements[i].object;
}

CCObject* CCDictionary::objectForKey(intptr_t key) const
{
    if (m_kind != kKeyInt) return nullptr;
    int i = find(key);
    return i < 0 ? nullptr : m_elements[i].object;
}

const CCString* CCDictionary::valueForKey(const std::string& key) const
{
    // One shared object serves every failed lookup, so callers get a non-null pointer and must not
    // release it.
    static CCString* empty = new CCString();
    const CCString* s = dynamic_cast<const CCString*>(objectForKey(key));
    return s ? s : empty;
}

void CCDictionary::setObject(CCObject* object, const std::string& key)
{
    CCAssert(object, "dictionary cannot hold a null object");
    CCAssert(m_kind != kKeyInt, "dictionary already uses integer keys");
    m_kind = kKeyString;
    // Retained before the old value is released, so setting the same object again cannot free it.
    object->retain();
    int i = find(key);
    if (i >= 0) {
        m_elements[i].object->release();
        // Replacing a value keeps the entry's original place in the iteration order.
        m_elements[i].object = object;
        return;
    }
    // The size before the push is the position the new element will take.
    m_strIndex[key] = m_elements.size();
    m_elements.push_back(Element{key, 0, object});
}

void CCDictionary::setObject(CCObject* object, intptr_t key)
{
    CCAssert(object, "dictionary cannot hold a null object");
    CCAssert(m_kind != kKeyString, "dictionary already uses text keys");
    m_kind = kKeyInt;
    object->retain();
    int i = find(key);
    if (i >= 0) {
        m_elements[i].object->release();
        m_elements[i].object = object;
        return;
    }
    m_intIndex[key] = m_elements.size();
    m_elements.push_back(Element{std::string(), key, object});
}

void CCDictionary::eraseAt(size_t index)
{
    CCObject* object = m_elements[index].object;
    m_elements.erase(m_elements.begin() + index);
    // Erasing shifts later entries down: removing position 1 of 4 moves 2 and 3 to 1 and 2, so
    // their stored positions must be rebuilt. This makes removal linear in the number of entries.
    reindex();
    // Released last, so a destructor that looks into this dictionary finds entries and index in
    // agreement.
    object->release();
}

void CCDictionary::reindex()
{
    m_strIndex.clear();
    m_intIndex.clear();
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_kind == kKeyString) m_strIndex[m_elements[i].strKey] = i;
        else m_intIndex[m_elements[i].intKey] = i;
    }
}

void CCDictionary::removeObjectForKey(const std::string& key)
{
    if (m_kind != kKeyString) return;
    int i = find(key);
    if (i >= 0) eraseAt(i);
}

void CCDictionary::removeObjectForKey(intptr_t key)
{
    if (m_kind != kKeyInt) return;
    int i = find(key);
    if (i >= 0) eraseAt(i);
}

// The key kind survives: an emptied dictionary that held text keys still rejects integer keys.
void CCDictionary::removeAllObjects()
{
    std::vector<Element> old;
    old.swap(m_elements);
    m_strIndex.clear();
    m_intIndex.clear();
    for (Element& e : old) e.object->release();
}

CCArray* CCDictionary::allKeys() const
{
    CCArray* keys = CCArray::createWithCapacity(count());
    for (const Element& e : m_elements) {
        if (m_kind == kKeyString) keys->addObject(CCString::create(e.strKey));
        else keys->addObject(CCInteger::create(static_cast<int>(e.intKey)));
    }
    return keys;
}

// Values are shared and retained, not duplicated. Copying an empty dictionary gives one whose key
// kind is still undecided.
CCObject* CCDictionary::copy() const
{
    CCDictionary* d = new CCDictionary();
    for (const Element& e : m_elements) {
        if (m_kind == kKeyString) d->setObject(e.object, e.strKey);
        else d->setObject(e.object, e.intKey);
    }
    return d;
}
