#ifndef QV_CCTRANSITIONEXTENSIONSCRIPT_H
#define QV_CCTRANSITIONEXTENSIONSCRIPT_H

// What the transition module's generated code needs.
#include <string>

#include "CCRenderTexture.h"
#include "CCSprite.h"
#include "actions/CCTransitionScaleInOut.h"
#include "actions/CCTransitionSlideInEx.h"
#include "bindings/LuaReleaseOnDelete.h"

// Makes the module's transitions reach scripts under their own types.
bool registerTransitionScriptTypes();

#endif
