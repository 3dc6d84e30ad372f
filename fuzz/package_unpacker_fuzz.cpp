// Feeds arbitrary bytes, as an update package, to the staging unpacker, which must refuse anything that is not a sound
// archive within its caps and never write outside its folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "CCLog.h"
#include "update/PackageUnpacker.h"
#include "update/UpdatePaths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string root = [] {
        CCLogSetSink([](const std::string&) {});
        return "/tmp/qv_package_unpacker_fuzz_" + std::to_string(getpid()) + "/";
    }();
    const std::string package = root + "package.zip";
    const std::string folder = root + "files/";
    UpdatePaths::removeTree(root);
    if (!UpdatePaths::makeDirectories(folder)) return 0;
    FILE* file = std::fopen(package.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    // A small cap keeps each input quick; the checks are the same at any cap.
    PackageUnpacker(package, folder, [] { return false; }, "fuzz", 4 << 20).unpack();
    return 0;
}
