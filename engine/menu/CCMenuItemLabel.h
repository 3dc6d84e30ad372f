#ifndef QV_CCMENUITEMLABEL_H
#define QV_CCMENUITEMLABEL_H

#include "CCMenuItem.h"

// A menu item that shows a label (any node with a text and a colour: the TTF, bitmap-font or atlas label).
//
// The label is a child at the item's lower-left corner and the item is as large as the label. While highlighted the
// item is drawn 1.2 times its normal scale; disabled, the label takes the disabled colour (grey 126 by default) and
// gets its own colour back when enabled again.
class CCMenuItemLabel : public CCMenuItem {
public:
    // Null when label is null or not a label.
    static CCMenuItemLabel* create(CCNode* label);
    static CCMenuItemLabel* create(CCNode* label, CCObject* target, SEL_MenuHandler selector);
    bool initWithLabel(CCNode* label, CCObject* target, SEL_MenuHandler selector);

    CCNode* getLabel() const { return m_pLabel; }
    // The old label leaves the item; a node that is not a label is refused with a log line.
    void setLabel(CCNode* label);
    // Sets the label's text and resizes the item to it.
    void setString(const char* text);
    const ccColor3B& getDisabledColor() const { return m_tDisabledColor; }
    void setDisabledColor(const ccColor3B& color);

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void fitToLabel();

    CCNode* m_pLabel = nullptr;  // a child
    ccColor3B m_tDisabledColor = ccc3(126, 126, 126);
    ccColor3B m_tColorBackup = ccWHITE;
    float m_fOriginalScale = 1;
};

#endif
