/*
 * Draws an integer value as the uncovered part of a picture. Changes of picture, direction or size
 * and the steps of an animation all go through changeValueAndExecuteEvent, which clamps the value
 * and has showValue cut the matching strip from the texture and pin it to one side. An animation
 * is a scheduled callback that works out each value from a stored start, target and elapsed time,
 * and unschedules itself once the time is up.
 */
#include "widget/QVProgressBar.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "widget/QVImageLookup.h"
#include "widget/QVWidget.h"

namespace qvframework {
namespace widget {

QVProgressBar* QVProgressBar::create()
{
    return ccCreate<QVProgressBar>([](QVProgressBar* bar) { return bar->init(); });
}

QVProgressBar* QVProgressBar::create(const char* file)
{
    return ccCreate<QVProgressBar>([file](QVProgressBar* bar) { return bar->initWithFile(file); });
}

bool QVProgressBar::init()
{
    return initWidgetNode(this);
}

bool QVProgressBar::initWithFile(const char* file)
{
    if (!init()) return false;
    setProgressImage(file);
    return true;
}

void QVProgressBar::setContentSize(const CCSize& size)
{
    CCNodeRGBA::setContentSize(size);
    m_centre = CCPoint(size.width / 2, size.height / 2);
    // The strip is pinned relative to the centre, so a new size means placing it again. Nothing is
    // reported, as a resize is not a change of value.
    if (m_progressImage) changeValueAndExecuteEvent(m_value, false);
    m_background.layout();
}

void QVProgressBar::setProgressImage(const char* file) { setProgressTexture(textureNamed(file)); }
void QVProgressBar::setProgressSpriteFrameName(const char* name) { setProgressSpriteFrame(frameNamed(name)); }

void QVProgressBar::setProgressTexture(CCTexture2D* texture)
{
    if (!texture) return;
    const CCSize size = texture->getContentSize();
    if (m_progressImage) {
        // The sprite is reused, so a pointer obtained from getProgressImage stays valid when the
        // picture changes.
        m_progressImage->setTexture(texture);
        m_progressImage->setTextureRect(CCRect(0, 0, size.width, size.height));
    } else {
        m_progressImage = CCSprite::createWithTexture(texture);
        addChild(m_progressImage, 1);
    }
    // showValue shrinks the sprite's own content size to the visible strip, so the full size has
    // to be kept apart.
    m_progressSize = size;
    progressImageChanged(CCPointZero, false);
}

void QVProgressBar::setProgressSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame) return;
    if (m_progressImage) {
        m_progressImage->setDisplayFrame(frame);
    } else {
        m_progressImage = CCSprite::createWithSpriteFrame(frame);
        addChild(m_progressImage, 1);
    }
    // Must be read here, before showValue cuts the sprite down to a strip.
    m_progressSize = m_progressImage->getContentSize();
    progressImageChanged(frame->getRect().origin, frame->isRotated());
}

void QVProgressBar::progressImageChanged(const CCPoint& origin, bool rotated)
{
    // Origin and rotation are stored before setContentSize, which already redraws from them.
    m_progressOrigin = origin;
    m_progressRotated = rotated;
    setContentSize(m_progressSize);
    changeValueAndExecuteEvent(m_value, false);
}

void QVProgressBar::setDirection(CProgressBarDirection direction)
{
    if (direction == m_direction) return;
    m_direction = direction;
    changeValueAndExecuteEvent(m_value, false);
}

// With a minimum of 20 and a maximum of 120, a value of 45 gives 25 / 100 = 0.25.
float QVProgressBar::getPercentage() const
{
    if (m_maxValue <= m_minValue) return 0;
    return static_cast<float>(m_value - m_minValue) / static_cast<float>(m_maxValue - m_minValue);
}

void QVProgressBar::changeValueAndExecuteEvent(int value, bool report)
{
    // The maximum is applied last, so it wins when the minimum lies above it.
    value = std::min(std::max(value, m_minValue), m_maxValue);
    const int previous = m_value;
    m_value = value;
    showValue();
    // Comes after storing and drawing, so a handler that reads the bar sees the new value.
    if (report && m_value != previous) executeValueChangedHandler(this, m_value);
}

