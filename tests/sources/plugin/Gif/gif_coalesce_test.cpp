// Frames composited by GIFMovie against ImageMagick's coalesced frames of the same files, made by two independent
// encoders (tests/data/gif/make-gifs.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "CCAutoreleasePool.h"
#include "GifTestSupport.h"
#include "TestSupport.h"
#include "sources/plugin/Gif/Bitmap.h"
#include "sources/plugin/Gif/GIFMovie.h"

namespace {

struct CoalesceCase {
    const char* file;
    // Our painting colour where ImageMagick leaves the canvas transparent: the global background colour, opaque,
    // because frame 0 has no transparent index (ImageMagick starts from and restores to transparency).
    bool paintsBackground;
    Rgba background;
};

Rgba rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    Rgba c;
    c.setColor(r, g, b, a);
    return c;
}

const Rgba kClear = rgba(0, 0, 0, 0);

std::ostream& operator<<(std::ostream& os, const CoalesceCase& c) { return os << c.file; }

// Equal pixel for pixel; a pixel that ImageMagick leaves transparent (whatever colour it keeps under alpha 0) must be
// our painting colour.
::testing::AssertionResult sameFrame(const Bitmap& ours, const std::vector<uint8_t>& theirs, Rgba painting)
{
    for (int y = 0; y < ours.m_hight; ++y) {
        for (int x = 0; x < ours.m_width; ++x) {
            const Rgba& p = *ours.getAddr(x, y);
            const uint8_t* q = &theirs[(static_cast<size_t>(y) * ours.m_width + x) * 4];
            const Rgba want = q[3] == 0 ? painting : rgba(q[0], q[1], q[2], q[3]);
            if (p.red != want.red || p.green != want.green || p.blue != want.blue || p.alpha != want.alpha) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << int(p.red) << "," << int(p.green) << ","
                       << int(p.blue) << "," << int(p.alpha) << ", want " << int(want.red) << "," << int(want.green)
                       << "," << int(want.blue) << "," << int(want.alpha);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class GifCoalesceTest : public ::testing::TestWithParam<CoalesceCase> {
protected:
    void SetUp() override
    {
        if (!giftest::hasImageMagick()) {
            GTEST_SKIP() << "ImageMagick's convert is not installed (tools/install-deps)";
        }
    }
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_P(GifCoalesceTest, FramesMatchImageMagick)
{
    const std::string path = testDataPath(std::string("gif/") + GetParam().file);
    giftest::Coalesced reference;
    ASSERT_TRUE(giftest::coalesce(path, &reference));
    GIFMovie* movie = GIFMovie::create(path.c_str());
    ASSERT_NE(movie, nullptr);
    ASSERT_EQ(movie->getGifCount(), static_cast<int>(reference.frames.size()));
    ASSERT_EQ(movie->width(), reference.width);
    ASSERT_EQ(movie->height(), reference.height);
    const Rgba painting = GetParam().paintsBackground ? GetParam().background : kClear;
    size_t transparentInReference = 0;
    for (int i = 0; i < movie->getGifCount(); ++i) {
        GifFrame frame = movie->getGifFrameByIndex(i);
        ASSERT_NE(frame.m_bm, nullptr) << "frame " << i;
        EXPECT_EQ(frame.m_frameData.m_index, i);
        EXPECT_TRUE(sameFrame(*frame.m_bm, reference.frames[i], painting)) << "frame " << i;
        for (size_t p = 3; p < reference.frames[i].size(); p += 4) transparentInReference += reference.frames[i][p] == 0;
    }
    // Where the painting colour differs from ImageMagick's, the file must show it somewhere for the rule to be tested.
    if (GetParam().paintsBackground) {
        EXPECT_GT(transparentInReference, 0u);
    }
}

// The canvas continues from the last drawn frame or restarts at frame 0; any order of requests gives the frames a
// fresh movie composites in sequence.
TEST_P(GifCoalesceTest, AnyOrderGivesTheSameFrames)
{
    const std::string path = testDataPath(std::string("gif/") + GetParam().file);
    GIFMovie* sequential = GIFMovie::create(path.c_str());
    ASSERT_NE(sequential, nullptr);
    std::vector<Bitmap> expected;
    for (int i = 0; i < sequential->getGifCount(); ++i) expected.push_back(*sequential->getGifFrameByIndex(i).m_bm);

    GIFMovie* shuffled = GIFMovie::create(path.c_str());
    std::vector<int> order;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < shuffled->getGifCount(); ++i) order.push_back(i);
    }
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (int i : order) {
        const Bitmap& got = *shuffled->getGifFrameByIndex(i).m_bm;
        ASSERT_EQ(got.byteLength(), expected[i].byteLength());
        EXPECT_TRUE(std::equal(got.getRGBA(), got.getRGBA() + got.byteLength(), expected[i].getRGBA()))
            << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Encoders, GifCoalesceTest,
    ::testing::Values(CoalesceCase{"im_full.gif", false, {}}, CoalesceCase{"im_optimized.gif", false, {}},
                      CoalesceCase{"im_background.gif", true, rgba(255, 0, 0, 255)},
                      CoalesceCase{"im_previous.gif", false, {}}, CoalesceCase{"gs_local.gif", false, {}},
                      CoalesceCase{"gs_background.gif", true, rgba(255, 0, 0, 255)},
                      CoalesceCase{"gs_previous.gif", false, {}}, CoalesceCase{"gs_optimized.gif", false, {}}),
    [](const ::testing::TestParamInfo<CoalesceCase>& info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        return name;
    });

}  // namespace
