// Feeds arbitrary bytes to the response reader, then a sequence of reads chosen by the rest of the input. Half the
// inputs get a length prefix that matches, so that the header and body checks see arbitrary bytes too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "CCLog.h"
#include "sources/net/NetReader.h"

using NetDataLogic::NetReader;

namespace {

// Takes up to 4096 bytes as one response. The first flag decides whether its length prefix is made
// to match, the second whether it enters through the instance or through the static function.
void push(FuzzedDataProvider& input)
{
    std::string response = input.ConsumeRandomLengthString(4096);
    // The prefix counts itself: a response of 10 bytes gets 10 written over its first four, in the
    // machine's own byte order. Shorter responses have no room for it and stay as they are.
    if (input.ConsumeBool() && response.size() >= 4) {
        const int32_t size = static_cast<int32_t>(response.size());
        std::memcpy(&response[0], &size, sizeof size);
    }
    const int32_t count = static_cast<int32_t>(response.size());
    if (input.ConsumeBool()) {
        NetReader::getInstance()->pushNetDataStream(response.data(), count, 200);
    } else {
        NetReader::pushNetDataStreamBase(response.data(), count, 200);
    }
}

// Performs one operation on the reader. 17 pushes a further response, so a push can also arrive
// between two reads.
void readOnce(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 17)) {
        case 0: NetReader::readBegin(); break;
        case 1: NetReader::readEnd(); break;
        case 2: NetReader::readNumber(); break;
        case 3: NetReader::readByte(); break;
        case 4: NetReader::readCHAR(); break;
        case 5: NetReader::readWord(); break;
        case 6: NetReader::readSHORT(); break;
        case 7: NetReader::readDWORD(); break;
        case 8: NetReader::readInt(); break;
        case 9: NetReader::readInt64(); break;
        case 10: NetReader::readFloat(); break;
        case 11: NetReader::readDouble(); break;
        case 12: NetReader::readString(input.ConsumeIntegralInRange<int32_t>(-8, 5000)); break;
        case 13: NetReader::readSTRING(); break;
        case 14: {
            // Negative lengths are passed on as they are. The buffer holds one byte more than a
            // length from 0 up, and a single byte for a negative one: 5000 gives 5001, -8 gives 1.
            const int32_t length = input.ConsumeIntegralInRange<int32_t>(-8, 5000);
            std::vector<char> buffer(static_cast<size_t>(length < 0 ? 1 : length + 1));
            NetReader::readString(buffer.data(), length);
            break;
        }
        case 15: NetReader::clearStringBuffer(); break;
        case 16: NetReader::StatusIsReady(); break;
        default: push(input); break;
    }
}

}  // namespace

// The first push comes before the loop, so even an empty input delivers a response. The loop ends
// because each readOnce uses up input when it draws its operation.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = (CCLogSetSink([](const std::string&) {}), true);
    (void)quiet;
    FuzzedDataProvider input(data, size);
    push(input);
    while (input.remaining_bytes() > 0) readOnce(input);
    return 0;
}
