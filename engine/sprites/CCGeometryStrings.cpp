/*
 * Parses the text form of points, sizes and rectangles with one cursor that only moves forward:
 * each step skips spaces, takes a brace, comma or number, and stops the whole read at the first
 * mismatch. The three converters share this parser and build their result only after the entire
 * text has matched, so half-filled arrays never leave here.
 */
#include "CCGeometryStrings.h"

#include <cctype>
#include <cstdlib>

namespace {

// Reads "{a,b}" or "{{a,b},{c,d}}" (the shape picked by `nested`) into values; false for any other text.
class GeometryText {
public:
    // Null is treated like empty text, which then fails at the first brace and gives the zero
    // value.
    explicit GeometryText(const char* text) : m_p(text ? text : "") {}

    bool read(float* values, bool nested)
    {
        if (!expect('{')) return false;
        if (nested) {
            if (!pair(values) || !expect(',') || !pair(values + 2)) return false;
        } else if (!number(values) || !expect(',') || !number(values + 1)) {
            return false;
        }
        if (!expect('}')) return false;
        skipSpaces();
        return *m_p == '\0';
    }

private:
    bool pair(float* values) { return expect('{') && number(values) && expect(',') && number(values + 1) && expect('}'); }

    bool expect(char c)
    {
        skipSpaces();
        if (*m_p != c) return false;
        ++m_p;
        return true;
    }

    bool number(float* value)
    {
        skipSpaces();
        char* end = nullptr;
        *value = std::strtof(m_p, &end);
        // strtof leaves end at the start when it converts nothing; the returned 0 alone could not
        // be told from a written 0.
        if (end == m_p) return false;
        m_p = end;
        return true;
    }

    void skipSpaces()
    {
        while (std::isspace(static_cast<unsigned char>(*m_p))) ++m_p;
    }

    const char* m_p;
};

}  // namespace

CCPoint CCPointFromString(const char* text)
{
    float v[2];
    return GeometryText(text).read(v, false) ? CCPoint(v[0], v[1]) : CCPointZero;
}

CCSize CCSizeFromString(const char* text)
{
    float v[2];
    return GeometryText(text).read(v, false) ? CCSize(v[0], v[1]) : CCSizeZero;
}

CCRect CCRectFromString(const char* text)
{
    float v[4];
    return GeometryText(text).read(v, true) ? CCRect(v[0], v[1], v[2], v[3]) : CCRectZero;
}
