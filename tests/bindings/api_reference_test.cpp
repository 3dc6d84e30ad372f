#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <lua.hpp>

#include "LuaHostTest.h"
#include "bindings/CustomLuaBinding.h"

namespace fs = std::filesystem;

namespace {

using ApiReferenceTest = LuaHostTest;

// Every class scripts can reach by name, read off tolua++'s registry: a bound class has a metatable under its name
// with an entry in the registry's "tolua_super" table, and the global of that name is that metatable (a type that a
// package only mentions as a parameter has the metatable but no global).
std::set<std::string> boundClasses(lua_State* L)
{
    std::set<std::string> names;
    lua_getfield(L, LUA_REGISTRYINDEX, "tolua_super");
    const int supers = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX)) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
            const std::string name = lua_tostring(L, -2);
            lua_pushvalue(L, -1);
            lua_rawget(L, supers);
            const bool mapped = !lua_isnil(L, -1);
            lua_pop(L, 1);
            lua_getglobal(L, name.c_str());
            const bool global = lua_rawequal(L, -1, -2);
            lua_pop(L, 1);
            if (mapped && global) names.insert(name);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return names;
}

// The classes the generated reference has a section for ("## class Name").
std::set<std::string> documentedClasses(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".md") continue;
        std::ifstream in(entry.path());
        std::string line;
        const std::string heading = "## class ";
        while (std::getline(in, line)) {
            if (line.compare(0, heading.size(), heading) != 0) continue;
            const std::string rest = line.substr(heading.size());
            names.insert(rest.substr(0, rest.find(' ')));
        }
    }
    return names;
}

}  // namespace

// The reference is generated from the binding packages at build time; a class bound some other way, or a package the
// generator misreads, leaves a class without a page.
TEST_F(ApiReferenceTest, EveryBoundClassHasAPage)
{
    CustomLuaBinding::bindLua(L);
    const fs::path folder = fs::path(QV_SOURCE_DIR) / "docs" / "api";
    const std::set<std::string> documented = documentedClasses(folder);
    ASSERT_FALSE(documented.empty()) << "no generated reference in " << folder;
    const std::set<std::string> bound = boundClasses(L);
    ASSERT_GT(bound.size(), 100u) << "the registry walk found the bound classes";
    std::string missing;
    for (const std::string& name : bound) {
        if (!documented.count(name)) missing += " " + name;
    }
    EXPECT_TRUE(missing.empty()) << "bound classes without a page:" << missing;
}
