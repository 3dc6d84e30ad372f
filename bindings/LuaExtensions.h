#ifndef QV_BINDINGS_LUAEXTENSIONS_H
#define QV_BINDINGS_LUAEXTENSIONS_H

struct lua_State;

// Row 1 of the binding table: the Lua extension libraries, installed as package.preload entries so that a script
// pays for a library only when it requires it.
//
// C modules: "cjson", "zlib", "socket.core", "mime.core" and "lfs" (linked in from the system's Lua 5.1 packages),
// "pack" (LuaPackModule) and "lsqlite3" (LuaSqliteModule). Script modules: "socket", "mime", "ltn12" and
// "socket.ftp", "socket.headers", "socket.http", "socket.mbox", "socket.smtp", "socket.tp", "socket.url", whose
// sources are compiled into the library at build time, so a game never depends on files installed beside it.
class LuaExtensions {
public:
    // Adds the preload entries; an entry a script already put there is replaced. Returns 0, like a module opener.
    static int open(lua_State* L);
};

#endif
