// Feeds arbitrary bytes to the parsers that scripts point at outside data: string.unpack of the "pack" module (server
// payloads) with an arbitrary format, the UTF-8 helpers and the BridgeUtils item parsers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>
#include <lua.hpp>

#include "bindings/BridgeUtils.h"
#include "bindings/LuaPackModule.h"
#include "bindings/Utf8Text.h"
#include "CCGeometry.h"
#include "ccTypes.h"

namespace {

lua_State* packState()
{
    static lua_State* L = [] {
        lua_State* state = luaL_newstate();
        luaL_openlibs(state);
        LuaPackModule::open(state);
        lua_settop(state, 0);
        return state;
    }();
    return L;
}

void unpack(const std::string& format, const std::string& data, int init)
{
    lua_State* L = packState();
    lua_getglobal(L, "string");
    lua_getfield(L, -1, "unpack");
    lua_pushlstring(L, data.data(), data.size());
    lua_pushlstring(L, format.data(), format.size());
    lua_pushinteger(L, init);
    lua_pcall(L, 3, LUA_MULTRET, 0);
    lua_settop(L, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider input(bytes, size);
    const std::string format = input.ConsumeRandomLengthString(32);
    const int init = input.ConsumeIntegralInRange(-2, 64);
    const std::string data = input.ConsumeRemainingBytesAsString();
    unpack(format, data, init);

    const char* text = data.c_str();  // up to the first zero byte, as native callers pass it
    const int characters = str_utf8_len(text);
    std::unique_ptr<char[]> piece(sub_utf8_str(text, characters / 3, characters - 1));
    std::unique_ptr<CCPoint[]> points(BridgeUtils::arrPoint(text));
    std::unique_ptr<ccColor4F[]> colours(BridgeUtils::arrColor4f(text));
    return 0;
}
