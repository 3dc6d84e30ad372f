/*
 * Connects Lua functions to controls, edit boxes, scroll views and tables. Each function argument
 * is checked and turned into a script handler before the engine object receives it, and a bad
 * argument leaves through a Lua error that does not return, so the code after a check can rely on
 * it. For tables, one CCTableViewScriptSource serves as both data source and delegate, and
 * setCellTouchedHandler finds it again through the table.
 */
#include "CCControlsScript.h"

#include <cstdlib>

#include "CCLuaStack.h"
#include "CCTableViewScriptSource.h"

namespace {

[[noreturn]] void fail(lua_State* L, const char* function, const char* reason)
{
    luaL_error(L, "error in function '%s': %s", function, reason);
    abort();  // luaL_error does not return
}

}  // namespace

namespace ccscript {

void registerControlEventHandler(CCControl* self, lua_State* L, lua_Object function, unsigned int events)
{
    // Valid masks run from 1 to (1 << kCCControlEventTotalNumber) - 1; with three events that
    // would be 1 to 7. The test comes before the function is registered, so a refused mask leaves
    // no handler behind.
    if (events == 0 || events >= (1u << kCCControlEventTotalNumber)) {
        fail(L, "registerControlEventHandler", "no such control event");
    }
    self->registerControlEventHandler(CCLuaStack::checkScriptHandler(L, function, "registerControlEventHandler"),
                                      events);
}

void registerScriptEditBoxHandler(CCEditBox* self, lua_State* L, lua_Object function)
{
    self->registerScriptEditBoxHandler(CCLuaStack::checkScriptHandler(L, function, "registerScriptEditBoxHandler"));
}

void registerScrollScriptHandler(CCScrollView* self, lua_State* L, lua_Object function)
{
    self->registerScrollScriptHandler(CCLuaStack::checkScriptHandler(L, function, "registerScrollScriptHandler"));
}

CCTableView* createScriptTableView(lua_State* L, const CCSize& viewSize, const CCSize& cellSize, lua_Object count,
                                   lua_Object fill)
{
    // Both types are tested before either function is registered, so a wrong second argument does
    // not leave the first one registered.
    if (lua_type(L, count) != LUA_TFUNCTION || lua_type(L, fill) != LUA_TFUNCTION) {
        fail(L, "create", "a function was expected");
    }
    CCTableViewScriptSource* source = CCTableViewScriptSource::create(
        cellSize, CCLuaStack::registerScriptHandler(L, count), CCLuaStack::registerScriptHandler(L, fill));
    CCTableView* table = new CCTableView();
    if (!table->initWithViewSize(viewSize, nullptr)) {
        // The table has not been autoreleased yet, so this is still its only owner.
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(source, source);
    table->setTableViewDelegate(source);
    // Comes after the source is set, because the cell count and contents come from it and the
    // table was initialised without one.
    table->reloadData();
    return table;
}

void setCellTouchedHandler(CCTableView* self, lua_State* L, lua_Object function)
{
    // The cast gives null for a table without a data source as well as for one with another kind
    // of source; both are refused.
    auto* source = dynamic_cast<CCTableViewScriptSource*>(self->getDataSource());
    if (!source) fail(L, "setCellTouchedHandler", "the table was not made by a script");
    source->setTouchedHandler(CCLuaStack::checkScriptHandler(L, function, "setCellTouchedHandler"));
}

}  // namespace ccscript
