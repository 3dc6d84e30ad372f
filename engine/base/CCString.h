#ifndef QV_CCSTRING_H
#define QV_CCSTRING_H

#include <string>

#include "CCObject.h"

// A boxed text. The numeric readers parse the leading number the way C's atoi/atof do (0 when there is none).
class CCString : public CCObject {
public:
    CCString() = default;
    explicit CCString(const std::string& text) : m_sString(text) {}

    static CCString* create(const std::string& text);
    static CCString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static CCString* createWithData(const unsigned char* data, unsigned long length);
    static CCString* createWithContentsOfFile(const char* path);

    const char* getCString() const { return m_sString.c_str(); }
    unsigned int length() const { return static_cast<unsigned int>(m_sString.size()); }
    int compare(const char* other) const { return m_sString.compare(other); }

    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    // True for text starting with "true", "yes" or a non-zero digit (case-sensitive, like the property-list reader).
    bool boolValue() const;

    bool isEqual(const CCObject* other) const override;
    CCObject* copy() const override { return new CCString(m_sString); }

    std::string m_sString;
};

#endif
