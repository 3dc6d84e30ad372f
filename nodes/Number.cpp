/*
 * Shows one digit by moving a texture rectangle over a vertical strip. setNumber picks the start,
 * the target and one of two scheduled ticks; each tick moves the offset, and the one that reaches
 * the target snaps to it and unschedules itself.
 */
#include "nodes/Number.h"

#include <algorithm>

#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCTexture2D.h"
#include "ccMacros.h"

namespace {

const int kRollUpStep = 4;
const int kSameTimeTicks = 16;

}  // namespace

Number* Number::createWithProperties(int style, const char* file, const CCSize& size)
{
    return ccCreate<Number>([&](Number* digit) {
        digit->style = style;
        return digit->initWithFileAndSize(file, size);
    });
}

Number::~Number() { CC_SAFE_RELEASE(strip); }

bool Number::initWithFileAndSize(const char* file, const CCSize& size)
{
    if (!CCSprite::init()) return false;
    width = static_cast<int>(size.width);
    height = static_cast<int>(size.height);
    if (width <= 0 || height <= 0 || !file) return false;
    CCImage* image = new CCImage();
    const bool loaded = image->initWithImageFile(CCFileUtils::sharedFileUtils()->fullPathForFilename(file).c_str());
    if (loaded) {
        strip = new CCTexture2D();
        if (!strip->initWithImage(image)) CC_SAFE_RELEASE_NULL(strip);
    }
    image->release();
    if (!strip) return false;
    setTexture(strip);
    setTextureRect(CCRect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void Number::setNumber(int digit)
{
    digit = std::clamp(digit, 0, 9);
    // A call during a roll restarts from the cell that roll was heading for, because currentDigit
    // already holds its digit.
    offset = currentDigit * height;
    target = digit * height;
    // With cells 32 high, 0 to 5 is 160 pixels, so 10 per tick; the minimum of 1 keeps a short
    // roll moving.
    if (style == RollNumStyleSameTime) step = std::max(1, (target - offset) / kSameTimeTicks);
    else step = 4;
    // Either tick may still run from an earlier call, and two at once would pull offset in
    // opposite directions.
    unschedule(schedule_selector(Number::rollDown));
    unschedule(schedule_selector(Number::rollUp));
    schedule(currentDigit <= digit ? schedule_selector(Number::rollDown) : schedule_selector(Number::rollUp),
             kTickInterval);
    rolling = true;
    currentDigit = static_cast<int8_t>(digit);
}

void Number::rollDown(float dt)
{
    (void)dt;
    offset += step;
    if (offset >= target) stopAt(schedule_selector(Number::rollDown));
    showOffset();
}

void Number::rollUp(float dt)
{
    (void)dt;
    offset -= kRollUpStep;
    if (offset <= target) stopAt(schedule_selector(Number::rollUp));
    showOffset();
}

void Number::stopAt(SEL_SCHEDULE tick)
{
    // A step can overshoot: from 0 to 30 by 4, the eighth tick reaches 32 and is set back to 30.
    offset = target;
    rolling = false;
    unschedule(tick);
}

void Number::showOffset()
{
    setTextureRect(CCRect(0, static_cast<float>(offset), static_cast<float>(width), static_cast<float>(height)));
}
