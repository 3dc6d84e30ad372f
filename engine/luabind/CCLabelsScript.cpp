/*
 * Checks what a script passes to menu items, toggles and parallax nodes before handing it on. Each
 * refusal raises a Lua error before the engine object is changed, so a script that catches the
 * error finds the node as it was.
 */
#include "CCLabelsScript.h"

#include "CCLuaStack.h"

namespace {

// Every refusal of this file: "error in function '<function>': <reason>".
[[noreturn]] void fail(lua_State* L, const char* function, const char* reason)
{
    CCLuaStack::raiseCallError(L, function, reason);
}

}  // namespace

namespace ccscript {

void registerScriptTapHandler(CCMenuItem* self, lua_State* L, lua_Object function)
{
    self->registerScriptTapHandler(CCLuaStack::checkScriptHandler(L, function, "registerScriptTapHandler"));
}

void addSubItem(CCMenuItemToggle* self, lua_State* L, CCMenuItem* item)
{
    if (!item) fail(L, "addSubItem", "the item is nil");
    // An item that is already a child of this same toggle passes; only a different parent is
    // refused.
    if (item->getParent() && item->getParent() != self) fail(L, "addSubItem", "the item already has a parent");
    self->addSubItem(item);
}

void addChild(CCParallaxNode* self, lua_State* L, CCNode* child, int zOrder, const CCPoint& ratio,
              const CCPoint& offset)
{
    if (!child) fail(L, "addChild", "the child is nil");
    if (child->getParent()) fail(L, "addChild", "the child already has a parent");
    // Must precede the cast below, which would turn -1 into 4294967295 with a 32-bit unsigned int.
    if (zOrder < 0) fail(L, "addChild", "the z-order of a parallax child is 0 or more");
    self->addChild(child, static_cast<unsigned int>(zOrder), ratio, offset);
}

}  // namespace ccscript
