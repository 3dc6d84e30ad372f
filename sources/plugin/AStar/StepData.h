#ifndef QV_PLUGIN_ASTAR_STEPDATA_H
#define QV_PLUGIN_ASTAR_STEPDATA_H

#include "CCGeometry.h"

// A plain record of one search step for scripts: its cost from the search origin (_g), its heuristic (_h), the cell and
// the cell it was reached from. Cells are points with integral x (column) and y (row). AStar keeps its own per-cell
// state and does not fill these.
struct StepData {
    int _h = 0;
    int _g = 0;
    CCPoint _coord;
    CCPoint _parentCoord;
};

#endif
