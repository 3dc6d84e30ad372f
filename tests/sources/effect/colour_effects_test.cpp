/*
 * Draws sprites and nodes through the colour effects and compares the pixels read back with values
 * worked out on the CPU. Most tests follow one path: build a small picture, upload it as a texture
 * the test owns, put a node on it, draw, compare. The matrix registry is a single shared instance,
 * so it is destroyed after each test and indices start again at 0. Where a test loses the GL
 * context, it recreates the context first and posts the foreground event second, and then expects
 * the same image.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGLProgram.h"
#include "CCLayerColor.h"
#include "CCNotificationCenter.h"
#include "EffectTestSupport.h"
#include "TestSupport.h"
#include "sources/effect/QVFragmentEffect.h"
#include "sources/effect/QVMixtureEffect.h"
#include "sources/effect/QVShaderNode.h"

namespace {

// Opaque colours on the left, a transparent right half with one opaque island.
Picture mixed()
{
    // Both ramps stay inside a byte: red runs from 40 to 180 over x 0 to 7, green from 200 down to
    // 60 over y 0 to 7. Since each pixel on the left differs from its neighbours, a shifted or
    // flipped image fails the comparison.
    return Picture::make(16, 8, [](int x, int y) {
        if (x < 8) return ccc4(static_cast<GLubyte>(40 + x * 20), static_cast<GLubyte>(200 - y * 20), 90, 255);
        if (x == 12 && y == 4) return ccc4(255, 255, 255, 255);
        return ccc4(0, 0, 0, 0);
    });
}

Rgba times(Rgba c, const QVMatrix44& m)
{
    // Output channel j is the dot product of the colour with the four floats starting at 4 * j.
    // Alpha takes part like a channel: with weights (-1, 0, 0, 1) opaque white gives -1 + 1 = 0,
    // while a fully transparent black pixel gives 0 under any weights. The clamp matches what an
    // 8-bit target can hold.
    auto column = [&](int j) {
        const float* k = &m._matrix[4 * j];
        return std::clamp(c.r * k[0] + c.g * k[1] + c.b * k[2] + c.a * k[3], 0.0f, 1.0f);
    };
    return {column(0), column(1), column(2), column(3)};
}

// The registry would outlive a single test, and nodes left in it would shift the index 0 that the
// tests expect from their first addEffectNode.
class ColourEffectTest : public EffectTest {
protected:
    void TearDown() override
    {
        QVFragmentEffect::destroy();
        EffectTest::TearDown();
    }
    CCSprite* spriteOf(CCTexture2D* texture) { return CCSprite::createWithTexture(texture); }
};

}  // namespace

TEST_F(ColourEffectTest, EveryBuiltInMatrixShadesTheTexture)
{
    const Picture picture = mixed();
    // The test owns this reference and gives it back with release() on its last line.
    CCTexture2D* texture = newTexture(picture);
    QVFragmentEffect* effects = QVFragmentEffect::getInstance();
    ASSERT_EQ(effects->matrixCount(), 7);
    CCSprite* sprite = spriteOf(texture);
    // Black makes the check strict, because a tint by it would turn every colour channel to zero.
    sprite->setColor(ccc3(0, 0, 0));  // the node's colour does not tint the result
    const int index = effects->addEffectNode(sprite);
    ASSERT_EQ(index, 0);
    EXPECT_EQ(sprite->getShaderProgram()->retainCount(), 2u) << "the node and the registry, no leaked reference";
    for (int mode = EM_NONE; mode <= EM_COLD; ++mode) {
        ASSERT_TRUE(effects->setEffect(sprite, mode));
        EXPECT_EQ(effects->getEffectMode(index), mode);
        resetGLState();
        const QVMatrix44 matrix = *effects->matrixAt(mode);
        // The expected pixel uses the registry's own matrix but does the arithmetic on the CPU, so
        // this proves that the shader reads the sixteen floats in the same layout as times().
        EXPECT_TRUE(matches(drawn(sprite), [&](float u, float v) { return times(picture.sample(u, v), matrix); }, 2))
            << "mode " << mode;
    }
    // Invert: opaque white becomes black, transparent stays (0, 0, 0, 0).
    effects->setEffect(index, EM_INVERT);
    resetGLState();
    const Picture inverted = drawn(sprite);
    EXPECT_TRUE(colorNear(toBytes(inverted.at(12, 4)), ccc4(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(toBytes(inverted.at(14, 1)), ccc4(0, 0, 0, 0)));
    texture->release();
}

TEST_F(ColourEffectTest, RegistryRefusesWhatItDoesNotHold)
{
    QVFragmentEffect* effects = QVFragmentEffect::getInstance();
    CCTexture2D* texture = newTexture(mixed());
    CCSprite* sprite = spriteOf(texture);
    // Shares its texture with the registered sprite but is never added, so a lookup that went by
    // texture instead of by node would wrongly find it.
    CCSprite* stranger = spriteOf(texture);
    ASSERT_EQ(effects->addEffectNode(sprite), 0);
    ASSERT_TRUE(effects->setEffect(0, EM_COLD));
    struct Refusal {
        int index, mode;
    };
    // Each pair has one bad half. The first three name the registered node with a mode just past
    // the seven matrices, far past them, and below zero; the last two use mode 0 with node indices
    // on either side of the only one held.
    for (Refusal r : {Refusal{0, 7}, Refusal{0, 99}, Refusal{0, -1}, Refusal{-1, 0}, Refusal{1, 0}}) {
        EXPECT_FALSE(effects->setEffect(r.index, r.mode)) << r.index << ", " << r.mode;
    }
    EXPECT_EQ(effects->getEffectMode(0), EM_COLD) << "a refused change leaves the mode";
    // -1 stands for an unknown index or node. It cannot be mistaken for a mode, as setEffect
    // refuses negative ones.
    EXPECT_EQ(effects->getEffectMode(-1), -1);
    EXPECT_EQ(effects->getEffectMode(1), -1);
    EXPECT_EQ(effects->getEffectMode(stranger), -1);
    EXPECT_FALSE(effects->setEffect(stranger, EM_NONE));
    EXPECT_FALSE(effects->setEffect(static_cast<CCNode*>(nullptr), EM_NONE));
    texture->release();
}

TEST_F(ColourEffectTest, MatricesAreAddedFromValuesAndText)
{
    QVFragmentEffect* effects = QVFragmentEffect::getInstance();
    // This matrix must vanish with the registry. The pointer is fetched again after destroy(),
    // because the old one no longer refers to a live instance.
    effects->addEffectMatrix(QVMatrix44{});
    QVFragmentEffect::destroy();
    effects = QVFragmentEffect::getInstance();
    EXPECT_EQ(effects->matrixCount(), 7) << "a fresh registry after destroy";
    EXPECT_EQ(effects->addEffectMatrix(QVMatrix44{}), EM_USER_DEFINED);

    const std::array<float, 16> identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    struct TextCase {
        const char* text;
        std::array<float, 16> matrix;
    };
    // Parts between bars fill the matrix from the first float on. Positions the text does not
    // reach keep their identity value, parts after the sixteenth are dropped, and a part that is
    // no number counts as 0. So "-0.25|x|1e1" sets the first three floats to -0.25, 0 and 10 and
    // leaves the other thirteen as in the identity.
    const TextCase cases[] = {
        {"1|0|0|0|0|1|0|0|0|0|1|0|0|0|0|1", identity},
        {"", identity},
        {"0.5|2", {0.5f, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"-0.25|x|1e1", {-0.25f, 0, 10, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
    };
    for (const TextCase& c : cases) {
        const int index = effects->addEffectMatrix(c.text);
        const QVMatrix44* added = effects->matrixAt(index);
        ASSERT_NE(added, nullptr);
        // Exact comparison is fine here, since all the expected values can be held in a float
        // without rounding. Vectors let a failure print all sixteen numbers.
        EXPECT_EQ(std::vector<float>(added->_matrix, added->_matrix + 16), std::vector<float>(c.matrix.begin(), c.matrix.end()))
            << '"' << c.text << '"';
    }
}

TEST_F(ColourEffectTest, MatrixProgramsComeBackAfterAContextLoss)
{
    QVFragmentEffect* effects = QVFragmentEffect::getInstance();
    CCTexture2D* texture = newTexture(mixed());
    CCSprite* sprite = spriteOf(texture);
    // The create function hands out an autoreleased sprite; this reference keeps it alive across
    // the reload and is paired with the release below.
    sprite->retain();
    effects->setEffect(effects->addEffectNode(sprite), EM_BURNS);
    const Picture before = drawn(sprite);
    ASSERT_TRUE(recreateContextAndReload());
    // Has to follow the new context: programs rebuilt before it existed would be lost with the old
    // one.
    CCNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    resetGLState();
    // No tolerance this time, as the rebuilt program and its matrix must reproduce the earlier
    // image exactly.
    EXPECT_EQ(drawn(sprite).rgba, before.rgba);
    EXPECT_EQ(effects->getEffectMode(sprite), EM_BURNS);
    sprite->release();
    texture->release();
}

TEST_F(ColourEffectTest, GoneNodesAreNeverTouched)
{
    QVFragmentEffect* effects = QVFragmentEffect::getInstance();
    CCTexture2D* texture = newTexture(mixed());
    // Made with new, so the test holds the only reference and the release below destroys the
    // sprite at once instead of when a pool is drained.
    auto* sprite = new CCSprite();
    ASSERT_TRUE(sprite->initWithTexture(texture));
    ASSERT_EQ(effects->addEffectNode(sprite), 0);
    sprite->release();
    // The registry does not keep nodes alive. A dead node's entry stays at its index with a null
    // pointer, so it reads as EM_NONE and not as the -1 of an index that was never handed out.
    EXPECT_EQ(effects->entry(0)->_pNode, nullptr);
    EXPECT_FALSE(effects->setEffect(0, EM_INVERT));
    EXPECT_EQ(effects->getEffectMode(0), EM_NONE);
    texture->release();
}

TEST_F(ColourEffectTest, MixtureSpriteOutlinesTintsAndEmbosses)
{
    const Picture picture = mixed();
    CCTexture2D* texture = newTexture(picture);
    QVMixtureEffect* sprite = ccCreate<QVMixtureEffect>([&](QVMixtureEffect* s) { return s->initWithTexture(texture); });
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->mode, 1) << "a fresh mixture sprite outlines";
    EXPECT_EQ(sprite->texSize[0], 16);
    sprite->setColor(ccc3(255, 0, 255));
    const Picture outlined = drawn(sprite);
    // Transparent pixels beside opaque ones take the sprite's colour. (11, 3) touches the island
    // at (12, 4) only by a corner, (8, 6) borders the half that ends at x = 7, and (14, 1) has no
    // opaque neighbour. The opaque pixel (3, 3) keeps the picture's colour without a magenta tint.
    EXPECT_TRUE(colorNear(toBytes(outlined.at(11, 3)), ccc4(255, 0, 255, 255), 1)) << "next to the island";
    EXPECT_TRUE(colorNear(toBytes(outlined.at(8, 6)), ccc4(255, 0, 255, 255), 1)) << "next to the opaque half";
    EXPECT_TRUE(colorNear(toBytes(outlined.at(14, 1)), ccc4(0, 0, 0, 0)));
    EXPECT_TRUE(colorNear(toBytes(outlined.at(3, 3)), toBytes(picture.at(3, 3)), 1));

    sprite->setColor(ccc3(255, 255, 255));
    struct RateCase {
        float rate;
        float factor;
    };
    // A negative rate acts as 0 and gives black. With rate 2 a green of 200 would reach 400 and is
    // capped at 255. Alpha is left alone in all three cases.
    for (RateCase c : {RateCase{-1, 0}, RateCase{0.5f, 0.5f}, RateCase{2, 2}}) {
        sprite->setLightRate(c.rate);
        resetGLState();
        EXPECT_TRUE(matches(drawn(sprite), [&](float u, float v) {
            const Rgba p = picture.sample(u, v);
            return Rgba{std::min(1.0f, p.r * c.factor), std::min(1.0f, p.g * c.factor), std::min(1.0f, p.b * c.factor), p.a};
        }, 2)) << c.rate;
    }
    // Replaces the light rate of 2 left by the loop, so no factor appears below. The weights add
    // up to 1, which keeps white white; (40, 200, 90) becomes about 140 in each channel.
    sprite->setBlackWhitePic(true);
    resetGLState();
    EXPECT_TRUE(matches(drawn(sprite), [&](float u, float v) {
        const Rgba p = picture.sample(u, v);
        const float grey = p.r * 0.299f + p.g * 0.587f + p.b * 0.114f;
        return Rgba{grey, grey, grey, p.a};
    }, 2));

    const Picture flat = Picture::make(8, 8, [](int, int) { return ccc4(200, 30, 30, 255); });
    CCTexture2D* flatTexture = newTexture(flat);
    QVMixtureEffect* relief = ccCreate<QVMixtureEffect>([&](QVMixtureEffect* s) { return s->initWithTexture(flatTexture); });
    relief->setRelief();
    resetGLState();
    EXPECT_TRUE(colorNear(toBytes(drawn(relief).at(4, 4)), ccc4(128, 128, 128, 255), 1)) << "flat areas are mid-grey";
    flatTexture->release();
    texture->release();
}

TEST_F(ColourEffectTest, ShaderNodeRedrawsTheScreenThroughItsShaderOverAPrivateCopy)
{
    CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
    resetGLState();
    const char* vertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 CC_MVPMatrix;
varying vec4 v_color;
void main() { gl_Position = CC_MVPMatrix * a_position; v_color = a_color; }
)";
    // The copy with red and blue exchanged, times the colour; green carries the time in tenths of a second.
    const char* fragment = R"(
varying vec4 v_color;
uniform vec2 resolution;
uniform float time;
uniform sampler2D tex0;
void main()
{
    vec4 c = texture2D(tex0, gl_FragCoord.xy / resolution);
    gl_FragColor = vec4(c.b, time / 10.0, c.r, 1.0) * v_color;
}
)";
    const std::string file = testDataPath("effect/quadrants.png");
    EXPECT_EQ(QVShaderNode::create("no/such.png", vertex, fragment), nullptr);
    QVShaderNode* node = QVShaderNode::create(file.c_str(), vertex, fragment);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->getContentSize().equals(CCSize(256, 256)));
    // Adding 1/60 as a float 120 times does not land exactly on 2, hence the tolerance in the next
    // check.
    for (int frame = 0; frame < 120; ++frame) node->update(1 / 60.0f);
    EXPECT_NEAR(node->time, 2.0f, 1e-3);

    // Covers only the left 128 columns, so x = 60 falls on red and x = 200 on the empty
    // background.
    CCLayerColor* left = CCLayerColor::create(ccc4(255, 0, 0, 255), 128, 256);
    left->visit();
    node->setColor(ccColor4F{1, 1, 1, 1});
    // The node reads what is already on the screen, so the layer has to be drawn before it. Red
    // (1, 0, 0) turns into (0, 2 / 10, 1), which is (0, 51, 255) in bytes; the black background
    // keeps just the green 51.
    node->visit();
    EXPECT_TRUE(colorNear(pixelAt(60, 100), ccc4(0, 51, 255, 255), 2)) << "red became blue, time 2 s";
    EXPECT_TRUE(colorNear(pixelAt(200, 100), ccc4(0, 51, 0, 255), 2));

    // The picture it was made with is untouched: a sprite of it still shows its quadrants.
    CCSprite* sprite = CCSprite::create(file.c_str());
    resetGLState();
    const Picture shown = drawn(sprite);
    EXPECT_TRUE(colorNear(toBytes(shown.at(2, 2)), ccc4(255, 0, 0, 255), 1));
    EXPECT_TRUE(colorNear(toBytes(shown.at(12, 12)), ccc4(255, 255, 255, 255), 1));

    // A context loss: the node makes its program and its copy target again.
    node->retain();
    ASSERT_TRUE(recreateContextAndReload());
    CCNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    resetGLState();
    // The new context starts without the earlier drawing, so the red half is painted again before
    // the node copies it. No update ran in between, so the time is still 2 s.
    CCLayerColor::create(ccc4(255, 0, 0, 255), 128, 256)->visit();
    node->visit();
    EXPECT_TRUE(colorNear(pixelAt(60, 100), ccc4(0, 51, 255, 255), 2));
    node->release();
    CCDirector::purgeSharedDirector();
}
