#include <gtest/gtest.h>

#include <cmath>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGrid3D.h"
#include "CCGridAction.h"
#include "CCLayerColor.h"
#include "CCOrbitCamera.h"
#include "CCTileActions.h"
#include "GLTestContext.h"

namespace {

const ccColor4B kRed = {255, 0, 0, 255};
const ccColor4B kClear = {0, 0, 0, 0};

// A 256x256 window; the grid takes its size from the director, so the director shows the test view.
class GridDrawTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        resetGLState();
        root = CCNode::create();
    }
    // A red square of `size` points at (x, y) under the root.
    void addSquare(float x, float y, float size)
    {
        CCLayerColor* square = CCLayerColor::create(kRed, size, size);
        square->setPosition(x, y);
        root->addChild(square);
    }
    void draw()
    {
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit();
    }
    // How many of the four 128x128 quarters show red at their centres, bottom-left first, row by row.
    std::vector<bool> redQuarters()
    {
        std::vector<bool> red;
        for (int y : {64, 192}) {
            for (int x : {64, 192}) red.push_back(colorNear(pixelAt(x, y), kRed, 2));
        }
        return red;
    }
    // Runs `action` on the root by hand at time t and draws.
    void drawAt(CCActionInterval* action, float t)
    {
        action->update(t);
        draw();
    }

    CCNode* root = nullptr;
};

TEST_F(GridDrawTest, UntouchedGridDrawsTheNodeWhereItWouldBe)
{
    addSquare(40, 70, 50);
    CCGrid3D* grid = CCGrid3D::create(ccg(4, 3));
    ASSERT_NE(grid, nullptr);
    root->setGrid(grid);
    grid->setActive(true);
    draw();
    EXPECT_TRUE(colorNear(pixelAt(40, 70), kRed, 2));
    EXPECT_TRUE(colorNear(pixelAt(89, 119), kRed, 2));
    EXPECT_TRUE(colorNear(pixelAt(39, 70), kClear, 2));
    EXPECT_TRUE(colorNear(pixelAt(90, 119), kClear, 2));
    EXPECT_TRUE(colorNear(pixelAt(60, 120), kClear, 2));
}

TEST_F(GridDrawTest, MovedVertexBendsTheMesh)
{
    addSquare(0, 0, 256);
    CCGrid3D* grid = CCGrid3D::create(ccg(2, 2));
    ASSERT_NE(grid, nullptr);
    root->setGrid(grid);
    grid->setActive(true);
    // Pull the top-right corner to the window centre: the top-right quarter empties.
    grid->setVertex(ccg(2, 2), vertex3(128, 128, 0));
    draw();
    EXPECT_EQ(redQuarters(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(GridDrawTest, TurnOffTilesTurnsOffHalfTheTilesHalfway)
{
    addSquare(0, 0, 256);
    CCTurnOffTiles* action = CCTurnOffTiles::create(1, ccg(2, 2), 7);
    action->startWithTarget(root);
    drawAt(action, 0);
    EXPECT_EQ(redQuarters(), (std::vector<bool>{true, true, true, true}));
    drawAt(action, 0.5f);
    std::vector<bool> half = redQuarters();
    EXPECT_EQ(std::count(half.begin(), half.end(), true), 2);
    drawAt(action, 1);
    EXPECT_EQ(redQuarters(), (std::vector<bool>{false, false, false, false}));
    // The same seed turns the tiles off in the same order.
    CCTurnOffTiles* again = CCTurnOffTiles::create(1, ccg(2, 2), 7);
    again->startWithTarget(root);
    drawAt(again, 0.5f);
    EXPECT_EQ(redQuarters(), half);
}

TEST_F(GridDrawTest, SplitRowsSlidesAlternateRowsApart)
{
    addSquare(0, 0, 256);
    CCSplitRows* action = CCSplitRows::create(1, 2);
    action->startWithTarget(root);
    drawAt(action, 0.5f);
    // The bottom row moved right by half the window, the top row left.
    EXPECT_EQ(redQuarters(), (std::vector<bool>{false, true, true, false}));
    // Backwards in time the rows start apart and close up.
    CCActionInterval* back = action->reverse();
    ASSERT_NE(back, nullptr);
    back->startWithTarget(root);
    drawAt(back, 0);
    EXPECT_EQ(redQuarters(), (std::vector<bool>{false, false, false, false}));
    drawAt(back, 1);
    EXPECT_EQ(redQuarters(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(GridDrawTest, StopGridDrawsTheNodePlainlyAgain)
{
    addSquare(0, 0, 256);
    CCTurnOffTiles* action = CCTurnOffTiles::create(1, ccg(2, 2), 1);
    action->startWithTarget(root);
    drawAt(action, 1);
    EXPECT_EQ(redQuarters(), (std::vector<bool>{false, false, false, false}));
    CCStopGrid* stop = CCStopGrid::create();
    stop->startWithTarget(root);
    stop->update(1);
    draw();
    EXPECT_EQ(redQuarters(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(GridDrawTest, GridKeepsDrawingAfterTheContextIsRecreated)
{
    addSquare(0, 0, 256);
    CCSplitRows* action = CCSplitRows::create(1, 2);
    action->startWithTarget(root);
    drawAt(action, 0.5f);
    ASSERT_TRUE(recreateContextAndReload());
    resetGLState();
    drawAt(action, 0.5f);
    EXPECT_EQ(redQuarters(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(GridDrawTest, OrbitCameraTurnsTheNodeEdgeOn)
{
    addSquare(64, 64, 128);
    root->setContentSize(CCSize(256, 256));
    root->setAnchorPoint(CCPoint(0.5f, 0.5f));
    root->setPosition(128, 128);
    CCOrbitCamera* flip = CCOrbitCamera::create(1, 1, 0, 0, 90, 0, 0);
    flip->startWithTarget(root);
    drawAt(flip, 0);
    EXPECT_TRUE(colorNear(pixelAt(80, 128), kRed, 2));
    drawAt(flip, 1);
    // Seen from the side, the square is a line through the anchor.
    EXPECT_TRUE(colorNear(pixelAt(80, 128), kClear, 2));
    EXPECT_TRUE(colorNear(pixelAt(176, 128), kClear, 2));
    CCOrbitCamera* back = static_cast<CCOrbitCamera*>(flip->reverse());
    back->startWithTarget(root);
    drawAt(back, 1);
    EXPECT_TRUE(colorNear(pixelAt(80, 128), kRed, 2));
}

}  // namespace
