#ifndef QV_CCB_CCBSBUTTON_H
#define QV_CCB_CCBSBUTTON_H

#include <string>

#include "CCControlButton.h"

// A control button that plays its sound (under "res/snd/") once each time it takes a touch.
class CCBSButton : public CCControlButton {
public:
    static CCBSButton* create();

    void setSound(const char* name) { m_sound = name ? name : ""; }
    const std::string& getSound() const { return m_sound; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

private:
    std::string m_sound;
};

#endif
