/*
 * Forwards the engine's script calls to one owned Lua stack. The event methods look up or receive
 * a handler number, push the arguments in the order the script function takes them, and call the
 * handler with that argument count. Touch events use the call that hands back a result, while the
 * other events use the plain one.
 */
#include "CCLuaEngine.h"

#include <lua.hpp>

#include "QVEngineScript.h"
#include "CCLayer.h"
#include "CCLuaStack.h"
#include "CCSet.h"
#include "CCTouch.h"

namespace {
CCLuaEngine* s_defaultEngine = nullptr;
}

CCLuaEngine* CCLuaEngine::defaultEngine()
{
    if (!s_defaultEngine) s_defaultEngine = new CCLuaEngine();
    return s_defaultEngine;
}

CCLuaEngine::CCLuaEngine() : m_stack(new CCLuaStack()) { CCEngineBindings::open(m_stack->getLuaState()); }

CCLuaEngine::~CCLuaEngine()
{
    // Without this, the next defaultEngine() would return a pointer to the deleted engine.
    if (s_defaultEngine == this) s_defaultEngine = nullptr;
}

void CCLuaEngine::removeScriptObjectByCCObject(CCObject* object) { m_stack->removeScriptObjectByCCObject(object); }

void CCLuaEngine::removeScriptHandler(int handler) { m_stack->removeScriptHandler(handler); }

int CCLuaEngine::executeString(const char* code) { return m_stack->executeString(code); }

int CCLuaEngine::executeScriptFile(const char* filename) { return m_stack->executeScriptFile(filename); }

int CCLuaEngine::executeGlobalFunction(const char* name) { return m_stack->executeGlobalFunction(name); }

int CCLuaEngine::executeNotificationEvent(int handler, const char* name)
{
    m_stack->pushString(name);
    return m_stack->executeFunctionByHandler(handler, 1);
}

void CCLuaEngine::addSearchPath(const char* path) { m_stack->addSearchPath(path); }

int CCLuaEngine::executeNodeEvent(CCNode* node, const char* event)
{
    const int handler = node->getScriptHandler();
    // Zero means no handler. Returning before anything is pushed keeps stray arguments off the Lua
    // stack.
    if (!handler) return 0;
    m_stack->pushString(event);
    return m_stack->executeFunctionByHandler(handler, 1);
}

int CCLuaEngine::executeSchedule(int handler, float dt)
{
    if (!handler) return 0;
    m_stack->pushFloat(dt);
    return m_stack->executeFunctionByHandler(handler, 1);
}

int CCLuaEngine::executeLayerTouchEvent(CCLayer* layer, const char* event, CCTouch* touch)
{
    const int handler = layer->getScriptTouchHandler();
    if (!handler) return 0;
    const CCPoint location = touch->getLocation();
    m_stack->pushString(event);
    m_stack->pushFloat(location.x);
    m_stack->pushFloat(location.y);
    // The count must match the three pushes above: event name, x and y.
    return m_stack->executeFunctionByHandlerForResult(handler, 3);
}

int CCLuaEngine::executeLayerTouchesEvent(CCLayer* layer, const char* event, CCSet* touches)
{
    const int handler = layer->getScriptTouchHandler();
    if (!handler) return 0;
    lua_State* L = m_stack->getLuaState();
    m_stack->pushString(event);
    // The table is sized for three array entries per touch, so filling it needn't grow it.
    lua_createtable(L, static_cast<int>(touches->count() * 3), 0);
    int slot = 0;
    for (CCObject* object : *touches) {
        const CCTouch* touch = static_cast<const CCTouch*>(object);
        const CCPoint location = touch->getLocation();
        lua_pushnumber(L, location.x);
        // The pushed number is on top, so the table sits at -2; lua_rawseti pops the number and
        // leaves the table there. Slots are numbered from 1: two touches fill 1 to 6 as x, y, id,
        // x, y, id.
        lua_rawseti(L, -2, ++slot);
        lua_pushnumber(L, location.y);
        lua_rawseti(L, -2, ++slot);
        lua_pushinteger(L, touch->getID());
        lua_rawseti(L, -2, ++slot);
    }
    // However many touches there are, the handler gets two arguments: the event name and the flat
    // table.
    return m_stack->executeFunctionByHandlerForResult(handler, 2);
}

int CCLuaEngine::executeObjectEvent(int handler, CCObject* object, const char* typeName)
{
    if (!handler) return 0;
    m_stack->pushCCObject(object, typeName);
    return m_stack->executeFunctionByHandler(handler, 1);
}

int CCLuaEngine::executeControlEvent(int handler, CCObject* control, const char* typeName, int event)
{
    if (!handler) return 0;
    // The control is pushed before the event number, so the handler receives them in that order.
    m_stack->pushCCObject(control, typeName);
    m_stack->pushInt(event);
    return m_stack->executeFunctionByHandler(handler, 2);
}
