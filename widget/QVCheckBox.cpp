/*
 * Keeps up to six sprites in an array indexed by image kind and shows the one that fits the
 * enabled, checked and pressed state. The public image setters funnel into setImageTexture or
 * setImageSpriteFrame, the file and frame-name ones after a lookup in the shared caches. Touch
 * callbacks, setChecked and setEnabled pick the visible sprite through applyLook, which takes the
 * state as arguments because some callers switch the look before the stored flag changes. A tap
 * goes through setChecked, so the check handler runs before the click handler.
 */
#include "widget/QVCheckBox.h"

#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

namespace qvframework {
namespace widget {

// The box comes back autoreleased, so a caller that keeps it must retain it or add it to a parent.
// A failed init gives null.
QVCheckBox* QVCheckBox::create()
{
    QVCheckBox* box = new QVCheckBox();
    if (box->init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

QVCheckBox::QVCheckBox()
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setAnchorPoint(kQVWidgetDefaultAnchor);
    // Runs this class's override, which is harmless this early because the image slots are already
    // null from their initialiser.
    setContentSize(kQVWidgetDefaultSize);
}

bool QVCheckBox::init()
{
    return initWidgetNode(this);
}

// Positions count from the box's lower left corner, so an image in an 80 by 40 box goes to (40,
// 20).
void QVCheckBox::centre(CCSprite* image)
{
    const CCSize size = getContentSize();
    image->setPosition(CCPoint(size.width / 2, size.height / 2));
}

// The slot holds a plain pointer and the child list holds the reference, so the slot is valid only
// while the sprite stays a child.
void QVCheckBox::adoptImage(ImageKind kind, CCSprite* image)
{
    m_images[kind] = image;
    addChild(image);
}

void QVCheckBox::setImageTexture(ImageKind kind, CCTexture2D* texture)
{
    if (!texture) return;
    // A reference to the slot itself: once adoptImage has filled the slot, image is non-null for
    // the lines after the branch.
    CCSprite*& image = m_images[kind];
    if (!image) {
        CCSprite* created = CCSprite::createWithTexture(texture);
        if (!created) return;
        adoptImage(kind, created);
    } else {
        image->setTexture(texture);
        // setTexture leaves the old rectangle in place, so it is reset to cover the whole new
        // texture; the content size read below follows from it.
        image->setTextureRect(CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
    }
    // Resizing the box also re-centres the images already present; the centre call after it places
    // the other kinds, which do not resize the box.
    if (kind == kNormal) setContentSize(image->getContentSize());
    centre(image);
    if (kind != kNormal) image->setVisible(false);
}

void QVCheckBox::setImageSpriteFrame(ImageKind kind, CCSpriteFrame* frame)
{
    if (!frame) return;
    CCSprite*& image = m_images[kind];
    if (!image) {
        CCSprite* created = CCSprite::createWithSpriteFrame(frame);
        if (!created) return;
        adoptImage(kind, created);
    } else {
        image->setDisplayFrame(frame);
    }
    if (kind == kNormal) setContentSize(image->getContentSize());
    centre(image);
}

void QVCheckBox::setImageFile(ImageKind kind, const char* file)
{
    if (!file || !*file) return;
    setImageTexture(kind, CCTextureCache::sharedTextureCache()->addImage(file));
}

// The frame must already be in the shared cache; an unknown name gives null, which
// setImageSpriteFrame ignores.
void QVCheckBox::setImageFrameName(ImageKind kind, const char* name)
{
    if (!name || !*name) return;
    setImageSpriteFrame(kind, CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name));
}

void QVCheckBox::setNormalImage(const char* file) { setImageFile(kNormal, file); }
void QVCheckBox::setNormalPressImage(const char* file) { setImageFile(kNormalPress, file); }
void QVCheckBox::setCheckedImage(const char* file) { setImageFile(kChecked, file); }
void QVCheckBox::setCheckedPressImage(const char* file) { setImageFile(kCheckedPress, file); }
void QVCheckBox::setDisabledNormalImage(const char* file) { setImageFile(kDisabledNormal, file); }
void QVCheckBox::setDisabledCheckedImage(const char* file) { setImageFile(kDisabledChecked, file); }
void QVCheckBox::setNormalSpriteFrame(CCSpriteFrame* frame) { setImageSpriteFrame(kNormal, frame); }
void QVCheckBox::setNormalPressSpriteFrame(CCSpriteFrame* frame) { setImageSpriteFrame(kNormalPress, frame); }
void QVCheckBox::setCheckedSpriteFrame(CCSpriteFrame* frame) { setImageSpriteFrame(kChecked, frame); }
void QVCheckBox::setCheckedPressSpriteFrame(CCSpriteFrame* frame) { setImageSpriteFrame(kCheckedPress, frame); }
void QVCheckBox::setDisabledNormalSpriteFrame(CCSpriteFrame* frame) { setImageSpriteFrame(kDisabledNormal, frame); }
void QVCheckBox::setDisabledCheckedSpriteFrame(CCSpriteFrame* frame)
{
    setImageSpriteFrame(kDisabledChecked, frame);
}
void QVCheckBox::setNormalTexture(CCTexture2D* texture) { setImageTexture(kNormal, texture); }
void QVCheckBox::setNormalPressTexture(CCTexture2D* texture) { setImageTexture(kNormalPress, texture); }
void QVCheckBox::setCheckedTexture(CCTexture2D* texture) { setImageTexture(kChecked, texture); }
void QVCheckBox::setCheckedPressTexture(CCTexture2D* texture) { setImageTexture(kCheckedPress, texture); }
void QVCheckBox::setDisabledNormalTexture(CCTexture2D* texture) { setImageTexture(kDisabledNormal, texture); }
void QVCheckBox::setDisabledCheckedTexture(CCTexture2D* texture) { setImageTexture(kDisabledChecked, texture); }
void QVCheckBox::setNormalSpriteFrameName(const char* name) { setImageFrameName(kNormal, name); }
void QVCheckBox::setNormalPressSpriteFrameName(const char* name) { setImageFrameName(kNormalPress, name); }
void QVCheckBox::setCheckedSpriteFrameName(const char* name) { setImageFrameName(kChecked, name); }
void QVCheckBox::setCheckedPressSpriteFrameName(const char* name) { setImageFrameName(kCheckedPress, name); }
void QVCheckBox::setDisabledNormalSpriteFrameName(const char* name) { setImageFrameName(kDisabledNormal, name); }
void QVCheckBox::setDisabledCheckedSpriteFrameName(const char* name) { setImageFrameName(kDisabledChecked, name); }

void QVCheckBox::setContentSize(const CCSize& size)
{
    CCNodeRGBA::setContentSize(size);
    for (CCSprite* image : m_images) {
        if (image) centre(image);
    }
}

// Picks the image for the given state, then falls back to the rest image when that one was never
// given. For a disabled, checked box without a disabled checked image, shown goes from
// kDisabledChecked to kChecked. If the rest image is missing too, nothing shows.
void QVCheckBox::applyLook(bool enabled, bool checked, bool pressed)
{
    const ImageKind rest = checked ? kChecked : kNormal;
    ImageKind shown = rest;
    if (!enabled) shown = checked ? kDisabledChecked : kDisabledNormal;
    else if (pressed) shown = checked ? kCheckedPress : kNormalPress;
    if (!m_images[shown]) shown = rest;
    for (int kind = 0; kind < kImageKinds; ++kind) {
        if (m_images[kind]) m_images[kind]->setVisible(kind == shown);
    }
}

// Looks only at the press image for the current checked state; the other state may have one while
// this one has none.
bool QVCheckBox::hasPressImage() const { return m_images[m_checked ? kCheckedPress : kNormalPress] != nullptr; }

void QVCheckBox::setChecked(bool checked)
{
    // Setting the same value again changes no look and calls no handler.
    if (checked == m_checked) return;
    applyLook(isEnabled(), checked, false);
    // The siblings are unchecked, and their handlers run, while m_checked still holds the old
    // value; this box's own handler runs after the flag is stored.
    if (checked) setUnCheckedForOtherWidgetsByExclusion(getParent());
    m_checked = checked;
    executeCheckHandler(this, checked);
}

void QVCheckBox::setEnabled(bool enabled)
{
    if (enabled == isEnabled()) return;
    // isEnabled still returns the old value here, so the new one is passed in. Any pressed look is
    // dropped.
    applyLook(enabled, m_checked, false);
    QVWidget::setEnabled(enabled);
}

QVWidgetTouchModel QVCheckBox::onTouchBegan(CCTouch* touch)
{
    beginLongClick(this, touch);
    if (hasPressImage()) applyLook(true, m_checked, true);
    return eWidgetTouchTransient;
}

void QVCheckBox::onTouchMoved(CCTouch* touch, float duration)
{
    moveLongClick(touch, duration);
    // The pressed look follows the finger: it goes when the finger leaves the box and returns when
    // it comes back in.
    applyLook(true, m_checked, isTouchInside(this, touch));
}

void QVCheckBox::onTouchEnded(CCTouch* touch, float)
{
    resetLongClick();
    // Lifting outside only restores the rest look; the state stays and no handler is called from
    // here.
    if (!isTouchInside(this, touch)) {
        applyLook(isEnabled(), m_checked, false);
        return;
    }
    setChecked(!m_checked);
    executeClickHandler(this);
}

void QVCheckBox::onTouchCancelled(CCTouch*, float)
{
    resetLongClick();
    applyLook(isEnabled(), m_checked, false);
}

}  // namespace widget
}  // namespace qvframework
