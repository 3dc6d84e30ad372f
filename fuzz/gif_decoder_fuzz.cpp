// Feeds arbitrary bytes to the GIF decoder, then composites frames in an order and at times chosen by the input's last
// bytes, so that disposal, backups and clipping see whatever the decoder accepted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "CCAutoreleasePool.h"
#include "CCLog.h"
#include "sources/plugin/Gif/GIFMovie.h"

namespace {

struct Step {
    uint8_t kind;
    uint32_t value;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (CCLogSetSink([](const std::string&) {}), true);
    (void)quiet;
    FuzzedDataProvider input(data, size);
    std::vector<Step> steps(input.ConsumeIntegralInRange<size_t>(0, 6));
    for (Step& step : steps) {
        step.kind = input.ConsumeIntegralInRange<uint8_t>(0, 3);
        step.value = input.ConsumeIntegral<uint32_t>();
    }
    const std::vector<uint8_t> gif = input.ConsumeRemainingBytes<uint8_t>();

    auto* movie = new GIFMovie();
    if (movie->initWithData(gif.data(), gif.size())) {
        movie->bitmap();
        for (const Step& step : steps) {
            switch (step.kind) {
                case 0: movie->getGifFrameByIndex(static_cast<int>(step.value % movie->getGifCount())); break;
                case 1: movie->setTime(step.value); break;
                case 2: movie->appendTime(step.value); break;
                default: movie->bitmap(); break;
            }
        }
        movie->getGifFrameByIndex(movie->getGifCount() - 1);
    }
    movie->release();
    return 0;
}
