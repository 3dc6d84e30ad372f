#ifndef QV_CCLABELTTF_H
#define QV_CCLABELTTF_H

#include <string>

#include "CCLabelProtocol.h"
#include "CCSprite.h"
#include "CCTextLayout.h"

// Everything that decides how a TTF label looks, in one value.
struct ccFontDefinition {
    std::string m_fontName;
    float m_fontSize = 12;
    CCTextAlignment m_alignment = kCCTextAlignmentCenter;
    CCVerticalTextAlignment m_vertAlignment = kCCVerticalTextAlignmentTop;
    CCSize m_dimensions;
    ccColor3B m_fontFillColor = ccWHITE;
};

// A text drawn with a TrueType font: a sprite whose texture is the rendered text (CCTexture2D::initWithString).
//
// The font is a font file found through the search paths, or the default font (CCFontFace). With zero dimensions the
// content size is the text's size; with dimensions the text wraps at their width, is aligned inside them and cut off
// at their height. Empty text without dimensions has content size zero and draws nothing. Every change of text, font,
// size, dimensions or alignment renders a new texture at once; setting an equal value does nothing. The colour tints
// the white text (opacity included, the texture being premultiplied). Defaults: font size 12, centred, top-aligned.
class CCLabelTTF : public CCSprite, public CCLabelProtocol {
public:
    static CCLabelTTF* create();
    // Null when the label cannot be initialised (a font size outside 1..1024 pixels, no usable font).
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize);
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                              CCTextAlignment hAlignment);
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                              CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);
    static CCLabelTTF* createWithFontDefinition(const char* text, const ccFontDefinition& definition);

    // Empty text, the default font at size 12.
    bool init() override;
    bool initWithString(const char* text, const char* fontName, float fontSize);
    bool initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment);
    bool initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);
    bool initWithStringAndTextDefinition(const char* text, const ccFontDefinition& definition);

    void setString(const char* text) override;
    const char* getString() override { return m_string.c_str(); }
    void setFontName(const char* fontName);
    const char* getFontName() const { return m_fontName.c_str(); }
    // Sizes outside 1..1024 pixels (CCFontFace::kMaxPixelSize) are refused with a log line.
    void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const CCSize& dimensions);
    const CCSize& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(CCTextAlignment alignment);
    CCTextAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(CCVerticalTextAlignment alignment);
    CCVerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }
    void setTextDefinition(const ccFontDefinition& definition);
    ccFontDefinition getTextDefinition();

    // Where the glyphs of the current text sit, in texture pixels from the top-left (for hit tests and tests).
    CCTextLayout getLayout() const;

private:
    bool updateTexture();

    std::string m_string;
    std::string m_fontName;
    float m_fontSize = 12;
    CCSize m_dimensions;
    CCTextAlignment m_hAlignment = kCCTextAlignmentCenter;
    CCVerticalTextAlignment m_vAlignment = kCCVerticalTextAlignmentTop;
};

#endif
