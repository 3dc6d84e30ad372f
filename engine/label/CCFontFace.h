#ifndef QV_CCFONTFACE_H
#define QV_CCFONTFACE_H

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// One glyph rendered at one pixel size: 8-bit coverage, rows from the top. left and top place the bitmap relative to
// the pen on the baseline (top counts upwards); advance moves the pen, in whole pixels.
struct ccGlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<unsigned char> coverage;
};

// Line metrics at one pixel size, in whole pixels: the ascender above the baseline, the descender below it (a
// negative number) and the line height, their distance.
struct ccFontMetrics {
    int ascender = 0;
    int descender = 0;
    int lineHeight = 0;
};

// A scalable font file opened with FreeType, with the glyphs it has rendered kept by (pixel size, code point).
//
// Fonts are found by name: a font file through the file utilities' search paths (the name as given, then with ".ttf"
// appended), or else the default font (DejaVu Sans unless set otherwise), with one log line per unknown name. Glyphs
// are hinted and advance by whole pixels, so a layout depends only on the font file, the size and the text. Faces
// live until purgeFaces(); the glyph store is emptied when it passes a few thousand glyphs, so a reference returned by
// glyph() is valid only until the next call.
class CCFontFace {
public:
    // Glyphs are rendered from 1 to this many pixels; other sizes give empty metrics and glyphs.
    enum { kMaxPixelSize = 1024 };

    // Null when neither the named font nor the default font can be opened.
    static CCFontFace* faceForName(const std::string& fontName);
    static void setDefaultFontFile(const std::string& path);
    static const std::string& defaultFontFile();
    static void purgeFaces();

    ~CCFontFace();
    CCFontFace(const CCFontFace&) = delete;
    CCFontFace& operator=(const CCFontFace&) = delete;

    const std::string& getPath() const { return m_path; }
    ccFontMetrics metrics(int pixelSize);
    const ccGlyphBitmap& glyph(char32_t codePoint, int pixelSize);

private:
    struct FaceData;
    CCFontFace() = default;
    static std::unique_ptr<CCFontFace> open(const std::string& path);
    bool selectSize(int pixelSize);

    std::string m_path;
    std::unique_ptr<FaceData> m_face;
    int m_selectedSize = 0;
    std::unordered_map<uint64_t, ccGlyphBitmap> m_glyphs;
};

#endif
