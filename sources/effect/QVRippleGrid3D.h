#ifndef QV_QVRIPPLEGRID3D_H
#define QV_QVRIPPLEGRID3D_H

#include <vector>

#include "CCGrid3D.h"

// An engine 3D grid that runs a discrete ripple simulation on the z of its vertices (window pixels): stones dropped
// at vertex positions start waves that spread, reflect at the fixed border and die down (each step keeps 63/64).
//
// Two height buffers take turns: a step computes each inner vertex from the neighbours of the buffer shown last and
// its own value in the other (the state before that), writes it there and shows it. Stones go into the buffer shown,
// so the next step starts from them. The grid's own vertex storage and the one extra buffer are both owned by vectors,
// so swapping which one is drawn can never free a buffer twice. No allocation per step. The caller steps it once per
// frame; render thread only.
class QVRippleGrid3D : public CCGrid3D {
public:
    // Null when the engine grid cannot be made (no window size yet, or a too fine grid).
    static QVRippleGrid3D* create(const ccGridSize& gridSize);
    bool initWithNum(const ccGridSize& gridSize);

    // One step; dt is not used.
    void update(float dt) override;
    // Sets z = -depth in a disc around vertex (x, y); nothing unless 1 <= x <= columns - 2 and 1 <= y <= rows - 2.
    void dropStone(int x, int y, int radius, float depth);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }

private:
    float& z(ccVertex3F* buffer, int column, int row) { return buffer[column * m_rows + row].z; }

    std::vector<ccVertex3F> m_extra;
    ccVertex3F* m_working = nullptr;  // the buffer the next step writes
    int m_columns = 0;
    int m_rows = 0;
};

#endif
