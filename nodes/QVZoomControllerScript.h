#ifndef QV_QVZOOMCONTROLLERSCRIPT_H
#define QV_QVZOOMCONTROLLERSCRIPT_H

// What the zoom controller's package needs.
#include "nodes/QVZoomController.h"

#endif
