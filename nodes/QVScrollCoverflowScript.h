#ifndef QV_QVSCROLLCOVERFLOWSCRIPT_H
#define QV_QVSCROLLCOVERFLOWSCRIPT_H

// What the coverflow rows' package needs.
#include "CCScrollView.h"
#include "nodes/QVScrollCoverflow.h"

// Makes both rows reach scripts under their own types, also where the engine hands them out as nodes.
bool registerScrollCoverflowScriptTypes();

#endif
