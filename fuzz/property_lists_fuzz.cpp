// Feeds arbitrary bytes to the property-list reader, then, written to a file, to the physics shape cache, which reads
// its bodies, fixtures and polygons from such a list.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "CCAutoreleasePool.h"
#include "CCLog.h"
#include "CCPlistReader.h"
#include "sources/physics/GBox2D/GB2ShapeCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string shapesPath = [] {
        CCLogSetSink([](const std::string&) {});
        return "/tmp/qv_property_lists_fuzz_" + std::to_string(getpid()) + ".plist";
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    CCPoolManager::sharedPoolManager()->push();
    CCPlistReader::parse(text, "fuzz");
    CCPoolManager::sharedPoolManager()->pop();

    FILE* file = std::fopen(shapesPath.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    CCPoolManager::sharedPoolManager()->push();
    gbox2d::GB2ShapeCache* cache = gbox2d::GB2ShapeCache::sharedGB2ShapeCache();
    cache->addShapesWithFile(shapesPath);
    cache->reset();
    CCPoolManager::sharedPoolManager()->pop();
    return 0;
}
