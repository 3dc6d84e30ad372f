/*
 * Builds and reads the tagged values passed to scripts. Each factory fixes the type tag and fills
 * only the member that goes with it, and the accessors check the tag or the shared pointer before
 * reading. Dictionaries and arrays are copied once into shared const storage, so copying a value
 * afterwards copies only a pointer to them.
 */
#include "CCLuaValue.h"

#include "CCObject.h"

namespace {
// The accessors return references, so a value of another type needs an empty object that outlives
// the call.
const std::string kNoText;
const CCLuaValueDict kNoDict;
const CCLuaValueArray kNoArray;
}  // namespace

CCLuaValue::CCLuaValue() : m_type(CCLuaValueTypeInt) {}

CCLuaValue CCLuaValue::intValue(int value)
{
    CCLuaValue v(CCLuaValueTypeInt);
    v.m_int = value;
    return v;
}

CCLuaValue CCLuaValue::floatValue(float value)
{
    CCLuaValue v(CCLuaValueTypeFloat);
    v.m_float = value;
    return v;
}

CCLuaValue CCLuaValue::booleanValue(bool value)
{
    CCLuaValue v(CCLuaValueTypeBoolean);
    v.m_bool = value;
    return v;
}

CCLuaValue CCLuaValue::stringValue(const std::string& value)
{
    CCLuaValue v(CCLuaValueTypeString);
    v.m_text = value;
    return v;
}

CCLuaValue CCLuaValue::dictValue(const CCLuaValueDict& value)
{
    CCLuaValue v(CCLuaValueTypeDict);
    v.m_dict = std::make_shared<const CCLuaValueDict>(value);
    return v;
}

CCLuaValue CCLuaValue::arrayValue(const CCLuaValueArray& value)
{
    CCLuaValue v(CCLuaValueTypeArray);
    v.m_array = std::make_shared<const CCLuaValueArray>(value);
    return v;
}

CCLuaValue CCLuaValue::objectValue(CCObject* object, const char* scriptTypeName)
{
    CCLuaValue v(CCLuaValueTypeObject);
    v.m_text = scriptTypeName ? scriptTypeName : "";
    // A null object still gives a value of object type that keeps its type name, but there is
    // nothing to retain.
    if (object) {
        object->retain();
        v.m_object = std::shared_ptr<CCObject>(object, [](CCObject* held) { held->release(); });
    }
    return v;
}

// The tag must be tested because an object value keeps its type name in the same member.
const std::string& CCLuaValue::stringValue() const { return m_type == CCLuaValueTypeString ? m_text : kNoText; }

const CCLuaValueDict& CCLuaValue::dictValue() const { return m_dict ? *m_dict : kNoDict; }

const CCLuaValueArray& CCLuaValue::arrayValue() const { return m_array ? *m_array : kNoArray; }

const std::string& CCLuaValue::objectTypeName() const { return m_type == CCLuaValueTypeObject ? m_text : kNoText; }
