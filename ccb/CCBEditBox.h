#ifndef QV_CCB_CCBEDITBOX_H
#define QV_CCB_CCBEDITBOX_H

#include <string>

#include "CCEditBox.h"
#include "CCNode.h"

class CCScale9Sprite;
class CCSpriteFrame;

// An edit box made from a scene file, whose look arrives one property at a time: the eight look setters (opacity,
// sprite frame, colour, preferred size, four insets) are collected in a nine-slice sprite, and the eighth call makes
// the engine's edit box with that sprite as its background, anchored at (0, 0), as a child. Later look calls go to
// the edit box's background. Until the edit box exists, setText only keeps the text and setDelegate keeps the
// delegate; both are handed over when it is made.
//
// The node is the edit box's delegate: when editing ends it keeps the text as the last text (the log line names no
// text, which may be a password), then tells the delegate set here. The delegate is not retained.
class CCBEditBox : public CCNode, public CCEditBoxDelegate {
public:
    static const int kLookProperties = 8;

    static CCBEditBox* create();
    ~CCBEditBox() override;
    bool init() override;

    void setOpacity(GLubyte opacity);
    void setSpriteFrame(CCSpriteFrame* frame);
    void setColor(const ccColor3B& color);
    void setPreferredSize(const CCSize& size);
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);

    void setDelegate(CCEditBoxDelegate* delegate);
    // The text as of the last end of editing or setText.
    const char* getText() const { return m_lastText.c_str(); }
    void setText(const char* text);
    // Null until the eighth look property arrived.
    CCEditBox* getEditBox() const { return m_editBox; }

    void editBoxEditingDidBegin(CCEditBox* editBox) override;
    void editBoxEditingDidEnd(CCEditBox* editBox) override;
    void editBoxTextChanged(CCEditBox* editBox, const std::string& text) override;
    void editBoxReturn(CCEditBox* editBox) override;

private:
    // The sprite the look goes to now.
    CCScale9Sprite* look() const;
    void lookPropertyReceived();

    CCEditBox* m_editBox = nullptr;   // a child
    CCScale9Sprite* m_look = nullptr;  // retained until the edit box takes it
    int m_lookCount = 0;
    std::string m_lastText;
    CCEditBoxDelegate* m_delegate = nullptr;
};

#endif
