// qv-fontsheet: renders glyphs of a TrueType font into the two picture fonts the labels read.
//
//   qv-fontsheet bmfont  FONT SIZE CHARACTERS OUT      OUT.fnt (text glyph-sheet format) and OUT.png
//   qv-fontsheet charmap FONT SIZE FIRST LAST CELL_W CELL_H OUT.png
//                                                       one row of equal cells, FIRST to LAST (single characters),
//                                                       each glyph centred on the baseline of its cell
//
// FONT is a font file, or "" for the default font. Glyphs are white with the coverage as alpha.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "CCFontFace.h"
#include "CCImage.h"
#include "ccUTF8.h"

namespace {

// The page width is fixed; only the height follows from the glyphs placed.
const int kPageWidth = 256;
// One empty pixel around each glyph keeps texture filtering from drawing in parts of its
// neighbours.
const int kPadding = 1;

// An RGBA picture with row 0 at the top, fully transparent until something is drawn.
struct Canvas {
    int width, height;
    std::vector<unsigned char> rgba;
    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    void blit(const ccGlyphBitmap& g, int x, int y)
    {
        for (int row = 0; row < g.rows; ++row) {
            for (int col = 0; col < g.width; ++col) {
                const int px = x + col, py = y + row;
                // Clips at the edge of the whole canvas, not of a single cell, and keeps the index
                // below within the vector.
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                unsigned char* p = &rgba[(static_cast<size_t>(py) * width + px) * 4];
                p[0] = p[1] = p[2] = 255;
                // Alpha is overwritten, not blended, so a later glyph replaces what lies under its
                // rectangle, even where its coverage is 0.
                p[3] = g.coverage[static_cast<size_t>(row) * g.width + col];
            }
        }
    }
    bool save(const std::string& path) const
    {
        CCImage* image = new CCImage();
        const bool ok = image->initWithRawData(rgba.data(), rgba.size(), width, height, 8, false) &&
                        image->saveToFile(path.c_str());
        image->release();
        return ok;
    }
};

// Takes what follows the last forward slash: "out/font" gives "font", and a path without a slash
// stays as it is.
std::string baseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Works in two passes: the first places the glyphs in rows, which settles the page height, and the
// second draws them and writes their entries. A character given twice gets two places and two
// entries.
int bmfont(CCFontFace* face, int size, const std::string& characters, const std::string& out)
{
    std::u32string chars = ccUTF8ToUTF32(characters);
    const ccFontMetrics metrics = face->metrics(size);
    struct Placed {
        char32_t c;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = kPadding, y = kPadding, rowHeight = 0;
    for (char32_t c : chars) {
        const ccGlyphBitmap& g = face->glyph(c, size);
        // Starts a new row when the glyph and its right padding no longer fit. Glyphs 20 wide
        // start at 1, 22, 43 and so on; the twelfth at 232 ends at 253 with padding, and the next
        // would reach 274, beyond 256.
        if (x + g.width + kPadding > kPageWidth) {
            x = kPadding;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        placed.push_back({c, x, y});
        x += g.width + kPadding;
        rowHeight = std::max(rowHeight, g.rows);
    }
    Canvas page(kPageWidth, y + rowHeight + kPadding);
    std::ofstream fnt(out + ".fnt");
    fnt << "info face=\"" << baseName(face->getPath()) << "\" size=" << size << "\n";
    fnt << "common lineHeight=" << metrics.lineHeight << " base=" << metrics.ascender << " scaleW=" << page.width
        << " scaleH=" << page.height << " pages=1\n";
    fnt << "page id=0 file=\"" << baseName(out) << ".png\"\n";
    fnt << "chars count=" << placed.size() << "\n";
    for (const Placed& p : placed) {
        const ccGlyphBitmap& g = face->glyph(p.c, size);
        page.blit(g, p.x, p.y);
        // The yoffset runs down from the top of the line: with an ascender of 18, a glyph reaching
        // 12 above the baseline gets 6.
        fnt << "char id=" << static_cast<unsigned long>(p.c) << " x=" << p.x << " y=" << p.y << " width=" << g.width
            << " height=" << g.rows << " xoffset=" << g.left << " yoffset=" << metrics.ascender - g.top
            << " xadvance=" << g.advance << " page=0\n";
    }
    // If the text file could not be opened or written so far, the picture is not attempted.
    return fnt && page.save(out + ".png") ? 0 : 1;
}

int charmap(CCFontFace* face, int size, unsigned char first, unsigned char last, int cellW, int cellH,
            const std::string& out)
{
    if (last < first || cellW <= 0 || cellH <= 0) return 2;
    const ccFontMetrics metrics = face->metrics(size);
    // Both ends count, hence the + 1: A to Z in cells 16 wide gives 26 * 16 = 416.
    Canvas strip(cellW * (last - first + 1), cellH);
    // Centres the line in the cell, then goes down to the baseline: cell height 32, line height 24
    // and ascender 18 give 4 + 18 = 22.
    const int baseline = (cellH - metrics.lineHeight) / 2 + metrics.ascender;
    // An int counter can pass 255; an unsigned char would wrap to 0 and never end the loop when
    // last is 255.
    for (int c = first; c <= last; ++c) {
        const ccGlyphBitmap& g = face->glyph(static_cast<char32_t>(c), size);
        // Centres the advance, not the bitmap: cell 16, advance 10 and left 1 put the bitmap 3 + 1
        // = 4 into its cell.
        strip.blit(g, (c - first) * cellW + (cellW - g.advance) / 2 + g.left, baseline - g.top);
    }
    return strip.save(out) ? 0 : 1;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: qv-fontsheet bmfont FONT SIZE CHARACTERS OUT\n"
                 "       qv-fontsheet charmap FONT SIZE FIRST LAST CELL_W CELL_H OUT.png\n");
    return 2;
}

}  // namespace

// Exits with 0 when the files were written, 1 when the font, the size or the writing failed, and 2
// for wrong arguments.
int main(int argc, char** argv)
{
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    // The counts include the program name and the mode, so bmfont has four arguments of its own
    // and charmap seven.
    if ((mode == "bmfont" && argc != 6) || (mode == "charmap" && argc != 9) ||
        (mode != "bmfont" && mode != "charmap")) {
        return usage();
    }
    CCFontFace* face = CCFontFace::faceForName(argv[2]);
    // Text that is no number gives 0, which the size check below turns away.
    const int size = std::atoi(argv[3]);
    if (!face || size < 1) {
        std::fprintf(stderr, "qv-fontsheet: no usable font or size\n");
        return 1;
    }
    if (mode == "bmfont") return bmfont(face, size, argv[4], argv[5]);
    // The length is in bytes, so a character that takes several bytes in UTF-8 is refused.
    if (std::string(argv[4]).size() != 1 || std::string(argv[5]).size() != 1) return usage();
    // Where char is signed, a byte above 127 would be negative without the casts and would break
    // the range.
    return charmap(face, size, static_cast<unsigned char>(argv[4][0]), static_cast<unsigned char>(argv[5][0]),
                   std::atoi(argv[6]), std::atoi(argv[7]), argv[8]);
}
