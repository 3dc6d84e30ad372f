#include "utils/FileUtilsScript.h"

#include <lua.hpp>
#include <tolua++.h>

#include <string>

#include "utils/FileUtils.h"

int tolua_FileUtilsClasses_open(lua_State* L);

namespace {

int writeStringToFile(lua_State* L)
{
    tolua_Error error;
    // No C++ object may be alive here: the script error unwinds with longjmp.
    if (!tolua_isusertable(L, 1, "FileUtils", 0, &error) || !lua_isstring(L, 2) || !lua_isstring(L, 3) ||
        !tolua_isboolean(L, 4, 1, &error) || !tolua_isnoobj(L, 5, &error)) {
        return luaL_error(L, "error in function 'writeStringToFile'.\n"
                             "expected (content, path [, append]) with texts for content and path");
    }
    size_t length = 0;
    const char* content = lua_tolstring(L, 2, &length);
    const char* path = lua_tostring(L, 3);
    const bool written = FileUtils::writeStringToFile(std::string(content, length), path, lua_toboolean(L, 4) != 0);
    lua_pushboolean(L, written);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 3);
    return 3;
}

}  // namespace

int tolua_FileUtils_open(lua_State* L)
{
    tolua_FileUtilsClasses_open(L);
    luaL_getmetatable(L, "FileUtils");
    lua_pushstring(L, "writeStringToFile");
    lua_pushcfunction(L, writeStringToFile);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return 0;
}
