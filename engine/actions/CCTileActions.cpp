/*
 * Drives tile effects on a CCTiledGrid3D by rewriting tile corners on each update. Each update
 * computes a tile's corners from originalTile and the time t, not from the previous frame, so the
 * result depends on t alone and time may also run backwards. The fading actions share one update
 * loop, which asks the virtual testFunc how much of a tile is left and hands partly shrunk tiles
 * to the virtual transformTile. The random order of CCTurnOffTiles is built in startWithTarget,
 * which therefore has to run before update.
 */
#include "CCTileActions.h"

#include <cmath>
#include <random>

#include "CCDirector.h"
#include "CCTiledGrid3D.h"

namespace {

// Takes a freshly allocated action, so a create function returns an autoreleased object that the
// caller must retain to keep.
template <class T>
T* made(T* action, float duration, const ccGridSize& gridSize)
{
    action->initWithDuration(duration, gridSize);
    action->autorelease();
    return action;
}

// Allocates the concrete type T so that the copy keeps its own overrides. Unlike made, it does not
// autorelease: the caller owns the reference that came with new.
template <class T>
T* copied(const CCGridAction* original)
{
    T* action = new T();
    action->initWithDuration(original->getDuration(), original->getGridSize());
    return action;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Turn off tiles

CCTurnOffTiles* CCTurnOffTiles::create(float duration, const ccGridSize& gridSize)
{
    return create(duration, gridSize, std::random_device()());
}

CCTurnOffTiles* CCTurnOffTiles::create(float duration, const ccGridSize& gridSize, unsigned int seed)
{
    CCTurnOffTiles* action = new CCTurnOffTiles();
    action->initWithDuration(duration, gridSize, seed);
    action->autorelease();
    return action;
}

bool CCTurnOffTiles::initWithDuration(float duration, const ccGridSize& gridSize, unsigned int seed)
{
    CCTiledGrid3DAction::initWithDuration(duration, gridSize);
    m_nSeed = seed;
    return true;
}

CCTurnOffTiles* CCTurnOffTiles::copy() const
{
    CCTurnOffTiles* action = new CCTurnOffTiles();
    action->initWithDuration(m_fDuration, m_sGridSize, m_nSeed);
    return action;
}

// Rebuilds the order from the seed at each start, so a restarted action or a copy with the same
// grid size turns tiles off in the same sequence.
void CCTurnOffTiles::startWithTarget(CCNode* target)
{
    CCTiledGrid3DAction::startWithTarget(target);
    // Clamping before the cast keeps a negative product from becoming a huge unsigned count.
    unsigned int count = static_cast<unsigned int>(std::max(0, m_sGridSize.x * m_sGridSize.y));
    m_order.resize(count);
    for (unsigned int i = 0; i < count; ++i) m_order[i] = i;
    std::mt19937 random(m_nSeed);
    // Fisher-Yates shuffle: each pass swaps the last unsettled entry with one at index 0 to i - 1.
    // Stopping at i = 1 also covers an empty or single-tile grid.
    for (unsigned int i = count; i > 1; --i) std::swap(m_order[i - 1], m_order[random() % i]);
}

void CCTurnOffTiles::update(float t)
{
    // Rounds down: with 12 tiles, t = 0.5 turns off the first 6 entries of m_order, and t = 1
    // gives 12, which covers them all.
    unsigned int off = static_cast<unsigned int>(t * m_order.size());
    for (unsigned int i = 0; i < m_order.size(); ++i) {
        int index = static_cast<int>(m_order[i]);
        // Inverse of column * height + row: with 3 rows, index 7 is column 2, row 1.
        ccGridSize pos = ccg(index / m_sGridSize.y, index % m_sGridSize.y);
        // A quad with all corners at one point has no area, so nothing of the tile is drawn.
        setTile(pos, i < off ? ccQuad3{} : originalTile(pos));
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// Fading tiles

CCFadeOutTRTiles* CCFadeOutTRTiles::create(float duration, const ccGridSize& gridSize)
{
    return made(new CCFadeOutTRTiles(), duration, gridSize);
}

CCFadeOutTRTiles* CCFadeOutTRTiles::copy() const { return copied<CCFadeOutTRTiles>(this); }

// Compares the tile's diagonal (column + row) with the front. On a 4 x 3 grid at time 0.5 the
// front is 3.5: tile (2, 2) gives more than 1 and stays whole, tile (1, 1) gives (2 / 3.5)^6,
// about 0.035, and tile (0, 0) gives 0.
float CCFadeOutTRTiles::testFunc(const ccGridSize& pos, float time) const
{
    float front = (m_sGridSize.x + m_sGridSize.y) * time;
    // At time 0 the division would be by zero, and 0 / 0 for tile (0, 0) would yield NaN; 1 keeps
    // each tile whole.
    if (front == 0) return 1;
    return std::pow((pos.x + pos.y) / front, 6.f);
}

void CCFadeOutTRTiles::turnOnTile(const ccGridSize& pos) { setTile(pos, originalTile(pos)); }

void CCFadeOutTRTiles::turnOffTile(const ccGridSize& pos) { setTile(pos, ccQuad3{}); }

// Here distance is the fraction of the tile's size that remains. With a step of 32 and a distance
// of 0.5, each side moves in by 8, leaving 16 centred on the same point.
void CCFadeOutTRTiles::transformTile(const ccGridSize& pos, float distance)
{
    ccQuad3 coords = originalTile(pos);
    CCGridBase* grid = activeGrid();
    if (!grid) return;
    CCPoint shrink = grid->getStep() * (0.5f * (1 - distance));
    coords.bl.x += shrink.x;
    coords.bl.y += shrink.y;
    coords.br.x -= shrink.x;
    coords.br.y += shrink.y;
    coords.tr.x -= shrink.x;
    coords.tr.y -= shrink.y;
    coords.tl.x += shrink.x;
    coords.tl.y -= shrink.y;
    setTile(pos, coords);
}

void CCFadeOutTRTiles::update(float t)
{
    for (int i = 0; i < m_sGridSize.x; ++i) {
        for (int j = 0; j < m_sGridSize.y; ++j) {
            ccGridSize pos = ccg(i, j);
            float distance = testFunc(pos, t);
            if (distance == 0) turnOffTile(pos);
            else if (distance < 1) transformTile(pos, distance);
            else turnOnTile(pos);
        }
    }
}

CCFadeOutBLTiles* CCFadeOutBLTiles::create(float duration, const ccGridSize& gridSize)
{
    return made(new CCFadeOutBLTiles(), duration, gridSize);
}

CCFadeOutBLTiles* CCFadeOutBLTiles::copy() const { return copied<CCFadeOutBLTiles>(this); }

// The ratio is inverted against the base class because the front falls towards 0 as time grows. On
// a 4 x 3 grid at time 0.5 the front is 3.5, so tile (3, 2) gives 0.7^6, about 0.12, while tile
// (1, 1) is still whole.
float CCFadeOutBLTiles::testFunc(const ccGridSize& pos, float time) const
{
    float front = (m_sGridSize.x + m_sGridSize.y) * (1 - time);
    if (pos.x + pos.y == 0) return 1;
    return std::pow(front / (pos.x + pos.y), 6.f);
}

CCFadeOutUpTiles* CCFadeOutUpTiles::create(float duration, const ccGridSize& gridSize)
{
    return made(new CCFadeOutUpTiles(), duration, gridSize);
}

CCFadeOutUpTiles* CCFadeOutUpTiles::copy() const { return copied<CCFadeOutUpTiles>(this); }

// Only the row counts, so a whole row shrinks together. With 4 rows at time 0.5 the front is 2:
// row 0 gives 0, row 1 gives 1/64 and row 2 gives 1.
float CCFadeOutUpTiles::testFunc(const ccGridSize& pos, float time) const
{
    float front = m_sGridSize.y * time;
    if (front == 0) return 1;
    return std::pow(pos.y / front, 6.f);
}

// Moves only the y coordinates, so a tile closes to a full-width strip at mid-height: a step of 32
// and a distance of 0.25 take 12 from each edge and leave 8.
void CCFadeOutUpTiles::transformTile(const ccGridSize& pos, float distance)
{
    ccQuad3 coords = originalTile(pos);
    CCGridBase* grid = activeGrid();
    if (!grid) return;
    float shrink = grid->getStep().y * 0.5f * (1 - distance);
    coords.bl.y += shrink;
    coords.br.y += shrink;
    coords.tl.y -= shrink;
    coords.tr.y -= shrink;
    setTile(pos, coords);
}

CCFadeOutDownTiles* CCFadeOutDownTiles::create(float duration, const ccGridSize& gridSize)
{
    return made(new CCFadeOutDownTiles(), duration, gridSize);
}

CCFadeOutDownTiles* CCFadeOutDownTiles::copy() const { return copied<CCFadeOutDownTiles>(this); }

// Shrinks with the inherited vertical transformTile. With 4 rows at time 0.5 the front is 2, so
// row 3 gives (2/3)^6, about 0.09, and row 2 is still whole.
float CCFadeOutDownTiles::testFunc(const ccGridSize& pos, float time) const
{
    float front = m_sGridSize.y * (1 - time);
    if (pos.y == 0) return 1;
    return std::pow(front / pos.y, 6.f);
}

// ---------------------------------------------------------------------------------------------------------------------
// Split rows and columns

CCSplitRows* CCSplitRows::create(float duration, unsigned int rows)
{
    return made(new CCSplitRows(), duration, ccg(1, static_cast<int>(rows)));
}

CCSplitRows* CCSplitRows::copy() const { return copied<CCSplitRows>(this); }

// All four corners get the same offset, so a row keeps its shape. In a window 960 pixels wide at t
// = 0.25, row 0 sits 240 to the right and row 1 240 to the left.
void CCSplitRows::update(float t)
{
    float width = CCDirector::sharedDirector()->getWinSizeInPixels().width;
    for (int j = 0; j < m_sGridSize.y; ++j) {
        ccGridSize pos = ccg(0, j);
        ccQuad3 coords = originalTile(pos);
        float dx = (j % 2 == 0 ? 1 : -1) * width * t;
        coords.bl.x += dx;
        coords.br.x += dx;
        coords.tl.x += dx;
        coords.tr.x += dx;
        setTile(pos, coords);
    }
}

CCSplitCols* CCSplitCols::create(float duration, unsigned int cols)
{
    return made(new CCSplitCols(), duration, ccg(static_cast<int>(cols), 1));
}

CCSplitCols* CCSplitCols::copy() const { return copied<CCSplitCols>(this); }

void CCSplitCols::update(float t)
{
    float height = CCDirector::sharedDirector()->getWinSizeInPixels().height;
    for (int i = 0; i < m_sGridSize.x; ++i) {
        ccGridSize pos = ccg(i, 0);
        ccQuad3 coords = originalTile(pos);
        float dy = (i % 2 == 0 ? 1 : -1) * height * t;
        coords.bl.y += dy;
        coords.br.y += dy;
        coords.tl.y += dy;
        coords.tr.y += dy;
        setTile(pos, coords);
    }
}
