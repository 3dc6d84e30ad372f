/*
 * Keeps the settings of a text label and turns them into the texture of the sprite it extends. The
 * create and init forms lead to the six-argument initWithString, which checks the size and the
 * font, stores the settings and renders. Afterwards each setter tidies its argument, returns early
 * when nothing changed, and otherwise stores it and calls updateTexture, the one place that swaps
 * the texture and the sprite's rectangle. getLayout computes the glyph positions afresh from the
 * same members.
 */
#include "CCLabelTTF.h"

#include <algorithm>

#include "CCEGLView.h"
#include "CCFontFace.h"
#include "CCLog.h"
#include "CCTexture2D.h"

namespace {

// Exact comparison is enough because both sides have been through usableDimensions; a NaN left in
// would never equal itself and would force a render on each call.
bool sameSize(const CCSize& a, const CCSize& b) { return a.width == b.width && a.height == b.height; }

// Negative and NaN sides mean "fit the text" (0); the rest is capped far past any texture size.
float usableSide(float side) { return side > 0 ? std::min(side, 65536.f) : 0; }
// For example, (-5, 100000) becomes (0, 65536): the width fits the text and the height is capped.
CCSize usableDimensions(const CCSize& d) { return CCSize(usableSide(d.width), usableSide(d.height)); }

// Rounds to the nearest whole pixel by adding a half and truncating: size 12.4 at scale 1 gives
// 12, 12.5 gives 13. That only holds for positive sizes, which usableSize ensures.
int pixelSizeOf(float fontSize) { return static_cast<int>(fontSize * CC_CONTENT_SCALE_FACTOR() + 0.5f); }

// Sizes below one pixel draw nothing; sizes past the font's limit would render glyphs of gigabytes.
bool usableSize(float fontSize)
{
    // The same sum as in pixelSizeOf, so the test agrees with the rounded size: at scale 1, 0.5 is
    // accepted as one pixel and 0.4 is refused. It stays in float because casting a huge value to
    // int is undefined, and NaN fails both comparisons.
    const float pixels = fontSize * CC_CONTENT_SCALE_FACTOR() + 0.5f;
    return pixels >= 1 && pixels < CCFontFace::kMaxPixelSize + 1;
}

}  // namespace

