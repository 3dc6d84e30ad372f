/*
 * Holds up to three images as children and switches between them by visibility alone. The setters
 * go through replaceImage, which swaps the child, and updateImagesVisibility then picks the image
 * to show from the enabled and selected flags. The state overrides call the base class first,
 * because that choice reads the flags it changes.
 */
#include "CCMenuItemSprite.h"

#include "CCLog.h"

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite)
{
    return create(normalSprite, selectedSprite, disabledSprite, nullptr, nullptr);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normalSprite, CCNode* selectedSprite, CCObject* target,
                                           SEL_MenuHandler selector)
{
    return create(normalSprite, selectedSprite, nullptr, target, selector);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                                           CCObject* target, SEL_MenuHandler selector)
{
    CCMenuItemSprite* item = new CCMenuItemSprite();
    if (item->initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, target, selector)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool CCMenuItemSprite::initWithNormalSprite(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                                            CCObject* target, SEL_MenuHandler selector)
{
    if (!normalSprite) {
        CCLog("CCMenuItemSprite: the item needs a normal image");
        return false;
    }
    if (!initWithTarget(target, selector)) return false;
    setNormalImage(normalSprite);
    setSelectedImage(selectedSprite);
    setDisabledImage(disabledSprite);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// The slot is the address of one of the three image members, so the setters share one path. A null
// image empties the slot.
void CCMenuItemSprite::replaceImage(CCNode** slot, CCNode* image)
{
    if (image == *slot) return;
    // A node can have only one parent. Testing this before the removal leaves the old image in
    // place on refusal. It also means one node cannot fill two slots: after setNormalImage(a),
    // setSelectedImage(a) is refused.
    if (image && image->getParent()) {
        CCLog("CCMenuItemSprite: an image already has a parent");
        return;
    }
    if (*slot) removeChild(*slot, true);
    *slot = image;
    if (image) {
        image->setAnchorPoint(CCPoint(0, 0));
        addChild(image);
    }
    // A newly added node may be visible, so the choice is made again or two images could be drawn
    // together.
    updateImagesVisibility();
}

void CCMenuItemSprite::setNormalImage(CCNode* image)
{
    if (!image) {
        CCLog("CCMenuItemSprite: the item needs a normal image");
        return;
    }
    replaceImage(&m_pNormalImage, image);
    // The size is read from the slot and not from the argument, because a refused image leaves the
    // slot unchanged, possibly still null.
    if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
}

void CCMenuItemSprite::setSelectedImage(CCNode* image) { replaceImage(&m_pSelectedImage, image); }

void CCMenuItemSprite::setDisabledImage(CCNode* image) { replaceImage(&m_pDisabledImage, image); }

void CCMenuItemSprite::updateImagesVisibility()
{
    // The normal image is the fallback. A disabled item without a disabled image shows it even
    // while m_bSelected is set, since the selected image also requires m_bEnabled.
    CCNode* shown = m_pNormalImage;
    if (!m_bEnabled && m_pDisabledImage) shown = m_pDisabledImage;
    else if (m_bEnabled && m_bSelected && m_pSelectedImage) shown = m_pSelectedImage;
    for (CCNode* image : {m_pNormalImage, m_pSelectedImage, m_pDisabledImage}) {
        if (image) image->setVisible(image == shown);
    }
}

void CCMenuItemSprite::selected()
{
    CCMenuItem::selected();
    updateImagesVisibility();
}

void CCMenuItemSprite::unselected()
{
    CCMenuItem::unselected();
    updateImagesVisibility();
}

void CCMenuItemSprite::setEnabled(bool enabled)
{
    CCMenuItem::setEnabled(enabled);
    updateImagesVisibility();
}
