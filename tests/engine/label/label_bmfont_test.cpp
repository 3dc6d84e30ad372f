/*
 * Checks bitmap font parsing, the layout and drawing of bitmap labels, and the fixed-cell atlas
 * label against a tiny font built on the spot. The fixture writes a picture of three coloured
 * blocks and a font file that names it into a scratch directory, so a glyph can be recognised by
 * its colour or its texture rectangle. Labels are created from those files, and their glyph
 * positions or the pixels read back are compared with sums worked out from the font's numbers. The
 * parser cases need no GL and hand their text straight to the configuration.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "CCArray.h"
#include "CCBMFontConfiguration.h"
#include "CCImage.h"
#include "CCLabelAtlas.h"
#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "GLTestContext.h"
#include "LabelTestSupport.h"
#include "ScratchDir.h"
#include "TestSupport.h"

namespace {

// A 64 x 32 page: "A" red at (0, 0), "B" green at (8, 0), U+00E9 blue at (16, 0), each 8 x 16; the rest clear.
const char* kGoodFont =
    "info face=\"Test Face\" size=16 bold=0 padding=0,0,0,0\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1 packed=0\r\n"
    "page id=0 file=\"page.png\"\n"
    "chars count=4\n"
    "char id=65 x=0 y=0 width=8 height=16 xoffset=1 yoffset=2 xadvance=9 page=0 chnl=15\n"
    "char id=66 x=8 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=15\n"
    "char id=233 x=16 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=9 page=0 chnl=15\n"
    "char id=32 x=24 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

// Colour blocks of 8 x 16 pixels, left to right, on a clear 64 x 32 picture.
void writePage(const std::string& path, const std::vector<ccColor4B>& blocks)
{
    // Zero filled, so pixels outside the blocks stay fully transparent, which later tests rely on
    // for empty places.
    std::vector<unsigned char> px(64 * 32 * 4, 0);
    for (size_t b = 0; b < blocks.size(); ++b) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Four bytes per pixel, 64 pixels per row: block 1 starts at x = 8, so its first
                // byte is (0 * 64 + 8 + 0) * 4 = 32.
                unsigned char* p = &px[(y * 64 + b * 8 + x) * 4];
                p[0] = blocks[b].r, p[1] = blocks[b].g, p[2] = blocks[b].b, p[3] = blocks[b].a;
            }
        }
    }
    CCImage* image = new CCImage();
    image->initWithRawData(px.data(), px.size(), 64, 32, 8, false);
    image->saveToFile(path.c_str());
    image->release();
}

class BitmapFontTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // directory.
        ASSERT_FALSE(dir.path().empty());
        // The picture must sit beside the font file, which names it without a folder.
        writePage(dir.at("page.png"), {ccc4(255, 0, 0, 255), ccc4(0, 255, 0, 255), ccc4(0, 0, 255, 255)});
        fnt = dir.write("font.fnt", kGoodFont);
    }
    void TearDown() override
    {
        // Configurations are cached statically; without the purge one could outlive the test whose
        // scratch files it was read from.
        CCBMFontConfiguration::purgeCachedConfigurations();
        GLTest::TearDown();
    }
    // Glyph sprites are tagged by their index among the laid-out glyphs, not among the characters:
    // in "AB\nA" the last A is 2, as the newline takes no tag. Null when no child has the tag.
    CCSprite* glyph(CCLabelBMFont* label, int index) { return static_cast<CCSprite*>(label->getChildByTag(index)); }

    ScratchDir dir;
    std::string fnt;
};

TEST_F(BitmapFontTest, ReadsTheTextFormat)
{
    CCBMFontConfiguration* font = CCBMFontConfiguration::create(fnt.c_str());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getCommonHeight(), 20);
    EXPECT_EQ(font->getBase(), 16);
    // The space counts too, although its rectangle is empty.
    EXPECT_EQ(font->getGlyphCount(), 4u);
    EXPECT_EQ(font->getAtlasName(), dir.at("page.png"));
    const ccBMFontDef* a = font->definitionFor('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, CCRect(0, 0, 8, 16));
    EXPECT_EQ(a->xOffset, 1);
    EXPECT_EQ(a->yOffset, 2);
    EXPECT_EQ(a->xAdvance, 9);
    EXPECT_EQ(font->kerningAmount('A', 'B'), -2);
    // Kerning belongs to an ordered pair; the reverse order has no entry and gives 0.
    EXPECT_EQ(font->kerningAmount('B', 'A'), 0);
    EXPECT_EQ(font->definitionFor('Z'), nullptr);
}

TEST(BitmapFontParse, GoodAndMalformedLines)
{
    const std::string common = "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\n";
    const std::string page = "page id=0 file=\"p.png\"\n";
    const std::string glyph = "char id=65 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=9\n";
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        // Part of the message the parser must log; null where the log is not checked.
        const char* logged;
    };
    // Each failing text differs from a good font in one respect. For the glyph outside the page, x
    // 60 + width 8 = 68 passes scaleW 64. The case with the quoted face has no char line at all
    // and still parses, so glyphs are optional while the common and page lines are not.
    const Case cases[] = {
        {"minimal font", common + page + glyph, true, nullptr},
        {"unknown kinds, extra keys and blank lines are skipped",
         common + page + "\n   \nmetadata a=1 b=\"two words\"\n" + glyph.substr(0, glyph.size() - 1) + " extra=7\n",
         true, nullptr},
        {"quoted values keep their spaces", "info face=\"A Face With Spaces\" size=12\n" + common + page, true,
         nullptr},
        {"missing key", common + page + "char id=65 x=0 y=0 width=8 xoffset=0 yoffset=0 xadvance=9\n", false,
         ":3: \"height\" is missing"},
        {"not a number", common + page + "char id=65 x=zero y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=9\n",
         false, "\"x\" is not a whole number"},
        {"trailing garbage in a number", common + "page id=0x file=\"p.png\"\n", false, ":2:"},
        {"negative size", common + page + "char id=65 x=0 y=0 width=-8 height=16 xoffset=0 yoffset=0 xadvance=9\n",
         false, "negative"},
        {"glyph outside the page",
         common + page + "char id=65 x=60 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=9\n", false,
         "outside the page"},
        {"several pages", "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=2\n" + page, false, "one page"},
        {"page other than 0", common + "page id=1 file=\"p.png\"\n", false, "only page 0"},
        {"unclosed quote", common + "page id=0 file=\"p.png\n", false, "closing quote"},
        {"key without value", common + page + "kerning first=65 second\n", false, "has no value"},
        {"kerning without amount", common + page + "kerning first=65 second=66\n", false, "\"amount\" is missing"},
        {"no common line", page + glyph, false, "common line is missing"},
        {"no page line", common + glyph, false, "page line is missing"},
        {"huge number", common + page + "kerning first=65 second=66 amount=99999999999999\n", false, "whole number"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case, so a message from an earlier case cannot satisfy this one.
        LogCapture log;
        CCBMFontConfiguration* font = new CCBMFontConfiguration();
        EXPECT_EQ(font->parse(c.text, "test.fnt", "/fonts/test.fnt"), c.ok) << c.name;
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.name << ": " << (log.lines().empty() ? "" : log.lines()[0]);
        }
        // The picture name is joined to the folder of the path given as the third argument.
        if (c.ok) {
            EXPECT_EQ(font->getAtlasName(), "/fonts/p.png") << c.name;
        }
        // Made with new, so the reference is dropped by hand; the checks above are EXPECTs, which
        // let the loop reach this line after a failure.
        font->release();
    }
}

TEST_F(BitmapFontTest, GlyphsArePlacedByOffsetsAdvancesAndKerning)
{
    CCLabelBMFont* label = CCLabelBMFont::create("AB", fnt.c_str());
    ASSERT_NE(label, nullptr);
    // Width is A's advance 9, kerning -2 and B's advance 10, together 17; height is one line of
    // 20.
    EXPECT_EQ(label->getContentSize(), CCSize(17, 20));
    ASSERT_EQ(label->getChildrenCount(), 2u);
    // A: x offset 1, 2 below the line's top; B: after A's advance 9 less the kerning of 2.
    EXPECT_EQ(glyph(label, 0)->getPosition(), CCPoint(1, 20 - 2 - 16));
    // Font offsets run down from the line's top while node positions run up from the bottom, hence
    // 20 - offset - height: 4 for B, 2 for A.
    EXPECT_EQ(glyph(label, 1)->getPosition(), CCPoint(7, 20 - 0 - 16));
    EXPECT_EQ(glyph(label, 1)->getTextureRect(), CCRect(8, 0, 8, 16));

    // With the anchor in the lower left corner, glyph positions add directly to the label's
    // position in the pixel sums below.
    label->setAnchorPoint(CCPoint(0, 0));
    label->setPosition(CCPoint(10, 10));
    drawAlone(label);
    // A covers x 11 to 18 and B 17 to 24, so kerning makes them overlap. The samples at 13 and 23
    // stay out of the shared columns, and 30 lies right of the label, which ends at 27.
    EXPECT_TRUE(colorNear(pixelAt(10 + 1 + 2, 10 + 2 + 8), ccc4(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(10 + 7 + 6, 10 + 4 + 8), ccc4(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(10 + 20, 10 + 8), ccc4(0, 0, 0, 0)));
    // Colour passes to the glyphs: magenta keeps the red glyph and blackens the green one.
    label->setColor(ccc3(255, 0, 255));
    drawAlone(label);
    EXPECT_TRUE(colorNear(pixelAt(10 + 1 + 2, 10 + 2 + 8), ccc4(255, 0, 0, 255)));
    // Only the colour is multiplied away; the alpha stays 255, which tells a black glyph from an
    // empty place.
    EXPECT_TRUE(colorNear(pixelAt(10 + 7 + 6, 10 + 4 + 8), ccc4(0, 0, 0, 255)));
}

TEST_F(BitmapFontTest, LinesWidthAndAlignment)
{
    struct Case {
        const char* name;
        const char* text;
        float width;
        CCTextAlignment alignment;
        CCSize size;
        std::vector<CCPoint> positions;
    };
    // With two lines the upper one sits 20 higher, so A is at 20 + 2 = 22 and B at 20 + 4 = 24.
    // The lines "AB" and "A" are 17 and 9 wide, so the second moves by (17 - 9) / 2 = 4 when
    // centred and by 8 when right aligned, plus A's x offset of 1. A width of -1 means no
    // wrapping; at 20, a third letter after "AB" would reach 17 + 9 = 26 and goes to the next
    // line.
    const Case cases[] = {
        {"newline, left", "AB\nA", -1, kCCTextAlignmentLeft, CCSize(17, 40), {{1, 22}, {7, 24}, {1, 2}}},
        {"newline, centred in the widest line", "AB\nA", -1, kCCTextAlignmentCenter, CCSize(17, 40),
         {{1, 22}, {7, 24}, {4 + 1, 2}}},
        {"newline, right", "AB\nA", -1, kCCTextAlignmentRight, CCSize(17, 40), {{1, 22}, {7, 24}, {8 + 1, 2}}},
        {"wraps at the word that passes the width", "AB AB", 20, kCCTextAlignmentLeft, CCSize(20, 40),
         {{1, 22}, {7, 24}, {1, 2}, {7, 4}}},
        {"a word wider than the width breaks between characters", "ABAB", 20, kCCTextAlignmentLeft, CCSize(20, 40),
         {{1, 22}, {7, 24}, {1, 2}, {7, 4}}},
        {"right within a fixed width", "A", 30, kCCTextAlignmentRight, CCSize(30, 20), {{21 + 1, 2}}},
    };
    for (const Case& c : cases) {
        CCLabelBMFont* label = CCLabelBMFont::create(c.text, fnt.c_str(), c.width, c.alignment);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->getContentSize(), c.size) << c.name;
        for (size_t i = 0; i < c.positions.size(); ++i) {
            // Fatal, because the next line dereferences the sprite, and it is null if the layout
            // made fewer glyphs than expected.
            ASSERT_NE(glyph(label, static_cast<int>(i)), nullptr) << c.name;
            EXPECT_EQ(glyph(label, static_cast<int>(i))->getPosition(), c.positions[i]) << c.name << " glyph " << i;
        }
    }
}

TEST_F(BitmapFontTest, UTF8MissingGlyphsAndReusedSprites)
{
    // The last two bytes are one character, U+00E9, which is id 233 in the font; three bytes
    // therefore give two sprites.
    CCLabelBMFont* label = CCLabelBMFont::create("A\xC3\xA9", fnt.c_str());
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getChildrenCount(), 2u);
    EXPECT_EQ(glyph(label, 1)->getTextureRect(), CCRect(16, 0, 8, 16));
    // A cut sequence and a character the font lacks are skipped.
    label->setString("A\xE9Z");
    EXPECT_EQ(label->getContentSize(), CCSize(9, 20));
    EXPECT_TRUE(glyph(label, 0)->isVisible());
    // The sprite left over from the longer text is hidden and kept for reuse, so the child count
    // stays at 2.
    EXPECT_FALSE(glyph(label, 1)->isVisible());
    EXPECT_EQ(label->getChildrenCount(), 2u);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), CCSize(0, 0));

    label->setString("AB");
    // Neither a huge width nor NaN may break the text: one line is 20 high.
    for (float width : {1e30f, std::numeric_limits<float>::quiet_NaN()}) {
        label->setWidth(width);
        EXPECT_EQ(label->getContentSize().height, 20) << width;
    }

    // The image offset shifts the texture rectangle, so B's x of 8 becomes 16, the place of the
    // blue block.
    CCLabelBMFont* shifted = CCLabelBMFont::create("B", fnt.c_str(), -1, kCCTextAlignmentLeft, CCPoint(8, 0));
    EXPECT_EQ(glyph(shifted, 0)->getTextureRect(), CCRect(16, 0, 8, 16));

    LogCapture log;
    // A missing font file and a font whose picture is missing both make create return null rather
    // than an empty label.
    EXPECT_EQ(CCLabelBMFont::create("A", dir.at("missing.fnt").c_str()), nullptr);
    dir.write("nopicture.fnt",
              "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\npage id=0 file=\"gone.png\"\n");
    EXPECT_EQ(CCLabelBMFont::create("A", dir.at("nopicture.fnt").c_str()), nullptr);
    EXPECT_EQ(CCLabelBMFont::create()->getChildrenCount(), 0u);
}

TEST_F(BitmapFontTest, CharacterAtlasLabel)
{
    // Cells of 8 x 16 starting at 'A': A red, B green, C blue, then cells that are clear.
    const std::string map = dir.at("page.png");
    // The map holds 64 / 8 = 8 cells per row in two rows, and a byte picks the cell by its
    // distance from 'A'.
    CCLabelAtlas* label = CCLabelAtlas::create("ABCA", map.c_str(), 8, 16, 'A');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), CCSize(32, 16));
    label->setAnchorPoint(CCPoint(0, 0));
    label->setPosition(CCPoint(20, 20));
    drawAlone(label);
    const ccColor4B expected[] = {ccc4(255, 0, 0, 255), ccc4(0, 255, 0, 255), ccc4(0, 0, 255, 255),
                                  ccc4(255, 0, 0, 255)};
    // Samples the middle of each cell: 4 pixels into its width of 8 and 8 into its height of 16.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(colorNear(pixelAt(20 + i * 8 + 4, 28), expected[i])) << i;

    // A byte without a cell leaves its place empty instead of reading outside the map.
    label->setString("A@" "\xFF" "B");
    EXPECT_EQ(label->getContentSize(), CCSize(32, 16));
    drawAlone(label);
    const ccColor4B shown[] = {expected[0], ccc4(0, 0, 0, 0), ccc4(0, 0, 0, 0), expected[1]};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(colorNear(pixelAt(20 + i * 8 + 4, 28), shown[i])) << i;

    // The configuration form.
    dir.write("digits.plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
              "<key>version</key><integer>2</integer><key>textureFilename</key><string>page.png</string>"
              "<key>itemWidth</key><integer>8</integer><key>itemHeight</key><integer>16</integer>"
              "<key>firstChar</key><string>A</string></dict></plist>");
    // The size and first character now come from the property list, whose picture name is found
    // beside it; two cells make 16.
    CCLabelAtlas* configured = CCLabelAtlas::create("BA", dir.at("digits.plist").c_str());
    ASSERT_NE(configured, nullptr);
    EXPECT_EQ(configured->getContentSize(), CCSize(16, 16));
    LogCapture log;
    dir.write("broken.plist", "<plist><dict><key>itemWidth</key><integer>8</integer></dict></plist>");
    // The refusals are a configuration that lacks keys, a cell width of zero, which cannot divide
    // the picture, and a map that does not exist.
    EXPECT_EQ(CCLabelAtlas::create("A", dir.at("broken.plist").c_str()), nullptr);
    EXPECT_EQ(CCLabelAtlas::create("A", map.c_str(), 0, 16, 'A'), nullptr);
    EXPECT_EQ(CCLabelAtlas::create("A", dir.at("none.png").c_str(), 8, 16, 'A'), nullptr);
}

}  // namespace
