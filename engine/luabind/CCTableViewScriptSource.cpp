/*
 * Feeds a table view from script functions and passes taps back to a script. A callback that runs
 * script code looks up the engine's stack, pushes its arguments in the order the script receives
 * them, then runs a stored handler with the matching argument count. Without a script engine the
 * table reports no cells and taps are ignored.
 */
#include "CCTableViewScriptSource.h"

#include "CCLuaEngine.h"
#include "CCLuaStack.h"
#include "CCScriptSupport.h"
#include "CCTableViewCell.h"

namespace {

// The script engine's stack, or null when no script engine is installed.
CCLuaStack* scriptStack()
{
    auto* engine = dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
    return engine ? engine->getLuaStack() : nullptr;
}

}  // namespace

CCTableViewScriptSource* CCTableViewScriptSource::create(const CCSize& cellSize, int countHandler, int cellHandler)
{
    CCTableViewScriptSource* source = new CCTableViewScriptSource(cellSize, countHandler, cellHandler);
    source->autorelease();
    return source;
}

CCTableViewScriptSource::CCTableViewScriptSource(const CCSize& cellSize, int countHandler, int cellHandler)
    : m_cellSize(cellSize), m_countHandler(countHandler), m_cellHandler(cellHandler)
{
}

void CCTableViewScriptSource::setTouchedHandler(int handler) { m_touchedHandler.set(handler); }

CCSize CCTableViewScriptSource::cellSizeForTable(CCTableView* table)
{
    (void)table;
    return m_cellSize;
}

unsigned int CCTableViewScriptSource::numberOfCellsInTableView(CCTableView* table)
{
    CCLuaStack* stack = scriptStack();
    if (!stack) return 0;
    stack->pushCCObject(table, "CCTableView");
    const int count = stack->executeFunctionByHandlerForResult(m_countHandler.get(), 1);
    // The sign is tested before the cast: -1 cast straight to unsigned would ask for 4294967295
    // cells.
    return count > 0 ? static_cast<unsigned int>(count) : 0;
}

CCTableViewCell* CCTableViewScriptSource::tableCellAtIndex(CCTableView* table, unsigned int idx)
{
    CCTableViewCell* cell = table->dequeueCell();
    // With nothing to reuse, a new cell is made; it is returned even when no engine is there to
    // fill it.
    if (!cell) cell = CCTableViewCell::create();
    if (CCLuaStack* stack = scriptStack()) {
        stack->pushCCObject(table, "CCTableView");
        stack->pushInt(static_cast<int>(idx));
        stack->pushCCObject(cell, "CCTableViewCell");
        stack->executeFunctionByHandler(m_cellHandler.get(), 3);
    }
    return cell;
}

void CCTableViewScriptSource::tableCellTouched(CCTableView* table, CCTableViewCell* cell)
{
    CCLuaStack* stack = scriptStack();
    // Tested before anything is pushed, so an early return leaves no stray arguments on the stack.
    if (!stack || !m_touchedHandler.isSet()) return;
    stack->pushCCObject(table, "CCTableView");
    stack->pushCCObject(cell, "CCTableViewCell");
    stack->executeFunctionByHandler(m_touchedHandler.get(), 2);
}
