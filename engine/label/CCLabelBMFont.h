#ifndef QV_CCLABELBMFONT_H
#define QV_CCLABELBMFONT_H

#include <string>

#include "CCLabelProtocol.h"
#include "CCNodeRGBA.h"
#include "CCSpriteBatchNode.h"

class CCBMFontConfiguration;

enum { kCCLabelAutomaticWidth = -1 };

// A text drawn with a bitmap font (CCBMFontConfiguration): one sprite per glyph, all in this batch node, so the label
// draws in one call.
//
// Texts are UTF-8; characters the font lacks are skipped. Lines break at "\n" and, with a width above 0, before the
// word that would pass it (a longer word breaks between characters); the pen moves by each glyph's advance plus the
// kerning of the pair. Lines are aligned left, centred or right within the width (the widest line without one) and
// stacked from the top, one common line height apart; the content size is that width by the lines' height. The
// image offset moves every glyph's rectangle in the page picture. Colour and opacity pass to the glyphs. The glyph
// sprites are the label's children, tagged by their index in the text, and reused by the next text.
class CCLabelBMFont : public CCRGBAMixin<CCSpriteBatchNode>, public CCLabelProtocol {
public:
    // A label without a font.
    static CCLabelBMFont* create();
    // Null when the font file or its picture cannot be read.
    static CCLabelBMFont* create(const char* text, const char* fntFile, float width = kCCLabelAutomaticWidth,
                                 CCTextAlignment alignment = kCCTextAlignmentLeft,
                                 const CCPoint& imageOffset = CCPointZero);
    bool init() override;
    bool initWithString(const char* text, const char* fntFile, float width, CCTextAlignment alignment,
                        const CCPoint& imageOffset);

    void setString(const char* text) override;
    const char* getString() override { return m_sString.c_str(); }
    // Changes font, keeping text and layout; false (and no change) when the font cannot be read.
    bool setFntFile(const char* fntFile);
    const char* getFntFile() const { return m_sFntFile.c_str(); }
    void setWidth(float width);
    float getWidth() const { return m_fWidth; }
    void setAlignment(CCTextAlignment alignment);
    CCTextAlignment getAlignment() const { return m_eAlignment; }
    CCBMFontConfiguration* getConfiguration() const { return m_pConfiguration; }

private:
    void createFontChars();

    std::string m_sString;
    std::string m_sFntFile;
    CCBMFontConfiguration* m_pConfiguration = nullptr;  // owned by the configuration cache
    float m_fWidth = kCCLabelAutomaticWidth;
    CCTextAlignment m_eAlignment = kCCTextAlignmentLeft;
    CCPoint m_tImageOffset;
};

#endif
