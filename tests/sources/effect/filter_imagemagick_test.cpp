/*
 * Draws two filter sprites and compares their pixels with what ImageMagick's convert makes of the
 * same picture. A case pairs a sprite factory with the command-line operation that should give the
 * same result. The test writes one PNG, loads it as a texture, draws the sprite, runs the
 * operation on the same file and compares the two RGBA buffers. Where convert cannot be run the
 * test skips itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "EffectTestSupport.h"
#include "ScratchDir.h"
#include "TestSupport.h"
#include "sources/effect/QVSpriteBrightness.h"
#include "sources/effect/QVSpriteThreshold.h"

namespace {

bool run(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()) == 0; }

// ImageMagick's result of `operation` on the picture file, as raw RGBA rows from the top.
Picture magick(const std::string& input, const std::string& operation, const ScratchDir& scratch, int w, int h)
{
    const std::string out = scratch.at("out.rgba");
    Picture picture{w, h, {}};
    // A failed command gives a picture with its size set but no bytes; the caller's comparison of
    // buffer sizes then fails the test.
    if (!run("convert '" + input + "' " + operation + " -depth 8 'rgba:" + out + "'")) return picture;
    const std::string bytes = readFileBytes(out);
    picture.rgba.assign(bytes.begin(), bytes.end());
    return picture;
}

struct MagickCase {
    const char* name;
    std::function<CCSprite*(CCTexture2D*)> make;
    const char* operation;
    int tolerance;
};

class FilterImageMagickTest : public EffectTest, public ::testing::WithParamInterface<MagickCase> {};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MagickCase.
void PrintTo(const MagickCase& c, std::ostream* os) { *os << c.name; }

template <class T>
T* filtered(CCTexture2D* texture)
{
    return ccCreate<T>([texture](T* s) { return s->initWithTexture(texture, CCRect(0, 0, 48, 32)); });
}

const MagickCase kCases[] = {
    {"brightness is ImageMagick's multiply",
     [](CCTexture2D* t) {
         QVSpriteBrightness* s = filtered<QVSpriteBrightness>(t);
         s->configFilter(0.6f);
         return s;
     },
     "-channel RGB -evaluate multiply 0.6 +channel", 2},
    {"threshold is ImageMagick's threshold on grey",
     [](CCTexture2D* t) {
         QVSpriteThreshold* s = filtered<QVSpriteThreshold>(t);
         // The same cut as the 45% of the operation; both sides give pure black or white, hence
         // the tolerance of 0.
         s->threshold = 0.45f;
         return s;
     },
     "-threshold 45%", 0},
};

}  // namespace

TEST_P(FilterImageMagickTest, MatchesImageMagick)
{
    if (!run("convert -version")) GTEST_SKIP() << "ImageMagick is not installed";
    ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    // A grey ramp across, with a colour ramp below it: threshold reads grey, the colour checks the channels.
    const std::string input = scratch.at("in.png");
    // The 32 x 48 grey ramp is turned to 48 x 32 and 16 colour rows go below it. The crop keeps 32
    // rows from row 8 on: 24 grey ones, then 8 coloured.
    ASSERT_TRUE(run("convert -size 32x48 gradient:white-black -rotate 90 \\( -size 48x16 gradient:red-blue \\) "
                    "-append +repage -crop 48x32+0+8 +repage -depth 8 -type TrueColor 'png24:" + input + "'"));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(input.c_str());
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->getPixelsWide(), 48u);
    CCSprite* sprite = GetParam().make(texture);
    const Picture ours = drawn(sprite);
    const Picture theirs = magick(input, GetParam().operation, scratch, 48, 32);
    ASSERT_EQ(theirs.rgba.size(), ours.rgba.size());
    // Threshold compares on grey rows only: ImageMagick's intensity of a colour is not the filter's luminance.
    const int rows = std::string(GetParam().operation).find("threshold") != std::string::npos ? 24 : 32;
    // With 24 rows the sprite's picture is cut to 48 * 24 * 4 = 4608 bytes. Its v then spans the
    // grey part only, so it is scaled by 24 / 32 to meet the same row in the uncut reference.
    EXPECT_TRUE(matches(Picture{48, rows, std::vector<unsigned char>(ours.rgba.begin(), ours.rgba.begin() + 48 * rows * 4)},
                        [&](float u, float v) { return theirs.sample(u, v * rows / 32.0f); }, GetParam().tolerance));
}

INSTANTIATE_TEST_SUITE_P(ImageMagick, FilterImageMagickTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MagickCase>& info) { return std::to_string(info.index); });
