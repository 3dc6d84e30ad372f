/*
 * Shows one of up to three pictures, normal, selected or disabled, under an optional text label,
 * and reports touches and clicks to the handlers. The file, texture and frame setters of the three
 * pictures all end in setImageTexture or setImageSpriteFrame, which create or update the node in
 * that picture's slot. In plain mode a normal texture gives the button its size; in scale-9 mode
 * the pictures are stretched to the button's size, which can in turn follow the label's text.
 * setContentSize is where pictures and label are laid out again, and setEnabled and the touch
 * methods just switch visibility. Choose the mode before setting pictures, because changing it
 * discards those of the other kind.
 */
#include "widget/QVButton.h"

#include <string>

#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "widget/QVLabel.h"
#include "widget/QVScale9Sprite.h"

namespace qvframework {
namespace widget {

namespace {

// Size of a label made on demand, and the answer of getTextFontSize while there is no label.
const float kLabelFontSize = 25;

// A null or empty name gives null without asking the cache, and the file setters then leave the
// current picture alone.
CCTexture2D* loadTexture(const char* file)
{
    return file && *file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
}

CCSpriteFrame* lookUpFrame(const char* name)
{
    return name && *name ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name) : nullptr;
}

}  // namespace

QVButton* QVButton::create()
{
    return ccCreate<QVButton>([](QVButton* b) { return b->init(); });
}

QVButton* QVButton::create(const char* normal, const char* selected, const char* disabled)
{
    return ccCreate<QVButton>([&](QVButton* b) { return b->initWithFile(normal, selected, disabled); });
}

QVButton* QVButton::createWith9Sprite(const CCSize& size, const char* normal, const char* selected,
                                      const char* disabled)
{
    return ccCreate<QVButton>([&](QVButton* b) { return b->initWith9Sprite(size, normal, selected, disabled); });
}

// With cascading opacity, fading the button fades its pictures and label too.
QVButton::QVButton()
{
    setCascadeOpacityEnabled(true);
    setAnchorPoint(kQVWidgetDefaultAnchor);
    setContentSize(kQVWidgetDefaultSize);
}

// The label alone has a reference of its own, taken in getLabel. The picture slots are plain
// pointers to children that the node tree owns.
QVButton::~QVButton()
{
    if (m_label) m_label->release();
}

bool QVButton::init()
{
    if (!CCNodeRGBA::init()) return false;
    setAnchorPoint(kQVWidgetDefaultAnchor);
    setContentSize(kQVWidgetDefaultSize);
    return true;
}

bool QVButton::initWithFile(const char* normal, const char* selected, const char* disabled)
{
    if (!normal || !*normal || !init()) return false;
    // The mode comes first because it decides which kind of node the image setters create.
    // Selected and disabled names may be null or empty; those slots then stay as they are.
    setScale9Enabled(false);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

bool QVButton::initWith9Sprite(const CCSize& size, const char* normal, const char* selected, const char* disabled)
{
    if (!normal || !*normal || !init()) return false;
    setScale9Enabled(true);
    // The size is set before the pictures, since each sliced sprite is stretched to the button's
    // current size when it is made.
    setContentSize(size);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void QVButton::show(CCNode* image, bool visible)
{
    if (image) image->setVisible(visible);
}

// Returns a reference to the member, so callers can fill or clear the slot through it.
CCNode*& QVButton::imageSlot(ImageKind kind)
{
    switch (kind) {
    case kSelected: return m_selectedImage;
    case kDisabled: return m_disabledImage;
    default: return m_normalImage;
    }
}

void QVButton::placeNewImage(ImageKind kind, CCNode* image)
{
    const CCSize size = getContentSize();
    image->setPosition(CCPoint(size.width / 2, size.height / 2));
    // Selected and disabled pictures start hidden; setEnabled and the touch methods reveal them
    // later.
    if (kind != kNormal) image->setVisible(false);
    addChild(image);
    imageSlot(kind) = image;
}

// Fills an empty slot with a node of the current mode, or puts the texture into the node already
// there, which keeps its visibility and its place in the tree. A null texture changes no picture.
void QVButton::setImageTexture(ImageKind kind, CCTexture2D* texture)
{
    if (texture) {
        CCNode* image = imageSlot(kind);
        const CCRect whole(0, 0, texture->getContentSize().width, texture->getContentSize().height);
        if (!image) {
            if (m_scale9Enabled) {
                QVScale9Sprite* sliced = QVScale9Sprite::createWithTexture(texture);
                if (sliced) sliced->setContentSize(getContentSize());
                image = sliced;
            } else {
                image = CCSprite::createWithTexture(texture);
                // The button takes the picture's size before placeNewImage reads it: an 80x40
                // texture puts the picture at (40, 20).
                if (kind == kNormal) setContentSize(texture->getContentSize());
            }
            // If no node could be made, the slot stays empty and a later call can try again.
            if (image) placeNewImage(kind, image);
        } else if (QVScale9Sprite* sliced = dynamic_cast<QVScale9Sprite*>(image)) {
            sliced->setTexture(texture);
            sliced->setContentSize(getContentSize());
        } else if (CCSprite* sprite = dynamic_cast<CCSprite*>(image)) {
            sprite->setTexture(texture);
            // The rectangle has to follow the texture, or the sprite would go on showing an area
            // of the old picture's size.
            sprite->setTextureRect(whole);
            if (kind == kNormal) setContentSize(texture->getContentSize());
        }
    }
    // Setting a picture in scale-9 mode ends with the text-driven size again, if that is enabled.
    updateCascadeTextSize();
}

// The frame counterpart of setImageTexture, with the same choice between making a node and
// updating one. When a plain normal picture is made, the button's size comes from the new sprite
// instead of a texture.
void QVButton::setImageSpriteFrame(ImageKind kind, CCSpriteFrame* frame)
{
    if (frame) {
        CCNode* image = imageSlot(kind);
        if (!image) {
            if (m_scale9Enabled) {
                QVScale9Sprite* sliced = QVScale9Sprite::createWithSpriteFrame(frame);
                if (sliced) sliced->setContentSize(getContentSize());
                image = sliced;
            } else {
                CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
                if (sprite && kind == kNormal) setContentSize(sprite->getContentSize());
                image = sprite;
            }
            if (image) placeNewImage(kind, image);
        } else if (QVScale9Sprite* sliced = dynamic_cast<QVScale9Sprite*>(image)) {
            sliced->setSpriteFrame(frame);
            sliced->setContentSize(getContentSize());
        } else if (CCSprite* sprite = dynamic_cast<CCSprite*>(image)) {
            sprite->setDisplayFrame(frame);
        }
    }
    updateCascadeTextSize();
}

void QVButton::setNormalImage(const char* file) { if (CCTexture2D* t = loadTexture(file)) setNormalTexture(t); }
void QVButton::setSelectedImage(const char* file) { if (CCTexture2D* t = loadTexture(file)) setSelectedTexture(t); }
void QVButton::setDisabledImage(const char* file) { if (CCTexture2D* t = loadTexture(file)) setDisabledTexture(t); }
void QVButton::setNormalTexture(CCTexture2D* texture) { setImageTexture(kNormal, texture); }
void QVButton::setSelectedTexture(CCTexture2D* texture) { setImageTexture(kSelected, texture); }
void QVButton::setDisabledTexture(CCTexture2D* texture) { setImageTexture(kDisabled, texture); }
// An unknown frame name gives null, which leaves the picture as it was.
void QVButton::setNormalSpriteFrameName(const char* name) { setNormalSpriteFrame(lookUpFrame(name)); }
void QVButton::setSelectedSpriteFrameName(const char* name) { setSelectedSpriteFrame(lookUpFrame(name)); }
void QVButton::setDisabledSpriteFrameName(const char* name) { setDisabledSpriteFrame(lookUpFrame(name)); }
void QVButton::setNormalSpriteFrame(CCSpriteFrame* frame) { setImageSpriteFrame(kNormal, frame); }
void QVButton::setSelectedSpriteFrame(CCSpriteFrame* frame) { setImageSpriteFrame(kSelected, frame); }
void QVButton::setDisabledSpriteFrame(CCSpriteFrame* frame) { setImageSpriteFrame(kDisabled, frame); }

// Switches between plain and stretched pictures. Nodes of the wrong kind are removed and not
// rebuilt, so their pictures must be set again afterwards.
void QVButton::setScale9Enabled(bool enabled)
{
    if (enabled == m_scale9Enabled) return;
    for (ImageKind kind : {kNormal, kSelected, kDisabled}) {
        CCNode*& image = imageSlot(kind);
        // The cast tells whether the node is sliced. With enabled true, a plain sprite gives
        // false, which differs, so it goes; a sliced one stays.
        if (image && (dynamic_cast<QVScale9Sprite*>(image) != nullptr) != enabled) {
            removeChild(image, true);
            // The tree held the reference, so the pointer must not be used after the removal.
            image = nullptr;
        }
    }
    m_scale9Enabled = enabled;
}

// Lays the contents out again for the new size: sliced pictures are stretched, plain ones are just
// centred. With a size of 100x50 and a label offset of (0, 4), the pictures go to (50, 25) and the
// label to (50, 29).
void QVButton::setContentSize(const CCSize& size)
{
    CCNodeRGBA::setContentSize(size);
    const CCPoint centre(size.width / 2, size.height / 2);
    for (CCNode* image : {m_normalImage, m_selectedImage, m_disabledImage}) {
        if (!image) continue;
        if (QVScale9Sprite* sliced = dynamic_cast<QVScale9Sprite*>(image)) sliced->setContentSize(size);
        image->setPosition(centre);
    }
    if (m_label) m_label->setPosition(centre + m_labelOffset);
}

void QVButton::setEnabled(bool enabled)
{
    // A call that does not change the state leaves visibility alone, so it cannot disturb a
    // picture shown for a touch in progress.
    if (enabled == isEnabled()) return;
    QVWidget::setEnabled(enabled);
    if (enabled) {
        show(m_normalImage, true);
        show(m_selectedImage, false);
        show(m_disabledImage, false);
    } else if (m_disabledImage) {
        show(m_normalImage, false);
        show(m_selectedImage, false);
        show(m_disabledImage, true);
    } else {
        // Without a disabled picture, the normal one stands in for it.
        show(m_normalImage, true);
        show(m_selectedImage, false);
    }
}

// Makes the label on first use, so a button without text carries none. It returns null when the
// label cannot be made, and callers must check for that.
QVLabel* QVButton::getLabel()
{
    if (!m_label) {
        m_label = QVLabel::create("", "", kLabelFontSize);
        if (!m_label) return nullptr;
        const CCSize size = getContentSize();
        m_label->setPosition(CCPoint(size.width / 2, size.height / 2));
        // Z-order 1 keeps the label above the pictures, which are added at the default order of 0.
        addChild(m_label, 1);
        // This extra reference keeps m_label valid even if the button's children are removed from
        // outside.
        m_label->retain();
    }
    return m_label;
}

void QVButton::setText(const char* text)
{
    if (QVLabel* label = getLabel()) label->setString(text ? text : "");
    // New text has a new size, so the button may have to grow or shrink with it. The font setters
    // end the same way.
    updateCascadeTextSize();
}

// The text getters answer with defaults instead of creating a label.
const char* QVButton::getText() { return m_label ? m_label->getString() : ""; }

void QVButton::setTextFontName(const char* name)
{
    if (QVLabel* label = getLabel()) label->setFontName(name ? name : "");
    updateCascadeTextSize();
}

const char* QVButton::getTextFontName() { return m_label ? m_label->getFontName() : ""; }

void QVButton::setTextFontSize(float size)
{
    if (QVLabel* label = getLabel()) label->setFontSize(size);
    updateCascadeTextSize();
}

float QVButton::getTextFontSize() { return m_label ? m_label->getFontSize() : kLabelFontSize; }

void QVButton::setTextColor(const ccColor3B& color)
{
    // Colour does not affect the label's size, so no size update follows.
    if (QVLabel* label = getLabel()) label->setColor(color);
}

ccColor3B QVButton::getTextColor() { return m_label ? m_label->getColor() : ccWHITE; }

void QVButton::initText(const char* text, const char* fontName, float fontSize)
{
    QVLabel* label = getLabel();
    if (!label) return;
    // A refused size or font leaves the label as it was instead of blank.
    const std::string previousText = label->getString();
    const ccFontDefinition previous = label->getTextDefinition();
    // previousText is a copy of its own, so the restore below does not depend on the label's
    // buffer after a failed call.
    if (!label->initWithString(text ? text : "", fontName ? fontName : "", fontSize)) {
        label->initWithStringAndTextDefinition(previousText.c_str(), previous);
    }
    updateCascadeTextSize();
}

void QVButton::setLabelOffset(const CCPoint& offset)
{
    QVLabel* label = getLabel();
    m_labelOffset = offset;
    if (label) label->setPosition(label->getPosition() + offset);
}

void QVButton::setCascadeTextSizeEnabled(bool enabled, const CCSize& padding)
{
    // Both values are stored in either case. Disabling leaves the button at its present size
    // instead of going back to an earlier one.
    m_cascadeTextSizeEnabled = enabled;
    m_cascadeTextSizePadding = padding;
    if (enabled) updateCascadeTextSize();
}

// Fits the button to its label in scale-9 mode. The padding is the total for both sides: text of
// 60x20 with padding of 20x10 gives 80x30. setContentSize does not call back here, so the two
// cannot loop.
void QVButton::updateCascadeTextSize()
{
    if (!m_cascadeTextSizeEnabled || !m_scale9Enabled || !m_label) return;
    const CCSize text = m_label->getContentSize();
    setContentSize(CCSize(text.width + m_cascadeTextSizePadding.width, text.height + m_cascadeTextSizePadding.height));
}

// The script hears of the touch before the picture changes. Without a selected picture the look
// stays as it is.
QVWidgetTouchModel QVButton::onTouchBegan(CCTouch* touch)
{
    executeTouchLifeHandler(this, kTouchLifeBegan, touch);
    beginLongClick(this, touch);
    if (m_selectedImage) {
        show(m_normalImage, false);
        show(m_disabledImage, false);
        show(m_selectedImage, true);
    }
    return eWidgetTouchTransient;
}

void QVButton::onTouchMoved(CCTouch* touch, float duration)
{
    executeTouchLifeHandler(this, kTouchLifeMoved, touch);
    moveLongClick(touch, duration);
    if (m_selectedImage) {
        // The pressed look follows the finger: sliding off the button shows the normal picture,
        // and sliding back shows the selected one again.
        const bool inside = isTouchInside(this, touch);
        show(m_selectedImage, inside);
        show(m_normalImage, !inside);
    }
}

void QVButton::onTouchEnded(CCTouch* touch, float)
{
    executeTouchLifeHandler(this, kTouchLifeEnded, touch);
    // Long-click tracking ends and the normal look returns before the click handler runs, so a
    // script that changes the pictures there is not overruled afterwards.
    resetLongClick();
    show(m_normalImage, true);
    show(m_selectedImage, false);
    // A finger lifted outside the button ends the touch without a click.
    if (isTouchInside(this, touch)) executeClickHandler(this);
}

// Restores the look as onTouchEnded does but never clicks. Here the script is told last, when the
// button is already back to normal.
void QVButton::onTouchCancelled(CCTouch* touch, float)
{
    resetLongClick();
    show(m_normalImage, true);
    show(m_selectedImage, false);
    executeTouchLifeHandler(this, kTouchLifeCancelled, touch);
}

}  // namespace widget
}  // namespace qvframework