void QVProgressBar::showValue()
{
    if (!m_progressImage) return;
    const float p = getPercentage(), w = m_progressSize.width, h = m_progressSize.height;
    CCRect rect;
    CCPoint anchor, position;
    switch (m_direction) {
    case eProgressBarDirectionRightToLeft:
        // At 25 % of a 200 wide picture the strip starts at x = 150 and is 50 wide; anchoring its
        // right edge keeps it still while it grows leftwards.
        rect = CCRect(w - w * p, 0, w * p, h);
        anchor = CCPoint(1, 0.5f);
        position = CCPoint(m_centre.x + w / 2, m_centre.y);
        break;
    case eProgressBarDirectionBottomToTop:
        // Texture y runs down while node y runs up, so the bottom part of the picture starts at h
        // - h * p: for 40 high at 25 %, y = 30 and height 10.
        rect = CCRect(0, h - h * p, w, h * p);
        anchor = CCPoint(0.5f, 0);
        position = CCPoint(m_centre.x, m_centre.y - h / 2);
        break;
    case eProgressBarDirectionTopToBottom:
        rect = CCRect(0, 0, w, h * p);
        anchor = CCPoint(0.5f, 1);
        position = CCPoint(m_centre.x, m_centre.y + h / 2);
        break;
    default:
        rect = CCRect(0, 0, w * p, h);
        anchor = CCPoint(0, 0.5f);
        position = CCPoint(m_centre.x - w / 2, m_centre.y);
        break;
    }
    m_progressImage->setAnchorPoint(anchor);
    m_progressImage->setPosition(position);
    if (!m_progressRotated) {
        m_progressImage->setTextureRect(CCRect(m_progressOrigin.x + rect.origin.x, m_progressOrigin.y + rect.origin.y,
                                               rect.size.width, rect.size.height));
        return;
    }
    // A rotated frame lies turned clockwise in its sheet: the upright part (x, y, w, h) starts h - y - part height
    // along the sheet's x axis and x down its y axis.
    const CCPoint origin(m_progressOrigin.x + h - rect.origin.y - rect.size.height, m_progressOrigin.y + rect.origin.x);
    // The size stays upright; the rotated flag makes the sprite swap width and height when it
    // reads the sheet.
    m_progressImage->setTextureRect(CCRect(origin.x, origin.y, rect.size.width, rect.size.height), true, rect.size);
}

void QVProgressBar::startProgress(int target, float seconds)
{
    m_firstFrame = true;
    m_elapsed = 0;
    // With a duration of 0 the first step would count as finished and end the animation before the
    // value had moved.
    m_duration = seconds == 0 ? kShortestDuration : seconds;
    m_targetValue = target;
    m_startValue = m_value;
    // A running animation keeps its schedule and simply continues from the current value with the
    // new target and clock.
    if (m_progressing) return;
    m_progressing = true;
    schedule(schedule_selector(QVProgressBar::onProgressing));
}

void QVProgressBar::startProgressFromTo(int from, int target, float seconds)
{
    // Has to come first, as startProgress takes its start from the current value. This jump is
    // reported like any other change.
    setValue(from);
    startProgress(target, seconds);
}

void QVProgressBar::stopProgress()
{
    if (!m_progressing) return;
    unschedule(schedule_selector(QVProgressBar::onProgressing));
    m_progressing = false;
}

void QVProgressBar::onProgressing(float)
{
    if (m_elapsed >= m_duration) {
        // Stopping before the event lets a handler call startProgress again: the new run is
        // scheduled afresh instead of being cancelled here.
        stopProgress();
        executeProgressEndedHandler(this);
        return;
    }
    if (m_firstFrame) {
        m_firstFrame = false;
        m_elapsed = 0;
    } else {
        m_elapsed += CCDirector::sharedDirector()->getDeltaTime();
    }
    // Capping at 1 makes a long last frame land on the target instead of beyond it.
    const float t = std::min(std::max(m_elapsed / std::max(m_duration, kShortestDuration), 0.f), 1.f);
    const float step = static_cast<float>(m_targetValue - m_startValue) * t;
    // The cast drops the fraction: from 0 to 10 in one second, 0.58 s gives 5.
    changeValueAndExecuteEvent(static_cast<int>(static_cast<float>(m_startValue) + step), true);
}

void QVProgressBar::setBackgroundImage(const char* file) { setBackgroundTexture(textureNamed(file)); }
void QVProgressBar::setBackgroundSpriteFrameName(const char* name) { setBackgroundSpriteFrame(frameNamed(name)); }

}  // namespace widget
}  // namespace qvframework
