#ifndef QV_PLUGIN_SNEAKYINPUT_SNEAKYBUTTONSKINNEDBASE_H
#define QV_PLUGIN_SNEAKYINPUT_SNEAKYBUTTONSKINNEDBASE_H

#include "CCLayer.h"
#include "CCStrongRef.h"

class CCSprite;
class SneakyButton;

// A button with a skin: default (z 0), activated (z 1), disabled (z 2) and press (z 3) sprites and the button (z 4).
// Each part is a retained child; a setter removes the previous part (with cleanup) before adding the new one, and
// setting the part already there changes nothing.
//
// The default sprite sets the container's content size to its own, and setButton gives the button a radius of half
// the default sprite's bounding-box width. Every frame watchSelf shows the state: disabled (status false): the
// disabled sprite; active: the press sprite instead of the default one; otherwise the press sprite hidden and, while
// the value is true, the activated sprite, else the default one. Missing sprites are skipped.
class SneakyButtonSkinnedBase : public CCLayer {
public:
    static SneakyButtonSkinnedBase* create();
    ~SneakyButtonSkinnedBase() override;
    bool init() override;

    // Nothing until a button is set.
    void watchSelf(float dt);
    // The container's size and the default sprite's.
    void setContentSize(const CCSize& size) override;

    CCSprite* getDefaultSprite() const { return m_defaultSprite; }
    void setDefaultSprite(CCSprite* sprite);
    CCSprite* getActivatedSprite() const { return m_activatedSprite; }
    void setActivatedSprite(CCSprite* sprite);
    CCSprite* getDisabledSprite() const { return m_disabledSprite; }
    void setDisabledSprite(CCSprite* sprite);
    CCSprite* getPressSprite() const { return m_pressSprite; }
    void setPressSprite(CCSprite* sprite);
    SneakyButton* getButton() const { return m_button; }
    void setButton(SneakyButton* button);

private:
    CCStrongRef<CCSprite> m_defaultSprite;
    CCStrongRef<CCSprite> m_activatedSprite;
    CCStrongRef<CCSprite> m_disabledSprite;
    CCStrongRef<CCSprite> m_pressSprite;
    CCStrongRef<SneakyButton> m_button;
};

#endif
