// GIFMovie on files written byte by byte: frame timing, the painting colour, and files no encoder would write.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>

#include "CCAutoreleasePool.h"
#include "GifTestSupport.h"
#include "TestSupport.h"
#include "sources/plugin/Gif/Bitmap.h"
#include "sources/plugin/Gif/GIFMovie.h"
#include "sources/plugin/Gif/GifUtils.h"

namespace {

using Palette = std::vector<std::array<uint8_t, 3>>;
// Four entries fill a 2-bit map exactly, so putMap adds no padding and an index of 4 or more lies
// past the map. The tests that set a transparent index pass 3, the white entry, and draw with
// others, so it changes the painting colour without hiding a drawn pixel.
const Palette kPalette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

class GifMovieTest : public ::testing::Test {
protected:
    // The tests never release the movies they load; popping the autorelease pool drops them, so a
    // movie pointer is valid until the end of its test.
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }

    // The encoded bytes are freed on return, so the tests depend on the movie keeping no pointer
    // into them.
    static GIFMovie* load(const RawGif& gif)
    {
        const std::vector<uint8_t> bytes = giftest::encode(gif);
        return GIFMovie::createWithData(bytes.data(), bytes.size());
    }

    // A 4 x 2 screen on the four-colour palette, frames of the given delays (hundredths of a second).
    static RawGif timed(std::initializer_list<int> delays)
    {
        RawGif gif;
        gif.width = 4, gif.height = 2, gif.globalMap = kPalette;
        uint8_t index = 0;
        // Neighbouring frames get different colours. A delay of -1 passes through solidFrame to
        // encode, which then writes no graphics control extension for that frame.
        for (int delay : delays) gif.frames.push_back(giftest::solidFrame(0, 0, 4, 2, index++ % 4, delay));
        return gif;
    }
};

::testing::AssertionResult pixelIs(const Bitmap* bitmap, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    // A null bitmap and a position outside it become ordinary failures, so callers can pass
    // movie->bitmap() straight in without asserting on it first.
    if (!bitmap) return ::testing::AssertionFailure() << "no bitmap";
    const Rgba* p = bitmap->getAddr(x, y);
    if (!p) return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is outside";
    if (p->red == r && p->green == g && p->blue == b && p->alpha == a) return ::testing::AssertionSuccess();
    // The channels are cast to int because a stream would print a uint8_t as a character.
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int(p->red) << "," << int(p->green)
                                         << "," << int(p->blue) << "," << int(p->alpha);
}

TEST_F(GifMovieTest, FrameDurationsAreTheDelayInCentisecondsWithA50MsFloor)
{
    // Delays 0 and 2 (20 ms), 5 (exactly 50 ms), 10, 25, and a frame without a graphics control extension.
    GIFMovie* movie = load(timed({0, 2, 5, 10, 25, -1}));
    ASSERT_NE(movie, nullptr);
    // Ten times the delay, raised to 50 where it is less: 0 and 2 would give 0 and 20 ms, 5 lands
    // on the floor itself, 25 gives 250. The frame without a delay gets the floor too.
    const unsigned int expected[] = {50, 50, 50, 100, 250, 50};
    unsigned int total = 0;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(movie->getGifFrameByIndex(i).m_frameData.m_duration, expected[i]) << "frame " << i;
        total += expected[i];
    }
    // The loop length sums the floored durations, 550 ms, and not the delays as written, which
    // come to 420 ms.
    EXPECT_EQ(movie->duration(), total);
    EXPECT_EQ(movie->width(), 4);
    EXPECT_EQ(movie->height(), 2);
    EXPECT_FALSE(movie->isOpaque());
}

