#ifndef QV_PLUGIN_SNEAKYINPUT_SNEAKYINPUTEXTENSIONSCRIPT_H
#define QV_PLUGIN_SNEAKYINPUT_SNEAKYINPUTEXTENSIONSCRIPT_H

// What SneakyInputExtension.pkg compiles against.

#include "CCSprite.h"
#include "sources/plugin/SneakyInput/SneakyButton.h"
#include "sources/plugin/SneakyInput/SneakyButtonSkinnedBase.h"
#include "sources/plugin/SneakyInput/SneakyJoystick.h"
#include "sources/plugin/SneakyInput/SneakyJoystickSkinnedBase.h"

// Objects reached as plain nodes (a layer's children) still reach scripts under their own type.
bool registerSneakyScriptTypes();

#endif
