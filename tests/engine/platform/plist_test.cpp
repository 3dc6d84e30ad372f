/*
 * Tests the property list reader, both through the file-loading factories of the dictionary and
 * the array and directly on text. Containers come back as CCDictionary or CCArray, and leaves as
 * CCString that keeps the text from the list. Numbers and booleans are converted when a test asks
 * for them. Input that breaks the format gives null and a log line naming the source. Objects come
 * from the autorelease pool, which the fixture pops after each test.
 */
#include <gtest/gtest.h>

#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCPlistReader.h"
#include "CCString.h"
#include "TestSupport.h"

namespace {

class PlistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCFileUtils::purgeFileUtils();
        // The names passed to the factories below are looked up from this folder. The purge before
        // it clears any paths set by other tests.
        CCFileUtils::sharedFileUtils()->setResourceRoot(testDataPath("platform"));
    }
    void TearDown() override
    {
        // Results are released here, so a pointer to one is good until the end of its test and no
        // longer.
        CCPoolManager::sharedPoolManager()->pop();
        CCFileUtils::purgeFileUtils();
    }
};

std::string text(CCDictionary* dict, const char* key) { return dict->valueForKey(key)->m_sString; }

CCDictionary* child(CCDictionary* dict, const char* key)
{
    // dynamic_cast turns an entry of another type into null, so a null result can also mean that
    // the key holds a string or an array.
    return dynamic_cast<CCDictionary*>(dict->objectForKey(key));
}

TEST_F(PlistTest, ReadsASpriteSheet)
{
    CCDictionary* sheet = CCDictionary::createWithContentsOfFile("sheet.plist");
    ASSERT_NE(sheet, nullptr);
    CCDictionary* frames = child(sheet, "frames");
    ASSERT_NE(frames, nullptr);
    // Stops the test if the count is wrong, since the lines below index the first two elements.
    ASSERT_EQ(frames->count(), 2u);
    // Keys come back in file order.
    EXPECT_EQ(frames->elements()[0].strKey, "light0001.png");
    EXPECT_EQ(frames->elements()[1].strKey, "light0002.png");

    CCDictionary* first = child(frames, "light0001.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first, "frame"), "{{2,2},{64,32}}");
    EXPECT_EQ(text(first, "offset"), "{0,-1}");
    // A boolean tag is kept as the text "0" or "1", and boolValue reads that text.
    EXPECT_EQ(text(first, "rotated"), "0");
    EXPECT_FALSE(first->valueForKey("rotated")->boolValue());
    EXPECT_TRUE(child(frames, "light0002.png")->valueForKey("rotated")->boolValue());

    CCDictionary* metadata = child(sheet, "metadata");
    ASSERT_NE(metadata, nullptr);
    struct Case {
        const char* key;
        const char* expected;
    } cases[] = {
        {"format", "2"}, {"scale", "1.50"}, {"size", "{128,64}"}, {"textureFileName", "door1.png"},
        {"created", "2024-05-01T10:00:00Z"}, {"checksum", "AAECAw=="}, {"empty", ""},
    };
    // The comparison is on raw text: "1.50" keeps its last zero, the date is not converted and the
    // checksum stays in base64.
    for (const Case& c : cases) EXPECT_EQ(text(metadata, c.key), c.expected) << c.key;
    EXPECT_EQ(metadata->valueForKey("format")->intValue(), 2);
    EXPECT_FLOAT_EQ(metadata->valueForKey("scale")->floatValue(), 1.5f);
    // An empty dictionary in the list gives an empty object and not null.
    ASSERT_NE(child(metadata, "nothing"), nullptr);
    EXPECT_EQ(child(metadata, "nothing")->count(), 0u);
}

TEST_F(PlistTest, ReadsAnArrayRoot)
{
    CCArray* points = CCArray::createWithContentsOfFile("points.plist");
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->count(), 3u);
    EXPECT_EQ(static_cast<CCString*>(points->objectAtIndex(0))->m_sString, "{0,0}");
    CCArray* numbers = dynamic_cast<CCArray*>(points->objectAtIndex(1));
    ASSERT_NE(numbers, nullptr);
    // Numbers inside an array are strings too, so -3 is read through intValue.
    EXPECT_EQ(static_cast<CCString*>(numbers->objectAtIndex(0))->intValue(), -3);
    EXPECT_EQ(static_cast<CCString*>(numbers->objectAtIndex(1))->m_sString, "0.25");
    CCDictionary* hull = dynamic_cast<CCDictionary*>(points->objectAtIndex(2));
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(text(hull, "name"), "hull");
}

TEST_F(PlistTest, WrongRootTypeOrMissingFileGivesNull)
{
    // One capture covers all four calls, and the messages are told apart by the file names in
    // them. A list with the wrong root type is refused even though it can be read.
    LogCapture log;
    EXPECT_EQ(CCArray::createWithContentsOfFile("sheet.plist"), nullptr);
    EXPECT_EQ(CCDictionary::createWithContentsOfFile("points.plist"), nullptr);
    EXPECT_EQ(CCDictionary::createWithContentsOfFile("missing.plist"), nullptr);
    EXPECT_EQ(CCArray::createWithContentsOfFile(nullptr), nullptr);
    EXPECT_TRUE(log.contains("sheet.plist is not an array"));
    EXPECT_TRUE(log.contains("points.plist is not a dictionary"));
    EXPECT_TRUE(log.contains("missing.plist"));
}

TEST_F(PlistTest, MalformedListsGiveNull)
{
    // 300 arrays opened and closed in balance are well formed, so the depth is the one reason to
    // refuse them. The reader therefore needs a limit below 300.
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "<array>";
    for (int i = 0; i < 300; ++i) deep += "</array>";
    const std::string inputs[] = {
        "",
        "<plist><dict><key>a</key><string>x</string></plist>",                  // unclosed
        "<plist><dict><key>a</key></dict></plist>",                             // key without a value
        "<plist><dict><string>x</string><key>a</key></dict></plist>",           // value where a key belongs
        "<plist><dict><key>a</key><key>b</key><string>x</string></dict></plist>",  // key as a value
        "<plist><dict><key>a</key><number>1</number></dict></plist>",           // unknown tag
        "<plist><array><string>x</string><float/></array></plist>",             // unknown tag in an array
        "<plist><string>root</string></plist>",                                 // a leaf root
        "<plist><dict/><dict/></plist>",                                        // two roots
        "<plist/>",
        "<settings><dict/></settings>",
        deep,
    };
    for (const std::string& input : inputs) {
        // A new capture for each input is needed because the expected message is the same for all
        // of them.
        LogCapture log;
        EXPECT_EQ(CCPlistReader::parse(input, "input.plist"), nullptr) << input;
        EXPECT_TRUE(log.contains("input.plist is malformed")) << input;
    }
}

TEST_F(PlistTest, BareContainerRootsAreAccepted)
{
    // The outer plist tag may be left out when the root is a container, while a different outer
    // tag such as settings is refused in the test above.
    CCDictionary* dict = dynamic_cast<CCDictionary*>(
        CCPlistReader::parse("<dict><key>k</key><true/><key>k</key><false/></dict>", "bare"));
    ASSERT_NE(dict, nullptr);
    // A repeated key keeps the last value.
    EXPECT_EQ(dict->count(), 1u);
    // "0" comes from the second entry, <false/>; the first one would have read "1".
    EXPECT_EQ(text(dict, "k"), "0");
}

}  // namespace
