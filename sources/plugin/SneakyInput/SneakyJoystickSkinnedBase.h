#ifndef QV_PLUGIN_SNEAKYINPUT_SNEAKYJOYSTICKSKINNEDBASE_H
#define QV_PLUGIN_SNEAKYINPUT_SNEAKYJOYSTICKSKINNEDBASE_H

#include "CCLayer.h"
#include "CCStrongRef.h"

class CCSprite;
class SneakyJoystick;

// A joystick with a skin: the background sprite (z 0), the thumb sprite (z 1) that follows the stick every frame, and
// the joystick (z 2). Each part is a retained child; a setter removes the previous part (with cleanup) before adding
// the new one, and setting the part already there changes nothing.
//
// The background sets the container's content size to its own. setJoystick sizes the joystick from the skin: thumb
// radius = half the thumb's bounding-box width (0 without a thumb), joystick radius = half the background's.
class SneakyJoystickSkinnedBase : public CCLayer {
public:
    static SneakyJoystickSkinnedBase* create();
    ~SneakyJoystickSkinnedBase() override;
    bool init() override;

    // Moves the thumb to the stick position; nothing until both a joystick and a thumb are set.
    void updatePositions(float dt);
    // The container's size and the background's.
    void setContentSize(const CCSize& size) override;

    CCSprite* getBackgroundSprite() const { return m_backgroundSprite; }
    void setBackgroundSprite(CCSprite* sprite);
    CCSprite* getThumbSprite() const { return m_thumbSprite; }
    void setThumbSprite(CCSprite* sprite);
    SneakyJoystick* getJoystick() const { return m_joystick; }
    void setJoystick(SneakyJoystick* joystick);

private:
    CCStrongRef<CCSprite> m_backgroundSprite;
    CCStrongRef<CCSprite> m_thumbSprite;
    CCStrongRef<SneakyJoystick> m_joystick;
};

#endif
