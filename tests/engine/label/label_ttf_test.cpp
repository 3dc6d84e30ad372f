/*
 * Tests text from outline fonts in three layers: UTF-8 decoding, line layout, and labels that
 * render into a texture, are drawn and then read back. Most expected sizes are measured at run
 * time from a layout or another label, so they follow whichever font the empty name resolves to.
 * The drawing tests put a label's lower left corner at a known pixel, draw it alone and compare
 * the box of visible pixels with the layout's numbers. Decoding and layout run without the GL
 * fixture; everything that needs a texture uses it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCFontFace.h"
#include "CCLabelTTF.h"
#include "CCTexture2D.h"
#include "CCTextLayout.h"
#include "GLTestContext.h"
#include "LabelTestSupport.h"
#include "TestSupport.h"
#include "ccGLStateCache.h"
#include "ccUTF8.h"

namespace {

// An absolute system path: the font test below needs this file installed on the machine.
const char* kMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// The text of one laid-out line, for ASCII lines.
std::string lineText(const CCTextLayout& layout, size_t line)
{
    std::string text;
    // A line is a range in the layout's shared glyph list, not a list of its own. The index is not
    // checked, so callers compare the line count first.
    const CCTextLayout::Line& l = layout.getLines()[line];
    for (size_t g = l.firstGlyph; g < l.firstGlyph + l.glyphCount; ++g) {
        // The cast keeps a single byte, which is why this suits ASCII lines only.
        text.push_back(static_cast<char>(layout.getGlyphs()[g].codePoint));
    }
    return text;
}

// The natural width of a text in the default font. A box of zero by zero makes the layout fit the
// text, so the result is the narrowest box that holds it on one line; the size is cut to a whole
// number.
int widthOf(const char* text, float size = 20)
{
    CCTextLayout layout;
    layout.layout(CCFontFace::faceForName(""), text, static_cast<int>(size), 0, 0, kCCTextAlignmentLeft,
                  kCCVerticalTextAlignmentTop);
    return layout.getWidth();
}

class LabelTTFTest : public GLTest {};

TEST(UTF8Decode, CodePointsAndMalformedInput)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // A rejected byte yields one U+FFFD and decoding resumes at the next byte, so "\xE4\xB8"
    // before "c" gives two and the three-byte surrogate gives three. 0xC0 0xAF would spell "/" in
    // two bytes where one is enough, and 0xF4 0x90 0x80 0x80 would be 0x110000, one past the last
    // code point. Literals are split where the following letter is a hex digit and would join the
    // escape.
    const Case cases[] = {
        {"ascii", "az", U"az"},
        {"two, three and four bytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"\u00E9\u4E2D\U0001F600"},
        {"truncated at the end", "ab\xE4", U"ab\uFFFD"},
        {"truncated in the middle", "\xE4\xB8" "c", U"\uFFFD\uFFFDc"},
        {"stray continuation", "\x80" "a", U"\uFFFDa"},
        {"overlong form", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(ccUTF8ToUTF32(c.bytes), c.expected) << c.name;
}

TEST(TextLayout, LineBreaking)
{
    // Exactly as wide as "one two", so the cases also show that a line which just fills the box is
    // not broken.
    const int twoWords = widthOf("one two");
    struct Case {
        const char* name;
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no width keeps one line", "one two three", 0, {"one two three"}},
        {"breaks before the word that passes the width", "one two three", twoWords, {"one two", "three"}},
        {"spaces at the break are dropped", "one two   three", twoWords, {"one two", "three"}},
        {"a word wider than the box breaks between characters", "abcdefghij", widthOf("abcd"), {"abcd", "efgh", "ij"}},
        {"newlines end lines, empty lines stay", "a\n\nb", 0, {"a", "", "b"}},
        {"newlines and wrapping together", "one two three\nfour", twoWords, {"one two", "three", "four"}},
    };
    for (const Case& c : cases) {
        CCTextLayout layout;
        ASSERT_TRUE(layout.layout(CCFontFace::faceForName(""), c.text, 20, c.width, 0, kCCTextAlignmentLeft,
                                  kCCVerticalTextAlignmentTop));
        // Fatal, because the loop below indexes lines by the expected count.
        ASSERT_EQ(layout.getLines().size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lineText(layout, i), c.lines[i]) << c.name;
        // Empty lines take a full line height too: "a\n\nb" is three lines high.
        EXPECT_EQ(layout.getHeight(), static_cast<int>(c.lines.size()) * layout.getLineHeight()) << c.name;
        // With a width given, the layout reports the box and not the ink; with 0 it reports the
        // text's own width, which is not compared here.
        if (c.width) {
            EXPECT_EQ(layout.getWidth(), c.width) << c.name;
        }
    }
}

TEST(TextLayout, AlignmentPlacesLinesAndBlock)
{
    const int W = 200, H = 100;
    CCTextLayout fit;
    // Laid out without a box first, to learn the text's own width, height and baseline for the
    // sums below.
    fit.layout(CCFontFace::faceForName(""), "Hi", 20, 0, 0, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
    const int lw = fit.getWidth(), lh = fit.getHeight(), ascender = fit.getLines()[0].baseline;
    struct Case {
        CCTextAlignment h;
        CCVerticalTextAlignment v;
        int x, baseline;
    };
    // Free space is split before the text is placed: a text 20 wide would start at (200 - 20) / 2
    // = 90 when centred and at 180 when right aligned. Baselines are measured down from the top of
    // the box, so bottom alignment gives the larger value.
    const Case cases[] = {
        {kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop, 0, ascender},
        {kCCTextAlignmentCenter, kCCVerticalTextAlignmentCenter, (W - lw) / 2, (H - lh) / 2 + ascender},
        {kCCTextAlignmentRight, kCCVerticalTextAlignmentBottom, W - lw, H - lh + ascender},
    };
    for (const Case& c : cases) {
        CCTextLayout layout;
        layout.layout(CCFontFace::faceForName(""), "Hi", 20, W, H, c.h, c.v);
        EXPECT_EQ(layout.getWidth(), W);
        EXPECT_EQ(layout.getHeight(), H);
        EXPECT_EQ(layout.getLines()[0].x, c.x) << c.h << "/" << c.v;
        EXPECT_EQ(layout.getLines()[0].baseline, c.baseline) << c.h << "/" << c.v;
    }
}

TEST_F(LabelTTFTest, GlyphIsDrawnWhereItsMetricsSay)
{
    CCLabelTTF* label = CCLabelTTF::create("I", "", 40);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(CCPoint(0, 0));
    label->setPosition(CCPoint(30, 20));
    label->setColor(ccc3(255, 0, 0));
    drawAlone(label);

    // Taken by value, so the glyph reference below points into this copy and not into the label.
    const CCTextLayout layout = label->getLayout();
    ASSERT_EQ(layout.getGlyphs().size(), 1u);
    const CCTextLayout::Glyph& g = layout.getGlyphs()[0];
    const float height = label->getContentSize().height;
    EXPECT_EQ(height, layout.getHeight());
    // The glyph box in GL pixels: texture rows run down from the label's top edge.
    const int left = 30 + g.x, top = 20 + static_cast<int>(height) - g.y;
    // Right and top are exclusive, as in InkBox. With a height of 50, g.y of 10 and g.height of
    // 30, top is 20 + 50 - 10 = 60 and bottom is 30.
    const int right = left + g.width, bottom = top - g.height;
    const InkBox ink = inkBox(0, 0, 256, 256);
    ASSERT_FALSE(ink.empty);
    EXPECT_GE(ink.left, left);
    EXPECT_LE(ink.right, right);
    EXPECT_GE(ink.bottom, bottom);
    EXPECT_LE(ink.top, top);
    // Soft edge rows can fall under inkBox's default threshold of 64, so the ink may be up to two
    // rows shorter than the glyph box.
    EXPECT_GT(ink.top - ink.bottom, g.height - 3);
    // The stem is solid and tinted by the label's colour; premultiplied, so the tint keeps the alpha.
    EXPECT_TRUE(colorNear(pixelAt((left + right) / 2, (top + bottom) / 2), ccc4(255, 0, 0, 255), 2));
    // Three pixels left of the glyph box the frame must still be clear.
    EXPECT_TRUE(colorNear(pixelAt(left - 3, (top + bottom) / 2), ccc4(0, 0, 0, 0)));
}

TEST_F(LabelTTFTest, AlignedInkFollowsTheDimensions)
{
    // Placed at (20, 20), the box ends at (220, 140), well inside the 256 x 256 area that is read
    // back.
    const CCSize box(200, 120);
    struct Case {
        CCTextAlignment h;
        CCVerticalTextAlignment v;
    };
    const Case cases[] = {{kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop},
                          {kCCTextAlignmentCenter, kCCVerticalTextAlignmentCenter},
                          {kCCTextAlignmentRight, kCCVerticalTextAlignmentBottom}};
    // Measured at the labels' own font size, as the vertical tolerances are fractions of it.
    const int lineHeight = CCLabelTTF::create("H", "", 24)->getLayout().getLineHeight();
    for (const Case& c : cases) {
        CCLabelTTF* label = CCLabelTTF::create("HH", "", 24, box, c.h, c.v);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize().width, box.width);
        EXPECT_EQ(label->getContentSize().height, box.height);
        label->setAnchorPoint(CCPoint(0, 0));
        label->setPosition(CCPoint(20, 20));
        drawAlone(label);
        const InkBox ink = inkBox(0, 0, 256, 256);
        ASSERT_FALSE(ink.empty);
        const float inkMidX = (ink.left + ink.right) / 2.f, inkMidY = (ink.bottom + ink.top) / 2.f;
        switch (c.h) {
        // The few pixels of slack allow for the blank margin a glyph has beside its ink.
        case kCCTextAlignmentLeft: EXPECT_LE(ink.left - 20, 4); break;
        case kCCTextAlignmentCenter: EXPECT_NEAR(inkMidX, 20 + box.width / 2, 2); break;
        case kCCTextAlignmentRight: EXPECT_LE(20 + box.width - ink.right, 4); break;
        }
        switch (c.v) {
        // Vertical limits are looser, since a capital H fills only part of its line: there is
        // blank room above it, and below the baseline there is room for descenders.
        case kCCVerticalTextAlignmentTop: EXPECT_LE(20 + box.height - ink.top, lineHeight / 3); break;
        case kCCVerticalTextAlignmentCenter: EXPECT_NEAR(inkMidY, 20 + box.height / 2, lineHeight / 3); break;
        case kCCVerticalTextAlignmentBottom: EXPECT_LE(ink.bottom - 20, lineHeight / 2); break;
        }
        // Whatever the alignment, no ink may leave the box sideways.
        EXPECT_GE(ink.left, 20);
        EXPECT_LE(ink.right, 20 + static_cast<int>(box.width));
    }
}

TEST_F(LabelTTFTest, WrappedTextGrowsDownwardsInsideTheWidth)
{
    const int twoWords = widthOf("one two", 20);
    // A height of 0 leaves the label free to grow, so two lines give twice the line height.
    CCLabelTTF* label = CCLabelTTF::create("one two three", "", 20, CCSize(twoWords, 0), kCCTextAlignmentLeft);
    ASSERT_NE(label, nullptr);
    const int lineHeight = label->getLayout().getLineHeight();
    EXPECT_EQ(label->getContentSize().width, twoWords);
    EXPECT_EQ(label->getContentSize().height, 2 * lineHeight);
    label->setAnchorPoint(CCPoint(0, 0));
    label->setPosition(CCPoint(10, 10));
    drawAlone(label);
    // Ink on both lines, none right of the box.
    EXPECT_FALSE(inkBox(10, 10 + lineHeight, twoWords, lineHeight).empty);
    // GL rows count upwards, so this lower band holds the second line and the band checked before
    // it holds the first.
    EXPECT_FALSE(inkBox(10, 10, twoWords, lineHeight).empty);
    // The strip from the box's right edge to column 256, over the full height.
    EXPECT_TRUE(inkBox(10 + twoWords, 0, 256 - 10 - twoWords, 256).empty);
}

TEST_F(LabelTTFTest, ContentSizeCountsCharactersNotBytes)
{
    CCLabelTTF* plain = CCLabelTTF::create("hello", "", 20);
    CCLabelTTF* accented = CCLabelTTF::create("h\xC3\xA9llo", "", 20);
    ASSERT_TRUE(plain && accented);
    // Six bytes but five characters; the accented e is expected to advance as far as the plain
    // one.
    EXPECT_EQ(accented->getLayout().getGlyphs().size(), 5u);
    EXPECT_EQ(accented->getContentSize().width, plain->getContentSize().width);
    EXPECT_EQ(accented->getContentSize().height, plain->getContentSize().height);
    // A cut sequence costs one replacement glyph, nothing is read past the text.
    CCLabelTTF* cut = CCLabelTTF::create("ab\xE4", "", 20);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getLayout().getGlyphs().size(), 3u);
    EXPECT_EQ(cut->getLayout().getGlyphs()[2].codePoint, U'\uFFFD');
}

TEST_F(LabelTTFTest, SettersRenderAgainAndRefuseBadInput)
{
    CCLabelTTF* label = CCLabelTTF::create("ab", "", 20);
    ASSERT_NE(label, nullptr);
    const float width = label->getContentSize().width;
    label->setString("abab");
    EXPECT_GT(label->getContentSize().width, width);
    EXPECT_STREQ(label->getString(), "abab");
    label->setFontSize(40);
    // Compared with the same text at the old size, so the growth can come only from the font size.
    EXPECT_GT(label->getContentSize().height, CCLabelTTF::create("abab", "", 20)->getContentSize().height);
    {
        LogCapture log;
        label->setFontSize(0);
        // A refused size leaves the previous one in force and is logged.
        EXPECT_EQ(label->getFontSize(), 40);
        EXPECT_FALSE(log.lines().empty());
    }
    // Null acts as an empty string, and an empty text has no texture.
    label->setString(nullptr);
    EXPECT_STREQ(label->getString(), "");
    EXPECT_EQ(label->getContentSize().width, 0);
    EXPECT_EQ(label->getTexture(), nullptr);
    // With no text the content size is still the box that was asked for.
    label->setDimensions(CCSize(50, 30));
    EXPECT_EQ(label->getContentSize().width, 50);
    EXPECT_EQ(label->getContentSize().height, 30);
    // Sides that are negative or NaN fit the text; a huge box is refused as a texture, not allocated.
    label->setString("ab");
    label->setDimensions(CCSize(std::numeric_limits<float>::quiet_NaN(), -3));
    EXPECT_EQ(label->getDimensions(), CCSizeZero);
    EXPECT_NE(label->getTexture(), nullptr);
    {
        LogCapture log;
        label->setDimensions(CCSize(1e30f, 20));
        EXPECT_EQ(label->getTexture(), nullptr);
        EXPECT_FALSE(log.lines().empty());
    }

    LogCapture log;
    // These are refused both by create and by the setter, which keeps 40. Being positive is not
    // enough, as 0.2 shows, and 1025 fails while 1024 is accepted below.
    for (float size : {0.2f, -5.f, 1025.f, 1e30f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(CCLabelTTF::create("x", "", size), nullptr) << size;
        label->setFontSize(size);
        EXPECT_EQ(label->getFontSize(), 40) << size;
    }
    EXPECT_NE(CCLabelTTF::create("x", "", 1024), nullptr);
    CCTexture2D texture;
    // The texture rejects such a size itself, without a label in between.
    EXPECT_FALSE(texture.initWithString("x", "", 1e30f));
    CCLabelTTF* bare = CCLabelTTF::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getFontSize(), 12);
    EXPECT_EQ(bare->getContentSize().width, 0);
}

TEST_F(LabelTTFTest, FontsComeFromFilesThroughTheSearchPaths)
{
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    // The file utilities are shared by the whole process, so the search paths are put back before
    // the test ends.
    const std::vector<std::string> saved = files->getSearchPaths();
    // A narrow letter tells the fonts apart: "i" takes a full cell in the monospaced font and less
    // in the default one, so the width shows which font was loaded.
    const float sans = CCLabelTTF::create("iiii", "", 20)->getContentSize().width;
    const float mono = CCLabelTTF::create("iiii", kMono, 20)->getContentSize().width;
    EXPECT_GT(mono, sans);
    files->addSearchPath("/usr/share/fonts/truetype/dejavu/");
    // A bare name, without folder or extension, is found through the added path.
    EXPECT_EQ(CCLabelTTF::create("iiii", "DejaVuSansMono", 20)->getContentSize().width, mono);
    files->setSearchPaths(saved);
    {
        LogCapture log;
        // An unknown font falls back to the default one, hence the same width, and its name is
        // logged.
        EXPECT_EQ(CCLabelTTF::create("iiii", "NoSuchFontAnywhere", 20)->getContentSize().width, sans);
        EXPECT_TRUE(log.contains("NoSuchFontAnywhere"));
    }
    ccFontDefinition definition;
    definition.m_fontName = kMono;
    definition.m_fontSize = 20;
    definition.m_fontFillColor = ccc3(1, 2, 3);
    CCLabelTTF* defined = CCLabelTTF::createWithFontDefinition("iiii", definition);
    ASSERT_NE(defined, nullptr);
    EXPECT_EQ(defined->getContentSize().width, mono);
    // The fill colour of the definition becomes the label's node colour.
    EXPECT_EQ(defined->getColor().b, 3);
}

TEST_F(LabelTTFTest, TextTexturesArePremultipliedAndSurviveContextLoss)
{
    CCTexture2D texture;
    ASSERT_TRUE(texture.initWithString("Hi", "", 30));
    EXPECT_TRUE(texture.hasPremultipliedAlpha());
    // There is nothing to draw in an empty text, so no texture is made from it.
    EXPECT_FALSE(texture.initWithString("", "", 30));

    CCLabelTTF* label = CCLabelTTF::create("II", "", 40);
    // create returns an autoreleased label; this reference holds it through the context change and
    // is given back at the end.
    label->retain();
    label->setAnchorPoint(CCPoint(0, 0));
    label->setPosition(CCPoint(10, 10));
    drawAlone(label);
    const InkBox before = inkBox(0, 0, 256, 256);
    ASSERT_TRUE(recreateContextAndReload());
    // A new context starts from default GL state, so the state is reset before anything is drawn
    // in it.
    resetGLState();
    drawAlone(label);
    const InkBox after = inkBox(0, 0, 256, 256);
    EXPECT_FALSE(after.empty);
    // Ink at the same place means the texture was built again from the text, since the old one
    // went with its context.
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    label->release();
}

}  // namespace
