#include "sources/net/CCHttpNetHelperScript.h"

#include <lua.hpp>

void netWriterWriteInt64Number(NetWriter*, const char* name, double number)
{
    NetWriter::writeInt64(name, INT64::fromScriptNumber(number));
}

bool netReaderPushBytes(NetReader* self, lua_State* L, lua_Object bytes, int statusCode)
{
    if (lua_type(L, bytes) != LUA_TSTRING) return self->pushNetDataStream(nullptr, 0, statusCode);
    size_t length = 0;
    const char* data = lua_tolstring(L, bytes, &length);
    // The reader counts in int32; a longer string cannot hold a valid response.
    if (length > 0x7fffffff) return self->pushNetDataStream(nullptr, 0, statusCode);
    return self->pushNetDataStream(data, static_cast<int32_t>(length), statusCode);
}
