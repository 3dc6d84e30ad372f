/*
 * Draws small pictures through the sprite filters and compares the result with CPU models of the
 * same formulas. Sprites mostly come from filtered(), which spreads one over a whole texture,
 * while the test keeps ownership of that texture. Other tests look at the radii, weights and
 * program pointers the filters expose, to pin down when weights are recomputed, who owns a
 * program, and what is rebuilt after a context loss. The failure tests take shaders or pictures
 * away and expect no draw or a null result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CCDrawCounter.h"
#include "CCGLProgram.h"
#include "CCNotificationCenter.h"
#include "EffectTestSupport.h"
#include "ScratchDir.h"
#include "TestSupport.h"
#include "sources/effect/QVSpriteBlur.h"
#include "sources/effect/QVSpriteBrightness.h"
#include "sources/effect/QVSpriteImageProcess.h"
#include "sources/effect/QVSpriteInkwell.h"
#include "sources/effect/QVSpritePinch.h"
#include "sources/effect/QVSpriteRemoveBK.h"
#include "sources/effect/QVSpriteTransparent.h"

namespace {

// T needs an initWithTexture that takes a texture and a rectangle. Callers do not release the
// result; a test that needs it beyond a reload retains it.
template <class T>
T* filtered(CCTexture2D* texture)
{
    return ccCreate<T>([texture](T* s) {
        const CCSize size = texture->getContentSize();
        return s->initWithTexture(texture, CCRect(0, 0, size.width, size.height));
    });
}

// Squares of strong colours on black: a blur has edges to soften, the black-remover black to drop.
Picture squares()
{
    return Picture::make(24, 24, [](int x, int y) {
        if (x >= 4 && x < 12 && y >= 4 && y < 12) return ccc4(255, 40, 0, 255);
        // Has no upper limit on x, so this square touches the right edge and a blur there also
        // samples outside the picture.
        if (x >= 14 && y >= 10 && y < 20) return ccc4(0, 200, 255, 255);
        // A single half-bright pixel, with 128 as its largest channel, gives the black removers an
        // opacity between 0 and 1 to produce.
        if (x == 20 && y == 2) return ccc4(128, 64, 0, 255);
        return ccc4(0, 0, 0, 255);
    });
}

// What the blur's fragment stage computes: the weights of the sprite's parameters in the pattern of its weight sum.
Rgba blurredAt(const Picture& p, const QVSpriteBlur& blur, float u, float v)
{
    const int radius = blur._samplingRadius;
    // Below radius 1 the picture passes through unchanged, and the weight sum, which may be left
    // from an earlier radius, is not used.
    if (radius < 1) return p.sample(u, v);
    double sum[4] = {0, 0, 0, 0};
    // Offsets are in texels and are divided by the picture's size to become texture coordinates.
    // The scale is negative, so the weight falls with the squared distance from the centre.
    auto add = [&](int dx, int dy, int copies) {
        const Rgba c = p.sample(u + dx / static_cast<float>(p.width), v + dy / static_cast<float>(p.height));
        const double w = copies * blur._cons * std::exp((dx * dx + dy * dy) * blur._scale);
        sum[0] += c.r * w, sum[1] += c.g * w, sum[2] += c.b * w, sum[3] += c.a * w;
    };
    add(0, 0, 1);
    for (int dx = 0; dx <= radius; ++dx) {
        if (dx > 0) add(dx, 0, 1), add(-dx, 0, 1);
        // With dx = 0 the pairs (dx, dy) and (-dx, dy) are the same texel, so the vertical axis
        // counts twice and the horizontal axis once. This has to stay: _weightSum is built on the
        // same pattern, and dropping the doubles would make the total differ from the divisor and
        // darken the image.
        for (int dy = 1; dy <= radius; ++dy) add(dx, dy, 1), add(-dx, dy, 1), add(dx, -dy, 1), add(-dx, -dy, 1);
    }
    const double n = blur._weightSum;
    return {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n),
            static_cast<float>(sum[3] / n)};
}

class FilterBehaviourTest : public EffectTest {};

}  // namespace

TEST_F(FilterBehaviourTest, BlackRemoversTurnIntensityIntoOpacity)
{
    const Picture picture = squares();
    CCTexture2D* texture = newTexture(picture);
    // The casts give the braced list one element type; two different pointer types would not
    // compile here.
    for (CCSprite* sprite : {static_cast<CCSprite*>(filtered<QVSpriteRemoveBK>(texture)),
                             static_cast<CCSprite*>(filtered<QVSpriteTransparent>(texture))}) {
        ASSERT_NE(sprite, nullptr);
        sprite->setColor(ccc3(255, 255, 128));
        const Picture result = drawn(sprite);
        EXPECT_TRUE(matches(result, [&](float u, float v) {
            const Rgba c = picture.sample(u, v);
            // The largest channel becomes the opacity, and the colour is divided by it to return
            // to full strength. Black is handled first because it would divide by zero. The
            // sprite's colour is applied after the division, so only blue is reduced, by 128 /
            // 255.
            const float ratio = std::max({c.r, c.g, c.b});
            if (ratio == 0) return Rgba{0, 0, 0, 0};
            return Rgba{c.r / ratio, c.g / ratio, c.b / ratio * 128 / 255.0f, ratio};
        }, 2));
        // (0.5, 0.25, 0, 1) becomes (1, 0.5, 0, 0.5).
        EXPECT_TRUE(colorNear(toBytes(result.at(20, 2)), ccc4(255, 128, 0, 128), 2));
    }
    texture->release();
}

TEST_F(FilterBehaviourTest, BlurMatchesItsWeightsAndKeepsUniformColour)
{
    const Picture picture = squares();
    CCTexture2D* texture = newTexture(picture);
    QVSpriteBlur* blur = filtered<QVSpriteBlur>(texture);
    ASSERT_NE(blur, nullptr);
    EXPECT_FLOAT_EQ(blur->blur_.x, 1 / 24.0f);
    for (float size : {1.0f, 3.0f, 12.0f}) {
        blur->setBlurSize(size);
        const Picture result = drawn(blur);
        // The model takes radius, scale and sum from the sprite itself, so this proves that the
        // shader agrees with those fields. Whether the fields hold the right values is checked
        // separately in the test of the weights.
        EXPECT_TRUE(matches(result, [&](float u, float v) { return blurredAt(picture, *blur, u, v); }, 2)) << size;
    }
    texture->release();

    // The weights sum exactly to the divisor: a uniform picture stays as it is, whatever the radius.
    const Picture grey = Picture::make(16, 16, [](int, int) { return ccc4(90, 140, 200, 255); });
    CCTexture2D* flat = newTexture(grey);
    QVSpriteBlur* flatBlur = filtered<QVSpriteBlur>(flat);
    flatBlur->setBlurSize(7);
    EXPECT_TRUE(matches(drawn(flatBlur), [](float, float) { return Rgba{90 / 255.0f, 140 / 255.0f, 200 / 255.0f, 1}; }, 1));
    flat->release();
}

TEST_F(FilterBehaviourTest, BlurWeightsFollowTheTruncatedRadius)
{
    CCTexture2D* texture = newTexture(squares());
    QVSpriteBlur* blur = filtered<QVSpriteBlur>(texture);
    ASSERT_NE(blur, nullptr);

    blur->setBlurSize(1);
    const float cons = 2 / 3.141592f;
    // Weight of a texel at the given squared distance for radius 1. Sigma is half the radius, 0.5,
    // so the exponent's factor is -0.5 / 0.25 = -2 and the constant 1 / (2 * pi * 0.25) = 2 / pi.
    auto w = [&](int squared) { return static_cast<float>(cons * std::exp(squared * -2.0f)); };
    EXPECT_FLOAT_EQ(blur->_scale, -2.0f);
    EXPECT_FLOAT_EQ(blur->_cons, cons);
    // Since w(0) equals cons, the first two terms leave the centre counted once. The six w(1) are
    // the two vertical neighbours taken twice and the two horizontal ones taken once; the four
    // w(2) are the corners.
    EXPECT_NEAR(blur->_weightSum, -cons + 2 * w(0) + 4 * w(1) + 2 * w(1) + 4 * w(2), 1e-5);

    blur->setBlurSize(2.9f);
    EXPECT_EQ(blur->_blurRadius, 2);
    const float scale2 = blur->_scale, sum2 = blur->_weightSum;
    // Zero serves as a marker: 2.9 and 2.0 both truncate to 2, and a recomputation would overwrite
    // it. The real sum is put back afterwards.
    blur->_weightSum = 0;
    blur->setBlurSize(2.0f);
    EXPECT_EQ(blur->_weightSum, 0) << "the same integer radius computes nothing";
    blur->_weightSum = sum2;

    // Sampling stops at 10 texels while sigma stays at 15 / 2 = 7.5, so a large blur is cut off at
    // its rim but keeps the slope of its full radius.
    blur->setBlurSize(15);
    EXPECT_EQ(blur->_blurRadius, 15);
    EXPECT_EQ(blur->_samplingRadius, 10);
    EXPECT_FLOAT_EQ(blur->_scale, -0.5f / (7.5f * 7.5f)) << "sigma follows the full radius";

    blur->setBlurSize(4);
    const float scale4 = blur->_scale, cons4 = blur->_cons, sum4 = blur->_weightSum;
    // Size 0 clears both radii and leaves the weights of radius 4 in place, where they do no harm
    // because nothing is sampled around the texel.
    blur->setBlurSize(0);
    EXPECT_EQ(blur->_blurRadius, 0);
    EXPECT_EQ(blur->_samplingRadius, 0);
    EXPECT_EQ(blur->_scale, scale4);
    EXPECT_EQ(blur->_cons, cons4);
    EXPECT_EQ(blur->_weightSum, sum4);
    // Radius 2 gives -0.5 and radius 4 gives -0.125, so the comparisons above would notice weights
    // that had never moved on from the earlier radius.
    EXPECT_NE(scale2, scale4);
    texture->release();
}

TEST_F(FilterBehaviourTest, ContextLossRebuildsTheProgramsAndTheSameImageComesBack)
{
    const Picture picture = squares();
    CCTexture2D* texture = newTexture(picture);
    QVSpriteBlur* blur = filtered<QVSpriteBlur>(texture);
    QVSpritePinch* pinch = filtered<QVSpritePinch>(texture);
    blur->retain();
    pinch->retain();
    blur->setBlurSize(3);
    const Picture before = drawn(blur);
    resetGLState();
    const Picture pinchedBefore = drawn(pinch);

    ASSERT_TRUE(recreateContextAndReload());
    CCNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    resetGLState();
    // The rebuild sets the radius back to 0. Otherwise setBlurSize(3) would count as the same
    // radius, compute nothing and leave the new program without its weights.
    EXPECT_EQ(blur->_blurRadius, 0);
    EXPECT_EQ(blur->getShaderProgram(), blur->m_pShaderProgram);
    EXPECT_EQ(blur->getShaderProgram()->retainCount(), 1u) << "the rebuilt program has the sprite as its only owner";
    blur->setBlurSize(3);
    EXPECT_EQ(blur->_samplingRadius, 3) << "the old radius computes its weights again";
    const Picture after = drawn(blur);
    EXPECT_EQ(after.rgba, before.rgba);
    resetGLState();
    // No setter is called on the pinch sprite after the loss, so the rebuild alone has to restore
    // all that its image needs.
    EXPECT_EQ(drawn(pinch).rgba, pinchedBefore.rgba);
    blur->release();
    pinch->release();
    texture->release();
}

TEST_F(FilterBehaviourTest, FileFiltersOwnTheirProgramAlone)
{
    CCTexture2D* texture = newTexture(squares());
    QVSpriteBrightness* sprite = filtered<QVSpriteBrightness>(texture);
    ASSERT_NE(sprite->m_pShaderProgram, nullptr);
    EXPECT_EQ(sprite->m_pShaderProgram, sprite->getShaderProgram());
    // The member and the node's program are the same object with a count of 1, so exactly one
    // release is due for it. An additional retain would leak the program, and an additional
    // release would free it too early.
    EXPECT_EQ(sprite->m_pShaderProgram->retainCount(), 1u);
    // GL reports -1 for a uniform that the linked program does not have.
    EXPECT_NE(sprite->brightnessUniform, -1);
    texture->release();
}

TEST_F(FilterBehaviourTest, MissingShaderOrLookupPictureDrawsNothingAndSaysSo)
{
    ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    // A resource folder with the inkwell's shaders but not its lookup picture, and no brightness shaders.
    for (const char* name : {"QVSpriteInkwell.vsh", "QVSpriteInkwell.fsh"}) {
        scratch.write(std::string("res/plg/effect/") + name,
                      readFileBytes(std::string(QV_SOURCE_DIR) + "/res/plg/effect/" + name));
    }
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string root = files->getResourceRoot();
    // The source tree is taken off the search path and the root moved before any filter is made;
    // otherwise the real shaders would still be found. The old root is kept so that it can be
    // restored below.
    files->removeSearchPath(QV_SOURCE_DIR);
    files->setResourceRoot(scratch.path());
    CCTexture2D* texture = newTexture(squares());

    // Capturing starts before the sprites are built, because the missing shader is reported during
    // their initialisation.
    LogCapture log;
    QVSpriteBrightness* unbuilt = filtered<QVSpriteBrightness>(texture);
    ASSERT_NE(unbuilt, nullptr) << "the sprite still initialises";
    EXPECT_EQ(unbuilt->m_pShaderProgram, nullptr);
    EXPECT_TRUE(log.contains("res/plg/effect/QVSpriteBrightness.vsh")) << log.joined();
    EXPECT_TRUE(matches(drawn(unbuilt), [](float, float) { return Rgba{0, 0, 0, 0}; }, 0));
    // A transparent image could also come from a draw that wrote nothing visible; the counter
    // shows that no draw was issued at all.
    EXPECT_EQ(g_uNumberOfDraws, 0u);

    QVSpriteInkwell* inkwell = filtered<QVSpriteInkwell>(texture);
    ASSERT_NE(inkwell->m_pShaderProgram, nullptr);
    EXPECT_TRUE(matches(drawn(inkwell), [](float, float) { return Rgba{0, 0, 0, 0}; }, 0));
    // Draws a second time without the picture, so that the count below can show the message is
    // logged once and not on every frame.
    drawn(inkwell);
    EXPECT_EQ(g_uNumberOfDraws, 0u);
    int reports = 0;
    for (const std::string& line : log.lines()) reports += line.find("the filter lookup picture res/plg/effect/QVSpriteInkwell.png") == 0;
    EXPECT_EQ(reports, 1) << log.joined();

    // With the paths restored the same sprite tries again on its next draw, so an earlier failure
    // to find the picture is not final.
    files->setResourceRoot(root);
    files->addSearchPath(QV_SOURCE_DIR);
    EXPECT_TRUE(inkwell->m_pShaderProgram != nullptr);
    drawn(inkwell);
    EXPECT_EQ(g_uNumberOfDraws, 1u) << "the picture is loaded once it can be found";
    texture->release();
}

TEST_F(FilterBehaviourTest, CreateLoadsThePictureOrGivesNull)
{
    const std::string file = testDataPath("effect/quadrants.png");
    QVSpriteBrightness* sprite = QVSpriteBrightness::create(file.c_str());
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(16, 16)));
    EXPECT_EQ(QVSpriteBrightness::create("no/such/picture.png"), nullptr);
    EXPECT_EQ(QVSpriteImageProcess::create("no/such/picture.png", "", ""), nullptr);
}

TEST_F(FilterBehaviourTest, ImageProcessUploadsItsGridOfTexelOffsets)
{
    const char* vertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 CC_MVPMatrix;
varying vec2 v_texCoord;
void main() { gl_Position = CC_MVPMatrix * a_position; v_texCoord = a_texCoord; }
)";
    const char* fragment = R"(
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec2 u_TextureCoordOffset[25];
void main()
{
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 9; ++i) sum += texture2D(CC_Texture0, v_texCoord + u_TextureCoordOffset[i]);
    gl_FragColor = sum / 9.0;
}
)";
    CCTexture2D* texture = newTexture(squares());
    // Built by hand because the grid size must be set before initWithTexture, which uploads the
    // offsets. The test therefore owns the sprite and releases it.
    auto* sprite = new QVSpriteImageProcess();
    sprite->setOffsetColumns(3);
    // The 0 here and the -1 below must change nothing, whether they come before or after a valid
    // count.
    sprite->setOffsetRows(0);
    sprite->setOffsetRows(3);
    sprite->setOffsetColumns(-1);
    ASSERT_TRUE(sprite->initWithTexture(texture, CCRect(0, 0, 24, 24), vertex, fragment));
    EXPECT_EQ(sprite->getOffsetColumns(), 3) << "counts below 1 are ignored";
    const GLuint program = sprite->getShaderProgram()->getProgram();
    for (int entry = 0; entry < 9; ++entry) {
        GLfloat offset[2] = {0, 0};
        const std::string name = "u_TextureCoordOffset[" + std::to_string(entry) + "]";
        // Reads the value back from the program object, which need not be the one in use. Each
        // element is looked up by its own name instead of by adding to the first location.
        glGetUniformfv(program, glGetUniformLocation(program, name.c_str()), offset);
        // Entries run column by column: the quotient by 3 moves x and the remainder moves y, each
        // from -2 to 0 texels. Entry 5 has quotient 1 and remainder 2, so its offset is (-1 / 24,
        // 0).
        EXPECT_FLOAT_EQ(offset[0], (entry / 3 - 2) / 24.0f) << entry;
        EXPECT_FLOAT_EQ(offset[1], (entry % 3 - 2) / 24.0f) << entry;
    }
    sprite->release();
    texture->release();
}
