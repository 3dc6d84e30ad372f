#ifndef QV_CCTILEACTIONS_H
#define QV_CCTILEACTIONS_H

#include <vector>

#include "CCGridAction.h"

struct ccQuad3;

// The tile actions of the tile transitions. Tiles are indexed (column, row) from the bottom-left of the window.

// Turns the tiles off one by one in a random order (the same order for the same seed); at t = 1 every tile is off.
class CCTurnOffTiles : public CCTiledGrid3DAction {
public:
    static CCTurnOffTiles* create(float duration, const ccGridSize& gridSize);
    static CCTurnOffTiles* create(float duration, const ccGridSize& gridSize, unsigned int seed);
    bool initWithDuration(float duration, const ccGridSize& gridSize, unsigned int seed);
    CCTurnOffTiles* copy() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

private:
    unsigned int m_nSeed = 0;
    std::vector<unsigned int> m_order;
};

// Shrinks tiles towards their centres along a front that sweeps the grid; a tile is gone once the front has passed.
// The front moves from the bottom-left corner to the top-right one (TR), the other way (BL), upwards in rows (Up) or
// downwards (Down). Subclasses choose the front (testFunc: 1 = whole, 0 = gone) and the shrinking (transformTile).
class CCFadeOutTRTiles : public CCTiledGrid3DAction {
public:
    static CCFadeOutTRTiles* create(float duration, const ccGridSize& gridSize);
    CCFadeOutTRTiles* copy() const override;
    void update(float t) override;

    virtual float testFunc(const ccGridSize& pos, float time) const;
    void turnOnTile(const ccGridSize& pos);
    void turnOffTile(const ccGridSize& pos);
    virtual void transformTile(const ccGridSize& pos, float distance);
};

class CCFadeOutBLTiles : public CCFadeOutTRTiles {
public:
    static CCFadeOutBLTiles* create(float duration, const ccGridSize& gridSize);
    CCFadeOutBLTiles* copy() const override;
    float testFunc(const ccGridSize& pos, float time) const override;
};

class CCFadeOutUpTiles : public CCFadeOutTRTiles {
public:
    static CCFadeOutUpTiles* create(float duration, const ccGridSize& gridSize);
    CCFadeOutUpTiles* copy() const override;
    float testFunc(const ccGridSize& pos, float time) const override;
    void transformTile(const ccGridSize& pos, float distance) override;
};

class CCFadeOutDownTiles : public CCFadeOutUpTiles {
public:
    static CCFadeOutDownTiles* create(float duration, const ccGridSize& gridSize);
    CCFadeOutDownTiles* copy() const override;
    float testFunc(const ccGridSize& pos, float time) const override;
};

// Slides alternate rows out to the right (even rows) and the left (odd rows) by the window width at t = 1.
class CCSplitRows : public CCTiledGrid3DAction {
public:
    static CCSplitRows* create(float duration, unsigned int rows);
    CCSplitRows* copy() const override;
    void update(float t) override;
};

// Slides alternate columns out upwards (even columns) and downwards (odd columns) by the window height at t = 1.
class CCSplitCols : public CCTiledGrid3DAction {
public:
    static CCSplitCols* create(float duration, unsigned int cols);
    CCSplitCols* copy() const override;
    void update(float t) override;
};

#endif
