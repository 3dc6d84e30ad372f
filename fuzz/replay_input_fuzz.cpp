// Feeds arbitrary bytes, as a replay file, to the player's input replay, then queues every frame it names.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "CCLog.h"
#include "CCTouchInput.h"
#include "InputReplay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = [] {
        CCLogSetSink([](const std::string&) {});
        return "/tmp/qv_replay_input_fuzz_" + std::to_string(getpid()) + ".txt";
    }();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    InputReplay replay;
    if (replay.load(path)) {
        CCTouchInput input;
        for (unsigned int frame = 0; frame < 64; ++frame) replay.queueFrame(frame, &input);
    }
    return 0;
}
