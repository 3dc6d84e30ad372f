#ifndef QV_QVSCROLLCOVERFLOWSCRIPT_H
#define QV_QVSCROLLCOVERFLOWSCRIPT_H

// What the coverflow rows' package needs.
#include "CCScrollView.h"
#include "nodes/QVScrollCoverflow.h"

#endif
