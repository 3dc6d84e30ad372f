/*
 * Recognises a GIF by its six leading bytes. The path form chains the stream helpers and needs no
 * check of its own, because a file that fails to open travels on as null and counts as not a GIF.
 */
#include "sources/plugin/Gif/GifUtils.h"

#include <cstring>

FILE* GifUtils::openFile(const char* path)
{
    if (!path || !*path) return nullptr;
    return std::fopen(path, "rb");
}

void GifUtils::closeFile(FILE* file)
{
    if (file) std::fclose(file);
}

bool GifUtils::isGifFile(FILE* file)
{
    if (!file) return false;
    const long position = std::ftell(file);
    if (position < 0) return false;
    char signature[6];
    const bool read = std::fread(signature, 1, sizeof signature, file) == sizeof signature;
    // Runs before the short read is judged, so a file of under six bytes gets its position back
    // too.
    std::fseek(file, position, SEEK_SET);
    if (!read) return false;
    return std::memcmp(signature, "GIF87a", 6) == 0 || std::memcmp(signature, "GIF89a", 6) == 0 ||
           std::memcmp(signature, "GIFVER", 6) == 0;
}

bool GifUtils::isGif(const char* path)
{
    FILE* file = openFile(path);
    const bool gif = isGifFile(file);
    closeFile(file);
    return gif;
}
