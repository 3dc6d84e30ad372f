#ifndef QV_PLUGIN_SNEAKYINPUT_SNEAKYJOYSTICK_H
#define QV_PLUGIN_SNEAKYINPUT_SNEAKYJOYSTICK_H

#include "sources/plugin/SneakyInput/SneakyTouchNode.h"

// An on-screen analogue stick that scripts poll every frame (stick position, degrees, velocity).
//
// The node's origin is the stick's centre. While the node runs it takes (and swallows) a touch beginning inside the
// joystick radius (see SneakyTouchNode); the touch moves
// the stick; its end (or cancel) re-centres the stick when auto-centre is on and leaves it where the finger left it
// otherwise.
//
// updateVelocity(p), p in node points relative to the centre: inside the dead radius the stick rests (velocity (0, 0),
// degrees 0, stick at p). Otherwise the angle is atan2 in [0, 2 pi); a D-pad snaps it to the nearest of its
// directions; past the joystick radius, or on a D-pad, the stick goes to radius x (cos, sin) of the angle. Velocity is
// the stick position / joystick radius (each component in -1..1) and degrees the angle in degrees.
class SneakyJoystick : public SneakyTouchNode {
public:
    // Position = rect origin, joystick radius = half the rect width.
    static SneakyJoystick* createWithRect(const CCRect& rect);
    bool initWithRect(const CCRect& rect);

    CCPoint getStickPosition() const { return m_stickPosition; }
    float getDegrees() const { return m_degrees; }
    CCPoint getVelocity() const { return m_velocity; }
    bool getAutoCenter() const { return m_autoCenter; }
    void setAutoCenter(bool autoCenter) { m_autoCenter = autoCenter; }
    bool getIsDPad() const { return m_isDPad; }
    // On also turns the dead zone on with a dead radius of 10; off changes nothing else.
    void setIsDPad(bool isDPad);
    bool getHasDeadzone() const { return m_hasDeadzone; }
    void setHasDeadzone(bool hasDeadzone) { m_hasDeadzone = hasDeadzone; }
    int getNumberOfDirections() const { return m_numberOfDirections; }
    // A count below 1 is refused with a log line (it would divide by zero).
    void setNumberOfDirections(int directions);
    float getJoystickRadius() const { return m_joystickRadius; }
    void setJoystickRadius(float radius);
    float getThumbRadius() const { return m_thumbRadius; }
    void setThumbRadius(float radius);
    float getDeadRadius() const { return m_deadRadius; }
    void setDeadRadius(float radius);

    void updateVelocity(CCPoint point);

    void onEnterTransitionDidFinish() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

private:
    CCPoint locationOf(CCTouch* touch);

    float m_joystickRadius = 0;
    float m_joystickRadiusSq = 0;
    float m_thumbRadius = 0;
    float m_thumbRadiusSq = 0;
    float m_deadRadius = 0;
    float m_deadRadiusSq = 0;
    CCPoint m_stickPosition;
    float m_degrees = 0;
    CCPoint m_velocity;
    bool m_autoCenter = true;
    bool m_isDPad = false;
    bool m_hasDeadzone = false;
    int m_numberOfDirections = 4;
};

#endif
