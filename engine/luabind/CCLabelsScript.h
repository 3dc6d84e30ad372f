#ifndef QV_CCLABELSSCRIPT_H
#define QV_CCLABELSSCRIPT_H

// What the label, menu and clipping modules of the engine's bindings (CCLabels.pkg, CCMenus.pkg, CCClipping.pkg)
// compile against, and the checked forms of their calls that take script functions or could pass a script's mistake
// on to the engine. Errors are raised with lua_error, as in QVEngineScript.h.

#include <lua.hpp>
#include <tolua++.h>

#include "CCAtlasNode.h"
#include "CCClippingNode.h"
#include "CCLabelAtlas.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCMenuItemImage.h"
#include "CCMenuItemLabel.h"
#include "CCMenuItemSprite.h"
#include "CCMenuItemToggle.h"
#include "CCParallaxNode.h"
#include "CCPointObject.h"


namespace ccscript {

// The item's tap handler, called with the item when it is activated; the item owns it.
void registerScriptTapHandler(CCMenuItem* self, lua_State* L, lua_Object function);
// A toggle's sub-items must be menu items of no other parent than the toggle.
void addSubItem(CCMenuItemToggle* self, lua_State* L, CCMenuItem* item);
// A parallax child must be a node without a parent; z-orders below 0 are refused.
void addChild(CCParallaxNode* self, lua_State* L, CCNode* child, int zOrder, const CCPoint& ratio,
              const CCPoint& offset);

}  // namespace ccscript

using namespace ccscript;

#endif
