/*
 * Lays out UTF-8 text with a bitmap font and shows it as child sprites of one batch node. A change
 * of text, font, width or alignment is stored and then runs createFontChars, which decodes the
 * text, has Layouter break it into lines of placed glyphs and turns those into sprites. Layout
 * works in whole numbers with x from the line's left edge; alignment and the upward y axis come in
 * when the sprites are positioned. Sprites are found again by tag, so later texts reuse them.
 */
#include "CCLabelBMFont.h"

#include <algorithm>
#include <vector>

#include "CCArray.h"
#include "CCBMFontConfiguration.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccUTF8.h"

namespace {

bool isBlank(char32_t c) { return c == ' ' || c == '\t'; }

// One glyph placed on its line, x from the line's left edge.
struct Placed {
    const ccBMFontDef* def;
    // The glyph's xOffset is left out here and added when its sprite is positioned.
    int x;
};

struct Line {
    std::vector<Placed> glyphs;
    int width = 0;
};

class Layouter {
public:
    explicit Layouter(const CCBMFontConfiguration* font) : m_font(font) {}

    // A paragraph ends at a line feed, and each line feed opens a further line: "a\n" gives two
    // lines, the second empty, and an empty text gives one empty line.
    std::vector<Line> layout(const std::u32string& text, int maxWidth)
    {
        std::vector<Line> lines(1);
        size_t paragraph = 0;
        while (paragraph <= text.size()) {
            size_t end = text.find(U'\n', paragraph);
            if (end == std::u32string::npos) end = text.size();
            std::vector<char32_t> chars(text.begin() + paragraph, text.begin() + end);
            layoutParagraph(chars, maxWidth, &lines);
            if (end < text.size()) lines.emplace_back();
            paragraph = end + 1;
        }
        return lines;
    }

private:
    int advance(char32_t previous, char32_t c) const
    {
        const ccBMFontDef* def = m_font->definitionFor(c);
        return def ? def->xAdvance + (previous ? m_font->kerningAmount(previous, c) : 0) : 0;
    }

    // Fills a line until the next character would pass maxWidth, then goes back to the last blank.
    // With width 50 and advances of 10, "ab cdef" stops at "e" and splits into "ab" and "cdef";
    // "abcdefg" has no blank and splits into "abcde" and "fg". A maxWidth of 0 keeps the paragraph
    // on one line.
    void layoutParagraph(const std::vector<char32_t>& chars, int maxWidth, std::vector<Line>* lines)
    {
        size_t start = 0;
        while (start < chars.size()) {
            size_t next = chars.size();
            if (maxWidth > 0) {
                int pen = 0;
                size_t lastBlank = std::string::npos;
                size_t i = start;
                for (; i < chars.size(); ++i) {
                    if (isBlank(chars[i])) lastBlank = i;
                    const int a = advance(i > start ? chars[i - 1] : 0, chars[i]);
                    // The first character of a line is taken even when it is too wide, so each
                    // pass moves on and the outer loop ends. Blanks may pass the width, because
                    // place trims them at the line's end.
                    if (pen + a > maxWidth && i > start && !isBlank(chars[i])) break;
                    pen += a;
                }
                next = i;
                if (i < chars.size() && lastBlank != std::string::npos && lastBlank > start) next = lastBlank;
            }
            place(chars, start, next, &lines->back());
            start = next;
            if (start < chars.size()) {
                while (start < chars.size() && isBlank(chars[start])) ++start;
                lines->emplace_back();
            }
        }
    }

    // Trailing blanks are cut first so that they do not shift centred or right-aligned lines.
    // Characters without a glyph are passed over, and kerning then uses the last one that had a
    // glyph.
    void place(const std::vector<char32_t>& chars, size_t begin, size_t end, Line* line) const
    {
        while (end > begin && isBlank(chars[end - 1])) --end;
        int pen = 0;
        char32_t previous = 0;
        for (size_t i = begin; i < end; ++i) {
            const ccBMFontDef* def = m_font->definitionFor(chars[i]);
            if (!def) continue;
            if (previous) pen += m_font->kerningAmount(previous, chars[i]);
            line->glyphs.push_back({def, pen});
            // A picture can reach past its advance: at pen 40 with advance 8, offset 1 and width
            // 12 the line is 53 wide, not 48.
            line->width = std::max(line->width, std::max(pen + def->xAdvance,
                                                         pen + def->xOffset + static_cast<int>(def->rect.size.width)));
            pen += def->xAdvance;
            previous = chars[i];
        }
    }

    const CCBMFontConfiguration* m_font;
};

}  // namespace

