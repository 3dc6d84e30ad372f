#ifndef QV_CCEDITBOX_H
#define QV_CCEDITBOX_H

#include <string>

#include "CCControl.h"

class CCEditBox;
class CCLabelTTF;
class CCScale9Sprite;

// What an edit box tells its delegate. Every callback is optional.
class CCEditBoxDelegate {
public:
    virtual ~CCEditBoxDelegate() {}
    virtual void editBoxEditingDidBegin(CCEditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(CCEditBox* editBox) { (void)editBox; }
    virtual void editBoxTextChanged(CCEditBox* editBox, const std::string& text) { (void)editBox; (void)text; }
    virtual void editBoxReturn(CCEditBox* editBox) { (void)editBox; }
};

// The script handler's events, in the order a typical edit runs them.
enum {
    kCCEditBoxEventBegan = 1,
    kCCEditBoxEventChanged = 2,
    kCCEditBoxEventEnded = 3,
    kCCEditBoxEventReturn = 4,
};

// A one-line text field over a nine-slice background.
//
// A tap (a touch that begins and ends inside) starts editing; at most one edit box edits at a time, and starting
// another ends the first. While editing, typed text is appended and backspace takes off the last character (a whole
// UTF-8 sequence); return ends editing. In a window the keys come from the view's text input, which is on exactly
// while a box edits; insertText, deleteBackward and endEditing are the same operations for code and tests. Leaving the
// stage ends editing too.
//
// The text is capped at the maximum length in characters (unlimited when 0 or less, the default); text past the cap is
// dropped. The text shows in the font colour, or with every character as '*' in password mode; an empty box shows the
// placeholder in its own colour. A text too wide for the box shows its end. Programmatic setText changes nothing but
// the text.
//
// Listeners: the delegate (not retained) hears began, text changed (after each typed change), ended and return; then
// the script handler, called through the installed script engine with the box and the event code. The box owns its
// script handler and releases it when replaced or when the box dies.
class CCEditBox : public CCControl {
public:
    // Null for a null background or one that already has a parent.
    static CCEditBox* create(const CCSize& size, CCScale9Sprite* normalBackground);
    ~CCEditBox() override;
    virtual bool initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* normalBackground);

    // A null text counts as empty. The text is cut to the maximum length.
    void setText(const char* text);
    const char* getText() const { return m_text.c_str(); }
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return m_placeholder.c_str(); }
    void setFont(const char* fontName, float fontSize);
    void setFontColor(const ccColor3B& color);
    void setPlaceholderFontColor(const ccColor3B& color);
    void setMaxLength(int maxLength);
    int getMaxLength() const { return m_maxLength; }
    void setPasswordMode(bool password);
    bool isPasswordMode() const { return m_bPassword; }

    void setDelegate(CCEditBoxDelegate* delegate) { m_pDelegate = delegate; }
    CCEditBoxDelegate* getDelegate() const { return m_pDelegate; }
    void registerScriptEditBoxHandler(int handler);
    void unregisterScriptEditBoxHandler();
    int getScriptEditBoxHandler() const { return m_nScriptEditBoxHandler.get(); }

    // Editing. insertText and deleteBackward do nothing unless the box edits; endEditing sends ended, then return.
    void beginEditing();
    bool isEditing() const { return editingBox() == this; }
    void insertText(const char* text);
    void deleteBackward();
    void endEditing();
    // The box that edits now, or null.
    static CCEditBox* editingBox();

    CCScale9Sprite* getBackgroundSprite() const { return m_pBackground; }
    // The label that shows the text or the placeholder.
    CCLabelTTF* getLabel() const { return m_pLabel; }

    void setContentSize(const CCSize& size) override;
    void onExit() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;

private:
    void notify(int event);
    void showText();
    void showFitting(const std::string& text);
    void textChanged();

    CCScale9Sprite* m_pBackground = nullptr;  // a child
    CCLabelTTF* m_pLabel = nullptr;           // a child
    std::string m_text;
    std::string m_placeholder;
    ccColor3B m_fontColor = ccWHITE;
    ccColor3B m_placeholderColor = {128, 128, 128};
    int m_maxLength = 0;
    bool m_bPassword = false;
    CCEditBoxDelegate* m_pDelegate = nullptr;
    CCScriptHandler m_nScriptEditBoxHandler;
};

#endif
