#ifndef QV_CCTRANSITIONTILES_H
#define QV_CCTRANSITIONTILES_H

#include "CCTransitionScene.h"

class CCActionInterval;
struct ccGridSize;

// Transitions drawn through a tiled grid (see CCTileActions). Grids: the tile transitions use square-ish tiles, 12
// rows and round(12 x width / height) columns (at least one); the stripe fades use one column of 12 rows; the splits
// use 3 columns or 3 rows. Without a GL view the grid cannot be made and only the timing remains.

// The outgoing scene, drawn over the incoming one, loses its tiles one by one in a random order.
class CCTransitionTurnOffTiles : public CCTransitionScene {
public:
    static CCTransitionTurnOffTiles* create(float duration, CCScene* scene);
    void onEnter() override;

protected:
    bool isInSceneOnTop() const override { return false; }
    // The grid action run on the outgoing scene (a new autoreleased action).
    virtual CCActionInterval* tilesAction(const ccGridSize& gridSize);
    virtual ccGridSize gridSize() const;
};

// The tiles of the outgoing scene shrink away along a front that starts in the bottom-left corner (TR: it runs
// towards the top right) or in the top-right corner (BL).
class CCTransitionFadeTR : public CCTransitionTurnOffTiles {
public:
    static CCTransitionFadeTR* create(float duration, CCScene* scene);

protected:
    CCActionInterval* tilesAction(const ccGridSize& gridSize) override;
};

class CCTransitionFadeBL : public CCTransitionTurnOffTiles {
public:
    static CCTransitionFadeBL* create(float duration, CCScene* scene);

protected:
    CCActionInterval* tilesAction(const ccGridSize& gridSize) override;
};

// Horizontal stripes of the outgoing scene thin out from the bottom upwards (Up) or from the top downwards (Down).
class CCTransitionFadeUp : public CCTransitionTurnOffTiles {
public:
    static CCTransitionFadeUp* create(float duration, CCScene* scene);

protected:
    CCActionInterval* tilesAction(const ccGridSize& gridSize) override;
    ccGridSize gridSize() const override;
};

class CCTransitionFadeDown : public CCTransitionFadeUp {
public:
    static CCTransitionFadeDown* create(float duration, CCScene* scene);

protected:
    CCActionInterval* tilesAction(const ccGridSize& gridSize) override;
};

// The outgoing scene splits into columns that slide out up and down alternately in the first half; the incoming
// scene's columns slide back in the second half. Eased in and out (rate 3).
class CCTransitionSplitCols : public CCTransitionScene {
public:
    static CCTransitionSplitCols* create(float duration, CCScene* scene);
    void onEnter() override;

protected:
    // The split of one half (a new autoreleased action).
    virtual CCActionInterval* splitAction(float duration);
};

// The same with rows sliding out left and right.
class CCTransitionSplitRows : public CCTransitionSplitCols {
public:
    static CCTransitionSplitRows* create(float duration, CCScene* scene);

protected:
    CCActionInterval* splitAction(float duration) override;
};

#endif
