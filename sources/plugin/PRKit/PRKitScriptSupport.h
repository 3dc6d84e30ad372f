#ifndef QV_PLUGIN_PRKIT_PRKITSCRIPTSUPPORT_H
#define QV_PLUGIN_PRKIT_PRKITSCRIPTSUPPORT_H

// The script-facing forms of the PRKit module (PluginPRKitExtension.pkg).

#include "sources/plugin/PRKit/PRFilledPolygon.h"

// A script's delete of a polygon: it leaves its parent with its actions and schedules stopped, and is freed once
// nothing holds it any more (a script value kept past that goes stale). It is never freed under a holder's feet.
void prFilledPolygonDelete(PRFilledPolygon* self);

#endif
