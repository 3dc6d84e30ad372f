#ifndef QV_PLUGIN_GIF_GIFUTILS_H
#define QV_PLUGIN_GIF_GIFUTILS_H

#include <cstdio>

// File helpers of the GIF players. Paths are used as given, with the C library: no search-path resolution.
class GifUtils {
public:
    // Opened for reading in binary mode; null when it cannot be opened.
    static FILE* openFile(const char* path);
    // Nothing for null.
    static void closeFile(FILE* file);
    // Whether the 6 bytes at the current position are "GIF87a", "GIF89a" or "GIFVER"; the position is restored.
    static bool isGifFile(FILE* file);
    // Opens the file, checks it with isGifFile and closes it again.
    static bool isGif(const char* path);
};

#endif
