/*
 * Converts script data to native arrays along two paths. Boxed arrays go through fromArray, which
 * unboxes each element by its runtime type; texts go through fromItems, which splits them into
 * items and lets a small function per element type fill each one. Both paths return a bare pointer
 * without a length, so the consumer has to know the count from the same input.
 */
#include "bindings/BridgeUtils.h"

#include <box2d/b2_math.h>

#include <charconv>
#include <cstring>

#include "CCArray.h"
#include "CCGeometry.h"
#include "CCNumber.h"
#include "ccTypes.h"

namespace {

// Skips blanks and one plus sign, which from_chars would reject, then reads as far as the number
// goes: "12abc" gives 12. A value out of range, such as "3000000000" for a 32-bit int, also gives
// 0.
template <class Number>
Number leadingNumber(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t')) ++begin;
    if (begin != end && *begin == '+') ++begin;
    Number value = 0;
    if (std::from_chars(begin, end, value).ec != std::errc()) return 0;
    return value;
}

template <class Number>
Number boxedNumber(CCObject* object)
{
    if (auto* value = dynamic_cast<CCInteger*>(object)) return static_cast<Number>(value->getValue());
    if (auto* value = dynamic_cast<CCFloat*>(object)) return static_cast<Number>(value->getValue());
    if (auto* value = dynamic_cast<CCDouble*>(object)) return static_cast<Number>(value->getValue());
    if (auto* value = dynamic_cast<CCBool*>(object)) return static_cast<Number>(value->getValue());
    return 0;
}

template <class Number>
Number* fromArray(CCArray* array)
{
    if (!array || array->count() == 0) return nullptr;
    Number* result = new Number[array->count()];
    for (unsigned int i = 0; i < array->count(); ++i) result[i] = boxedNumber<Number>(array->objectAtIndex(i));
    return result;
}

// Parses the items of text into new elements: fill(element, numbers of its item). Null for empty text.
template <class Element, class Fill>
Element* fromItems(const char* text, Element zero, Fill fill)
{
    if (!text || !*text) return nullptr;
    const std::vector<std::string> items = BridgeUtils::split(text, "|");
    if (items.empty()) return nullptr;
    Element* result = new Element[items.size()];
    for (size_t i = 0; i < items.size(); ++i) {
        // new[] need not initialise such plain elements, and fill leaves an item with too few
        // parts untouched. So "1,2|3" gives (1,2) and (0,0).
        result[i] = zero;
        fill(result[i], BridgeUtils::split(items[i], ","));
    }
    return result;
}

}  // namespace

int* BridgeUtils::fromCCArrayToIntArray(CCArray* array) { return fromArray<int>(array); }

float* BridgeUtils::fromCCArrayToFloatArray(CCArray* array) { return fromArray<float>(array); }

b2Vec2* BridgeUtils::arrb2Vec2(const char* text)
{
    return fromItems(text, b2Vec2(0.0f, 0.0f), [](b2Vec2& v, const std::vector<std::string>& parts) {
        if (parts.size() >= 2) v.Set(leadingNumber<float>(parts[0]), leadingNumber<float>(parts[1]));
    });
}

CCPoint* BridgeUtils::arrPoint(const char* text)
{
    return fromItems(text, CCPoint(0.0f, 0.0f), [](CCPoint& p, const std::vector<std::string>& parts) {
        if (parts.size() >= 2) p = CCPoint(leadingNumber<float>(parts[0]), leadingNumber<float>(parts[1]));
    });
}

ccColor4F* BridgeUtils::arrColor4f(const char* text)
{
    // Channels are converted without scaling: "255,0,0,255" gives 255.0 for red and alpha.
    return fromItems(text, ccColor4F{0, 0, 0, 0}, [](ccColor4F& c, const std::vector<std::string>& parts) {
        if (parts.size() >= 4) {
            c = ccColor4F{static_cast<float>(leadingNumber<int>(parts[0])),
                          static_cast<float>(leadingNumber<int>(parts[1])),
                          static_cast<float>(leadingNumber<int>(parts[2])),
                          static_cast<float>(leadingNumber<int>(parts[3]))};
        }
    });
}

std::vector<std::string> BridgeUtils::split(const std::string& text, const std::string& separator)
{
    // find matches an empty separator at once without moving on, so the loop below would never
    // end.
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    // The added separator closes the last piece, so the loop needs no case for the tail: "a|b" is
    // searched as "a|b|". Empty text gives one empty piece.
    const std::string source = text + separator;
    size_t position = 0;
    for (size_t found = source.find(separator); found != std::string::npos;
         found = source.find(separator, position)) {
        pieces.push_back(source.substr(position, found - position));
        position = found + separator.size();
    }
    return pieces;
}

int BridgeUtils::LuaTable2Vector(int tableIndex)
{
    (void)tableIndex;
    return 0;
}
