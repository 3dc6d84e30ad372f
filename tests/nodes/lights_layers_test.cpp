/*
 * Checks overlay and effect nodes by what they draw and which touches they let through: crack
 * lines, a cropping layer, a touch blocker, two spot lights and guide overlays with a window in a
 * shade. Drawing tests call visit, update or the director's main loop and then sample pixels,
 * including pixels inside a render texture. Touch tests enter a claiming target and an overlay,
 * send touches and look at what the target recorded. State that outlives a test, such as the
 * scissor switch and the shared director, is put back at its end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "CCArray.h"
#include "CCDirector.h"
#include "CCDrawingPrimitives.h"
#include "CCEGLView.h"
#include "CCLayerColor.h"
#include "CCPointArray.h"
#include "CCRenderTexture.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "NodesTest.h"
#include "TouchTest.h"
#include "nodes/HelpLayerRectangle.h"
#include "nodes/HelpLayerRoundness.h"
#include "nodes/QVCreviceLayer.h"
#include "nodes/QVCropLayer.h"
#include "nodes/QVNoTouchLayer.h"
#include "nodes/QVRandom.h"
#include "nodes/QVSpotLight.h"
#include "nodes/QVSpotLight2.h"

namespace {

const int B = kCCTouchBegan, E = kCCTouchEnded;

// A layer below the overlays that claims every touch and keeps where each began.
class TouchTarget : public CCLayer {
public:
    // One-by-one mode hands over touches singly, and returning true from ccTouchBegan claims them.
    // The priority decides whether an overlay gets the touch first, as lower numbers are served
    // earlier.
    static TouchTarget* create(int priority)
    {
        return ccCreate<TouchTarget>([&](TouchTarget* t) {
            if (!t->init()) return false;
            t->setTouchMode(kCCTouchesOneByOne);
            t->setTouchPriority(priority);
            t->setTouchEnabled(true);
            return true;
        });
    }
    bool ccTouchBegan(CCTouch* touch, CCEvent*) override
    {
        began.push_back(touch->getLocation());
        deltas.push_back(touch->getDelta());
        return true;
    }
    std::vector<CCPoint> began;
    std::vector<CCPoint> deltas;
};

double degreesOf(const CCPoint& v)
{
    // The result of atan2 lies between -180 and 180; negative angles are shifted, so (0, -1) gives
    // 270 rather than -90.
    double d = std::atan2(v.y, v.x) * 180 / M_PI;
    return d < 0 ? d + 360 : d;
}

class CreviceTest : public NodesGLTest {};

// The first two fields are what is asked for, the last is the number of lines that must be
// recorded.
struct CreviceCase {
    int lineCount, length;
    unsigned int lines;
};

TEST_F(CreviceTest, LinesSpreadEvenlyWithTenPointsThatJumpOutPastTheSixth)
{
    // With 400 lines the whole-number step 360 / 400 is 0, so they share one direction but are
    // still all recorded. A line count or a length of 0 records nothing.
    const CreviceCase cases[] = {{20, 100, 20}, {7, 80, 7}, {1, 40, 1}, {400, 60, 400}, {0, 100, 0}, {20, 0, 0}};
    const CCPoint centre(128, 128);
    for (const CreviceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lineCount << " lines of length " << c.length);
        // Seeding by the case makes the jitter the same on every run.
        seedRand01(c.lineCount + c.length);
        QVCreviceLayer* layer = QVCreviceLayer::createWithLineCount(c.lineCount);
        ASSERT_NE(layer, nullptr);
        layer->recordCrevice(c.length, centre);
        ASSERT_EQ(layer->getLineArr()->count(), c.lines);
        const int step = c.lineCount > 0 ? 360 / c.lineCount : 0;
        for (unsigned int i = 0; i < c.lines; ++i) {
            const auto& points = static_cast<CCPointArray*>(layer->getLineArr()->objectAtIndex(i))->getControlPoints();
            ASSERT_EQ(points.size(), 10u);
            // The far end shows the direction: 1 to 9 degrees past the line's share of the circle, give or take the
            // few points of jitter.
            double offset = degreesOf(points[9] - centre) - std::fmod(double(step) * i, 360.0);
            // Brings the difference to the short way round: a line aimed at 0 degrees that ends up
            // at 359 is off by -1, not by 359.
            if (offset < -180) offset += 360;
            if (offset > 180) offset -= 360;
            EXPECT_GE(offset, 1 - 3.0) << "line " << i;
            EXPECT_LE(offset, 9 + 3.0) << "line " << i;
            // The points at index 0 to 5 are taken as evenly spaced, the first about 15 from the
            // centre. The gap from index 5 to 6 is longer than that spacing by the length minus
            // 15, so a length of 100 adds about 85; the margins leave room for the jitter.
            const float d0 = points[0].getDistance(centre), d5 = points[5].getDistance(centre);
            const float d6 = points[6].getDistance(centre);
            const float spacing = (d5 - d0) / 5;
            EXPECT_NEAR(d0, 15, 8);
            EXPECT_NEAR(d6 - d5 - spacing, c.length - 15, 16) << "line " << i;
        }
    }
}

TEST_F(CreviceTest, RecordingAgainReplacesThePattern)
{
    QVCreviceLayer* layer = QVCreviceLayer::create();
    layer->recordCrevice(50, CCPoint(10, 10));
    layer->recordCrevice(50, CCPoint(200, 200));
    EXPECT_EQ(layer->getLineArr()->count(), 20u);
    EXPECT_EQ(layer->getCentre(), CCPoint(200, 200));
    const CCPoint first = static_cast<CCPointArray*>(layer->getLineArr()->objectAtIndex(0))->getControlPointAtIndex(0);
    EXPECT_LT(first.getDistance(CCPoint(200, 200)), 30);
}

TEST_F(CreviceTest, DrawingFollowsTheRecordedLinesAndDarkensTheBackground)
{
    QVCreviceLayer* layer = QVCreviceLayer::create();
    // A known clear colour shows whether drawing touches it: without recorded lines it has to stay
    // at 0.5.
    glClearColor(0.5f, 0.5f, 0.5f, 0.5f);
    layer->visit();
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[0], 0.5f);

    layer->recordCrevice(60, CCPoint(128, 128));
    // More lines claimed than recorded, and a short line: the draw keeps to what is there.
    layer->setLineCount(30);
    CCPointArray* shortLine = CCPointArray::create(2);
    shortLine->addControlPoint(CCPoint(1, 1));
    layer->getLineArr()->addObject(shortLine);
    // The line count now says 30 while the array holds 20 full lines and one with a single point.
    // Drawing has to go by the array and by each line's own points, or it would read past their
    // ends.
    layer->visit();
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_NEAR(clear[0], 0.1f, 1e-6);
    EXPECT_NEAR(clear[3], 1.0f, 1e-6);
    int lit = 0;
    const std::vector<uint8_t> frame = readPixels(0, 0, 256, 256);
    for (size_t i = 0; i < frame.size(); i += 4) lit += frame[i] > 200 ? 1 : 0;
    EXPECT_GT(lit, 200);
}

class CropTest : public NodesGLTest {};

TEST_F(CropTest, OnlyTheCropRectangleShowsWhereverTheLayerStands)
{
    // The crop rectangle is relative to the layer. At (50, 30) it covers x from 60 to 90 and y
    // from 50 to 90, so the samples one or two pixels beyond an edge must be clear although the
    // red child is far larger.
    const CCPoint positions[] = {CCPoint(0, 0), CCPoint(50, 30)};
    for (const CCPoint& at : positions) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        resetGLState();
        QVCropLayer* crop = QVCropLayer::createWithCrop(10, 20, 30, 40);
        crop->setPosition(at);
        crop->addChild(CCLayerColor::create(ccc4(255, 0, 0, 255), 256, 256));
        crop->visit();
        const float x0 = at.x + 10, y0 = at.y + 20;
        EXPECT_TRUE(colorNear(pixelAt(int(x0) + 1, int(y0) + 1), kRed));
        EXPECT_TRUE(colorNear(pixelAt(int(x0) + 28, int(y0) + 38), kRed));
        EXPECT_TRUE(colorNear(pixelAt(int(x0) + 31, int(y0) + 20), kClear));
        EXPECT_TRUE(colorNear(pixelAt(int(x0) + 10, int(y0) + 41), kClear));
        EXPECT_TRUE(colorNear(pixelAt(int(x0) - 2, int(y0) + 5), kClear));
        EXPECT_FALSE(CCEGLView::sharedOpenGLView()->isScissorEnabled());
    }
}

TEST_F(CropTest, AnEnclosingScissorBoxIsRestored)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    glEnable(GL_SCISSOR_TEST);
    view->setScissorInPoints(0, 0, 100, 100);
    // The crop lies wholly outside the enclosing box, so a box left behind by the crop would
    // differ plainly from the one expected.
    QVCropLayer* crop = QVCropLayer::createWithCrop(150, 150, 50, 50);
    crop->visit();
    EXPECT_TRUE(view->isScissorEnabled());
    EXPECT_EQ(view->getScissorRect(), CCRect(0, 0, 100, 100));
    // The switch is global GL state and would cut off the drawing of later tests.
    glDisable(GL_SCISSOR_TEST);
}

class BlockerTest : public TouchTest {};

TEST_F(BlockerTest, TheNoTouchLayerSwallowsEverythingWhileItRuns)
{
    // The target sits one above the lowest possible priority, so it is served right after the
    // blocker and before ordinary layers. It still receives nothing until the blocker leaves or
    // has its touches switched off.
    TouchTarget* target = TouchTarget::create(INT_MIN + 1);
    enter(target);
    QVNoTouchLayer* blocker = QVNoTouchLayer::create();
    enter(blocker);
    send(B, 10, 10);
    send(E, 10, 10);
    EXPECT_TRUE(target->began.empty());
    EXPECT_EQ(blocker->getTouchPriority(), INT_MIN);

    leave(blocker);
    send(B, 20, 20);
    send(E, 20, 20);
    EXPECT_EQ(target->began.size(), 1u);

    enter(blocker);
    blocker->setTouchEnabled(false);
    send(B, 30, 30);
    send(E, 30, 30);
    EXPECT_EQ(target->began.size(), 2u);
}

class SpotLightTest : public NodesGLTest {
protected:
    // The alpha of the render texture's pixel.
    static int alphaAt(CCRenderTexture* texture, int x, int y)
    {
        // Reading works on the bound framebuffer, so begin has to make the texture the target
        // first, and end gives the former one back.
        texture->begin();
        const int alpha = pixelAt(x, y).a;
        texture->end();
        return alpha;
    }
};

TEST_F(SpotLightTest, TheBreathingLightSwingsAroundItsRadiusAndReversesPastEitherBound)
{
    CCRenderTexture* darkness = CCRenderTexture::create(64, 64);
    QVSpotLight* light = QVSpotLight::create(darkness, 100, ccc4(0, 0, 0, 200));
    std::vector<int> radii;
    for (int frame = 0; frame < 30; ++frame) {
        light->update(1.0f / 60);
        radii.push_back(static_cast<int>(light->spotLightRadius));
    }
    // The radius moves by 1 a frame and turns once it is more than 5 away from 100: 105 still
    // grows to 106, and 95 still shrinks to 94. From one turn to the other it takes 12 frames.
    const std::vector<int> expected = {101, 102, 103, 104, 105, 106, 105, 104, 103, 102, 101, 100, 99, 98, 97,
                                       96,  95,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106};
    EXPECT_EQ(radii, expected);
}

TEST_F(SpotLightTest, TheLightFadesTheDarknessFromItsCentreToItsRim)
{
    CCRenderTexture* darkness = CCRenderTexture::create(256, 256);
    QVSpotLight* light = QVSpotLight::create(darkness, 60, ccc4(0, 0, 0, 200));
    light->setPosition(CCPoint(128, 128));
    light->spotLightRadius = 59;  // the next frame draws at 60
    light->update(1.0f / 60);
    // The darkness grows in step with the distance: 30 points out is half of the radius 60, so
    // about half of 200 remains. At 72 points, beyond the rim, the full 200 is left.
    EXPECT_LE(alphaAt(darkness, 128, 128), 3);
    EXPECT_NEAR(alphaAt(darkness, 158, 128), 100, 6);
    EXPECT_EQ(alphaAt(darkness, 200, 128), 200);
    EXPECT_EQ(alphaAt(darkness, 10, 10), 200);
}

class SpotLight2Test : public SpotLightTest {
protected:
    void SetUp() override
    {
        // The lights here are driven by the main loop, so the director needs its view and a fixed
        // frame time before it starts. The stage is no scene and is therefore retained and entered
        // by hand.
        SpotLightTest::SetUp();
        director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
        resetGLState();
        director->setFixedDeltaTime(1.0f / 60);
        director->startAnimation();
        stage = CCNode::create();
        stage->retain();
        stage->onEnter();
    }
    void TearDown() override
    {
        stage->onExit();
        stage->release();
        director->stopAnimation();
        CCDirector::purgeSharedDirector();
        SpotLightTest::TearDown();
    }
    int lines(const std::string& prefix) const
    {
        int n = 0;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix without scanning the line.
        for (const std::string& line : log.lines()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    CCDirector* director = nullptr;
    CCNode* stage = nullptr;
};

TEST_F(SpotLight2Test, TheHoleIsClearInColourAndAlphaAtTheCentre)
{
    CCRenderTexture* darkness = CCRenderTexture::create(256, 256);
    stage->addChild(darkness);
    QVSpotLight2* light = QVSpotLight2::create(darkness, 40, ccc4(60, 60, 60, 255));
    ASSERT_NE(light, nullptr);
    // No position was set: the light starts at the middle of its 256 x 256 texture. The second
    // sample below lies 72 points away, outside the radius of 40.
    EXPECT_EQ(light->getPosition(), CCPoint(128, 128));
    stage->addChild(light);
    director->mainLoop();
    darkness->begin();
    EXPECT_TRUE(colorNear(pixelAt(128, 128), kClear, 6));
    EXPECT_TRUE(colorNear(pixelAt(128, 200), ccc4(60, 60, 60, 255)));
    darkness->end();
}

TEST_F(SpotLight2Test, AfterRemoveSelfTheHoleSpreadsUntilTheLightAndTheDarknessGo)
{
    CCRenderTexture* darkness = CCRenderTexture::create(128, 128);
    stage->addChild(darkness);
    QVSpotLight2* light = QVSpotLight2::create(darkness, 100, ccc4(0, 0, 0, 255));
    // A second light on the same darkness, which keeps drawing after the first took it away.
    QVSpotLight2* other = QVSpotLight2::create(darkness, 10, ccc4(0, 0, 0, 255));
    stage->addChild(light);
    stage->addChild(other);
    // Needed to ask the light for its parent after the stage has let go of it.
    light->retain();
    light->removeSelf();
    EXPECT_EQ(lines("QVSpotLight2::RemoveSelf"), 1);
    // 100 + 3 n exceeds 500 first at n = 134.
    for (int frame = 1; frame <= 133; ++frame) director->mainLoop();
    EXPECT_EQ(light->getParent(), stage);
    EXPECT_FLOAT_EQ(light->spotLightRadius, 499);
    director->mainLoop();
    EXPECT_EQ(light->getParent(), nullptr);
    EXPECT_EQ(darkness->getParent(), nullptr);
    EXPECT_EQ(lines("实际删除灯光"), 1);
    EXPECT_TRUE(log.contains("实际删除灯光  502.000000"));
    // Further frames draw the second light on the detached darkness, and the first light's removal
    // must not be logged again.
    for (int frame = 0; frame < 5; ++frame) director->mainLoop();
    EXPECT_EQ(lines("实际删除灯光"), 1);
    light->release();
}

class GuideTest : public TouchTest {
protected:
    void SetUp() override
    {
        // The director gets the view after the base fixture is up, and the GL state is reset after
        // that, so a test starts on a clear frame.
        TouchTest::SetUp();
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        resetGLState();
    }
    void TearDown() override
    {
        // As a removal with clean-up would: the pulses stop and let go of the overlays' nodes.
        for (CCNode* overlay : overlays) {
            overlay->cleanup();
            overlay->release();
        }
        TouchTest::TearDown();
        CCDirector::purgeSharedDirector();
    }
    template <class T>
    T* kept(T* overlay)
    {
        // Pairs with TearDown, which cleans up and releases what is listed here. A null from a
        // failed create is passed through unlisted, so the caller can still assert on it.
        if (overlay) {
            overlay->retain();
            overlays.push_back(overlay);
        }
        return overlay;
    }
    // A round or rectangular overlay with the pointer at the origin.
    QVHelpLayer* overlay(bool round, const CCRect& rect)
    {
        if (round) return kept(HelpLayerRoundness::create(kPointer, CCPoint(), rect, 0));
        return kept(HelpLayerRectangle::create(kPointer, CCPoint(), rect, 0));
    }
    void tap(float x, float y)
    {
        send(B, x, y);
        send(E, x, y);
    }
    // What the overlay's 70 % black shade leaves in the frame on its own.
    ccColor4B shade()
    {
        // The shade is measured rather than computed, so the comparison follows the real blending.
        // The second reset wipes it from the frame before the test draws its overlay.
        resetGLState();
        CCLayerColor::create(ccc4(0, 0, 0, 180))->visit();
        const ccColor4B pixel = pixelAt(0, 0);
        resetGLState();
        return pixel;
    }
    TestDataSearchPath data;
    std::vector<CCNode*> overlays;
};

// The window over (60, 60) of 80 x 40: clear inside, shaded outside, the pointer drawn over both.
TEST_F(GuideTest, TheRectangleWindowIsClearAndTheRestShaded)
{
    const ccColor4B kShade = shade();
    // The window runs from (60, 60) to (140, 100): (65, 95) lies just inside, (100, 110) above it
    // and (150, 80) to its right.
    HelpLayerRectangle* guide = kept(HelpLayerRectangle::create(kPointer, CCPoint(60, 60), CCRect(0, 0, 80, 40), 0));
    ASSERT_NE(guide, nullptr);
    guide->visit();
    EXPECT_TRUE(colorNear(pixelAt(100, 90), kClear));
    EXPECT_TRUE(colorNear(pixelAt(65, 95), kClear));
    EXPECT_TRUE(colorNear(pixelAt(100, 110), kShade, 1));
    EXPECT_TRUE(colorNear(pixelAt(20, 20), kShade, 1));
    EXPECT_TRUE(colorNear(pixelAt(150, 80), kShade, 1));
    // The pointer stands to the right of the point, half its width away, centred on it vertically.
    EXPECT_TRUE(colorNear(pixelAt(80, 60), ccc4(255, 255, 0, 255), 1));
    EXPECT_TRUE(colorNear(pixelAt(66, 60), kClear));
    EXPECT_EQ(guide->getGuideRect(), CCRect(0, 0, 80, 40));
}

TEST_F(GuideTest, EachRectangleOverlayHasAWindowOfItsOwnSize)
{
    const ccColor4B kShade = shade();
    // Both overlays exist before either is drawn, so a window size shared between them would show
    // up. The small window ends at 50 and the large one at x = 110, each sampled 5 points to
    // either side of the edge.
    HelpLayerRectangle* small = kept(HelpLayerRectangle::create(kPointer, CCPoint(20, 20), CCRect(0, 0, 30, 30), 0));
    HelpLayerRectangle* large = kept(HelpLayerRectangle::create(kPointer, CCPoint(20, 150), CCRect(0, 0, 90, 60), 0));
    small->visit();
    EXPECT_TRUE(colorNear(pixelAt(45, 45), kClear));
    EXPECT_TRUE(colorNear(pixelAt(45, 55), kShade, 1));
    resetGLState();
    large->visit();
    EXPECT_TRUE(colorNear(pixelAt(105, 205), kClear));
    EXPECT_TRUE(colorNear(pixelAt(115, 205), kShade, 1));
}

TEST_F(GuideTest, TheRoundWindowIsACircleInsideTheRect)
{
    const ccColor4B kShade = shade();
    HelpLayerRoundness* guide = kept(HelpLayerRoundness::create(kPointer, CCPoint(100, 100), CCRect(0, 0, 60, 60), 0));
    ASSERT_NE(guide, nullptr);
    // The circle has its centre at (130, 130) and a radius of 30. The sample (103, 157) lies
    // inside the square but about 38 from the centre, so it is shaded; a rectangular window would
    // leave it clear.
    guide->visit();
    EXPECT_TRUE(colorNear(pixelAt(130, 150), kClear));
    EXPECT_TRUE(colorNear(pixelAt(155, 130), kClear));
    EXPECT_TRUE(colorNear(pixelAt(103, 157), kShade, 1));
    EXPECT_TRUE(colorNear(pixelAt(130, 165), kShade, 1));
}

// The arrival point is compared only when the touch is expected to reach the target.
struct GuideTouchCase {
    const char* name;
    bool round;
    CCPoint tap;
    bool reaches;
    CCPoint arrives;
};

// Overlays over a target below them: outside the window nothing reaches the target; inside, the rectangle passes the
// tap where it is and the round window moves it to the window's centre.
TEST_F(GuideTest, OnlyTouchesInsideTheWindowReachTheTarget)
{
    const CCRect window(60, 60, 40, 40);
    // Touches are tested against the window's rectangle even when it is drawn round: (62, 97) is
    // about 25 from the centre (80, 80), beyond the radius of 20, and still gets through. It
    // arrives at the centre with a delta of (18, -17).
    const GuideTouchCase cases[] = {
        {"rectangle, outside", false, CCPoint(20, 20), false, CCPoint()},
        {"rectangle, inside", false, CCPoint(70, 90), true, CCPoint(70, 90)},
        {"round, outside", true, CCPoint(150, 150), false, CCPoint()},
        {"round, inside near a corner", true, CCPoint(62, 97), true, CCPoint(80, 80)},
        {"round, inside at the centre", true, CCPoint(80, 80), true, CCPoint(80, 80)},
    };
    for (const GuideTouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh target per case starts with an empty record, so the expected count is simply 1
        // or 0.
        TouchTarget* target = TouchTarget::create(10);
        enter(target);
        QVHelpLayer* guide = overlay(c.round, window);
        enter(guide);
        tap(c.tap.x, c.tap.y);
        ASSERT_EQ(target->began.size(), c.reaches ? 1u : 0u);
        if (c.reaches) {
            EXPECT_EQ(target->began[0], c.arrives);
            // The round window's touch comes from where the finger was; the rectangle's has not moved yet.
            EXPECT_EQ(target->deltas[0], c.round ? c.arrives - c.tap : CCPoint(0, 0));
        }
        leave(guide);
        leave(target);
    }
}

TEST_F(GuideTest, AHiddenGuideLetsEveryTouchThrough)
{
    TouchTarget* target = TouchTarget::create(10);
    enter(target);
    HelpLayerRectangle* guide = kept(HelpLayerRectangle::create(kPointer, CCPoint(60, 60), CCRect(60, 60, 40, 40), 0));
    enter(guide);
    // The tap at (10, 10) lies outside the window, so it reaches the target only while the guide
    // is hidden. After showing the guide again the count must stay at 1.
    guide->setGuideVisible(false);
    tap(10, 10);
    EXPECT_EQ(target->began.size(), 1u);
    EXPECT_FALSE(guide->isVisible());
    guide->setGuideVisible(true);
    tap(10, 10);
    EXPECT_EQ(target->began.size(), 1u);
}

struct RefreshCase {
    bool round;
    CCRect rect;
    CCRect guideRect;  // the pointer is 20 x 10
    float scale;
};

TEST_F(GuideTest, RefreshingScalesThePointerAndTheWindow)
{
    // With a height of 0 the size follows from the 40 and the pointer's shape. The rectangle
    // divides by the pointer's width, 40 / 20 = 2, giving 40 x 20. The round one divides by its
    // height, 40 / 10 = 4, giving 80 x 40, and its stencil stands 20 further along both axes.
    const RefreshCase cases[] = {
        {false, CCRect(0, 0, 40, 0), CCRect(5, 6, 40, 20), 2},
        {true, CCRect(0, 0, 40, 0), CCRect(5, 6, 80, 40), 4},
    };
    for (const RefreshCase& c : cases) {
        QVHelpLayer* guide = overlay(c.round, c.rect);
        guide->refreshRect(CCPoint(5, 6), c.rect, 0);
        EXPECT_EQ(guide->getGuideRect(), c.guideRect);
        EXPECT_FLOAT_EQ(guide->getGuideSprite()->getScale(), c.scale);
        EXPECT_FLOAT_EQ(guide->getStencilNode()->getScale(), c.scale);
        EXPECT_EQ(guide->getGuideSprite()->getPosition(), CCPoint(5, 6));
        EXPECT_EQ(guide->getStencilNode()->getPosition(), c.round ? CCPoint(25, 26) : CCPoint(5, 6));
    }
}

TEST_F(GuideTest, BareOverlaysAndMissingPicturesAreHandled)
{
    // An overlay made without a picture has no pointer, and refreshing it has to cope with that. A
    // picture that cannot be loaded is different: create then returns null instead of a bare
    // overlay.
    HelpLayerRectangle* bare = HelpLayerRectangle::create();
    ASSERT_NE(bare, nullptr);
    bare->refreshRect(CCPoint(1, 1), CCRect(0, 0, 10, 10), 0);
    EXPECT_EQ(bare->getGuideSprite(), nullptr);
    EXPECT_EQ(bare->getGuideMsgByType(3), nullptr);
    EXPECT_NE(HelpLayerRoundness::create(), nullptr);
    EXPECT_EQ(HelpLayerRoundness::create("nodes/missing.png", CCPoint(), CCRect(0, 0, 10, 10), 0), nullptr);
}

}  // namespace
