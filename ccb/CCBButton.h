#ifndef QV_CCB_CCBBUTTON_H
#define QV_CCB_CCBBUTTON_H

#include "CCControlButton.h"

class CCBAnimationManager;
class CCString;

// A control button whose looks are timeline sequences of a nested scene file (the ani node, shown as a child): the
// down sequence runs when a touch is taken, the normal or, with the dark flag, the normal-dark sequence when it ends,
// and the disable sequence while disabled. A button without an ani node, or without the sequence a state names,
// runs nothing for that state.
//
// Sequence names are retained; the animation manager is the ani node's user object (not retained: the ani node is a
// child and holds it).
class CCBButton : public CCControlButton {
public:
    static CCBButton* create();
    ~CCBButton() override;

    // True when the touch lies inside a control that is enabled and shown with all its ancestors.
    static bool acceptsTouch(CCControl* control, CCTouch* touch);

    // Empties the previous ani node, then shows this one. Null is refused with a log line and keeps the state.
    void setAni(CCNode* ani);
    CCNode* getAni() const { return m_ani; }
    CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
    void setS_normal(CCString* name);
    void setS_normal_dark(CCString* name);
    void setS_dwon(CCString* name);
    void setS_disable(CCString* name);

    // Stores the dark flag and shows the normal-dark or normal sequence.
    void normalDark(bool dark);
    bool isDark() const { return m_dark; }
    // Shows the disable sequence (true) or the resting one, and enables the button exactly when flag is false.
    void disable(bool flag);

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

private:
    void runSequence(CCString* name);
    void showResting();
    static void keep(CCString** slot, CCString* name);

    CCNode* m_ani = nullptr;
    CCString* m_sNormal = nullptr;
    CCString* m_sNormalDark = nullptr;
    CCString* m_sDown = nullptr;
    CCString* m_sDisable = nullptr;
    bool m_dark = false;
    CCBAnimationManager* m_animationManager = nullptr;
};

#endif
