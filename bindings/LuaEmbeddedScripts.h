#ifndef QV_BINDINGS_LUAEMBEDDEDSCRIPTS_H
#define QV_BINDINGS_LUAEMBEDDEDSCRIPTS_H

#include <cstddef>

// Lua sources compiled into the library. The build generates the definitions from the system's script modules
// (cmake/QvLuaExtensions.cmake).
struct LuaEmbeddedScript {
    const char* module;  // "socket.http"
    const char* chunkName;  // "@socket/http.lua", as error messages show it
    const unsigned char* source;
    size_t length;
};

extern const LuaEmbeddedScript kLuaEmbeddedScripts[];
extern const int kLuaEmbeddedScriptCount;

#endif