TEST_F(GifMovieTest, TheTimePicksTheFirstFrameWhoseRunningSumReachesItAndWraps)
{
    GIFMovie* movie = load(timed({10, 10, 20}));  // 100, 100 and 200 ms
    ASSERT_NE(movie, nullptr);
    struct Step {
        unsigned int time;
        int index;
    };
    // The running sums are 100, 200 and 400. A time equal to a sum still belongs to the frame that
    // ends there, so 100 gives frame 0 and 101 frame 1. In the same way 400 stays on frame 2, and
    // 401 is 1 ms into the next loop. 550 wraps to 150, frame 1.
    const Step steps[] = {{0, 0},   {100, 0}, {101, 1}, {150, 1}, {200, 1}, {201, 2},
                          {400, 2}, {401, 0}, {550, 1}, {4294967294u, 0}};  // the last: 94 ms into a loop
    for (const Step& s : steps) {
        // The index must follow from setTime alone; no bitmap is requested between the steps.
        movie->setTime(s.time);
        EXPECT_EQ(movie->getCurrentIndex(), s.index) << "at " << s.time << " ms";
    }
}

TEST_F(GifMovieTest, SetTimeReportsAFrameChangeOnlyOnce)
{
    GIFMovie* movie = load(timed({10, 10, 20}));
    ASSERT_NE(movie, nullptr);
    // A fresh movie holds a marker for its time, not 0, and appendTime must not add to that
    // marker.
    EXPECT_EQ(movie->currentTime(), UNINITIALIZED_UINT);
    EXPECT_TRUE(movie->appendTime(150)) << "from an unset time, appending starts at 0";
    EXPECT_EQ(movie->currentTime(), 150u);
    // This request draws frame 1. Its span is 101 to 200 ms, so moving from 150 to 180 afterwards
    // changes nothing on the canvas.
    ASSERT_NE(movie->bitmap(), nullptr);
    EXPECT_FALSE(movie->setTime(180)) << "still frame 1, already drawn";
    EXPECT_FALSE(movie->setTime(180)) << "the same time again";
    // 180 + 100 = 280 ms, past the running sum of 200, so frame 2 is due.
    EXPECT_TRUE(movie->appendTime(100));
    EXPECT_EQ(movie->getCurrentIndex(), 2);
    // A sum past 2^32 wraps in 64 bits: 280 + (2^32 - 1) = 4294967575, which is 375 ms into the 400 ms loop.
    movie->appendTime(4294967295u);
    // currentTime gives the time within the loop, not the total played. A 32-bit sum would have
    // wrapped to 279 instead.
    EXPECT_EQ(movie->currentTime(), 375u);
}

TEST_F(GifMovieTest, AMovieWithoutDurationStaysAtTimeZero)
{
    // The smallest Movie: onGetInfo succeeds without filling in a duration, and no frame can be
    // drawn. It lives on the stack, outside the autorelease pool.
    struct Empty : Movie {
        bool onGetInfo(Info*) override { return true; }
        bool onSetTime(unsigned int) override { return false; }
        bool onGetBitmap(Bitmap*) override { return false; }
    } movie;
    movie.setTime(5);  // 5 mod 0 would stop the program
    EXPECT_EQ(movie.currentTime(), 0u);
    movie.appendTime(7);
    EXPECT_EQ(movie.currentTime(), 0u);
    // A failed onGetBitmap must come out as null, not as a bitmap that nobody filled.
    EXPECT_EQ(movie.bitmap(), nullptr);
}