// Without a configuration createFontChars returns at once; a text set meanwhile is kept and
// appears when setFntFile succeeds.
CCLabelBMFont* CCLabelBMFont::create()
{
    CCLabelBMFont* label = new CCLabelBMFont();
    label->init();
    label->autorelease();
    return label;
}

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile, float width, CCTextAlignment alignment,
                                     const CCPoint& imageOffset)
{
    CCLabelBMFont* label = new CCLabelBMFont();
    if (label->initWithString(text, fntFile, width, alignment, imageOffset)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool CCLabelBMFont::init()
{
    if (!CCSpriteBatchNode::init()) return false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool CCLabelBMFont::initWithString(const char* text, const char* fntFile, float width, CCTextAlignment alignment,
                                   const CCPoint& imageOffset)
{
    CCBMFontConfiguration* configuration = CCBMFontConfiguration::configurationForFile(fntFile);
    if (!configuration) return false;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(configuration->getAtlasName().c_str());
    if (!texture) {
        CCLog("CCLabelBMFont: cannot load the font picture %s", configuration->getAtlasName().c_str());
        return false;
    }
    const std::string value = text ? text : "";
    if (!initWithTexture(texture, static_cast<unsigned int>(std::max<size_t>(value.size(), 1)))) return false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    m_pConfiguration = configuration;
    m_sFntFile = fntFile;
    m_fWidth = width;
    m_eAlignment = alignment;
    m_tImageOffset = imageOffset;
    m_sString = value;
    createFontChars();
    return true;
}

void CCLabelBMFont::setString(const char* text)
{
    const char* value = text ? text : "";
    if (m_sString == value) return;
    m_sString = value;
    createFontChars();
}

bool CCLabelBMFont::setFntFile(const char* fntFile)
{
    // Font and picture are both loaded before the label is touched, so a failure leaves the old
    // ones showing.
    CCBMFontConfiguration* configuration = CCBMFontConfiguration::configurationForFile(fntFile);
    if (!configuration) return false;
    if (configuration == m_pConfiguration) return true;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(configuration->getAtlasName().c_str());
    if (!texture) {
        CCLog("CCLabelBMFont: cannot load the font picture %s", configuration->getAtlasName().c_str());
        return false;
    }
    // Glyph sprites of the old picture cannot stay in a batch of the new one.
    removeAllChildrenWithCleanup(true);
    setTexture(texture);
    m_pConfiguration = configuration;
    m_sFntFile = fntFile;
    createFontChars();
    return true;
}

void CCLabelBMFont::setWidth(float width)
{
    if (width == m_fWidth) return;
    m_fWidth = width;
    createFontChars();
}

void CCLabelBMFont::setAlignment(CCTextAlignment alignment)
{
    if (alignment == m_eAlignment) return;
    m_eAlignment = alignment;
    createFontChars();
}

void CCLabelBMFont::createFontChars()
{
    if (!m_pConfiguration) return;
    // The cap keeps the conversion to int in range. Widths of 0 or less, and those under 1, end as
    // 0, which means no wrapping.
    const int maxWidth = m_fWidth > 0 ? static_cast<int>(std::min(m_fWidth, 1e6f)) : 0;
    const std::vector<Line> lines = Layouter(m_pConfiguration).layout(ccUTF8ToUTF32(m_sString), maxWidth);
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    const int boxWidth = maxWidth > 0 ? maxWidth : widest;
    const int lineHeight = m_pConfiguration->getCommonHeight();
    const int height = m_sString.empty() ? 0 : static_cast<int>(lines.size()) * lineHeight;

    int index = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        int left = 0;
        if (m_eAlignment == kCCTextAlignmentCenter) left = (boxWidth - line.width) / 2;
        else if (m_eAlignment == kCCTextAlignmentRight) left = boxWidth - line.width;
        // The first line is the highest: three lines of height 20 have their tops at 60, 40 and
        // 20.
        const int top = height - static_cast<int>(l) * lineHeight;
        for (const Placed& placed : line.glyphs) {
            CCRect rect = placed.def->rect;
            rect.origin.x += m_tImageOffset.x;
            rect.origin.y += m_tImageOffset.y;
            // Tags count the glyphs placed, not the characters, so skipped characters leave no
            // gap.
            CCSprite* glyph = static_cast<CCSprite*>(getChildByTag(index));
            if (glyph) {
                glyph->setTextureRect(rect);
                glyph->setVisible(true);
            } else {
                glyph = CCSprite::createWithTexture(getTexture(), rect);
                if (!glyph) continue;
                addChild(glyph, 0, index);
                glyph->updateDisplayedColor(_displayedColor);
                glyph->updateDisplayedOpacity(_displayedOpacity);
            }
            glyph->setAnchorPoint(CCPoint(0, 0));
            // The anchor is the lower left corner, hence the height is taken off: top 60, yOffset
            // 5 and height 18 give y 37.
            glyph->setPosition(CCPoint(static_cast<float>(left + placed.x + placed.def->xOffset),
                                       static_cast<float>(top - placed.def->yOffset) - rect.size.height));
            ++index;
        }
    }
    // Sprites left over from a longer text are hidden and kept for reuse: going from five glyphs
    // to two hides tags 2 to 4.
    if (m_pChildren) {
        for (CCObject* object : *m_pChildren) {
            CCNode* child = static_cast<CCNode*>(object);
            if (child->getTag() >= index) child->setVisible(false);
        }
    }
    setContentSize(CCSize(static_cast<float>(boxWidth), static_cast<float>(height)));
}
