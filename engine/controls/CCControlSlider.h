#ifndef QV_CCCONTROLSLIDER_H
#define QV_CCCONTROLSLIDER_H

#include "CCControl.h"
#include "CCStrongRef.h"

class CCSprite;

// A horizontal slider: a thumb over a background, with a progress sprite that shows the part up to the thumb.
//
// The value lies in [minimumValue, maximumValue] (0 .. 1 by default); setting it clamps it and sends value-changed
// when it changes. The slider is as big as its background; the background sits at the centre, the progress sprite at
// the left edge cut to the value's share of its width, the thumb at that share of the width, all at half the height.
// Any sprite may be missing (a slider made with create() has none until a subclass or script sets them); the layout
// places the ones present.
//
// Touches: a touch that begins on the slider (its box widened by half the thumb on each side) of an enabled slider
// shown with all its ancestors is claimed; it and every move set the value from the finger's x, and the thumb is
// highlighted until the release.
class CCControlSlider : public CCControl {
public:
    static CCControlSlider* create();
    // Null when a file cannot be loaded.
    static CCControlSlider* create(const char* backgroundFile, const char* progressFile, const char* thumbFile);
    // Null when a sprite is null.
    static CCControlSlider* create(CCSprite* backgroundSprite, CCSprite* progressSprite, CCSprite* thumbSprite);
    ~CCControlSlider() override;

    virtual bool initWithSprites(CCSprite* backgroundSprite, CCSprite* progressSprite, CCSprite* thumbSprite);

    void setValue(float value);
    float getValue() const { return m_value; }
    // A range that would be empty is widened: the other end moves to one past the new one.
    void setMinimumValue(float value);
    float getMinimumValue() const { return m_minimumValue; }
    void setMaximumValue(float value);
    float getMaximumValue() const { return m_maximumValue; }

    // Each replaces the current sprite (removed with cleanup); null takes it away.
    virtual void setBackgroundSprite(CCSprite* sprite);
    virtual void setProgressSprite(CCSprite* sprite);
    virtual void setThumbSprite(CCSprite* sprite);
    CCSprite* getBackgroundSprite() const { return m_pBackgroundSprite; }
    CCSprite* getProgressSprite() const { return m_pProgressSprite; }
    CCSprite* getThumbSprite() const { return m_pThumbSprite; }

    void setEnabled(bool enabled) override;
    bool isTouchInside(CCTouch* touch) override;
    void needsLayout() override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    // The value under a touch, from its x across the content width.
    float valueForTouch(CCTouch* touch);
    // Takes sprite into *slot (retained, a child at zOrder), dropping the one there.
    void replaceSprite(CCStrongRef<CCSprite>* slot, CCSprite* sprite, int zOrder);

    // Retained and children; a subclass may set them through replaceSprite and lay them out itself.
    CCStrongRef<CCSprite> m_pBackgroundSprite;
    CCStrongRef<CCSprite> m_pProgressSprite;
    CCStrongRef<CCSprite> m_pThumbSprite;
    CCRect m_progressRect;  // the progress sprite's whole texture rectangle
    float m_value = 0;
    float m_minimumValue = 0;
    float m_maximumValue = 1;
};

#endif
