#ifndef QV_CCMENUITEMSPRITE_H
#define QV_CCMENUITEMSPRITE_H

#include "CCMenuItem.h"

// A menu item that shows one of three nodes (normally sprites): the normal image, the selected image while
// highlighted, the disabled image while disabled. A missing selected or disabled image shows the normal one instead.
// The images are children at the item's lower-left corner; the item takes the normal image's size.
class CCMenuItemSprite : public CCMenuItem {
public:
    // Null without a normal image.
    static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite = nullptr);
    static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCObject* target,
                                    SEL_MenuHandler selector);
    static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                                    CCObject* target, SEL_MenuHandler selector);
    bool initWithNormalSprite(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite, CCObject* target,
                              SEL_MenuHandler selector);

    CCNode* getNormalImage() const { return m_pNormalImage; }
    void setNormalImage(CCNode* image);
    CCNode* getSelectedImage() const { return m_pSelectedImage; }
    void setSelectedImage(CCNode* image);
    CCNode* getDisabledImage() const { return m_pDisabledImage; }
    void setDisabledImage(CCNode* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(CCNode** slot, CCNode* image);
    void updateImagesVisibility();

    CCNode* m_pNormalImage = nullptr;  // the three are children
    CCNode* m_pSelectedImage = nullptr;
    CCNode* m_pDisabledImage = nullptr;
};

#endif
