/*
 * Builds the outline by drawing one plain label repeatedly into an off-screen texture and showing
 * that texture as a sprite. The setters store or pass on the new value and then run updateStroke,
 * which drops the old sprite and renders a new one, so several changes in a row cost several full
 * renders. The label holds the text and its own colour, and the node holds the stroke's size,
 * colour and anchor.
 */
#include "nodes/QVStrokeLabelTTF.h"

#include <cmath>

#include "CCRenderTexture.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "ccMacros.h"

namespace {

// The copies lie 360 / 24 = 15 degrees apart; each one costs a full draw of the label on every
// render.
const int kStrokeCopies = 24;

}  // namespace

QVStrokeLabelTTF* QVStrokeLabelTTF::create(const char* text, const char* fontName, float fontSize)
{
    return create(text, fontName, fontSize, 1.5f);
}

QVStrokeLabelTTF* QVStrokeLabelTTF::create(const char* text, const char* fontName, float fontSize, float strokeSize)
{
    return create(text, fontName, fontSize, strokeSize, ccBLACK, kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
}

QVStrokeLabelTTF* QVStrokeLabelTTF::create(const char* text, const char* fontName, float fontSize, float strokeSize,
                                           const ccColor3B& color, CCTextAlignment alignment,
                                           CCVerticalTextAlignment verticalAlignment)
{
    return ccCreate<QVStrokeLabelTTF>([&](QVStrokeLabelTTF* node) {
        return node->initWithString(text, fontName, fontSize, strokeSize, color, alignment, verticalAlignment);
    });
}

QVStrokeLabelTTF::~QVStrokeLabelTTF() { CC_SAFE_RELEASE(label); }

bool QVStrokeLabelTTF::initWithString(const char* text, const char* fontName, float fontSize, float size,
                                      const ccColor3B& color, CCTextAlignment alignment,
                                      CCVerticalTextAlignment verticalAlignment)
{
    if (!CCNode::init()) return false;
    CCLabelTTF* inner = CCLabelTTF::create(text, fontName, fontSize, CCSize(), alignment, verticalAlignment);
    if (!inner) return false;
    CC_ASSIGN_RETAINED(label, inner);
    strokeSize = size;
    strokeColor = color;
    updateStroke();
    return true;
}

void QVStrokeLabelTTF::setString(const char* text)
{
    // A null or unchanged text returns early, which spares a render.
    if (!label || !text || label->getString() == std::string(text)) return;
    label->setString(text);
    updateStroke();
}

void QVStrokeLabelTTF::setColor(const ccColor3B& color)
{
    if (!label || ccc3BEqual(label->getColor(), color)) return;
    label->setColor(color);
    updateStroke();
}

void QVStrokeLabelTTF::setStrokeColor(const ccColor3B& color)
{
    strokeColor = color;
    updateStroke();
}

void QVStrokeLabelTTF::setStrokeSize(float size)
{
    strokeSize = size;
    updateStroke();
}

void QVStrokeLabelTTF::setAnchorPoint(const CCPoint& point)
{
    // Before the label exists updateStroke returns at once, and the stored anchor is used by the
    // first render.
    anchor = point;
    updateStroke();
}

void QVStrokeLabelTTF::showPlainLabel()
{
    if (!label->getParent()) addChild(label);
}

void QVStrokeLabelTTF::updateStroke()
{
    if (!label) return;
    if (strokeSprite) {
        removeChild(strokeSprite, true);
        strokeSprite = nullptr;
    }
    const CCSize labelSize = label->getContentSize();
    // The stroke needs room on both sides: a 100 x 30 label with stroke 1.5 takes 103 x 33. The
    // texture size drops any fraction.
    const float w = labelSize.width + 2 * strokeSize, h = labelSize.height + 2 * strokeSize;
    // Errors left by earlier calls must not be taken for this render texture's.
    while (glGetError() != GL_NO_ERROR) continue;
    CCRenderTexture* target = CCRenderTexture::create(static_cast<int>(w), static_cast<int>(h));
    if (!target) {
        showPlainLabel();
        return;
    }
    // The label is drawn into the texture on its own, never as a child as well.
    if (label->getParent()) label->removeFromParentAndCleanup(false);

    const ccColor3B color = label->getColor();
    const ccBlendFunc blend = label->getBlendFunc();
    label->setColor(strokeColor);
    // The stroke copies add to what the texture holds. Black adds no colour and only raises alpha.
    label->setBlendFunc(ccBlendFunc{GL_SRC_ALPHA, GL_ONE});
    // With the anchor in the middle, setPosition places the label's centre, so w / 2 and h / 2
    // centre it in the texture.
    label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    target->begin();
    for (int i = 0; i < kStrokeCopies; ++i) {
        // The angle runs clockwise from the top: i = 6 gives 90 degrees, a copy strokeSize to the
        // right of the centre.
        const double angle = i * (360.0 / kStrokeCopies) * M_PI / 180.0;
        label->setPosition(CCPoint(static_cast<float>(w / 2 + std::sin(angle) * strokeSize),
                                   static_cast<float>(h / 2 + std::cos(angle) * strokeSize)));
        label->visit();
    }
    // Colour and blending must be back before the last draw, which puts the label's own face over
    // the stroke.
    label->setColor(color);
    label->setBlendFunc(blend);
    label->setPosition(CCPoint(w / 2, h / 2));
    label->visit();
    target->end();

    CCTexture2D* texture = target->getSprite()->getTexture();
    texture->setAliasTexParameters();
    strokeSprite = CCSprite::createWithTexture(texture);
    setContentSize(strokeSprite->getContentSize());
    strokeSprite->setAnchorPoint(anchor);
    strokeSprite->setPosition(CCPoint(0, 0));
    // A render texture's rows run bottom-up, so without the flip the text would stand on its head.
    strokeSprite->setFlipY(true);
    addChild(strokeSprite);
}
