#ifndef QV_PLUGIN_SNEAKYINPUT_SNEAKYBUTTON_H
#define QV_PLUGIN_SNEAKYINPUT_SNEAKYBUTTON_H

#include "sources/plugin/SneakyInput/SneakyTouchNode.h"

// An on-screen fire button that scripts poll every frame (value: pressed; active: a finger is on it).
//
// The hit circle of the given radius (default 32 points) is centred on the node's origin; while the node runs it takes
// (and swallows) touches beginning inside it (see SneakyTouchNode). Three kinds:
// - plain: a tap reads pressed for one rate-limit interval (default 1/120 s), then limiter() releases it;
// - holdable: pressed while the finger stays inside the circle;
// - toggleable: each tap flips the value.
// A disabled button (status false) still tracks touches; its skin shows it disabled.
class SneakyButton : public SneakyTouchNode {
public:
    static SneakyButton* createWithRect(const CCRect& rect);
    // Bounds (0, 0, width, height), centre at half the size, position = rect origin.
    bool initWithRect(const CCRect& rect);

    bool getStatus() const { return m_status; }
    void setStatus(bool status) { m_status = status; }
    bool getIsActive() const { return m_active; }
    bool getValue() const { return m_value; }
    bool getIsHoldable() const { return m_isHoldable; }
    void setIsHoldable(bool holdable) { m_isHoldable = holdable; }
    bool getIsToggleable() const { return m_isToggleable; }
    void setIsToggleable(bool toggleable) { m_isToggleable = toggleable; }
    // Seconds a plain tap reads pressed.
    float getRateLimit() const { return m_rateLimit; }
    void setRateLimit(float seconds) { m_rateLimit = seconds; }
    float getRadius() const { return m_radius; }
    void setRadius(float radius);
    CCPoint getCenter() const { return m_center; }
    CCRect getBounds() const { return m_bounds; }

    // Ends a plain tap: value false, inactive; it unschedules itself.
    void limiter(float dt);

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

private:
    CCPoint m_center;
    CCRect m_bounds;
    float m_radius = 32.0f;
    float m_radiusSq = 1024.0f;
    bool m_status = true;
    bool m_active = false;
    bool m_value = false;
    bool m_isHoldable = false;
    bool m_isToggleable = false;
    float m_rateLimit = 1.0f / 120.0f;
};

#endif
