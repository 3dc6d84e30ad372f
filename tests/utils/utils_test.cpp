/*
 * Runs three Lua test scripts and checks the native time, folder and image helpers directly. Each
 * native test works out its expected values by hand from small inputs. The folder test changes the
 * file mask of the whole process, so it saves the old mask and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <string>

#include "CCImage.h"
#include "LuaTestRunner.h"
#include "ScratchDir.h"
#include "utils/DateTimeUtils.h"
#include "utils/FileUtils.h"
#include "utils/ImageUtils.h"

QV_LUA_TEST_FILE(FileUtilsScripts, "utils/file_utils_test.lua");
QV_LUA_TEST_FILE(NodeUtilsScripts, "utils/node_utils_test.lua");
QV_LUA_TEST_FILE(AnimateUtilsScripts, "utils/animate_utils_test.lua");

namespace {

// The mask can only be read by setting it, so it is 0 for a moment between the two calls.
mode_t currentMask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

}  // namespace

TEST(DateTimeUtilsTest, MillisecondsWrapInThirtyTwoBits)
{
    // 2147483 s and 647 ms make 2147483647, the largest int; one more millisecond wraps to the
    // smallest. 4294967296 ms is 2^32 and wraps to 0.
    struct Case {
        long long seconds, microseconds;
        int expected;
    } cases[] = {
        {0, 0, 0},
        {1, 250000, 1250},
        {2147483, 647999, INT_MAX},
        {2147483, 648000, INT_MIN},
        {4294967, 296000, 0},
        {1700000000, 999999, static_cast<int>(static_cast<unsigned>(1700000000u * 1000u + 999u))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeUtils::millisecondsAt(c.seconds, c.microseconds), c.expected) << c.seconds;
    }
    // 250 ms apart, across the wrap.
    const int before = DateTimeUtils::millisecondsAt(2147483, 500000);
    const int after = DateTimeUtils::millisecondsAt(2147483, 750000);
    // The second time is negative after the wrap, so the difference is taken in unsigned
    // arithmetic, where it still comes out as 250.
    EXPECT_EQ(static_cast<int>(static_cast<unsigned>(after) - static_cast<unsigned>(before)), 250);
}

TEST(FileUtilsTest, FoldersAreMadeWithoutTouchingTheFileMask)
{
    ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    const mode_t saved = umask(027);
    ASSERT_TRUE(FileUtils::createDirectory(scratch.at("a/b/").c_str()));
    EXPECT_EQ(currentMask(), 027u);
    struct stat info;
    ASSERT_EQ(stat(scratch.at("a/b").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0750u) << "0777 narrowed by the mask";
    umask(saved);
}

TEST(ImageUtilsTest, ReadsStayInsideTheImage)
{
    // 2 x 2, straight alpha as given: (10, 20, 30, 40) (0, 0, 255, 128) / (1, 2, 3, 4) (5, 6, 7, 8).
    const unsigned char pixels[] = {10, 20, 30, 40, 0, 0, 255, 128, 1, 2, 3, 4, 5, 6, 7, 8};
    CCImage* image = new CCImage();
    ASSERT_TRUE(image->initWithRawData(pixels, sizeof(pixels), 2, 2, 8, false));
    // Columns and rows count from 1, and alpha lands in the top byte: 40, 30, 20, 10 reads as
    // 0x281E140A.
    EXPECT_EQ(ImageUtils::getColor4B(image, 1, 1), 0x281E140Au);
    EXPECT_EQ(ImageUtils::getColor4B(image, 2, 2), 0x08070605u);
    EXPECT_EQ(ImageUtils::getColor4B(image, 1, 2), 0x04030201u) << "rows in stored order";
    const ccColor4F half = ImageUtils::getColor4F(image, 2, 1);
    EXPECT_FLOAT_EQ(half.b, 1.0f);
    EXPECT_NEAR(half.a, 0.502f, 0.001f);
    EXPECT_EQ(ImageUtils::getColor4B(image, 3, 1), 0u) << "past the row, not the next row's first pixel";
    EXPECT_EQ(ImageUtils::getColor4B(image, 2, 3), 0u);
    image->release();
}
