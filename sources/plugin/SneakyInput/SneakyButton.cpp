/*
 * Turns touches into a pressed state that can be polled. ccTouchBegan claims a finger and sets
 * m_value by the button's kind, ccTouchMoved matters only to a holdable button, and the press ends
 * in ccTouchEnded or, for a plain button, in the scheduled limiter. m_active marks the press in
 * progress, and while it is set a further touch is refused.
 */
#include "sources/plugin/SneakyInput/SneakyButton.h"

#include <cmath>

#include "CCTouch.h"
#include "ccMacros.h"

SneakyButton* SneakyButton::createWithRect(const CCRect& rect)
{
    return ccCreate<SneakyButton>([&rect](SneakyButton* button) { return button->initWithRect(rect); });
}

bool SneakyButton::initWithRect(const CCRect& rect)
{
    if (!SneakyTouchNode::init()) return false;
    m_bounds = CCRect(0, 0, rect.size.width, rect.size.height);
    m_center = CCPoint(rect.size.width / 2, rect.size.height / 2);
    m_active = false;
    m_value = false;
    m_isHoldable = false;
    m_isToggleable = false;
    setRadius(32.0f);
    m_status = true;
    m_rateLimit = 1.0f / 120.0f;
    m_priority = -256;
    setPosition(rect.origin);
    return true;
}

// Keeps the square in step with the radius, because the hit tests compare squared distances and
// take no root.
void SneakyButton::setRadius(float radius)
{
    m_radius = radius;
    m_radiusSq = radius * radius;
}

void SneakyButton::limiter(float dt)
{
    (void)dt;
    m_value = false;
    unschedule(schedule_selector(SneakyButton::limiter));
    m_active = false;
}

bool SneakyButton::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (m_active) return false;
    if (!insideCircle(convertToNodeSpace(touch->getLocation()), m_radius, m_radiusSq)) return false;
    m_active = true;
    if (!m_isHoldable && !m_isToggleable) {
        m_value = true;
        schedule(schedule_selector(SneakyButton::limiter), m_rateLimit);
    }
    if (m_isHoldable) m_value = true;
    if (m_isToggleable) m_value = !m_value;
    return true;
}

void SneakyButton::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (!m_active) return;
    const CCPoint location = convertToNodeSpace(touch->getLocation());
    if (std::fabs(location.x) > m_radius || std::fabs(location.y) > m_radius) return;
    if (location.x * location.x + location.y * location.y >= m_radiusSq) {
        if (m_isHoldable) {
            // With m_active cleared, later moves of this finger return early, so sliding back in
            // does not press again.
            m_value = false;
            m_active = false;
        }
    } else if (m_isHoldable) {
        m_value = true;
    }
}

// A plain button is left alone here: limiter ends its press, so lifting the finger early does not
// cut the pulse short.
void SneakyButton::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (!m_active) return;
    if (m_isHoldable) {
        m_value = false;
        m_active = false;
    } else if (m_isToggleable) {
        m_active = false;
    }
}

void SneakyButton::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    ccTouchEnded(touch, event);
}
