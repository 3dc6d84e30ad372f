// Feeds arbitrary bytes to the text formats that come from outside: the glyph-sheet font reader, and the TTF layout
// (UTF-8 decoding, line breaking and alignment with the default font, then rendering into pixels). The first bytes
// choose the layout box and alignment, the rest is the text or the font file.
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "CCBMFontConfiguration.h"
#include "CCFontFace.h"
#include "CCLog.h"
#include "CCTextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        CCLogSetSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        CCBMFontConfiguration* font = new CCBMFontConfiguration();
        font->parse(input.ConsumeRemainingBytesAsString(), "fuzz.fnt", "/fonts/fuzz.fnt");
        font->release();
        return 0;
    }
    const int pixelSize = input.ConsumeIntegralInRange(0, 40);
    const int width = input.ConsumeIntegralInRange(-1, 300);
    const int height = input.ConsumeIntegralInRange(-1, 200);
    const auto h = static_cast<CCTextAlignment>(input.ConsumeIntegralInRange(0, 2));
    const auto v = static_cast<CCVerticalTextAlignment>(input.ConsumeIntegralInRange(0, 2));
    CCTextLayout layout;
    if (layout.layout(CCFontFace::faceForName(""), input.ConsumeRandomLengthString(512), pixelSize, width, height, h,
                      v) &&
        static_cast<long>(layout.getWidth()) * layout.getHeight() <= 2048L * 2048) {
        layout.render();
    }
    return 0;
}
