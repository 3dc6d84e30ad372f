// Feeds arbitrary bytes to the engine's image loader (PNG, JPEG and compressed sheet textures, told apart by their
// signatures) and, read as the text of a data file's embedded picture, through the embedded-image decoder first.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CCEmbeddedImage.h"
#include "CCImage.h"
#include "CCLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (CCLogSetSink([](const std::string&) {}), true);
    (void)quiet;
    CCImage* image = new CCImage();
    if (image->initWithImageData(data, size)) {
        // Every decoded picture is RGBA of the size it states.
        if (image->getDataLen() != static_cast<size_t>(image->getWidth()) * image->getHeight() * 4) __builtin_trap();
    }
    image->release();

    std::vector<unsigned char> embedded;
    if (CCEmbeddedImage::decode(std::string(reinterpret_cast<const char*>(data), size), &embedded)) {
        CCImage* picture = new CCImage();
        picture->initWithImageData(embedded.data(), embedded.size());
        picture->release();
    }
    return 0;
}
