// Feeds arbitrary bytes, as UserDefault.xml, to the user-default store: loading (a damaged file is moved aside) and
// every typed getter. Flushing writes only what the store holds, so it is left to the unit tests (its fsync would
// slow every input a hundredfold).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCUserDefault.h"
#include "update/UpdatePaths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = [] {
        CCLogSetSink([](const std::string&) {});
        const std::string path = "/tmp/qv_user_defaults_fuzz_" + std::to_string(getpid()) + "/";
        UpdatePaths::makeDirectories(path);
        CCFileUtils::sharedFileUtils()->setWritablePath(path);
        return path;
    }();
    FILE* file = std::fopen((folder + "UserDefault.xml").c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    CCUserDefault::purgeSharedUserDefault();
    CCUserDefault* store = CCUserDefault::sharedUserDefault();
    for (const char* key : {"a", "level", "score", "name", ""}) {
        store->getBoolForKey(key);
        store->getIntegerForKey(key);
        store->getFloatForKey(key);
        store->getDoubleForKey(key);
        store->getStringForKey(key);
    }
    CCUserDefault::purgeSharedUserDefault();
    return 0;
}
