/*
 * Checks the nine-slice sprite by drawing it and reading pixels back. The source picture has a
 * different colour in each of its nine cells, so the colour of a drawn pixel tells which piece
 * covers it. The helpers build that picture upright or turned inside a larger sheet, wrap it in a
 * sprite frame and stretch it to a known place and size. Other tests compare the cap and inset
 * arithmetic without drawing, and cover the cases with no frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CCDrawCounter.h"
#include "CCScale9Sprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "GLTestContext.h"
#include "TestTextures.h"

namespace {

// A 30 x 24 picture of nine 10 x 8 cells, each of its own colour, rows from the top.
const ccColor4B kCells[9] = {
    ccc4(255, 0, 0, 255),   ccc4(0, 255, 0, 255),     ccc4(0, 0, 255, 255),    // top-left, top, top-right
    ccc4(255, 255, 0, 255), ccc4(255, 255, 255, 255), ccc4(0, 255, 255, 255),  // left, centre, right
    ccc4(255, 0, 255, 255), ccc4(128, 128, 128, 255), ccc4(255, 128, 0, 255),  // bottom-left, bottom, bottom-right
};
// The sheet is 32 on each side, so the picture fits both ways round: 30 x 24 upright, 24 x 30
// turned.
const int kW = 30, kH = 24, kSheet = 32;

// Integer division picks the cell: u 25, v 17 gives row 17 / 8 = 2 and column 25 / 10 = 2, so
// index 8, the bottom-right. Valid for u below 30 and v below 24.
ccColor4B uprightPixel(int u, int v) { return kCells[(v / 8) * 3 + u / 10]; }

// The picture in the top-left of a 32 x 32 sheet, upright or turned 90 degrees clockwise (then 24 wide, 30 high).
CCTexture2D* sheet(bool rotated)
{
    // Everything around the picture stays transparent, so sampling outside the frame would show up
    // as a wrong colour.
    std::vector<ccColor4B> pixels(kSheet * kSheet, ccc4(0, 0, 0, 0));
    for (int v = 0; v < kH; ++v) {
        for (int u = 0; u < kW; ++u) {
            // Clockwise turn: the upright top-left pixel (0, 0) goes to (23, 0), the top-right of
            // the turned picture, and the bottom-right (29, 23) goes to (0, 29).
            const int x = rotated ? kH - 1 - v : u;
            const int y = rotated ? u : v;
            pixels[y * kSheet + x] = uprightPixel(u, v);
        }
    }
    CCTexture2D* texture = newTexture(pixels, kSheet, kSheet);
    texture->autorelease();
    return texture;
}

CCScale9Sprite* nineSlice(bool rotated)
{
    // The rectangle keeps the upright 30 x 24 size in both cases; the flag tells the frame that
    // the sheet holds it turned.
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(sheet(rotated), CCRect(0, 0, kW, kH), rotated,
                                                            CCPointZero, CCSize(kW, kH));
    // The cap rectangle is exactly the centre cell, so each of the nine pieces has one colour.
    CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrame(frame, CCRect(10, 8, 10, 8));
    // With the anchor at zero the position is the bottom-left corner, so the sprite covers pixels
    // 20 to 119 across and 20 to 79 up.
    sprite->setAnchorPoint(CCPointZero);
    sprite->setPosition(CCPoint(20, 20));
    sprite->setPreferredSize(CCSize(100, 60));
    return sprite;
}

class Scale9SpriteTest : public GLTest {};

// Drawn 100 x 60 at (20, 20): corners stay 10 x 8 pixels, edges and centre stretch between them.
TEST_F(Scale9SpriteTest, CornersKeepTheirSizeAndTheRestStretches)
{
    // A screen pixel, with y going up, and the index in kCells of the colour expected there.
    struct Probe {
        int x, y;
        int cell;
    };
    // Several probes sit right on a seam: (29, 27) is the last pixel of the bottom-left corner, 20
    // + 10 - 1 and 20 + 8 - 1, and (110, 72) is the first of the top-right, 120 - 10 and 80 - 8.
    // Cells count from the top while y goes up, so low y values meet cells 6 to 8.
    const std::vector<Probe> probes = {
        {20, 20, 6},  {29, 27, 6},  {36, 24, 7},  {24, 34, 3},    // bottom-left corner ends at 10 x 8
        {119, 79, 2}, {110, 72, 2}, {103, 76, 1}, {115, 68, 5},   // top-right corner starts 10 x 8 from the end
        {20, 79, 0},  {119, 20, 8}, {70, 50, 4},  {70, 22, 7},    // the other corners, the centre, the bottom edge
        {22, 50, 3},  {117, 50, 5}, {70, 77, 1},
    };
    for (bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "rotated frame" : "upright frame");
        resetGLState();
        CCScale9Sprite* sprite = nineSlice(rotated);
        // The counter is global, so it is zeroed to count this visit alone; all nine pieces must
        // go out in a single draw.
        g_uNumberOfDraws = 0;
        sprite->visit();
        EXPECT_EQ(g_uNumberOfDraws, 1u);
        for (const Probe& p : probes) {
            SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
            EXPECT_TRUE(colorNear(pixelAt(p.x, p.y), kCells[p.cell], 2));
        }
        // One pixel beyond the left and right edges, to show that the stretch does not spill over.
        EXPECT_TRUE(colorNear(pixelAt(19, 50), ccc4(0, 0, 0, 0)));
        EXPECT_TRUE(colorNear(pixelAt(120, 50), ccc4(0, 0, 0, 0)));
    }
}

TEST_F(Scale9SpriteTest, EdgeInsetsGiveTheSameCutAsTheCapRectangle)
{
    CCScale9Sprite* sprite = CCScale9Sprite::create();
    // A scene file sets the look piece by piece, insets before or after the frame.
    sprite->setInsetLeft(4);
    sprite->setInsetTop(2);
    sprite->setInsetRight(6);
    sprite->setInsetBottom(8);
    // The insets were set while there was no picture to cut, so they must be kept and applied once
    // the frame brings its size.
    sprite->setSpriteFrame(CCSpriteFrame::createWithTexture(sheet(false), CCRect(0, 0, kW, kH)));
    // The middle is what the insets leave: 30 - 4 - 6 = 20 wide and 24 - 2 - 8 = 14 high.
    EXPECT_EQ(sprite->getCapInsets(), CCRect(4, 2, 20, 14));
    EXPECT_EQ(sprite->getContentSize(), CCSize(kW, kH));

    // The other direction: the insets are worked out from the rectangle, the bottom one as 24 - 8
    // - 8 = 8.
    sprite->setCapInsets(CCRect(10, 8, 10, 8));
    EXPECT_EQ(sprite->getInsetLeft(), 10);
    EXPECT_EQ(sprite->getInsetBottom(), 8);

    // A preferred size outlasts a change of frame, while the original size follows the new frame.
    sprite->setPreferredSize(CCSize(50, 40));
    sprite->setSpriteFrame(CCSpriteFrame::createWithTexture(sheet(false), CCRect(0, 0, 20, 20)));
    EXPECT_EQ(sprite->getContentSize(), CCSize(50, 40));
    EXPECT_EQ(sprite->getOriginalSize(), CCSize(20, 20));
    // A null frame is ignored and the previous one stays in place.
    sprite->setSpriteFrame(nullptr);
    EXPECT_EQ(sprite->getOriginalSize(), CCSize(20, 20));
}

TEST_F(Scale9SpriteTest, ColourAndOpacityReachEveryPiece)
{
    CCScale9Sprite* sprite = nineSlice(false);
    sprite->setColor(ccc3(0, 0, 0));
    sprite->visit();
    // Top-left, centre and bottom-right stand for the rest; untinted they are red, white and
    // orange, so black proves the tint arrived.
    for (int cell : {0, 4, 8}) {
        const int x = cell == 0 ? 22 : cell == 4 ? 70 : 117;
        const int y = cell == 0 ? 77 : cell == 4 ? 50 : 22;
        EXPECT_TRUE(colorNear(pixelAt(x, y), ccc4(0, 0, 0, 255), 2));
    }
    // The black picture has to go first, because the next check expects nothing at all to be
    // drawn.
    resetGLState();
    sprite->setColor(ccc3(255, 255, 255));
    sprite->setOpacity(0);
    sprite->visit();
    EXPECT_TRUE(colorNear(pixelAt(70, 50), ccc4(0, 0, 0, 0), 2));
}

TEST_F(Scale9SpriteTest, FactoriesRefuseWhatTheyCannotShow)
{
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrameName("no such frame"), nullptr);
    EXPECT_EQ(CCScale9Sprite::create("no/such/file.png"), nullptr);
    CCScale9Sprite* empty = CCScale9Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getBatchNode(), nullptr);
    // There is no expectation on these calls: sizing and drawing a sprite that has no picture must
    // simply come through without a crash.
    empty->setPreferredSize(CCSize(10, 10));
    empty->visit();
}

}  // namespace
