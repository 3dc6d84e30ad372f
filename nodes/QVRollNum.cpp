/*
 * Shows a number as a row of separate digit sprites placed on someone else's node. setNumber
 * throws the old sprites away and builds one per decimal digit from the stored style, file, cell
 * size and position, while cleanup ends the counter's use by removing them and dropping the
 * reference taken in initWithProperties.
 */
#include "nodes/QVRollNum.h"

#include "CCArray.h"
#include "CCNode.h"
#include "ccMacros.h"

QVRollNum* QVRollNum::createWithProperties(CCNode* parentNode, int style, const char* file, const CCSize& size)
{
    return ccCreate<QVRollNum>(
        [&](QVRollNum* counter) { return counter->initWithProperties(parentNode, style, file, size); });
}

// The digit list exists from construction, so a counter made by a script's new() is safe to use.
QVRollNum::QVRollNum() : digits(CCArray::create()) { digits->retain(); }

QVRollNum::~QVRollNum() { digits->release(); }

bool QVRollNum::initWithProperties(CCNode* parent, int digitStyle, const char* digitFile, const CCSize& size)
{
    if (!parent) return false;
    // The fraction is cut off, so a width of 24.8 spaces the digits 24 apart.
    digitWidth = static_cast<int>(size.width);
    digitHeight = static_cast<int>(size.height);
    parentNode = parent;
    style = digitStyle;
    setFile(digitFile);
    zOrder = 128;
    retain();
    keptAlive = true;
    return true;
}

void QVRollNum::removeDigits()
{
    // With cleanup: a digit still rolling must not keep its tick once it is gone.
    for (CCObject* object : *digits) static_cast<CCNode*>(object)->removeFromParentAndCleanup(true);
    digits->removeAllObjects();
}

void QVRollNum::setNumber(long n)
{
    // An unchanged number rebuilds nothing, so a new style, file or position shows only once a
    // different number is set.
    if (n == number) return;
    number = n;
    removeDigits();
    const CCSize cell(static_cast<float>(digitWidth), static_cast<float>(digitHeight));
    // Peels digits off from the right: 305 at x 100 with width 20 puts 5 at 100, 0 at 80 and 3 at
    // 60.
    for (long a = number, b = 0; a > 0 && parentNode; a /= 10, ++b) {
        Number* digit = Number::createWithProperties(style, file.c_str(), cell);
        if (!digit) return;
        digits->addObject(digit);
        digit->setNumber(static_cast<int>(a % 10));
        digit->setPosition(CCPoint(position.x - static_cast<float>(b * digitWidth), position.y));
        digit->setAnchorPoint(CCPoint(1, 0.5f));
        parentNode->addChild(digit, zOrder);
    }
}

bool QVRollNum::cleanup()
{
    removeDigits();
    if (keptAlive) {
        // Cleared first, because release may destroy the counter and no member may be touched
        // after it.
        keptAlive = false;
        release();
    }
    return true;
}