// The painting colour fills the canvas before frame 0 (here the column x = 3 that frame 0 leaves uncovered).
TEST_F(GifMovieTest, ThePaintingColourIsTheOpaqueBackgroundOnlyUnderAnOpaqueFirstFrameWithAGlobalMap)
{
    // The last four fields are the colour expected at the uncovered pixel.
    struct Case {
        const char* name;
        bool globalMap;
        int background;
        int transparent;
        uint8_t r, g, b, a;
    };
    // The first row meets all the conditions for an opaque painting colour, and each other row
    // breaks one of them, which must leave the canvas clear. Index 9 is past a map of four
    // entries.
    const Case cases[] = {
        {"opaque frame 0, background blue", true, 2, -1, 0, 0, 255, 255},
        {"frame 0 with a transparent index", true, 2, 3, 0, 0, 0, 0},
        {"background index past the map", true, 9, -1, 0, 0, 0, 0},
        {"no global map", false, 0, -1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RawGif gif;
        gif.width = 4, gif.height = 2, gif.background = c.background;
        if (c.globalMap) gif.globalMap = kPalette;
        RawFrame frame = giftest::solidFrame(0, 0, 3, 2, 1);
        frame.transparent = c.transparent;
        // With the same palette as a local map, index 1 stays green, so the check on the covered
        // pixel holds for each case.
        if (!c.globalMap) frame.localMap = kPalette;
        gif.frames.push_back(frame);
        GIFMovie* movie = load(gif);
        ASSERT_NE(movie, nullptr) << c.name;
        Bitmap* canvas = movie->bitmap();
        // The frame itself must be drawn whatever the painting colour is; this separates a frame
        // that was not drawn from a wrong canvas fill.
        EXPECT_TRUE(pixelIs(canvas, 0, 0, 0, 255, 0, 255)) << c.name;
        EXPECT_TRUE(pixelIs(canvas, 3, 1, c.r, c.g, c.b, c.a)) << c.name;
    }
}

TEST_F(GifMovieTest, EachMovieWorksOutItsOwnPaintingColour)
{
    RawGif opaque;
    opaque.width = 4, opaque.height = 2, opaque.globalMap = kPalette, opaque.background = 0;
    // The frame covers columns 0 and 1 of 4, which leaves x = 3 to show the painting colour, here
    // entry 0 of the map, red.
    opaque.frames.push_back(giftest::solidFrame(0, 0, 2, 2, 1));
    // The two files differ in nothing but the transparent index, so a different canvas colour can
    // come from that alone. The opaque one is loaded first, because its colour is the one that
    // would be noticed if it were shared.
    RawGif transparent = opaque;
    transparent.frames[0].transparent = 3;

    GIFMovie* first = load(opaque);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(pixelIs(first->bitmap(), 3, 0, 255, 0, 0, 255));
    GIFMovie* second = load(transparent);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(pixelIs(second->bitmap(), 3, 0, 0, 0, 0, 0)) << "the first movie's red must not carry over";
}

TEST_F(GifMovieTest, IndexesPastTheMapAndFramesWithoutAnyMapAreNotDrawn)
{
    RawGif gif;
    gif.width = 3, gif.height = 1, gif.globalMap = kPalette;
    RawFrame first = giftest::solidFrame(0, 0, 3, 1, 0);
    first.transparent = 3;  // a transparent painting colour
    first.indexes = {1, 200, 255};
    // Left at 0, the code size would come from the four-entry map as 2, giving codes of 3 bits;
    // the high bits of 200 would then run into the codes after it.
    first.codeSize = 8;  // so that 200 and 255 can be coded
    gif.frames.push_back(first);
    GIFMovie* movie = load(gif);
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(pixelIs(movie->bitmap(), 0, 0, 0, 255, 0, 255));
    // A skipped pixel keeps the painting colour. Without the transparent index that would be
    // background entry 0, red, and not clear.
    EXPECT_TRUE(pixelIs(movie->bitmap(), 1, 0, 0, 0, 0, 0));
    EXPECT_TRUE(pixelIs(movie->bitmap(), 2, 0, 0, 0, 0, 0));

    RawGif mapless;
    mapless.width = 2, mapless.height = 1;
    // With neither map, encode falls back to a code size of 2, so the pixel data is still well
    // formed. The movie must load and leave its canvas clear.
    mapless.frames.push_back(giftest::solidFrame(0, 0, 2, 1, 1));
    GIFMovie* blank = load(mapless);
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(pixelIs(blank->bitmap(), 1, 0, 0, 0, 0, 0));
}

TEST_F(GifMovieTest, FramesAreClippedToTheScreen)
{
    RawGif gif;
    gif.width = 4, gif.height = 4, gif.globalMap = kPalette, gif.background = 3;
    // The frame spans 2 to 7 both ways on a 4 x 4 screen, so only its top left 2 x 2 pixels can be
    // seen.
    gif.frames.push_back(giftest::solidFrame(2, 2, 6, 6, 2));
    GIFMovie* movie = load(gif);
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(pixelIs(movie->bitmap(), 3, 3, 0, 0, 255, 255));
    // Outside the frame the canvas shows background entry 3, white.
    EXPECT_TRUE(pixelIs(movie->bitmap(), 1, 1, 255, 255, 255, 255));
}

TEST_F(GifMovieTest, OversizedScreensAndFramesFailBeforeTheirPixelsAreAllocated)
{
    struct Case {
        const char* name;
        int screenWidth, screenHeight;
        int frameWidth, frameHeight;
        bool loads;
    };
    // The limit lies at 4096 x 4096, or 67,108,864 bytes of pixels, and one more row must fail.
    // The last row shows that a frame is refused for its own size even when the screen is small.
    const Case cases[] = {
        // 65535 x 16385 x 4 bytes wraps to 196,604 in 32 bits.
        {"a screen whose byte count wraps an int", 65535, 16385, 1, 1, false},
        {"a screen one row past the limit", 4096, 4097, 1, 1, false},
        {"a screen at the limit", 4096, 4096, 1, 1, true},
        {"a frame far larger than its screen", 16, 16, 65535, 65535, false},
    };
    for (const Case& c : cases) {
        RawGif gif;
        gif.width = c.screenWidth, gif.height = c.screenHeight, gif.globalMap = kPalette;
        // Four pixels of data whatever the frame claims: the claim alone must be refused.
        RawFrame frame = giftest::solidFrame(0, 0, 1, 1, 1);
        frame.width = c.frameWidth, frame.height = c.frameHeight;
        frame.indexes.assign(4, 1);
        gif.frames.push_back(frame);
        const std::vector<uint8_t> bytes = giftest::encode(gif);
        // A new capture for each case, set up before loading, so that lines logged for one case
        // cannot satisfy the check of the next.
        LogCapture log;
        GIFMovie* movie = GIFMovie::createWithData(bytes.data(), bytes.size());
        EXPECT_EQ(movie != nullptr, c.loads) << c.name;
        if (!c.loads) {
            EXPECT_FALSE(log.lines().empty()) << c.name;
        }
    }
}

TEST_F(GifMovieTest, EveryTruncationOfAFileFailsCleanly)
{
    std::ifstream in(testDataPath("gif/im_optimized.gif"), std::ios::binary);
    // Stream buffer iterators read the bytes raw, without skipping whitespace. The extra
    // parentheses keep the line from being parsed as a function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // If the data file were missing, the vector would be empty and the loop below would pass
    // without checking anything.
    ASSERT_GT(bytes.size(), 100u);
    // The whole file has to load, or the nulls below would say nothing about truncation.
    ASSERT_NE(GIFMovie::createWithData(bytes.data(), bytes.size()), nullptr);
    LogCapture quiet;
    // Lengths run from 0 to one byte short of the file, so losing just the last byte must fail as
    // well.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_EQ(GIFMovie::createWithData(bytes.data(), length), nullptr) << length << " bytes";
    }
}

