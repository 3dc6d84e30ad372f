#ifndef QV_BINDINGS_LUAARG_H
#define QV_BINDINGS_LUAARG_H

#include <cstddef>
#include <string>

class CCObject;
class CCLuaStack;
struct CCPoint;
class CCLuaValue;

// One argument of a script handler call, pushed as exactly one script value. Built implicitly from an int, an
// unsigned int, a float or double, a bool, a C string (a null string pushes nil) or a std::string; objects, nil and
// script values have named factories:
//   LuaHandlerCall::call(handler, {LuaArg::object(button, "QVButton"), 3, 0.5f, "began", true, LuaArg::nil()});
// An object is pushed through the script engine's identity push under the given script type name (nil for a null
// object) and is not retained. A point is pushed as a new "CCPoint" that the script owns (nil when that type is not
// bound in the state). A LuaArg only points at texts and script values, so it lives no longer than the call
// expression that builds it.
class LuaArg {
public:
    LuaArg(int value) : m_kind(Kind::Int), m_int(value) {}
    LuaArg(unsigned int value) : m_kind(Kind::Number), m_number(value) {}
    LuaArg(float value) : m_kind(Kind::Number), m_number(value) {}
    LuaArg(double value) : m_kind(Kind::Number), m_number(value) {}
    LuaArg(bool value) : m_kind(Kind::Boolean), m_boolean(value) {}
    LuaArg(const char* text)
        : m_kind(Kind::Text), m_text(text), m_length(text ? std::char_traits<char>::length(text) : 0) {}
    LuaArg(char* text) : LuaArg(static_cast<const char*>(text)) {}
    LuaArg(const std::string& text) : m_kind(Kind::Text), m_text(text.data()), m_length(text.size()) {}
    // Any other pointer would silently become a bool: objects must say their script type.
    template <class T>
    LuaArg(T*) = delete;

    static LuaArg object(CCObject* object, const char* typeName);
    static LuaArg nil();
    static LuaArg value(const CCLuaValue& value);
    static LuaArg point(const CCPoint& point);

    void push(CCLuaStack* stack) const;

private:
    enum class Kind { Nil, Int, Number, Boolean, Text, Object, Value, Point };
    explicit LuaArg(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    int m_int = 0;
    double m_number = 0;
    bool m_boolean = false;
    const char* m_text = nullptr;
    size_t m_length = 0;
    CCObject* m_object = nullptr;
    const CCLuaValue* m_value = nullptr;
    float m_x = 0;
    float m_y = 0;
};

#endif
