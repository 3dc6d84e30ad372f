#ifndef QV_CCZPVRDECODER_H
#define QV_CCZPVRDECODER_H

#include <cstddef>
#include <string>
#include <vector>

// Decodes ".pvr.ccz" sheet textures: a zlib-wrapped container whose body is an uncompressed RGBA8888 picture (see
// docs/sheet-textures.md). Only that pixel format is read; other formats, sizes past
// 8192 pixels a side and bodies that do not match their headers are refused with a reason.
class CCZPVRDecoder {
public:
    // True when the data starts like such a container.
    static bool looksLike(const unsigned char* data, size_t length);
    // Premultiplied RGBA rows from the top.
    static bool decode(const unsigned char* data, size_t length, std::vector<unsigned char>* rgba, int* width,
                       int* height, std::string* error);
};

#endif
