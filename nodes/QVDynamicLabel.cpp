/*
 * Animates a number by using the label's own text as the current value. setDynamicValue stores the
 * target and starts countTick, which reads the text, moves it closer to the target and unschedules
 * itself on arrival. Since the text is the state, a setString from elsewhere during a count
 * changes where it goes on from.
 */
#include "nodes/QVDynamicLabel.h"

#include <cstdio>
#include <cstdlib>

#include "ccMacros.h"

QVDynamicLabel* QVDynamicLabel::started(QVDynamicLabel* label)
{
    // A failed creation passes through as null.
    if (!label) return nullptr;
    label->dynamicValue = 0;
    label->rolling = false;
    label->setString("0");
    return label;
}

QVDynamicLabel* QVDynamicLabel::create(const char* text, const char* fontName, float fontSize)
{
    return create(text, fontName, fontSize, CCSize(), kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
}

QVDynamicLabel* QVDynamicLabel::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                       CCTextAlignment hAlignment)
{
    return create(text, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

QVDynamicLabel* QVDynamicLabel::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                       CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment)
{
    return started(ccCreate<QVDynamicLabel>([&](QVDynamicLabel* label) {
        return label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    }));
}

QVDynamicLabel* QVDynamicLabel::createWithFontDefinition(const char* text, const ccFontDefinition& definition)
{
    return started(ccCreate<QVDynamicLabel>(
        [&](QVDynamicLabel* label) { return label->initWithStringAndTextDefinition(text, definition); }));
}

void QVDynamicLabel::setDynamicValue(int value)
{
    dynamicValue = value;
    // A count in progress picks up the new target at its next tick, so scheduling again is not
    // needed.
    if (rolling) return;
    rolling = true;
    schedule(schedule_selector(QVDynamicLabel::countTick));
}

void QVDynamicLabel::show(int value)
{
    // The longest int, -2147483648, takes 12 bytes with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    setString(text);
}

void QVDynamicLabel::countTick(float dt)
{
    (void)dt;
    const int shown = std::atoi(getString());
    // In 64 bits: the distance between two ints does not fit in one.
    const long long diff = static_cast<long long>(dynamicValue) - shown;
    const long long m = diff < 0 ? -diff : diff;
    if (m > 10) {
        // The division drops the fraction but leaves at least 1, as m is 11 or more. From 0
        // towards 25 the text runs 2, 4, 6, 7 and then by ones to 23.
        show(static_cast<int>(shown + diff / 10));
    } else if (m >= 3) {
        // diff / m is 1 or -1, so it carries just the direction.
        show(static_cast<int>(shown + diff / m));
    } else {
        // Also reached at once when the target already equals the text, so such a count ends after
        // one tick.
        unschedule(schedule_selector(QVDynamicLabel::countTick));
        rolling = false;
        show(dynamicValue);
    }
}
