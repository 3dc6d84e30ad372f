#ifndef QV_CCDICTIONARY_H
#define QV_CCDICTIONARY_H

#include <string>
#include <unordered_map>
#include <vector>

#include "CCObject.h"

class CCArray;
class CCString;

// A map from text or integer keys to retained objects. A dictionary holds one kind of key: the first insertion decides.
// Iteration follows insertion order, so walking a dictionary read from a file is deterministic.
class CCDictionary : public CCObject {
public:
    enum KeyKind { kKeyNone, kKeyString, kKeyInt };

    struct Element {
        std::string strKey;
        intptr_t intKey;
        CCObject* object;
    };

    static CCDictionary* create();
    static CCDictionary* createWithDictionary(CCDictionary* other);
    // Reads an XML property list whose root is a dictionary; null when the file is missing or malformed.
    static CCDictionary* createWithContentsOfFile(const char* path);
    ~CCDictionary() override;

    unsigned int count() const { return static_cast<unsigned int>(m_elements.size()); }
    KeyKind keyKind() const { return m_kind; }

    CCObject* objectForKey(const std::string& key) const;
    CCObject* objectForKey(intptr_t key) const;
    // The value as text when it is a boxed string, else the empty text.
    const CCString* valueForKey(const std::string& key) const;

    void setObject(CCObject* object, const std::string& key);
    void setObject(CCObject* object, intptr_t key);
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(intptr_t key);
    void removeAllObjects();

    CCArray* allKeys() const;  // boxed strings or boxed integers, in insertion order
    const std::vector<Element>& elements() const { return m_elements; }

    CCObject* copy() const override;

private:
    int find(const std::string& key) const;
    int find(intptr_t key) const;
    void eraseAt(size_t index);
    void reindex();

    KeyKind m_kind = kKeyNone;
    std::vector<Element> m_elements;
    std::unordered_map<std::string, size_t> m_strIndex;
    std::unordered_map<intptr_t, size_t> m_intIndex;
};

#endif
