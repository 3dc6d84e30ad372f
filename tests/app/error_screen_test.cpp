#include <gtest/gtest.h>

#include <algorithm>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCImage.h"
#include "CCLayerColor.h"
#include "CCScene.h"
#include "CCTouchDispatcher.h"
#include "GLTestContext.h"
#include "app/ErrorScreen.h"

namespace {

class ErrorScreenTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
        director->setFixedDeltaTime(1.0f / 60);
    }
    void TearDown() override
    {
        CCDirector::purgeSharedDirector();
        GLTest::TearDown();
    }
    CCDirector* director = nullptr;
};

// The brightest channel sum in a block of the frame (GL rows, from the bottom).
int brightest(int x, int y, int w, int h)
{
    const std::vector<uint8_t> pixels = GLTest::readPixels(x, y, w, h);
    int best = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) best = std::max(best, pixels[i] + pixels[i + 1] + pixels[i + 2]);
    return best;
}

}  // namespace

// A red game under the error screen: the red shows dimmed through the veil, the message is white text from the
// top-left corner, and the game stands still until the screen goes. The frame is kept as error-screen.png.
TEST_F(ErrorScreenTest, VeilsTheLastFrameShowsTheTextAndFreezesTheGame)
{
    const int w = viewWidth(), h = viewHeight();
    CCScene* scene = CCScene::create();
    scene->addChild(CCLayerColor::create(ccc4(255, 0, 0, 255)));
    director->runWithScene(scene);
    director->mainLoop();
    EXPECT_TRUE(colorNear(pixelAt(w - 2, 2), ccc4(255, 0, 0, 255)));

    ErrorScreen::show("main.lua:3: level 1 is missing\nstack traceback:\n\tmain.lua:3: in main chunk");
    EXPECT_TRUE(ErrorScreen::isShown());
    EXPECT_TRUE(director->isPaused());
    EXPECT_FALSE(director->getTouchDispatcher()->isDispatchEvents());
    director->setAfterDraw([w, h] {
        const std::vector<uint8_t> rows = GLTest::readPixels(0, 0, w, h);
        std::vector<uint8_t> flipped(rows.size());
        const size_t row = static_cast<size_t>(w) * 4;
        for (int y = 0; y < h; ++y) std::copy_n(&rows[(h - 1 - y) * row], row, &flipped[y * row]);
        CCImage image;
        ASSERT_TRUE(image.initWithRawData(flipped.data(), static_cast<int>(flipped.size()), w, h, 8, false));
        EXPECT_TRUE(image.saveToFile("error-screen.png"));
    });
    director->mainLoop();
    const ccColor4B corner = pixelAt(w - 2, 2);
    EXPECT_GT(corner.r, 20) << "the game shows through";
    EXPECT_LT(corner.r, 120) << "under a dark veil";
    EXPECT_GT(brightest(0, h / 2, w / 2, h / 2), 600) << "white text in the top-left quarter";

    ErrorScreen::hide();
    EXPECT_FALSE(ErrorScreen::isShown());
    EXPECT_FALSE(director->isPaused());
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    director->mainLoop();
    EXPECT_TRUE(colorNear(pixelAt(w - 2, 2), ccc4(255, 0, 0, 255)));
}