TEST_F(GifMovieTest, FilesWithoutFramesOrScreenFail)
{
    RawGif noFrames;
    noFrames.width = 4, noFrames.height = 4, noFrames.globalMap = kPalette;
    LogCapture log;
    // Without frames, encode still writes the header, the map and the trailer, so the absence of
    // frames is what is refused here.
    const std::vector<uint8_t> empty = giftest::encode(noFrames);
    EXPECT_EQ(GIFMovie::createWithData(empty.data(), empty.size()), nullptr);
    EXPECT_TRUE(log.contains("GIFMovie: the file has no frames"));

    const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    EXPECT_EQ(GIFMovie::createWithData(png, sizeof png), nullptr);
    EXPECT_EQ(GIFMovie::create("/no/such/file.gif"), nullptr);

    // A zero-sized screen loads, but has no canvas to composite into.
    RawGif flat;
    flat.width = 0, flat.height = 0, flat.globalMap = kPalette;
    flat.frames.push_back(giftest::solidFrame(0, 0, 1, 1, 1));
    GIFMovie* movie = load(flat);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->bitmap(), nullptr);
    EXPECT_EQ(movie->getGifFrameByIndex(0).m_bm, nullptr);
    // An index past the last frame gives a frame marked -1.
    EXPECT_EQ(movie->getGifFrameByIndex(1).m_frameData.m_index, -1);
}

