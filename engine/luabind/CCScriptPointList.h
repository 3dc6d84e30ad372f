#ifndef QV_CCSCRIPTPOINTLIST_H
#define QV_CCSCRIPTPOINTLIST_H

#include <vector>

#include "CCGeometry.h"

struct lua_State;

// Lua lists of CCPoint for bound functions that draw polygons.
namespace ccscript {

// Raises "error in function '<function>': ..." unless the value at the stack index is a list whose every item is a
// CCPoint; nothing is allocated before the check is done.
void checkPointList(lua_State* L, int index, const char* function);
// The points of a list that checkPointList accepted, in order.
std::vector<CCPoint> pointList(lua_State* L, int index);

}  // namespace ccscript

#endif
