#ifndef QV_TESTS_GIFTESTSUPPORT_H
#define QV_TESTS_GIFTESTSUPPORT_H

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ScratchDir.h"

// A GIF written byte by byte, for files that no encoder would write: indexes past the colour map, frames without any
// map, huge screens, any delay. Pixels are coded as LZW literals only, with a clear code before the code width would
// grow, which every decoder must accept.
struct RawFrame {
    int left = 0, top = 0, width = 1, height = 1;
    std::vector<uint8_t> indexes;                 // rows from the top, written as given (short for a truncated frame)
    std::vector<std::array<uint8_t, 3>> localMap;  // empty: none
    int transparent = -1;                          // -1: no transparent index
    int disposal = 0;
    int delay = -1;                                // hundredths of a second; -1: no graphics control extension
    int codeSize = 0;                              // LZW minimum code size; 0: from the map in use
};

struct RawGif {
    int width = 1, height = 1;
    std::vector<std::array<uint8_t, 3>> globalMap;  // empty: none
    int background = 0;
    std::vector<RawFrame> frames;
};

namespace giftest {

inline int bitsFor(size_t colors)
{
    int bits = 1;
    while ((size_t(1) << bits) < colors) ++bits;
    return bits;
}

inline void put16(std::vector<uint8_t>& out, int value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

inline void putMap(std::vector<uint8_t>& out, const std::vector<std::array<uint8_t, 3>>& map)
{
    const size_t size = size_t(1) << bitsFor(map.size());
    for (size_t i = 0; i < size; ++i) {
        const std::array<uint8_t, 3> c = i < map.size() ? map[i] : std::array<uint8_t, 3>{0, 0, 0};
        out.insert(out.end(), c.begin(), c.end());
    }
}

inline void putPixels(std::vector<uint8_t>& out, const std::vector<uint8_t>& indexes, int codeSize)
{
    const int clear = 1 << codeSize;
    const int width = codeSize + 1;
    // Literal codes only; after a clear the decoder adds an entry per code from the second on, so a run of
    // clear - 2 codes never reaches the next code width.
    const int runLength = clear > 3 ? clear - 3 : 1;
    std::vector<uint8_t> bytes;
    uint32_t accumulator = 0;
    int bits = 0;
    auto emit = [&](int code) {
        accumulator |= static_cast<uint32_t>(code) << bits;
        bits += width;
        while (bits >= 8) {
            bytes.push_back(static_cast<uint8_t>(accumulator & 0xFF));
            accumulator >>= 8;
            bits -= 8;
        }
    };
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (i % runLength == 0) emit(clear);
        emit(indexes[i]);
    }
    emit(clear + 1);
    if (bits > 0) bytes.push_back(static_cast<uint8_t>(accumulator & 0xFF));
    out.push_back(static_cast<uint8_t>(codeSize));
    for (size_t at = 0; at < bytes.size(); at += 255) {
        const size_t n = std::min<size_t>(255, bytes.size() - at);
        out.push_back(static_cast<uint8_t>(n));
        out.insert(out.end(), bytes.begin() + at, bytes.begin() + at + n);
    }
    out.push_back(0);
}

inline std::vector<uint8_t> encode(const RawGif& gif)
{
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    put16(out, gif.width);
    put16(out, gif.height);
    out.push_back(gif.globalMap.empty() ? 0 : static_cast<uint8_t>(0xF0 | (bitsFor(gif.globalMap.size()) - 1)));
    out.push_back(static_cast<uint8_t>(gif.background));
    out.push_back(0);
    if (!gif.globalMap.empty()) putMap(out, gif.globalMap);
    for (const RawFrame& f : gif.frames) {
        if (f.delay >= 0) {
            out.insert(out.end(), {0x21, 0xF9, 0x04});
            out.push_back(static_cast<uint8_t>((f.disposal << 2) | (f.transparent >= 0 ? 1 : 0)));
            put16(out, f.delay);
            out.push_back(static_cast<uint8_t>(f.transparent >= 0 ? f.transparent : 0));
            out.push_back(0);
        }
        out.push_back(0x2C);
        put16(out, f.left);
        put16(out, f.top);
        put16(out, f.width);
        put16(out, f.height);
        out.push_back(f.localMap.empty() ? 0 : static_cast<uint8_t>(0x80 | (bitsFor(f.localMap.size()) - 1)));
        if (!f.localMap.empty()) putMap(out, f.localMap);
        const auto& map = f.localMap.empty() ? gif.globalMap : f.localMap;
        const int codeSize = f.codeSize ? f.codeSize : std::max(2, bitsFor(map.size()));
        putPixels(out, f.indexes, codeSize);
    }
    out.push_back(0x3B);
    return out;
}

// A frame of one index everywhere.
inline RawFrame solidFrame(int left, int top, int width, int height, uint8_t index, int delay = 10)
{
    RawFrame f;
    f.left = left, f.top = top, f.width = width, f.height = height, f.delay = delay;
    f.indexes.assign(static_cast<size_t>(width) * height, index);
    return f;
}

// A folder of this test process alone (tests run in parallel processes, and other builds' tests beside them), removed
// when the process ends.
inline const std::string& scratchDir()
{
    static const ScratchDir folder;
    return folder.path();
}

// Runs a command and returns what it wrote on stdout; false when it cannot run or fails.
inline bool runCommand(const std::string& command, std::string* output)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output->append(buffer, n);
    return pclose(pipe) == 0;
}

inline bool hasImageMagick()
{
    std::string out;
    return runCommand("convert -version 2>/dev/null", &out) && out.find("ImageMagick") != std::string::npos;
}

// ImageMagick's coalesced frames of a GIF: full-screen RGBA rows from the top, one buffer per frame.
struct Coalesced {
    int width = 0, height = 0;
    std::vector<std::vector<uint8_t>> frames;
};

inline bool coalesce(const std::string& path, Coalesced* result)
{
    std::string sizes;
    if (!runCommand("convert '" + path + "' -coalesce -format '%w %h\\n' info: 2>/dev/null", &sizes)) return false;
    if (std::sscanf(sizes.c_str(), "%d %d", &result->width, &result->height) != 2) return false;
    std::string pixels;
    if (!runCommand("convert '" + path + "' -coalesce -depth 8 rgba:- 2>/dev/null", &pixels)) return false;
    const size_t frameBytes = static_cast<size_t>(result->width) * result->height * 4;
    if (frameBytes == 0 || pixels.size() % frameBytes != 0) return false;
    for (size_t at = 0; at < pixels.size(); at += frameBytes) {
        result->frames.emplace_back(pixels.begin() + at, pixels.begin() + at + frameBytes);
    }
    return true;
}

}  // namespace giftest

#endif
