// Feeds arbitrary bytes to the decrypting loaders. The first byte picks the path: a chunk or an archive file, given
// either as a ciphertext behind the sign (the decryption checks see arbitrary bytes) or sealed by the harness (the
// compiler and the zip reader see arbitrary plaintext). Chunks are only compiled, never run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include <lua.hpp>

#include "CCLog.h"
#include "CCLuaStack.h"
#include "CCXXTEA.h"

namespace {

const char kKey[] = "fuzzKey0123";
const char kSign[] = "XXTEA";

void loadChunk(CCLuaStack& stack, const std::string& sealed)
{
    lua_State* L = stack.getLuaState();
    stack.luaLoadBuffer(L, sealed.data(), sealed.size(), "@fuzz");
    lua_settop(L, 0);
}

void loadArchive(CCLuaStack& stack, const std::string& sealed)
{
    static const std::string path = "/tmp/qv_script_loader_fuzz_" + std::to_string(getpid()) + ".zip";
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return;
    fwrite(sealed.data(), 1, sealed.size(), file);
    fclose(file);
    stack.loadChunksFromZIP(path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    static bool quiet = (CCLogSetSink([](const std::string&) {}), true);
    (void)quiet;
    CCLuaStack stack;
    stack.setXXTEAKeyAndSign(kKey, sizeof(kKey) - 1, kSign, sizeof(kSign) - 1);
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string sealed = data[0] & 2 ? CCXXTEA::seal(body, kKey, kSign) : kSign + body;
    if (data[0] % 2 == 0) {
        loadChunk(stack, sealed);
    } else {
        loadArchive(stack, sealed);
    }
    return 0;
}
