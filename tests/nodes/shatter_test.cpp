/*
 * Checks the two ways of breaking a picture into triangles: a jittered grid whose pieces fly, turn
 * and split, and rings of cracks around a point whose inner pieces fall. Most checks rest on
 * quantities that must survive the breaking, such as total area, distance to a piece's centre and
 * the number of pieces. Both kinds draw on random numbers, so tests that depend on particular
 * draws call seedRand01 before the pieces are made. Pieces are then advanced with update() by one
 * frame of 1/60 second at a time, and drawing is checked by sampling the four coloured quarters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CCTextureCache.h"
#include "NodesTest.h"
#include "nodes/QVRandom.h"
#include "nodes/QVShatterSprite.h"
#include "nodes/QVShatteredSprite.h"

namespace {

class ShatteredSpriteTest : public NodesGLTest {
protected:
    CCSprite* picture() { return CCSprite::create(kQuadrants); }

    // Signed by the order of the corners, so a piece turned inside out counts as negative.
    static float pieceArea(QVShatteredSprite* s, int i)
    {
        const auto& t = s->pieceVertices(i);
        return doubleArea(t.pt1, t.pt2, t.pt3) / 2;
    }
    // Signed: jitter on small cells may fold a piece over its neighbour, but the pieces still tile the picture.
    static float totalArea(QVShatteredSprite* s)
    {
        float sum = 0;
        for (int i = 0; i < s->getNumTriangles(); ++i) sum += pieceArea(s, i);
        return sum;
    }
};

// Asked-for grid and resulting piece count. Each cell gives two triangles, and each side of the
// grid is held to 8 cells: 12 x 3 becomes 8 x 3, so 2 * 24 = 48, and 9 x 9 becomes 8 x 8, so 128.
struct GridCase {
    int piecesX, piecesY;
    int pieces;  // -1: creation fails
    bool biggerArrayLogged;
};

TEST_F(ShatteredSpriteTest, GridsCoverThePictureWithTwoPiecesPerCell)
{
    const GridCase cases[] = {
        {1, 1, 2, false}, {3, 2, 12, false}, {8, 8, 128, false}, {12, 3, 48, false}, {9, 9, 128, false},
        {0, 4, -1, false}, {4, -1, -1, false},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.piecesX << " x " << c.piecesY);
        // Seeding inside the loop gives each grid the same random start, whatever cases ran before
        // it.
        seedRand01(7);
        QVShatteredSprite* s = QVShatteredSprite::create(picture(), c.piecesX, c.piecesY, 0, 0, false);
        // A zero or negative side must give null, and there is nothing further to look at.
        if (c.pieces < 0) {
            EXPECT_EQ(s, nullptr);
            continue;
        }
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getNumTriangles(), c.pieces);
        // Inner grid points may move, but what one piece gains its neighbours lose, so the sum
        // stays 64 * 64 = 4096.
        EXPECT_NEAR(totalArea(s), 64 * 64, 0.01);
        for (int i = 0; i < s->getNumTriangles(); ++i) {
            for (const CCPoint& uv : {s->pieceTexCoords(i).pt1, s->pieceTexCoords(i).pt2, s->pieceTexCoords(i).pt3}) {
                EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << uv.x << "," << uv.y;
            }
        }
        // The limit of 8 cells a side keeps even the 9 x 9 request within the arrays, so this
        // message is expected in none of the cases.
        EXPECT_EQ(log.contains("NeedABiggerArray!"), c.biggerArrayLogged);
    }
}

TEST_F(ShatteredSpriteTest, OneCellHasNoJitterAndStaysStillWithoutSpread)
{
    QVShatteredSprite* s = QVShatteredSprite::create(picture(), 1, 1, 0, 0, false);
    ASSERT_NE(s, nullptr);
    // Two triangles have six corners but share two of them, so the set must shrink to the four
    // corners of the picture. The exact float comparison works only because these points are not
    // jittered.
    std::set<std::pair<float, float>> corners;
    for (int i = 0; i < 2; ++i) {
        const auto& t = s->pieceVertices(i);
        for (const CCPoint& p : {t.pt1, t.pt2, t.pt3}) corners.insert({p.x, p.y});
    }
    EXPECT_EQ(corners, (std::set<std::pair<float, float>>{{0, 0}, {64, 0}, {0, 64}, {64, 64}}));
    const auto before = s->pieceVertices(0);
    // With no speed and no rotation asked for, a frame must leave the corners where they were.
    s->update(1.0f / 60);
    EXPECT_EQ(s->pieceVertices(0).pt1, before.pt1);
    EXPECT_EQ(s->pieceVertices(0).pt3, before.pt3);
}

// A sprite cut from a larger sheet: the pieces span the frame, not the sheet.
TEST_F(ShatteredSpriteTest, AFrameOfASheetShattersAtTheFrameSize)
{
    CCSprite* frame = CCSprite::create(kQuadrants, CCRect(0, 0, 32, 16));
    ASSERT_NE(frame, nullptr);
    QVShatteredSprite* s = QVShatteredSprite::create(frame, 2, 2, 0, 0, false);
    ASSERT_NE(s, nullptr);
    // 32 * 16 = 512; pieces laid over the whole sheet would add up to 4096.
    EXPECT_NEAR(totalArea(s), 32 * 16, 0.01);
    for (int i = 0; i < s->getNumTriangles(); ++i) {
        const CCPoint uv = s->pieceTexCoords(i).pt2;
        EXPECT_LE(uv.x, 1.0f);
        EXPECT_LE(uv.y, 1.0f);
    }
}

TEST_F(ShatteredSpriteTest, RadialPiecesFlyAwayFromTheCentreInProportionToTheirDistance)
{
    seedRand01(3);
    const float speed = 4;
    QVShatteredSprite* s = QVShatteredSprite::create(picture(), 4, 4, speed, 0, true);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < s->getNumTriangles(); ++i) {
        const CCPoint c = s->pieceCenter(i);
        const CCPoint v = s->pieceVelocity(i);
        // Speed grows with distance on each axis separately, reaching the full value at the
        // picture's edge. At speed 4 a piece centred at (48, 32) gets (48 - 32) / 32 * 4 = 2
        // sideways and 0 upwards.
        EXPECT_NEAR(v.x, (c.x - 32) / 32 * speed, 1e-4);
        EXPECT_NEAR(v.y, (c.y - 32) / 32 * speed, 1e-4);
    }
}

TEST_F(ShatteredSpriteTest, PiecesMoveBySpeedAndTurnAboutTheirCentres)
{
    seedRand01(11);
    QVShatteredSprite* s = QVShatteredSprite::create(picture(), 2, 2, 3, 0.2f, false);
    ASSERT_NE(s, nullptr);
    s->setcc_gravity(CCPoint(0, -1));
    // Taken as copies, because update() changes the pieces and the old values are needed for
    // comparison.
    const auto before = s->pieceVertices(0);
    const CCPoint centre = s->pieceCenter(0), velocity = s->pieceVelocity(0);
    s->update(1.0f / 60);
    // Gravity joins the velocity before the move, so it already counts in the first frame: a piece
    // with velocity (2, 1) moves by (2, 0).
    const CCPoint moved = velocity + CCPoint(0, -1);
    EXPECT_NEAR(s->pieceCenter(0).x, centre.x + moved.x, 1e-4);
    EXPECT_NEAR(s->pieceCenter(0).y, centre.y + moved.y, 1e-4);
    // Turning keeps each corner's distance to the centre.
    const auto& after = s->pieceVertices(0);
    // Corner distance and area together show that the piece turns rigidly about its own moving
    // centre, without stretching or shearing.
    EXPECT_NEAR((after.pt1 - s->pieceCenter(0)).getLength(), (before.pt1 - centre).getLength(), 1e-3);
    EXPECT_NEAR(std::fabs(doubleArea(after.pt1, after.pt2, after.pt3)),
                std::fabs(doubleArea(before.pt1, before.pt2, before.pt3)), 1e-2);
}

TEST_F(ShatteredSpriteTest, SplittingOnePiecePerFrameStopsAtTheCapacityAndKeepsTheArea)
{
    seedRand01(5);
    QVShatteredSprite* s = QVShatteredSprite::create(picture(), 2, 2, 0, 0, false);
    ASSERT_NE(s, nullptr);
    // Shadows are switched on before any split, so the loop further down also checks that pieces
    // made by splitting get one.
    s->shadowedPieces();
    // At 100 percent a split happens in every frame, which makes the piece count predictable.
    s->setcc_subShatterPercent(100);
    for (int frame = 1; frame <= 200; ++frame) {
        s->update(1.0f / 60);
        // A split replaces one piece by two, a gain of one. Starting from 2 * 2 * 2 = 8 pieces,
        // the count is 127 at frame 119 and must stay there for the remaining 81 frames.
        ASSERT_EQ(s->getNumTriangles(), std::min(8 + frame, 127)) << "frame " << frame;
    }
    // The margin is wider than for a fresh grid, as rounding from more than a hundred splits adds
    // up.
    EXPECT_NEAR(totalArea(s), 64 * 64, 0.05);
    for (int i = 0; i < s->getNumTriangles(); ++i) {
        // A shadow is its piece moved 5 right and 5 down.
        EXPECT_EQ(s->pieceShadow(i).pt2, s->pieceVertices(i).pt2 + CCPoint(5, -5));
    }
    ASSERT_NE(s->getShadowTexture(), nullptr);
    EXPECT_TRUE(s->isShadowed());
}

// A 20 x 10 picture in one cell makes two right triangles whose hypotenuse is the diagonal; most splits (three in
// four) cut it at its midpoint, the picture's centre.
TEST_F(ShatteredSpriteTest, SplitsMostlyHalveTheLongestSide)
{
    CCSprite* flat = CCSprite::create(kQuadrants, CCRect(0, 0, 20, 10));
    int atMidpoint = 0;
    // One split per seed gives 200 samples. The bounds below leave little room for chance, so the
    // seeds are fixed.
    for (long seed = 1; seed <= 200; ++seed) {
        seedRand01(seed);
        QVShatteredSprite* s = QVShatteredSprite::create(flat, 1, 1, 0, 0, false);
        ASSERT_NE(s, nullptr);
        s->subShatter();
        ASSERT_EQ(s->getNumTriangles(), 3);
        bool found = false;
        for (int i = 0; i < 3; ++i) {
            const auto& t = s->pieceVertices(i);
            // Either diagonal of the 20 x 10 cell has its midpoint at (10, 5), and an unsplit cell
            // has no corner there, so finding one means that the longest side was halved.
            for (const CCPoint& p : {t.pt1, t.pt2, t.pt3}) found = found || p == CCPoint(10, 5);
        }
        atMidpoint += found ? 1 : 0;
        EXPECT_NEAR(totalArea(s), 200, 1e-3);
    }
    // Three in four of 200 is 150. The upper bound demands that at least one split cuts elsewhere.
    EXPECT_GE(atMidpoint, 150);
    EXPECT_LT(atMidpoint, 200);
}

TEST_F(ShatteredSpriteTest, ColourAndOpacityReachEveryCorner)
{
    QVShatteredSprite* s = QVShatteredSprite::create(picture(), 2, 1, 0, 0, false);
    ASSERT_NE(s, nullptr);
    // The later opacity call must set alpha alone and leave the colour as it was, on all three
    // corners of each piece.
    s->setColor(ccc3(10, 20, 30));
    s->setOpacity(40);
    for (int i = 0; i < s->getNumTriangles(); ++i) {
        for (int corner = 0; corner < 3; ++corner) {
            EXPECT_TRUE(colorNear(s->pieceCornerColor(i, corner), ccc4(10, 20, 30, 40)));
        }
    }
}

// Still pieces show the picture as it was, upright, where the sprite stands.
TEST_F(ShatteredSpriteTest, StillPiecesDrawThePictureUpright)
{
    QVShatteredSprite* s = QVShatteredSprite::create(picture(), 3, 3, 0, 0, false);
    ASSERT_NE(s, nullptr);
    s->setPosition(CCPoint(100, 100));
    s->visit();
    // The sprite is anchored at its centre: the picture spans (68..132, 68..132).
    EXPECT_TRUE(colorNear(pixelAt(75, 125), kRed, 2));
    EXPECT_TRUE(colorNear(pixelAt(125, 125), kGreen, 2));
    EXPECT_TRUE(colorNear(pixelAt(75, 75), kBlue, 2));
    EXPECT_TRUE(colorNear(pixelAt(125, 75), kWhite, 2));
    EXPECT_TRUE(colorNear(pixelAt(140, 100), kClear));
}

class ShatterSpriteTest : public NodesGLTest {};

TEST_F(ShatterSpriteTest, AnglesAreBroughtIntoOneTurn)
{
    QVShatterSprite* s = QVShatterSprite::createWithImageName(kQuadrants);
    ASSERT_NE(s, nullptr);
    // Results lie within -180..180 and both ends are kept as they are. Beyond them a full turn is
    // taken off or added: 190 - 360 = -170, -190 + 360 = 170.
    const float cases[][2] = {{190, -170}, {-190, 170}, {11.25f, 11.25f}, {180, 180}, {-180, -180}, {348.75f, -11.25f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(s->generateValidDegree(c[0]), c[1]) << c[0];
}

TEST_F(ShatterSpriteTest, InnerRingsAlwaysBreakOuterRingsNeverTheFourthSometimes)
{
    QVShatterSprite* s = QVShatterSprite::createWithImageName(kQuadrants);
    seedRand01(1);
    int brokenInFourth = 0;
    for (int round = 0; round < 200; ++round) {
        for (int layer : {0, 1, 2}) EXPECT_TRUE(s->isRandBrokenForLayer(layer));
        for (int layer : {4, 5}) EXPECT_FALSE(s->isRandBrokenForLayer(layer));
        brokenInFourth += s->isRandBrokenForLayer(3) ? 1 : 0;
    }
    // The fourth ring is layer 3, counted from 0. Between 51 and 109 breaks in 200 rounds allow a
    // chance of roughly a quarter to a half.
    EXPECT_GT(brokenInFourth, 50);
    EXPECT_LT(brokenInFourth, 110);
}

TEST_F(ShatterSpriteTest, CracksMakeElevenPiecesPerLinePairWithTheBrokenOnesLast)
{
    for (long seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        seedRand01(seed);
        QVShatterSprite* s = QVShatterSprite::createWithImageName(kQuadrants);
        ASSERT_NE(s, nullptr);
        // Creation alone cracks nothing; the pieces come from generateShatterPointsAt.
        EXPECT_EQ(s->getNumTriangles(), 0);
        s->generateShatterPointsAt(CCPoint(32, 32));
        // Between two neighbouring crack lines the innermost ring is one triangle and each of the
        // five rings around it is two: 1 + 5 * 2 = 11, and 32 pairs make 352.
        ASSERT_EQ(s->getNumTriangles(), 352);
        int firstBroken = -1, brokenCount = 0;
        for (int i = 0; i < 352; ++i) {
            if (s->isPieceBroken(i)) {
                ++brokenCount;
                if (firstBroken < 0) firstBroken = i;
            } else {
                // firstBroken stays -1 until a broken piece turns up, so this fails for a still
                // piece that follows one. The still pieces must form one unbroken run at the
                // front.
                EXPECT_LT(firstBroken, 0) << "still piece " << i << " after a broken one";
            }
        }
        // Rings 0 to 2 (five pieces per line pair) always break, ring 3 (two more) in part.
        EXPECT_GE(brokenCount, 32 * 5);
        EXPECT_LE(brokenCount, 32 * 7);
        EXPECT_GT(brokenCount, 32 * 5);
    }
}

TEST_F(ShatterSpriteTest, CrackSegmentsGrowTwofoldWithinThirtyPercent)
{
    seedRand01(9);
    QVShatterSprite* s = QVShatterSprite::createWithImageName(kQuadrants);
    const CCPoint centre(20, 40);
    s->generateShatterPointsAt(centre);
    for (int line = 0; line < SP_CRACK_LINE_NUMBER; ++line) {
        CCPoint start = centre;
        for (int layer = 0; layer < SP_CRACK_LAYER_NUMBER; ++layer) {
            // Lengths double with each ring: 8, 16, 32 and so on. With 30 percent either way, ring
            // 2 may measure from 22.4 to 41.6.
            const float nominal = 8.0f * float(1 << layer);
            const float length = s->crackPoint(line, layer).getDistance(start);
            EXPECT_GE(length, nominal * 0.7f - 1e-3);
            EXPECT_LE(length, nominal * 1.3f + 1e-3);
            // Each length is measured from the previous crack point, not from the centre, so the
            // start moves outwards along the line.
            start = s->crackPoint(line, layer);
        }
    }
    EXPECT_EQ(s->getCenter(), centre);
}

TEST_F(ShatterSpriteTest, BrokenPiecesFallWhileTheOuterRingsStay)
{
    seedRand01(4);
    QVShatterSprite* s = QVShatterSprite::createWithImageName(kQuadrants);
    s->generateShatterPointsAt(CCPoint(32, 32));
    std::vector<ccVertex3F> before;
    // Centres are saved before the update, in piece order, so that index i means the same piece in
    // both lists.
    for (int i = 0; i < s->getNumTriangles(); ++i) before.push_back(s->pieceCenter(i));
    s->update(1.0f / 60);
    for (int i = 0; i < s->getNumTriangles(); ++i) {
        const float dy = s->pieceCenter(i).y - before[i].y;
        if (s->isPieceBroken(i)) {
            // A broken piece drops by 3 in its first frame, give or take 0.4; the extra 1e-4
            // covers rounding.
            EXPECT_GE(dy, -3.4f - 1e-4);
            EXPECT_LE(dy, -2.6f + 1e-4);
        } else {
            // Exact zero, not nearly zero: a still piece must not be moved at all.
            EXPECT_EQ(dy, 0);
            EXPECT_EQ(s->pieceVelocity(i).x, 0);
        }
    }
}

TEST_F(ShatterSpriteTest, CrackingAgainReplacesThePieces)
{
    QVShatterSprite* s = QVShatterSprite::createWithImageName(kQuadrants);
    s->generateShatterPointsAt(CCPoint(10, 10));
    s->generateShatterPointsAt(CCPoint(50, 50));
    // Still one set of 352, not 704, and the centre is that of the second crack.
    EXPECT_EQ(s->getNumTriangles(), 352);
    EXPECT_EQ(s->getCenter(), CCPoint(50, 50));
}

TEST_F(ShatterSpriteTest, AMissingPictureLeavesNoPieces)
{
    QVShatterSprite* s = QVShatterSprite::createWithImageName("nodes/missing.png");
    // Unlike the polygon and rotatable sprites, this one is created even when its picture is
    // missing. Cracking must then do nothing, and updating and drawing must cope with having no
    // pieces.
    ASSERT_NE(s, nullptr);
    s->generateShatterPointsAt(CCPoint(10, 10));
    EXPECT_EQ(s->getNumTriangles(), 0);
    s->update(1.0f / 60);
    s->visit();
}

// Before anything falls, the cracked picture still shows whole: the outer rings where they are, the inner pieces over
// their places.
TEST_F(ShatterSpriteTest, AFreshCrackShowsThePictureUpright)
{
    QVShatterSprite* s = QVShatterSprite::createWithImageName(kQuadrants);
    s->generateShatterPointsAt(CCPoint(32, 32));
    s->setAnchorPoint(CCPoint(0, 0));
    s->setPosition(CCPoint(10, 10));
    // No update() comes before the drawing, so nothing has moved yet. No seed is set either: the
    // picture has to look whole however the cracks fall.
    s->visit();
    EXPECT_TRUE(colorNear(pixelAt(14, 70), kRed, 2));
    EXPECT_TRUE(colorNear(pixelAt(70, 70), kGreen, 2));
    EXPECT_TRUE(colorNear(pixelAt(14, 14), kBlue, 2));
    EXPECT_TRUE(colorNear(pixelAt(70, 14), kWhite, 2));
}

}  // namespace
