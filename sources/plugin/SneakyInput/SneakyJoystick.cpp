/*
 * Turns a finger's position into a stick position, velocity and degrees that can be polled.
 * locationOf converts each touch to node space and updateVelocity sets all three results together,
 * whether the touch begins, moves or ends. The radius setters store the square too, since
 * distances are compared squared.
 */
#include "sources/plugin/SneakyInput/SneakyJoystick.h"

#include <cmath>

#include "CCLog.h"
#include "CCTouch.h"
#include "ccMacros.h"

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

SneakyJoystick* SneakyJoystick::createWithRect(const CCRect& rect)
{
    return ccCreate<SneakyJoystick>([&rect](SneakyJoystick* joystick) { return joystick->initWithRect(rect); });
}

bool SneakyJoystick::initWithRect(const CCRect& rect)
{
    if (!SneakyTouchNode::init()) return false;
    m_stickPosition = CCPointZero;
    m_degrees = 0;
    m_velocity = CCPointZero;
    m_autoCenter = true;
    m_isDPad = false;
    m_hasDeadzone = false;
    m_numberOfDirections = 4;
    m_priority = -256;
    setJoystickRadius(rect.size.width * 0.5f);
    setThumbRadius(32.0f);
    setDeadRadius(0.0f);
    setPosition(rect.origin);
    return true;
}

void SneakyJoystick::setIsDPad(bool isDPad)
{
    m_isDPad = isDPad;
    if (!isDPad) return;
    m_hasDeadzone = true;
    // Replaces the dead radius each time the D-pad is switched on, so a custom one must be set
    // afterwards.
    setDeadRadius(10.0f);
}

void SneakyJoystick::setNumberOfDirections(int directions)
{
    if (directions < 1) {
        CCLog("SneakyJoystick::setNumberOfDirections: %d refused, a D-pad needs one direction or more", directions);
        return;
    }
    m_numberOfDirections = directions;
}

void SneakyJoystick::setJoystickRadius(float radius)
{
    m_joystickRadius = radius;
    m_joystickRadiusSq = radius * radius;
}

void SneakyJoystick::setThumbRadius(float radius)
{
    m_thumbRadius = radius;
    m_thumbRadiusSq = radius * radius;
}

void SneakyJoystick::setDeadRadius(float radius)
{
    m_deadRadius = radius;
    m_deadRadiusSq = radius * radius;
}

void SneakyJoystick::updateVelocity(CCPoint point)
{
    const float distanceSq = point.x * point.x + point.y * point.y;
    // The centre itself falls in here even with a dead radius of 0, so re-centring clears velocity
    // and degrees.
    if (distanceSq <= m_deadRadiusSq) {
        m_velocity = CCPointZero;
        m_degrees = 0;
        m_stickPosition = point;
        return;
    }
    float angle = std::atan2(point.y, point.x);
    // atan2 gives negative angles below the x axis; -90 degrees becomes 270.
    if (angle < 0) angle += 2.0f * kPi;
    if (m_isDPad) {
        const float sector = 360.0f / static_cast<float>(m_numberOfDirections) * kPi / 180.0f;
        // With 4 directions a sector is 90 degrees: a touch at 50 gives 50 / 90 = 0.56, rounds to
        // 1 and snaps to 90.
        angle = std::round(angle / sector) * sector;
    }
    if (distanceSq > m_joystickRadiusSq || m_isDPad) {
        // With radius 50, a touch at (60, 80) is 100 away and comes back to (30, 40), a velocity
        // of (0.6, 0.8).
        point = CCPoint(std::cos(angle) * m_joystickRadius, std::sin(angle) * m_joystickRadius);
    }
    m_velocity = m_joystickRadius > 0 ? CCPoint(point.x / m_joystickRadius, point.y / m_joystickRadius) : CCPointZero;
    m_degrees = angle * 180.0f / kPi;
    m_stickPosition = point;
}

void SneakyJoystick::onEnterTransitionDidFinish()
{
    if (!isRegistered()) CCLog("==============================zhuce !");
    SneakyTouchNode::onEnterTransitionDidFinish();
}

CCPoint SneakyJoystick::locationOf(CCTouch* touch)
{
    return convertToNodeSpace(touch->getLocation());
}

bool SneakyJoystick::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)event;
    const CCPoint location = locationOf(touch);
    if (!insideCircle(location, m_joystickRadius, m_joystickRadiusSq)) return false;
    updateVelocity(location);
    return true;
}

void SneakyJoystick::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    (void)event;
    // No circle test: a finger that strays outside keeps steering, and updateVelocity holds the
    // stick at the rim.
    updateVelocity(locationOf(touch));
}

void SneakyJoystick::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    (void)event;
    updateVelocity(m_autoCenter ? CCPointZero : locationOf(touch));
}

void SneakyJoystick::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    ccTouchEnded(touch, event);
}
