#ifndef QV_CCTEXTLAYOUT_H
#define QV_CCTEXTLAYOUT_H

#include <string>
#include <vector>

#include "ccTypes.h"

class CCFontFace;

// Text placed in a box, in whole pixels with the origin at the top-left of the box and y growing down.
//
// Lines break at "\n" and, when the box has a width, before the word that would pass it (a word wider than the box
// breaks between characters; the spaces at a break are dropped). Without a width the box is as wide as the widest
// line; without a height it is as tall as the lines (line count times the font's line height). Each line is placed by
// the horizontal alignment, the block of lines by the vertical one (offsets rounded down); what falls outside the box
// is cut off when rendered. A line's width is its pen advance, widened to any ink that reaches past it.
class CCTextLayout {
public:
    struct Glyph {
        char32_t codePoint;
        int line;
        // The glyph's bitmap box; empty for blanks.
        int x, y, width, height;
    };
    struct Line {
        int x;         // left edge of the line
        int baseline;  // y of the baseline
        int width;
        size_t firstGlyph, glyphCount;
    };

    // False (and an empty layout) for a null face or a pixel size outside 1..CCFontFace::kMaxPixelSize. width or
    // height 0 means "fit the text".
    bool layout(CCFontFace* face, const std::string& text, int pixelSize, int width, int height,
                CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getLineHeight() const { return m_lineHeight; }
    const std::vector<Glyph>& getGlyphs() const { return m_glyphs; }
    const std::vector<Line>& getLines() const { return m_lines; }

    // Premultiplied white: getWidth() x getHeight() RGBA pixels, rows from the top, each channel the glyph coverage.
    std::vector<unsigned char> render() const;

private:
    struct Run {
        size_t begin, end;  // code point range of one line
    };
    std::vector<Run> breakLines(const std::u32string& text, int maxWidth);
    int advance(char32_t codePoint);

    CCFontFace* m_face = nullptr;
    int m_pixelSize = 0;
    int m_width = 0;
    int m_height = 0;
    int m_lineHeight = 0;
    std::vector<Glyph> m_glyphs;
    std::vector<Line> m_lines;
};

#endif
