/*
 * Writes a picture and property lists in sheet formats 0 to 3 to a scratch directory, loads them
 * through the shared CCSpriteFrameCache, and checks the frames by their data, by the pixels they
 * draw and by the log. Small helpers compose the XML, so a test varies just the part it is about.
 * The fixture writes the picture before each test and empties the shared frame and texture caches
 * afterwards, because they outlive a test. The last test checks the parsers for the brace notation
 * the sheets use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCAutoreleasePool.h"
#include "CCGeometryStrings.h"
#include "CCImage.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"
#include "ScratchDir.h"
#include "SpriteTestSupport.h"
#include "TestSupport.h"

namespace {

// A 32x16 sheet: the quadrant picture upright on the left, and turned 90 degrees clockwise on the right.
void writeSheetPicture(const std::string& path)
{
    // Four bytes a pixel, rows from the top.
    std::vector<unsigned char> pixels(32 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The column within its own 16-pixel half, so both halves share the quadrant test.
            int u = x % 16;
            bool top = y < 8, left = u < 8;
            // A clockwise quarter turn moves blue to the top left, red to the top right, white to
            // the bottom left and green to the bottom right. Pixel (20, 3) has u = 4, so it is top
            // left in the right half and blue.
            ccColor4B c = x < 16 ? (top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite))
                                 : (top ? (left ? kBlue : kRed) : (left ? kWhite : kGreen));
            unsigned char* p = &pixels[(y * 32 + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    CCImage* image = new CCImage();
    // The picture is saved only if it was built. The result is kept in a variable so that the
    // image is released before the assertion, which returns from the function when it fails.
    bool saved = image->initWithRawData(pixels.data(), pixels.size(), 32, 16, 8, false) && image->saveToFile(path.c_str());
    image->release();
    // A failed assertion leaves only this helper; SetUp itself runs on, with the test marked as
    // failed.
    ASSERT_TRUE(saved);
}

// Wraps the frame entries in a whole property list. With empty metadata the key is left out
// altogether, which is how a sheet without any metadata is made.
std::string plist(const std::string& frames, const std::string& metadata)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>" +
           frames + "</dict>\n" + (metadata.empty() ? "" : "<key>metadata</key><dict>" + metadata + "</dict>") +
           "</dict></plist>\n";
}

// An empty texture name leaves its key out rather than writing an empty string.
std::string metadata(int format, const std::string& texture)
{
    std::string m = "<key>format</key><integer>" + std::to_string(format) + "</integer>";
    if (!texture.empty()) m += "<key>textureFileName</key><string>" + texture + "</string>";
    return m;
}

// Each format describes "red.png" (the upright red quadrant) and, where the format can say so, "turned.png" (the
// whole rotated picture).
struct FormatCase {
    int format;
    // The entries of the frames dictionary as XML, without the dictionary around them.
    std::string frames;
    // False for formats 0 and 1, whose entries here carry no key for rotation.
    bool hasRotated;
};

// The position in the list equals the format number, and tests index it that way, so new cases
// must keep the order. Format 3 has to stay last as well: a test looks up its alias after looping
// over them all.
std::vector<FormatCase> formatCases()
{
    // Format 0 gives its original height as -8, while the test expects a size of 8x8 from every
    // format, so the sign must be dropped on reading. The turned frame is square, so its width and
    // height are the same whichever way round they are read.
    return {
        {0,
         "<key>red.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
         "<key>width</key><integer>8</integer><key>height</key><integer>8</integer>"
         "<key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>"
         "<key>originalWidth</key><integer>8</integer><key>originalHeight</key><integer>-8</integer></dict>",
         false},
        {1,
         "<key>red.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
         "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{8,8}</string></dict>",
         false},
        {2,
         "<key>red.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key>"
         "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>"
         "<key>turned.png</key><dict><key>frame</key><string>{{16,0},{16,16}}</string><key>offset</key>"
         "<string>{0,0}</string><key>rotated</key><true/><key>sourceSize</key><string>{16,16}</string></dict>",
         true},
        {3,
         "<key>red.png</key><dict><key>aliases</key><array><string>crimson</string></array>"
         "<key>spriteOffset</key><string>{0,0}</string><key>spriteSize</key><string>{8,8}</string>"
         "<key>spriteSourceSize</key><string>{8,8}</string><key>textureRect</key><string>{{0,0},{8,8}}</string>"
         "<key>textureRotated</key><false/></dict>"
         "<key>turned.png</key><dict><key>aliases</key><array/><key>spriteOffset</key><string>{0,0}</string>"
         "<key>spriteSize</key><string>{16,16}</string><key>spriteSourceSize</key><string>{16,16}</string>"
         "<key>textureRect</key><string>{{16,0},{16,16}}</string><key>textureRotated</key><true/></dict>",
         true},
    };
}

class SpriteSheetTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // Writing a file here first puts the art directory in place for the picture.
        m_dir.write("art/.keep", "");
        writeSheetPicture(m_dir.at("art/sheet.png"));
    }
    void TearDown() override
    {
        // Each test reuses names such as red.png, and a frame left in the cache would answer for a
        // sheet that failed to load. This is done before the base class takes down its GL set-up,
        // as the textures belong to it.
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        GLTest::TearDown();
    }

    std::string writeSheet(const std::string& name, const std::string& content) { return m_dir.write(name, content); }

    ScratchDir m_dir;
};

}  // namespace

TEST_F(SpriteSheetTest, EveryFormatGivesFramesThatDrawTheRightPiece)
{
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const FormatCase& c : formatCases()) {
        SCOPED_TRACE("format " + std::to_string(c.format));
        // Every format defines red.png, so the previous round's frame must go, or it could pass
        // for this one's.
        cache->removeSpriteFrames();
        std::string sheet = writeSheet("art/f" + std::to_string(c.format) + ".plist",
                                       plist(c.frames, metadata(c.format, "sheet.png")));
        ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet.c_str()));

        CCSpriteFrame* red = cache->spriteFrameByName("red.png");
        ASSERT_NE(red, nullptr);
        EXPECT_TRUE(red->getRect().equals(CCRect(0, 0, 8, 8)));
        EXPECT_TRUE(red->getOriginalSize().equals(CCSize(8, 8)));
        EXPECT_FALSE(red->isRotated());

        resetGLState();
        CCSprite* sprite = CCSprite::createWithSpriteFrameName("red.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(CCPointZero);
        // Scales the 8x8 piece to 32x32, so that the four sample points all fall inside the red
        // quadrant.
        sprite->setScale(4);
        sprite->visit();
        EXPECT_TRUE(quadrantsAre(quadrantsAt(0, 0, 32), {kRed, kRed, kRed, kRed}));
        // Just right of the 32 pixels. Had the sprite taken a wider piece of the sheet, something
        // would be drawn here.
        EXPECT_TRUE(colorNear(pixelAt(36, 4), kClear));

        if (!c.hasRotated) continue;
        CCSpriteFrame* turned = cache->spriteFrameByName("turned.png");
        ASSERT_NE(turned, nullptr);
        EXPECT_TRUE(turned->isRotated());
        resetGLState();
        CCSprite* upright = CCSprite::createWithSpriteFrame(turned);
        ASSERT_NE(upright, nullptr);
        // The size reported is that of the upright picture, whatever way it lies in the sheet.
        EXPECT_TRUE(upright->getContentSize().equals(CCSize(16, 16)));
        upright->setAnchorPoint(CCPointZero);
        upright->setScale(4);
        upright->visit();
        // The picture lies turned in the sheet, so the sprite has to turn it back: upright colours
        // at 16 * 4 = 64 pixels. Drawn as stored, blue would be at the top left.
        EXPECT_TRUE(quadrantsAre(quadrantsAt(0, 0, 64), {kRed, kGreen, kBlue, kWhite}));
    }
    // Compares pointers: the alias must lead to the same frame object, not to a copy.
    EXPECT_EQ(cache->spriteFrameByName("crimson"), cache->spriteFrameByName("red.png"));  // a format-3 alias
}

TEST_F(SpriteSheetTest, TextureNameDefaultsToTheSheetNameAndIsRelativeToTheSheet)
{
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    // No metadata: format 0, texture "art/sheet.png" beside "art/sheet.plist".
    std::string sheet = writeSheet("art/sheet.plist", plist(formatCases()[0].frames, ""));
    ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet.c_str()));
    CCSpriteFrame* frame = cache->spriteFrameByName("red.png");
    ASSERT_NE(frame, nullptr);
    // The same texture object must be cached under the picture's full path, which shows both the
    // derived name and the directory it was looked for in.
    EXPECT_EQ(frame->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey(m_dir.at("art/sheet.png").c_str()));

    // An explicit texture overrides the sheet's.
    cache->removeSpriteFrames();
    CCTexture2D* texture = newQuadrantTexture(16);
    // Loading the same file again needs the removal above, since a sheet already loaded is not
    // read a second time.
    ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet.c_str(), texture));
    EXPECT_EQ(cache->spriteFrameByName("red.png")->getTexture(), texture);
    texture->release();
}

TEST_F(SpriteSheetTest, BadSheetsFailWithALogLine)
{
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    struct Case {
        const char* name;
        std::string content;  // empty: no file at all
        const char* logged;
    };
    // Each sheet is wrong in one respect: the format 9 sheet has good frames and a picture that
    // exists, and the one naming nothere.png has a known format and good frames.
    const Case cases[] = {
        {"missing.plist", "", "cannot read the sheet"},
        {"garbage.plist", "not a property list", "cannot read the sheet"},
        {"notexture.plist", plist(formatCases()[1].frames, metadata(1, "nothere.png")), "cannot load the texture"},
        {"format9.plist", plist(formatCases()[1].frames, metadata(9, "sheet.png")), "not a sheet of a known format"},
        {"noframes.plist",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>metadata</key><dict>" + metadata(1, "sheet.png") +
             "</dict></dict></plist>",
         "not a sheet of a known format"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a line logged by an earlier sheet cannot satisfy a later
        // one.
        LogCapture log;
        // For the case without content the path is only put together and nothing is written, so
        // the file does not exist.
        std::string path = c.content.empty() ? m_dir.at(std::string("art/") + c.name)
                                             : writeSheet(std::string("art/") + c.name, c.content);
        EXPECT_FALSE(cache->addSpriteFramesWithFile(path.c_str())) << c.name;
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
    }
    EXPECT_FALSE(cache->addSpriteFramesWithFile(nullptr));

    LogCapture log;
    // Several of the refused sheets describe a red.png; none may have left it behind in the cache.
    EXPECT_EQ(cache->spriteFrameByName("red.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName(nullptr), nullptr);
    EXPECT_TRUE(log.contains("no sprite frame named red.png"));
}

TEST_F(SpriteSheetTest, FramesThatCannotBeDrawnFromTheTextureAreRefusedWithALogLine)
{
    // Builds one format 1 entry from a name and a frame rectangle, with everything else valid, so
    // that the rectangle alone decides whether it is refused.
    auto format1 = [](const char* name, const char* frame) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + frame +
               "</string><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{8,8}</string></dict>";
    };
    // The sheet is 32 pixels wide, so outside.png, from x 30 to 38, runs past its right edge
    // although it starts inside.
    const struct {
        const char* name;
        const char* frame;
        const char* problem;
    } refused[] = {
        {"huge.png", "{{0,0},{1e30,8}}", "leaves the texture"},
        {"outside.png", "{{30,0},{8,8}}", "leaves the texture"},
        {"negative.png", "{{0,0},{-8,8}}", "size is negative"},
        {"infinite.png", "{{0,0},{inf,8}}", "not finite"},
    };
    // A good frame in the same sheet shows that bad ones are dropped singly and do not take their
    // neighbours with them.
    std::string frames = format1("good.png", "{{0,0},{8,8}}");
    for (const auto& r : refused) frames += format1(r.name, r.frame);
    std::string sheet = writeSheet("art/bad-frames.plist", plist(frames, metadata(1, "sheet.png")));
    // Format 0 holds bare numbers instead of brace strings, so a value that is not a number comes
    // in by another way and needs its own sheet.
    std::string nanSheet = writeSheet("art/nan-frame.plist",
                                      plist("<key>nan.png</key><dict><key>x</key><real>nan</real><key>y</key>"
                                            "<integer>0</integer><key>width</key><integer>8</integer>"
                                            "<key>height</key><integer>8</integer></dict>",
                                            metadata(0, "sheet.png")));
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    LogCapture log;
    ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet.c_str()));
    // Loading succeeds even though the only frame of this sheet is refused.
    ASSERT_TRUE(cache->addSpriteFramesWithFile(nanSheet.c_str()));
    EXPECT_NE(cache->spriteFrameByName("good.png"), nullptr);
    for (const auto& r : refused) {
        EXPECT_EQ(cache->spriteFrameByName(r.name), nullptr) << r.name;
        // This must come from the loading: the line for a failed lookup reads "no sprite frame
        // named" and does not contain this text.
        EXPECT_TRUE(log.contains(std::string("the frame ") + r.name)) << r.name;
        EXPECT_TRUE(log.contains(r.problem)) << r.name;
    }
    EXPECT_EQ(cache->spriteFrameByName("nan.png"), nullptr);
    EXPECT_TRUE(log.contains("not finite"));
    cache->removeSpriteFrames();
}

TEST_F(SpriteSheetTest, RemovingFramesKeepsThoseStillInUse)
{
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    std::string sheet = writeSheet("art/f2.plist", plist(formatCases()[2].frames, metadata(2, "sheet.png")));
    ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet.c_str()));
    ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet.c_str()));  // read once, still true

    CCSpriteFrame* kept = cache->spriteFrameByName("turned.png");
    // This reference marks the frame as in use; red.png gets none and is the one to be dropped.
    kept->retain();
    CCPoolManager::sharedPoolManager()->pop();  // the end of the frame: new frames are held by the cache only
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->spriteFrameByName("turned.png"), kept);
    {
        // Captures the line that the failed lookup logs, and the block ends the capture right
        // after it.
        LogCapture quiet;
        EXPECT_EQ(cache->spriteFrameByName("red.png"), nullptr);
    }

    // Removing a sheet's frames lets it be read again.
    cache->removeSpriteFramesFromFile(sheet.c_str());
    {
        LogCapture quiet;
        EXPECT_EQ(cache->spriteFrameByName("turned.png"), nullptr);
    }
    // Only the test's own reference is left, so the cache has given up its one.
    EXPECT_EQ(kept->retainCount(), 1u);
    ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet.c_str()));
    // A true result alone would not show a fresh read, since a sheet already loaded returns true
    // too; the frame being back does.
    EXPECT_NE(cache->spriteFrameByName("red.png"), nullptr);

    // A frame added by hand replaces the one under its name.
    cache->addSpriteFrame(kept, "red.png");
    EXPECT_EQ(cache->spriteFrameByName("red.png"), kept);
    kept->release();
}

TEST(GeometryStrings, ParseTheSheetNotationAndRejectAnythingElse)
{
    struct PointCase {
        const char* text;
        CCPoint expected;
    };
    // Spaces are allowed between the parts, but a missing or extra number, missing braces or
    // trailing text give the zero point. Nothing is half read: "{1,}" is not (1, 0).
    const PointCase points[] = {
        {"{12.5,-3}", ccp(12.5f, -3)}, {" { 1 , 2 } ", ccp(1, 2)}, {"{1,2,3}", CCPointZero},
        {"{1,}", CCPointZero},         {"1,2", CCPointZero},       {"{1,2}x", CCPointZero},
        {"", CCPointZero},             {nullptr, CCPointZero},
    };
    for (const PointCase& c : points) {
        // Streaming a null char pointer is undefined, so the message names that case in words.
        EXPECT_TRUE(CCPointFromString(c.text).equals(c.expected)) << (c.text ? c.text : "null");
    }
    EXPECT_TRUE(CCSizeFromString("{16,8}").equals(CCSize(16, 8)));
    EXPECT_TRUE(CCSizeFromString("{16}").equals(CCSizeZero));
    EXPECT_TRUE(CCRectFromString("{{1,2},{3,4}}").equals(CCRect(1, 2, 3, 4)));
    // One closing brace short, so the whole rectangle is refused although all four numbers are
    // there.
    EXPECT_TRUE(CCRectFromString("{{1,2},{3,4}").equals(CCRectZero));
    // Four numbers in a single pair of braces are no rectangle either; origin and size need braces
    // of their own.
    EXPECT_TRUE(CCRectFromString("{1,2,3,4}").equals(CCRectZero));
}
