#ifndef QV_CCBMFONTCONFIGURATION_H
#define QV_CCBMFONTCONFIGURATION_H

#include <map>
#include <string>
#include <utility>

#include "CCGeometry.h"
#include "CCObject.h"

// One glyph of a bitmap font: its rectangle in the page picture (points, y down from the top), where to draw it
// relative to the pen (x right, y down from the line's top) and how far the pen moves.
struct ccBMFontDef {
    unsigned int charID = 0;
    CCRect rect;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
};

// A bitmap font read from the text form of a glyph-sheet font file.
//
// Each line is a kind followed by key=value pairs (values of text keys in double quotes, which may hold spaces):
//   info     face="..." size=32 ...             optional, not used for layout
//   common   lineHeight=36 base=29 scaleW=256 scaleH=256 pages=1
//   page     id=0 file="font.png"               the picture, relative to the font file
//   chars    count=95                            optional
//   char     id=65 x=2 y=2 width=20 height=24 xoffset=0 yoffset=5 xadvance=21 page=0 chnl=0
//   kernings count=1                             optional
//   kerning  first=65 second=86 amount=-2
// Lines of other kinds and keys not listed are ignored. A file fails as a whole, with a log line naming the line, when
// a listed key is missing or not a whole number, a size is negative, a glyph lies outside the page, the font has more
// than one page, or the common or page line is missing: a label never draws from a half-read font.
class CCBMFontConfiguration : public CCObject {
public:
    // The configuration of a font file, read once and then shared; null (not cached) when it cannot be read.
    static CCBMFontConfiguration* configurationForFile(const char* fntFile);
    static void purgeCachedConfigurations();
    static CCBMFontConfiguration* create(const char* fntFile);

    bool initWithFNTfile(const char* fntFile);
    // The same from text in memory; label names the source in log lines, the page picture is taken relative to
    // fntPath.
    bool parse(const std::string& text, const std::string& label, const std::string& fntPath);

    const std::string& getAtlasName() const { return m_atlasName; }
    int getCommonHeight() const { return m_commonHeight; }
    int getBase() const { return m_base; }
    size_t getGlyphCount() const { return m_glyphs.size(); }
    // Null for a character the font does not have.
    const ccBMFontDef* definitionFor(unsigned int charID) const;
    int kerningAmount(unsigned int first, unsigned int second) const;

private:
    bool parseLine(const std::string& line, std::string* error);

    std::string m_atlasName;
    int m_commonHeight = 0;
    int m_base = 0;
    int m_scaleW = 0;
    int m_scaleH = 0;
    bool m_hasCommon = false;
    bool m_hasPage = false;
    std::string m_fntPath;
    std::map<unsigned int, ccBMFontDef> m_glyphs;
    std::map<std::pair<unsigned int, unsigned int>, int> m_kernings;
};

#endif
