#ifndef QV_CCACTIONEXTENSIONSCRIPT_H
#define QV_CCACTIONEXTENSIONSCRIPT_H

// What the motion action module's generated code needs.
#include "CCActionScripting.h"
#include "CCNode.h"
#include "CCPointArray.h"
#include "actions/CCCircleMove.h"
#include "actions/CCFreeFall.h"
#include "actions/CCOvalBy.h"
#include "actions/CCOvalBy3D.h"
#include "actions/CCPathTo.h"
#include "actions/CCShake.h"
#include "actions/CCShakeEx.h"
#include "actions/CCSinMove.h"
#include "actions/CCSpiralMove.h"
#include "actions/CCSuck.h"
#include "bindings/LuaReleaseOnDelete.h"

// Makes the module's actions reach scripts under their own types, also where the engine hands them out as actions.
bool registerActionScriptTypes();

#endif
