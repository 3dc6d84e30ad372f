#ifndef QV_CCGRIDACTION_H
#define QV_CCGRIDACTION_H

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCGridBase.h"

struct ccQuad3;
struct ccVertex3F;

// An interval action that deforms its target through a grid.
//
// At the start it gives the target a new active grid of its kind and size, unless the target's grid is marked for
// reuse (CCReuseGrid): that grid is then taken over as it is when it is active and of the same size (and counted down),
// and refused with a log line otherwise. A grid that cannot be made (no window yet) leaves the action without effect.
// The grid stays on the target after the action ends: CCStopGrid turns it off. Reverse: the action played backwards in
// time (CCReverseTime over a copy).
class CCGridAction : public CCActionInterval {
public:
    bool initWithDuration(float duration, const ccGridSize& gridSize);
    const ccGridSize& getGridSize() const { return m_sGridSize; }
    void startWithTarget(CCNode* target) override;
    CCActionInterval* reverse() const override;

    // A new grid of the action's kind (autoreleased), or null.
    virtual CCGridBase* makeGrid() const = 0;

protected:
    // The target's grid while it runs this action's kind of grid, else null.
    CCGridBase* activeGrid() const;
    virtual bool isOwnKind(CCGridBase* grid) const = 0;

    ccGridSize m_sGridSize = {0, 0};
};

// A grid action over shared vertices (CCGrid3D).
class CCGrid3DAction : public CCGridAction {
public:
    CCGridBase* makeGrid() const override;
    // Vertex (i, j) of the target's grid; all zero when there is none.
    ccVertex3F vertex(const ccGridSize& pos) const;
    ccVertex3F originalVertex(const ccGridSize& pos) const;
    void setVertex(const ccGridSize& pos, const ccVertex3F& vertex);

protected:
    bool isOwnKind(CCGridBase* grid) const override;
};

// A grid action over independent tiles (CCTiledGrid3D).
class CCTiledGrid3DAction : public CCGridAction {
public:
    CCGridBase* makeGrid() const override;
    // Tile (i, j) of the target's grid; all zero when there is none.
    ccQuad3 tile(const ccGridSize& pos) const;
    ccQuad3 originalTile(const ccGridSize& pos) const;
    void setTile(const ccGridSize& pos, const ccQuad3& coords);

protected:
    bool isOwnKind(CCGridBase* grid) const override;
};

// Turns the target's grid off, so that the node draws plainly again.
class CCStopGrid : public CCActionInstant {
public:
    static CCStopGrid* create();
    CCStopGrid* copy() const override;

protected:
    void execute() override;
};

// Marks the target's grid for reuse by the next `times` grid actions, which then start from its current mesh.
class CCReuseGrid : public CCActionInstant {
public:
    static CCReuseGrid* create(int times);
    CCReuseGrid* copy() const override;

protected:
    void execute() override;

private:
    int m_nTimes = 0;
};

#endif
