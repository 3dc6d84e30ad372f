#ifndef QV_CCLUAVALUE_H
#define QV_CCLUAVALUE_H

#include <map>
#include <memory>
#include <string>
#include <vector>

class CCObject;
class CCLuaValue;

typedef std::map<std::string, CCLuaValue> CCLuaValueDict;
typedef std::vector<CCLuaValue> CCLuaValueArray;

enum CCLuaValueType {
    CCLuaValueTypeInt,
    CCLuaValueTypeFloat,
    CCLuaValueTypeBoolean,
    CCLuaValueTypeString,
    CCLuaValueTypeDict,
    CCLuaValueTypeArray,
    CCLuaValueTypeObject,
};

// A value handed to scripts as one argument: a scalar, a string, a table built from a dictionary or an array, or a
// native object under a script type name.
//
// Values are immutable and cheap to copy: copies share their dictionary, array and object. An object value retains
// the object for as long as any copy lives, so a value never carries a dangling object. The script stack pushes a
// value (CCLuaStack::pushCCLuaValue): scalars and strings push themselves, a dictionary pushes a new table keyed by
// its strings, an array a new table indexed from 1, an object its one script value (nil for a null object).
class CCLuaValue {
public:
    CCLuaValue();  // the integer 0

    static CCLuaValue intValue(int value);
    static CCLuaValue floatValue(float value);
    static CCLuaValue booleanValue(bool value);
    static CCLuaValue stringValue(const std::string& value);
    static CCLuaValue dictValue(const CCLuaValueDict& value);
    static CCLuaValue arrayValue(const CCLuaValueArray& value);
    static CCLuaValue objectValue(CCObject* object, const char* scriptTypeName);

    CCLuaValueType getType() const { return m_type; }
    // Each accessor gives its type's zero (0, false, empty) for a value of another type.
    int intValue() const { return m_type == CCLuaValueTypeInt ? m_int : 0; }
    float floatValue() const { return m_type == CCLuaValueTypeFloat ? m_float : 0.0f; }
    bool booleanValue() const { return m_type == CCLuaValueTypeBoolean && m_bool; }
    const std::string& stringValue() const;
    const CCLuaValueDict& dictValue() const;
    const CCLuaValueArray& arrayValue() const;
    CCObject* objectValue() const { return m_object.get(); }
    const std::string& objectTypeName() const;

private:
    explicit CCLuaValue(CCLuaValueType type) : m_type(type) {}

    CCLuaValueType m_type;
    int m_int = 0;
    float m_float = 0.0f;
    bool m_bool = false;
    std::string m_text;  // the string, or the object's script type name
    std::shared_ptr<const CCLuaValueDict> m_dict;
    std::shared_ptr<const CCLuaValueArray> m_array;
    std::shared_ptr<CCObject> m_object;  // holds one retain, released with the last copy
};

#endif
