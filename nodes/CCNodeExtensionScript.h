#ifndef QV_CCNODEEXTENSIONSCRIPT_H
#define QV_CCNODEEXTENSIONSCRIPT_H

// What the node module's generated code needs beside its families' own halves.
#include "CCSet.h"
#include "bindings/LuaReleaseOnDelete.h"

#endif
