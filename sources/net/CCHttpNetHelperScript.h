#ifndef QV_NET_CCHTTPNETHELPERSCRIPT_H
#define QV_NET_CCHTTPNETHELPERSCRIPT_H

// What the script module of the codec (tolua_CCHttpNetHelper_open: INT64, NETRECORDINFO, NetWriter, NetReader) is
// compiled against. The writer's and reader's operations are class-wide; the module binds them as methods of the
// instance that getInstance() returns, which is how scripts call them.
#include <cstdint>
#include <string>

#include "CCHttpRequest.h"
#include "CCToluaBridge.h"
#include "sources/net/HttpNetHelper.h"

using namespace NetDataLogic;

// writer:writeInt64(name, number), the number taken as INT64::fromScriptNumber does.
void netWriterWriteInt64Number(NetWriter* self, const char* name, double number);

struct lua_State;
typedef int lua_Object;

// reader:pushNetDataStream(bytes [, statusCode]) for a response in a script string; false for anything but a string.
bool netReaderPushBytes(NetReader* self, lua_State* L, lua_Object bytes, int statusCode);
int tolua_CCHttpNetHelper_open(lua_State* L);

#endif
