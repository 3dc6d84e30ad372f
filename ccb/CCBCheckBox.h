#ifndef QV_CCB_CCBCHECKBOX_H
#define QV_CCB_CCBCHECKBOX_H

#include <string>

#include "CCControlButton.h"

class CCSprite;

// A control button that shows and hides its check sprite on each tap it takes, playing its sound (under "res/snd/")
// once each time. It does not highlight.
class CCBCheckBox : public CCControlButton {
public:
    static CCBCheckBox* create();

    // The sprite becomes a child anchored at (0, 0), hidden; a null sprite is ignored.
    void setCheckSprite(CCSprite* sprite);
    CCSprite* getCheckSprite() const { return m_checkSprite; }
    bool isChecked() const;
    void setSound(const char* name) { m_sound = name ? name : ""; }
    const std::string& getSound() const { return m_sound; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

private:
    CCSprite* m_checkSprite = nullptr;  // a child
    std::string m_sound;
};

#endif
