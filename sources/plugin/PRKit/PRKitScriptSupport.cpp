/*
 * Maps a script's delete onto removing the node from its parent.
 */
#include "sources/plugin/PRKit/PRKitScriptSupport.h"

void prFilledPolygonDelete(PRFilledPolygon* self) { self->removeFromParentAndCleanup(true); }
