/*
 * Turns UTF-8 text into placed glyphs, then into pixels. layout() decodes the text, lets
 * breakLines() cut it into index ranges, places each range from x 0 on its own baseline, and in a
 * second pass shifts lines and glyphs by the alignment, which needs the final box size. render()
 * reads the stored glyphs and asks the same face for their bitmaps again, so the face has to
 * outlive the layout.
 */
#include "CCTextLayout.h"

#include <algorithm>

#include "CCFontFace.h"
#include "ccUTF8.h"

namespace {

bool isBlank(char32_t c) { return c == ' ' || c == '\t'; }

// Tabs and carriage returns draw as spaces; other control characters are not drawn at all.
char32_t drawable(char32_t c) { return c == '\t' || c == '\r' ? U' ' : c; }

}  // namespace

// Measures for breakLines(). The control characters that layout() skips count as 0 here; the two
// tests must stay alike, or lines would break at widths they do not have.
int CCTextLayout::advance(char32_t codePoint)
{
    if (codePoint < 0x20 && codePoint != '\t' && codePoint != '\r') return 0;
    return m_face->glyph(drawable(codePoint), m_pixelSize).advance;
}

// Fills each line greedily and falls back to the last blank. With advances of 10 and maxWidth 35,
// "ab cde" overflows at c (30 + 10), goes back to the blank at 2 and gives the ranges 0..2 and
// 3..6.
std::vector<CCTextLayout::Run> CCTextLayout::breakLines(const std::u32string& text, int maxWidth)
{
    std::vector<Run> runs;
    size_t paragraph = 0;
    // The <= lets a text ending in a newline yield one last, empty line: "a\n" gives 0..1 and
    // 2..2.
    while (paragraph <= text.size()) {
        size_t end = text.find(U'\n', paragraph);
        if (end == std::u32string::npos) end = text.size();
        size_t start = paragraph;
        if (maxWidth <= 0 || start == end) runs.push_back({start, end});
        while (maxWidth > 0 && start < end) {
            int pen = 0;
            size_t i = start;
            size_t lastBlank = std::u32string::npos;
            for (; i < end; ++i) {
                if (isBlank(text[i])) lastBlank = i;
                const int a = advance(text[i]);
                // Blanks may pass the width, since layout() trims them from the line's end. i >
                // start keeps at least one character per line, so a glyph wider than the box
                // cannot stall the loop.
                if (pen + a > maxWidth && i > start && !isBlank(text[i])) break;
                pen += a;
            }
            size_t next = i;
            // A blank at the very start is no break point, as it would give an empty line.
            if (i < end && lastBlank != std::u32string::npos && lastBlank > start) next = lastBlank;
            runs.push_back({start, next});
            start = next;
            while (start < end && isBlank(text[start]) && next < end) ++start;
        }
        paragraph = end + 1;
    }
    return runs;
}

bool CCTextLayout::layout(CCFontFace* face, const std::string& text, int pixelSize, int width, int height,
                          CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment)
{
    *this = CCTextLayout();
    if (!face || pixelSize < 1 || pixelSize > CCFontFace::kMaxPixelSize) return false;
    // Face and size must be set before breakLines(), because advance() reads them.
    m_face = face;
    m_pixelSize = pixelSize;
    const ccFontMetrics metrics = face->metrics(pixelSize);
    m_lineHeight = metrics.lineHeight;

    const std::u32string codePoints = ccUTF8ToUTF32(text);
    // Empty text has no lines at all, where breakLines() would return one empty range; so the
    // fitted height is 0.
    const std::vector<Run> runs = text.empty() ? std::vector<Run>() : breakLines(codePoints, width);

    int widest = 0;
    for (size_t l = 0; l < runs.size(); ++l) {
        Line line{0, static_cast<int>(l) * m_lineHeight + metrics.ascender, 0, m_glyphs.size(), 0};
        size_t end = runs[l].end;
        while (end > runs[l].begin && isBlank(codePoints[end - 1])) --end;
        int pen = 0;
        for (size_t i = runs[l].begin; i < end; ++i) {
            const char32_t c = codePoints[i];
            if (c < 0x20 && c != '\t' && c != '\r') continue;
            const ccGlyphBitmap& g = face->glyph(drawable(c), pixelSize);
            m_glyphs.push_back({c, static_cast<int>(l), pen + g.left, line.baseline - g.top, g.width, g.rows});
            line.width = std::max(line.width, std::max(pen + g.advance, g.width ? pen + g.left + g.width : 0));
            pen += g.advance;
        }
        line.glyphCount = m_glyphs.size() - line.firstGlyph;
        widest = std::max(widest, line.width);
        m_lines.push_back(line);
    }

    m_width = width > 0 ? width : widest;
    const int textHeight = static_cast<int>(m_lines.size()) * m_lineHeight;
    m_height = height > 0 ? height : textHeight;

    int blockTop = 0;
    // Text taller than the box gets a negative offset: a height of 30 with 50 of text starts at
    // -10 when centred, losing 10 at each end.
    if (vAlignment == kCCVerticalTextAlignmentCenter) blockTop = (m_height - textHeight) / 2;
    else if (vAlignment == kCCVerticalTextAlignmentBottom) blockTop = m_height - textHeight;
    for (Line& line : m_lines) {
        if (hAlignment == kCCTextAlignmentCenter) line.x = (m_width - line.width) / 2;
        else if (hAlignment == kCCTextAlignmentRight) line.x = m_width - line.width;
        line.baseline += blockTop;
        for (size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            m_glyphs[g].x += line.x;
            m_glyphs[g].y += blockTop;
        }
    }
    return true;
}

std::vector<unsigned char> CCTextLayout::render() const
{
    std::vector<unsigned char> pixels(static_cast<size_t>(m_width) * m_height * 4, 0);
    if (!m_face) return pixels;
    for (const Glyph& placed : m_glyphs) {
        if (!placed.width || !placed.height) continue;
        const ccGlyphBitmap& g = m_face->glyph(drawable(placed.codePoint), m_pixelSize);
        for (int row = 0; row < g.rows; ++row) {
            const int y = placed.y + row;
            if (y < 0 || y >= m_height) continue;
            for (int col = 0; col < g.width; ++col) {
                const int x = placed.x + col;
                if (x < 0 || x >= m_width) continue;
                const unsigned char c = g.coverage[static_cast<size_t>(row) * g.width + col];
                unsigned char* px = &pixels[(static_cast<size_t>(y) * m_width + x) * 4];
                // Where glyphs overlap the greater coverage wins, so nothing overflows and the
                // four channels stay equal, as premultiplied white requires.
                if (c > px[3]) px[0] = px[1] = px[2] = px[3] = c;
            }
        }
    }
    return pixels;
}