CCLabelTTF* CCLabelTTF::create()
{
    return ccCreate<CCLabelTTF>([](CCLabelTTF* l) { return l->init(); });
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize)
{
    return ccCreate<CCLabelTTF>([&](CCLabelTTF* l) { return l->initWithString(text, fontName, fontSize); });
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment)
{
    return ccCreate<CCLabelTTF>(
        [&](CCLabelTTF* l) { return l->initWithString(text, fontName, fontSize, dimensions, hAlignment); });
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment)
{
    return ccCreate<CCLabelTTF>([&](CCLabelTTF* l) {
        return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

CCLabelTTF* CCLabelTTF::createWithFontDefinition(const char* text, const ccFontDefinition& definition)
{
    return ccCreate<CCLabelTTF>([&](CCLabelTTF* l) { return l->initWithStringAndTextDefinition(text, definition); });
}

bool CCLabelTTF::init() { return initWithString("", "", 12); }

bool CCLabelTTF::initWithString(const char* text, const char* fontName, float fontSize)
{
    return initWithString(text, fontName, fontSize, CCSizeZero, kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment)
{
    return initWithString(text, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment)
{
    // The call must name CCSprite: a plain init() would reach this class's override, which calls
    // initWithString again without end.
    if (!CCSprite::init()) return false;
    if (!usableSize(fontSize)) {
        CCLog("CCLabelTTF: font size %g is out of range", fontSize);
        return false;
    }
    m_fontName = fontName ? fontName : "";
    // An unusable font fails the whole initialisation here, before the text and layout settings
    // are stored.
    if (!CCFontFace::faceForName(m_fontName)) {
        CCLog("CCLabelTTF: no usable font for \"%s\"", m_fontName.c_str());
        return false;
    }
    m_string = text ? text : "";
    m_fontSize = fontSize;
    m_dimensions = usableDimensions(dimensions);
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    // The result is ignored on purpose of the contract: a label with empty text, or text that
    // cannot be rendered, still counts as initialised.
    updateTexture();
    return true;
}

bool CCLabelTTF::initWithStringAndTextDefinition(const char* text, const ccFontDefinition& definition)
{
    if (!initWithString(text, definition.m_fontName.c_str(), definition.m_fontSize, definition.m_dimensions,
                        definition.m_alignment, definition.m_vertAlignment)) {
        return false;
    }
    // The colour is not an input of the rendered texture but a tint of the sprite, so setting it
    // after the render needs no second one.
    setColor(definition.m_fontFillColor);
    return true;
}

void CCLabelTTF::setString(const char* text)
{
    // Null is turned into empty text before the comparison, so passing null to an already empty
    // label renders nothing.
    const char* value = text ? text : "";
    if (m_string == value) return;
    m_string = value;
    updateTexture();
}

void CCLabelTTF::setFontName(const char* fontName)
{
    const char* value = fontName ? fontName : "";
    if (m_fontName == value) return;
    m_fontName = value;
    updateTexture();
}

void CCLabelTTF::setFontSize(float fontSize)
{
    // Tested before the equality check, so a refused size, NaN included, leaves both the member
    // and the texture as they were.
    if (!usableSize(fontSize)) {
        CCLog("CCLabelTTF: font size %g is out of range, keeping %g", fontSize, m_fontSize);
        return;
    }
    if (fontSize == m_fontSize) return;
    m_fontSize = fontSize;
    updateTexture();
}

void CCLabelTTF::setDimensions(const CCSize& dimensions)
{
    // Tidied before comparing: (-1, 0) on a label with zero dimensions counts as no change.
    const CCSize value = usableDimensions(dimensions);
    if (sameSize(value, m_dimensions)) return;
    m_dimensions = value;
    updateTexture();
}

void CCLabelTTF::setHorizontalAlignment(CCTextAlignment alignment)
{
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    updateTexture();
}

void CCLabelTTF::setVerticalAlignment(CCVerticalTextAlignment alignment)
{
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    updateTexture();
}

void CCLabelTTF::setTextDefinition(const ccFontDefinition& definition)
{
    // The members are written directly instead of through the setters, which could each render;
    // this way one call at the end covers all five settings.
    m_fontName = definition.m_fontName;
    // A size out of range keeps the previous one without a log line, while the rest of the
    // definition still applies.
    if (usableSize(definition.m_fontSize)) m_fontSize = definition.m_fontSize;
    m_dimensions = usableDimensions(definition.m_dimensions);
    m_hAlignment = definition.m_alignment;
    m_vAlignment = definition.m_vertAlignment;
    setColor(definition.m_fontFillColor);
    updateTexture();
}

// The dimensions come back as stored, not as given: a label set to (-5, 20) answers (0, 20).
ccFontDefinition CCLabelTTF::getTextDefinition()
{
    ccFontDefinition definition;
    definition.m_fontName = m_fontName;
    definition.m_fontSize = m_fontSize;
    definition.m_alignment = m_hAlignment;
    definition.m_vertAlignment = m_vAlignment;
    definition.m_dimensions = m_dimensions;
    definition.m_fontFillColor = getColor();
    return definition;
}

CCTextLayout CCLabelTTF::getLayout() const
{
    const float scale = CC_CONTENT_SCALE_FACTOR();
    CCTextLayout layout;
    // The box is converted from points to pixels, so a width of 100 at scale 2 wraps at 200, while
    // 0 stays 0 and still means "fit the text". A missing face gives an empty layout.
    layout.layout(CCFontFace::faceForName(m_fontName), m_string, pixelSizeOf(m_fontSize),
                  static_cast<int>(m_dimensions.width * scale), static_cast<int>(m_dimensions.height * scale),
                  m_hAlignment, m_vAlignment);
    return layout;
}

// True when a texture was made or the text is empty; false only when a text that is not empty
// could not be rendered.
bool CCLabelTTF::updateTexture()
{
    CCTexture2D* texture = new CCTexture2D();
    const bool rendered = texture->initWithString(m_string.c_str(), m_fontName.c_str(), m_fontSize, m_dimensions,
                                                  m_hAlignment, m_vAlignment);
    if (!rendered) {
        texture->release();
        // Dropping the old texture keeps the previous text from staying on screen.
        setTexture(nullptr);
        // Nothing to show (empty text) or nothing that fits a texture: keep the box the label was given.
        setTextureRect(CCRect(0, 0, m_dimensions.width, m_dimensions.height));
        return m_string.empty();
    }
    setTexture(texture);
    // Gives up the reference that came with new; the sprite holds its own since setTexture, so the
    // texture can still be read below.
    texture->release();
    const CCSize size = texture->getContentSize();
    // The rectangle has to follow each render, since a new text usually has another size and the
    // old rectangle would show the wrong part of the texture.
    setTextureRect(CCRect(0, 0, size.width, size.height));
    return true;
}
