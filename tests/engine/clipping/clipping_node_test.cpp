/*
 * Draws clipping nodes into the test frame and reads single pixels back to see what the stencil
 * let through. The drawing tests build a red child under a clipping node, clear the frame, visit
 * the node directly and probe points whose place relative to the stencil is known. The last test
 * draws nothing: it calls the lifecycle methods by hand and uses a scheduled selector to see
 * whether the stencil is running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CCClippingNode.h"
#include "CCDirector.h"
#include "CCImage.h"
#include "CCLayerColor.h"
#include "CCScheduler.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "GLTestContext.h"

namespace {

// The clear value matches the clear color in drawAlone, so a pixel that nothing has drawn on
// compares equal to it.
const ccColor4B kRed = ccc4(255, 0, 0, 255);
const ccColor4B kClear = ccc4(0, 0, 0, 0);

// The position is the lower left corner: a square of 100 at (50, 50) covers 50..150 in its
// parent's space. The default is opaque white, which suits stencils, where the covered area counts
// and the color is not seen.
CCLayerColor* square(float x, float y, float size, ccColor4B color = ccc4(255, 255, 255, 255))
{
    CCLayerColor* layer = CCLayerColor::create(color, size, size);
    layer->setPosition(CCPoint(x, y));
    return layer;
}

// A clipping node at (20, 20) whose child covers 0..200 (in its space) in red, clipped by a 100-point square at
// (50, 50): inside is 70..170 in the frame.
CCClippingNode* clippedRed(CCNode* stencil)
{
    CCClippingNode* clip = CCClippingNode::create(stencil);
    // The offset tells the node's space from the frame's. A stencil drawn without it would cover
    // 50..150, and the probes at 60 and 168 would both come out wrong.
    clip->setPosition(CCPoint(20, 20));
    clip->addChild(square(0, 0, 200, kRed));
    return clip;
}

// Both buffers are cleared first, because stencil bits or colors left by an earlier draw would
// change the probes. The node is visited without a scene and without being entered, so drawing
// here does not depend on the running state.
void drawAlone(CCNode* node)
{
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    node->visit();
}

class ClippingNodeTest : public GLTest {};

TEST_F(ClippingNodeTest, ChildrenShowInsideTheStencilOnlyOrOutsideWhenInverted)
{
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    // Clipping is done through the stencil buffer, so without its bits the pixel checks below
    // would say nothing about the node.
    ASSERT_GE(bits, 8);

    struct Probe {
        int x, y;
        bool inside;
    };
    // The points at 72 and 168 lie two points inside the edges of 70..170. The outside points
    // still lie on the red child, which covers 20..220, so they must turn red when the clip is
    // inverted.
    const std::vector<Probe> probes = {{120, 120, true}, {72, 72, true}, {168, 168, true},
                                       {60, 120, false}, {120, 180, false}, {210, 210, false}};
    for (bool inverted : {false, true}) {
        CCClippingNode* clip = clippedRed(square(50, 50, 100));
        clip->setInverted(inverted);
        drawAlone(clip);
        for (const Probe& p : probes) {
            // Inverting swaps the two regions: (120, 120) is inside and shows red normally, but
            // with inverted set the comparison true != true gives false and it must stay clear.
            const bool shown = p.inside != inverted;
            EXPECT_TRUE(colorNear(pixelAt(p.x, p.y), shown ? kRed : kClear)) << p.x << "," << p.y << " inverted "
                                                                             << inverted;
        }
        // Outside the child itself nothing is drawn either way, and the stencil is never visible.
        EXPECT_TRUE(colorNear(pixelAt(230, 230), kClear));
        // A stencil test left on would go on clipping whatever is drawn after this node.
        EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    }
}

TEST_F(ClippingNodeTest, AlphaThresholdCutsTheStencilByTexelAlpha)
{
    // 64 x 64: the left half transparent, the right half opaque.
    std::vector<unsigned char> pixels(64 * 64 * 4, 0);
    // Columns 32 to 63 get 255 in the four channels, and the rest keep the zero fill. The rows are
    // alike, so it makes no difference which way up the texture is drawn.
    for (int y = 0; y < 64; ++y) {
        for (int x = 32; x < 64; ++x) {
            for (int c = 0; c < 4; ++c) pixels[(y * 64 + x) * 4 + c] = 255;
        }
    }
    CCImage* image = new CCImage();
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 64, 64, 8, true));
    CCTexture2D* texture = new CCTexture2D();
    ASSERT_TRUE(texture->initWithImage(image));
    // The image has served its purpose once the texture is made. The texture's own reference is
    // kept until after the loop, since both cases build a sprite from it.
    image->release();

    struct Case {
        float threshold;
        bool leftShown;
    };
    // With a threshold of 1 the whole quad acts as the stencil, transparent texels included. At
    // 0.5 the texels with alpha 0 are dropped, so the left half stops letting the child through.
    for (const Case& c : {Case{1.f, true}, Case{0.5f, false}}) {
        CCSprite* stencil = CCSprite::createWithTexture(texture);
        ASSERT_NE(stencil, nullptr);
        // With the anchor in the corner, the sprite covers 50..114 in the node and 70..134 in the
        // frame, so texel column n sits at x = 70 + n.
        stencil->setAnchorPoint(CCPoint(0, 0));
        stencil->setPosition(CCPoint(50, 50));
        CCClippingNode* clip = clippedRed(stencil);
        clip->setAlphaThreshold(c.threshold);
        drawAlone(clip);
        // Column 48 is in the opaque half and column 16 in the transparent one; both probes sit at
        // half height.
        EXPECT_TRUE(colorNear(pixelAt(70 + 48, 70 + 32), kRed)) << c.threshold;
        EXPECT_TRUE(colorNear(pixelAt(70 + 16, 70 + 32), c.leftShown ? kRed : kClear)) << c.threshold;
        // The stencil keeps its own program once drawn.
        EXPECT_EQ(stencil->getShaderProgram(), CCSprite::create()->getShaderProgram());
    }
    texture->release();
}

TEST_F(ClippingNodeTest, NestedClipsIntersect)
{
    // The outer stencil covers 0..120 and the inner one 60..180, so red may show in 60..120 alone.
    // The probe at 30 is in the outer square only and the one at 150 in the inner only, so each
    // catches the loss of one of the two clips.
    CCClippingNode* outer = CCClippingNode::create(square(0, 0, 120));
    CCClippingNode* inner = CCClippingNode::create(square(60, 60, 120));
    inner->addChild(square(0, 0, 256, kRed));
    outer->addChild(inner);
    drawAlone(outer);
    EXPECT_TRUE(colorNear(pixelAt(90, 90), kRed));
    EXPECT_TRUE(colorNear(pixelAt(30, 30), kClear));
    EXPECT_TRUE(colorNear(pixelAt(150, 150), kClear));
}

TEST_F(ClippingNodeTest, WithoutStencilNothingShowsUnlessInverted)
{
    // A null stencil is allowed and counts as an empty shape: nothing is inside it, and everything
    // is outside.
    CCClippingNode* clip = clippedRed(nullptr);
    drawAlone(clip);
    EXPECT_TRUE(colorNear(pixelAt(120, 120), kClear));
    clip->setInverted(true);
    drawAlone(clip);
    EXPECT_TRUE(colorNear(pixelAt(120, 120), kRed));
}

// Counts the frames its scheduled selector saw.
class TickingNode : public CCNode {
public:
    static TickingNode* create()
    {
        TickingNode* node = new TickingNode();
        node->init();
        node->autorelease();
        return node;
    }
    void tick(float) { ++ticks; }
    int ticks = 0;
};

TEST(ClippingNodeLifecycle, StencilIsNoChildButEntersExitsAndCleansUpWithTheNode)
{
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    TickingNode* stencil = TickingNode::create();
    // Scheduled before the node runs, the selector stays paused until onEnter, so the tick count
    // shows whether the clipping node passed its own enter on to the stencil.
    stencil->schedule(schedule_selector(TickingNode::tick));
    CCClippingNode* clip = CCClippingNode::create(stencil);
    // The extra reference is balanced by the release at the end.
    clip->retain();
    EXPECT_EQ(clip->getChildrenCount(), 0u);
    EXPECT_EQ(stencil->getParent(), nullptr);

    clip->onEnter();
    EXPECT_TRUE(stencil->isRunning());
    scheduler->update(0.016f);
    EXPECT_EQ(stencil->ticks, 1);

    TickingNode* replacement = TickingNode::create();
    // Swapping the stencil while the node runs must stop the old one and start the new one at
    // once, without waiting for the next enter.
    clip->setStencil(replacement);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(replacement->isRunning());

    clip->onExit();
    EXPECT_FALSE(replacement->isRunning());
    // This time the stencil is set while the node is stopped. No scheduler update runs between the
    // following enter and exit, so the count stays at 1, and after cleanup even a new enter must
    // not bring the ticking back.
    clip->setStencil(stencil);
    clip->onEnter();
    clip->onExit();
    clip->cleanup();
    clip->onEnter();
    scheduler->update(0.016f);
    EXPECT_EQ(stencil->ticks, 1) << "cleanup stops the stencil's schedules";
    clip->onExit();
    clip->release();
}

}  // namespace
