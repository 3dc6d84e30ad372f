/*
 * Builds autoreleased text objects from strings, printf formats, raw bytes and files, and reads
 * numbers and truth values back out of them with the C library parsers.
 */
#include "CCString.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "CCFileUtils.h"

CCString* CCString::create(const std::string& text)
{
    CCString* s = new CCString(text);
    s->autorelease();
    return s;
}

CCString* CCString::createWithFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The measuring vsnprintf uses up args, so the writing pass needs a copy of its own.
    va_list copy;
    va_copy(copy, args);
    int needed = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (needed > 0) {
        // The extra byte holds vsnprintf's terminator and is cut off again: "%d" with 42 needs 2
        // characters, so the text grows to 3 and ends at 2.
        text.resize(needed + 1);
        vsnprintf(&text[0], text.size(), format, copy);
        text.resize(needed);
    }
    va_end(copy);
    return create(text);
}

CCString* CCString::createWithData(const unsigned char* data, unsigned long length)
{
    return create(std::string(reinterpret_cast<const char*>(data), length));
}

CCString* CCString::createWithContentsOfFile(const char* path)
{
    std::string content;
    if (!CCFileUtils::sharedFileUtils()->readFile(path, content)) return nullptr;
    return create(content);
}

int CCString::intValue() const { return atoi(m_sString.c_str()); }
unsigned int CCString::uintValue() const { return static_cast<unsigned int>(strtoul(m_sString.c_str(), nullptr, 10)); }
float CCString::floatValue() const { return static_cast<float>(atof(m_sString.c_str())); }
double CCString::doubleValue() const { return atof(m_sString.c_str()); }

bool CCString::boolValue() const
{
    if (m_sString.empty()) return false;
    // Only the prefix is compared, so "yesterday" is true as well; "0.5" matches neither word and
    // is true through atof.
    if (m_sString.compare(0, 4, "true") == 0 || m_sString.compare(0, 3, "yes") == 0) return true;
    return atof(m_sString.c_str()) != 0;
}

bool CCString::isEqual(const CCObject* other) const
{
    const CCString* s = dynamic_cast<const CCString*>(other);
    return s && s->m_sString == m_sString;
}
