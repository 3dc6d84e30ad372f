/*
 * Turns picture file names into sprites and passes them to initWithNormalSprite of the sprite
 * item, which sets up the children. The create overloads that take names all end in the
 * five-argument one, which deletes the item and returns null when initialisation fails. The
 * create() without arguments goes through init() and gives an item with no pictures.
 */
#include "CCMenuItemImage.h"

#include "CCLog.h"
#include "CCSprite.h"

namespace {

// False when a named picture cannot be loaded; *sprite stays null for no name.
bool spriteFor(const char* file, CCNode** sprite)
{
    *sprite = nullptr;
    if (!file || !*file) return true;
    *sprite = CCSprite::create(file);
    if (!*sprite) CCLog("CCMenuItemImage: cannot load %s", file);
    return *sprite != nullptr;
}

}  // namespace

CCMenuItemImage* CCMenuItemImage::create()
{
    CCMenuItemImage* item = new CCMenuItemImage();
    item->init();
    // The pool now owns the reference from new, so a caller that keeps the item must retain it or
    // add it to a parent.
    item->autorelease();
    return item;
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage)
{
    return create(normalImage, selectedImage, nullptr, nullptr, nullptr);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage,
                                         const char* disabledImage)
{
    return create(normalImage, selectedImage, disabledImage, nullptr, nullptr);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage, CCObject* target,
                                         SEL_MenuHandler selector)
{
    return create(normalImage, selectedImage, nullptr, target, selector);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage,
                                         const char* disabledImage, CCObject* target, SEL_MenuHandler selector)
{
    CCMenuItemImage* item = new CCMenuItemImage();
    if (item->initWithNormalImage(normalImage, selectedImage, disabledImage, target, selector)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool CCMenuItemImage::init()
{
    // initWithNormalSprite would refuse a null normal image, so an empty item starts from the
    // plain target initialiser.
    if (!initWithTarget(nullptr, nullptr)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool CCMenuItemImage::initWithNormalImage(const char* normalImage, const char* selectedImage,
                                          const char* disabledImage, CCObject* target, SEL_MenuHandler selector)
{
    CCNode *normal = nullptr, *selected = nullptr, *disabled = nullptr;
    // spriteFor reports success for a missing name, so the one mandatory picture needs its own
    // test.
    if (!normalImage || !*normalImage) {
        CCLog("CCMenuItemImage: the item needs a normal image");
        return false;
    }
    // Loading stops at the first failure: with a bad selected name the disabled picture is not
    // tried.
    if (!spriteFor(normalImage, &normal) || !spriteFor(selectedImage, &selected) ||
        !spriteFor(disabledImage, &disabled)) {
        return false;
    }
    return initWithNormalSprite(normal, selected, disabled, target, selector);
}
