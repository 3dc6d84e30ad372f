#ifndef QV_QVZOOMCONTROLLERSCRIPT_H
#define QV_QVZOOMCONTROLLERSCRIPT_H

// What the zoom controller's package needs.
#include "nodes/QVZoomController.h"

// Makes the controller and its zoom action reach scripts under their own types.
bool registerZoomControllerScriptTypes();

#endif