// The count includes the dot entries and the descriptor that opendir itself holds, so it means
// something only when compared with another count. Without /proc it is 0.
int openDescriptors()
{
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir)) ++count;
        closedir(dir);
    }
    return count;
}

TEST(GifUtilsTest, TheSignatureCheckLooksAtSixBytesAndClosesWhatItOpens)
{
    const std::string dir = giftest::scratchDir();
    struct Case {
        const char* name;
        std::string bytes;
        bool gif;
    };
    // The bytes decide, not the extension. The three accepted stamps are listed beside a near
    // miss, GIF88a, and a file shorter than the six bytes read.
    const Case cases[] = {
        {"gif89a.bin", "GIF89a\x01\x00", true},
        {"gif87a.bin", "GIF87a", true},
        {"gifver.bin", "GIFVER rest", true},
        {"gif88a.bin", "GIF88a", false},
        {"short.bin", "GIF", false},
        {"picture.png", std::string("\x89PNG\r\n\x1a\n", 8), false},
    };
    const int before = openDescriptors();
    for (const Case& c : cases) {
        const std::string path = dir + "/" + c.name;
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // isGif opens it and no descriptor of the test's own is counted.
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(GifUtils::isGif(path.c_str()), c.gif) << c.name;
    }
    // The loop has been through matches, mismatches and a short read, so a file left open on any
    // of those paths would raise the count.
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_FALSE(GifUtils::isGif("/no/such/file.gif"));
    EXPECT_FALSE(GifUtils::isGif(nullptr));

    const std::string offset = dir + "/offset.bin";
    std::ofstream(offset, std::ios::binary) << "xxGIF89a";
    FILE* file = GifUtils::openFile(offset.c_str());
    ASSERT_NE(file, nullptr);
    // The check reads from the current position: from 0 it would see xxGIF8 and refuse.
    std::fseek(file, 2, SEEK_SET);
    EXPECT_TRUE(GifUtils::isGifFile(file));
    EXPECT_EQ(std::ftell(file), 2) << "the position is restored";
    GifUtils::closeFile(file);
}

TEST(GifBitmapTest, SizesChangedAfterAllocationMakeTheBitmapInvalid)
{
    Bitmap bitmap(3, 2);
    // The constructor records the sizes; there are no pixels until allocateBitmap succeeds.
    EXPECT_FALSE(bitmap.isValid());
    ASSERT_TRUE(bitmap.allocateBitmap());
    EXPECT_TRUE(bitmap.isValid());
    EXPECT_EQ(bitmap.getPixelLenth(), 6);
    // Columns run from 0 to 2, so x = 3 is the first one outside.
    EXPECT_EQ(bitmap.getAddr(3, 0), nullptr);
    // The sizes are public fields, while the buffer still holds 6 pixels. An address worked out
    // from the new width would lie far beyond it, so getAddr must return null.
    bitmap.m_width = 1000;
    EXPECT_FALSE(bitmap.isValid());
    EXPECT_EQ(bitmap.getAddr(500, 0), nullptr);

    // In 32 bits this byte count wraps to 196,604, which would allocate far too small a buffer.
    Bitmap tooLarge(65535, 16385);
    EXPECT_FALSE(tooLarge.allocateBitmap());
    Bitmap debug = Bitmap::getDebugBitmap(16, 16);
    ASSERT_TRUE(debug.isValid());
    EXPECT_NE(debug.getAddr(0, 0)->red, debug.getAddr(8, 0)->red);
}

}  // namespace
