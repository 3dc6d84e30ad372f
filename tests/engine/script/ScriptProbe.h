#ifndef QV_TEST_SCRIPTPROBE_H
#define QV_TEST_SCRIPTPROBE_H

#include "CCObject.h"

// A small bound class for the script tests: a base and a derived type, a method with arguments, a variable, an array
// variable, an index operator, and a method returning an object so that generated pushes are exercised.
// tolua_begin
class ScriptProbe : public CCObject {
public:
    static ScriptProbe* create();
    int add(int a, int b) const { return a + b; }
    ScriptProbe* self() { return this; }
    int value;
    int slots[3];
    int operator[](int index) const { return index > 0 && index < 100 ? index * 10 : -1; }
    // tolua_end
    ScriptProbe() : value(0), slots{} {}
    // tolua_begin
};

class ScriptProbeChild : public ScriptProbe {
public:
    static ScriptProbeChild* create();
    const char* kind() const { return "child"; }
};
// tolua_end

// A plain value with a script delete (bound in ScriptProbe.pkg).
struct ScriptValue {
    ScriptValue(float a, float b) : first(a), second(b) {}
    float first;
    float second;
    ScriptValue swapped() const { return ScriptValue(second, first); }
};

inline ScriptProbe* ScriptProbe::create()
{
    ScriptProbe* probe = new ScriptProbe();
    probe->autorelease();
    return probe;
}

inline ScriptProbeChild* ScriptProbeChild::create()
{
    ScriptProbeChild* probe = new ScriptProbeChild();
    probe->autorelease();
    return probe;
}

#endif
