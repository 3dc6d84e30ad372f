#ifndef QV_CCCONTROLSSCRIPT_H
#define QV_CCCONTROLSSCRIPT_H

// What the controls module of the engine's bindings (CCControls.pkg) compiles against, and the calls that take
// script functions. Errors are raised with lua_error, as in QVEngineScript.h.

#include <lua.hpp>
#include <tolua++.h>

#include "CCControl.h"
#include "CCControlButton.h"
#include "CCControlSlider.h"
#include "CCEditBox.h"
#include "CCScale9Sprite.h"
#include "CCScrollView.h"
#include "CCTableView.h"
#include "CCTableViewCell.h"

namespace ccscript {

// The handler hears the events given (a mask of kCCControlEvent... bits) and is called with the control and the one
// event bit.
void registerControlEventHandler(CCControl* self, lua_State* L, lua_Object function, unsigned int events);
// Called with the box and kCCEditBoxEventBegan, ...Changed, ...Ended or ...Return.
void registerScriptEditBoxHandler(CCEditBox* self, lua_State* L, lua_Object function);
// Called with the view after each offset change.
void registerScrollScriptHandler(CCScrollView* self, lua_State* L, lua_Object function);
// A table of cells of one size: count(table) answers the number of cells, fill(table, index, cell) fills a cell
// (new or reused). Null when the container already has a parent.
CCTableView* createScriptTableView(lua_State* L, const CCSize& viewSize, const CCSize& cellSize, lua_Object count,
                                   lua_Object fill);
// touched(table, cell) hears taps on the cells of a table made by createScriptTableView.
void setCellTouchedHandler(CCTableView* self, lua_State* L, lua_Object function);

}  // namespace ccscript

using namespace ccscript;

#endif
