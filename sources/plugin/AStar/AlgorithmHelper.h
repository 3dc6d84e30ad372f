#ifndef QV_PLUGIN_ASTAR_ALGORITHMHELPER_H
#define QV_PLUGIN_ASTAR_ALGORITHMHELPER_H

#include "CCObject.h"

// Published to scripts beside AStar as a reference-counted anchor of the algorithm module; it has no operations.
class AlgorithmHelper : public CCObject {
};

#endif
