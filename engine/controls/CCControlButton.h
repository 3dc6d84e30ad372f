#ifndef QV_CCCONTROLBUTTON_H
#define QV_CCCONTROLBUTTON_H

#include <map>
#include <string>

#include "CCControl.h"

class CCScale9Sprite;
class CCSpriteFrame;

// A button: a title label over a nine-slice background, both chosen by the control state.
//
// Titles, title colours and backgrounds are kept per state; a state without its own uses the normal one. The title
// label is any node that shows text and colour (a TTF label by default). The button is as big as its title plus the
// margins (24 x 12 points by default), or its preferred size where that is larger; with adjustBackgroundImage off the
// background keeps the preferred size (or its own). Title and background sit at the centre.
//
// Touches: a touch that begins inside an enabled button that is shown with all its ancestors is claimed; the button
// is pushed and highlighted and sends touch-down. Moves send drag-inside/outside, and drag-enter/exit as the finger
// crosses the edge (the highlight follows it). Release sends touch-up-inside or touch-up-outside, a cancel
// touch-cancel; both clear the pushed flag and the highlight. Subclasses that take the touch-began themselves set the
// pushed flag, which the moved handling requires. With zoomOnTouchDown (the default) a highlighted button scales to
// 1.1 in 0.05 s and back when the highlight goes.
class CCControlButton : public CCControl {
public:
    static CCControlButton* create();
    static CCControlButton* create(CCNode* label, CCScale9Sprite* backgroundSprite);
    static CCControlButton* create(const char* title, const char* fontName, float fontSize);
    static CCControlButton* create(CCScale9Sprite* backgroundSprite);
    ~CCControlButton() override;

    bool init() override;
    // False when the label is null or does not show text and colour, or when either already has a parent.
    virtual bool initWithLabelAndBackgroundSprite(CCNode* label, CCScale9Sprite* backgroundSprite);

    void setTitleForState(const char* title, CCControlState state);
    // The state's own title, else the normal one.
    const char* getTitleForState(CCControlState state) const;
    void setTitleColorForState(const ccColor3B& color, CCControlState state);
    ccColor3B getTitleColorForState(CCControlState state) const;
    CCNode* getTitleLabel() const { return m_pTitleLabel; }
    // A null label, one that does not show text and colour, or one that has a parent is ignored.
    void setTitleLabel(CCNode* label);

    // Null sprites, and sprites that already have a parent, are ignored.
    void setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state);
    void setBackgroundSpriteFrameForState(CCSpriteFrame* frame, CCControlState state);
    CCScale9Sprite* getBackgroundSpriteForState(CCControlState state) const;
    // The background shown now.
    CCScale9Sprite* getBackgroundSprite() const { return m_pBackground; }

    void setPreferredSize(const CCSize& size);
    const CCSize& getPreferredSize() const { return m_preferredSize; }
    void setMargins(float horizontal, float vertical);
    float getHorizontalMargin() const { return m_marginH; }
    float getVerticalMargin() const { return m_marginV; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return m_bAdjustBackgroundImage; }
    void setZoomOnTouchDown(bool zoom) { m_bZoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_bZoomOnTouchDown; }
    bool isPushed() const { return m_isPushed; }

    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    enum { kZoomActionTag = 0xCCCB0001 };

    bool m_isPushed = false;

private:
    template <class T>
    static const T* forState(const std::map<CCControlState, T>& values, CCControlState state);

    CCNode* m_pTitleLabel = nullptr;        // a child
    CCScale9Sprite* m_pBackground = nullptr;  // the one shown, one of m_backgrounds
    std::map<CCControlState, std::string> m_titles;
    std::map<CCControlState, ccColor3B> m_titleColors;
    std::map<CCControlState, CCScale9Sprite*> m_backgrounds;  // retained, and children
    CCSize m_preferredSize;
    float m_marginH = 24;
    float m_marginV = 12;
    bool m_bAdjustBackgroundImage = true;
    bool m_bZoomOnTouchDown = true;
    bool m_bLayingOut = false;
};

#endif
