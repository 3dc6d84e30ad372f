/*
 * Wraps plain values in reference-counted objects so that containers of CCObject can hold them.
 * The template stores the value, and each concrete class adds create(), which returns an
 * autoreleased box, and copy(), which returns one the caller owns.
 */
#ifndef QV_CCNUMBER_H
#define QV_CCNUMBER_H

#include "CCObject.h"

// Boxed numbers and booleans, for arrays, dictionaries and script calls.
template <typename T>
class CCBoxedValue : public CCObject {
public:
    explicit CCBoxedValue(T v) : m_value(v) {}
    T getValue() const { return m_value; }
    // Changes the box in place, so every container sharing it sees the new value; use copy() for
    // an independent one.
    void setValue(T v) { m_value = v; }

protected:
    T m_value;
};

class CCInteger : public CCBoxedValue<int> {
public:
    explicit CCInteger(int v) : CCBoxedValue(v) {}
    static CCInteger* create(int v);
    CCObject* copy() const override { return new CCInteger(m_value); }
};

class CCFloat : public CCBoxedValue<float> {
public:
    explicit CCFloat(float v) : CCBoxedValue(v) {}
    static CCFloat* create(float v);
    CCObject* copy() const override { return new CCFloat(m_value); }
};

class CCDouble : public CCBoxedValue<double> {
public:
    explicit CCDouble(double v) : CCBoxedValue(v) {}
    static CCDouble* create(double v);
    CCObject* copy() const override { return new CCDouble(m_value); }
};

class CCBool : public CCBoxedValue<bool> {
public:
    explicit CCBool(bool v) : CCBoxedValue(v) {}
    static CCBool* create(bool v);
    CCObject* copy() const override { return new CCBool(m_value); }
};

#endif
