#ifndef QV_CCMENUITEMIMAGE_H
#define QV_CCMENUITEMIMAGE_H

#include "CCMenuItemSprite.h"

// A sprite menu item made from picture files. Null when the normal picture cannot be loaded; a selected or disabled
// picture that is named but cannot be loaded fails too, while a null or empty name means "none".
class CCMenuItemImage : public CCMenuItemSprite {
public:
    static CCMenuItemImage* create();
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage);
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage, const char* disabledImage);
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage, CCObject* target,
                                   SEL_MenuHandler selector);
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage, const char* disabledImage,
                                   CCObject* target, SEL_MenuHandler selector);
    // An item with no images yet (set them with the sprite item's setters).
    bool init() override;
    bool initWithNormalImage(const char* normalImage, const char* selectedImage, const char* disabledImage,
                             CCObject* target, SEL_MenuHandler selector);
};

#endif
