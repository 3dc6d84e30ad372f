#ifndef QV_PLUGIN_ASTAR_STEPDATA_H
#define QV_PLUGIN_ASTAR_STEPDATA_H

#include "CCGeometry.h"

// One cell reached by the path search: its cost from the search origin (_g), its heuristic (_h), the cell and the cell
// it was reached from. Cells are points with integral x (column) and y (row).
struct StepData {
    int _h = 0;
    int _g = 0;
    CCPoint _coord;
    CCPoint _parentCoord;

    StepData() = default;
    StepData(const CCPoint& coord, const CCPoint& parentCoord, int g, int h)
        : _h(h), _g(g), _coord(coord), _parentCoord(parentCoord)
    {
    }
};

#endif
