#ifndef QV_UTILS_IMAGEUTILS_H
#define QV_UTILS_IMAGEUTILS_H

#include "ccTypes.h"

class CCImage;

// Pixel reads from a decoded image for scripts (bound as ImageUtils). Stateless.
//
// A packed pixel holds red in the lowest byte, then green, blue and alpha: the bytes of one RGBA pixel in memory,
// read little-endian. Images decoded from files hold premultiplied alpha (see CCImage).
//
// Reads outside the image, or of a null image, give 0 (or a colour of zeros): coordinates come from touches and can
// lie on or past an edge.
class ImageUtils {
public:
    // The pixel at column x and row y, both from 1, rows in stored order (the top row first); x and y are truncated to
    // whole numbers first.
    static unsigned int getColor4B(CCImage* image, float x, float y);
    // The same pixel, each byte / 255.
    static ccColor4F getColor4F(CCImage* image, float x, float y);
    // What getImageBit reads: the image stands for its own pixel buffer, so a script holding it keeps the pixels
    // alive and sees a stale value (read as null) once the image is gone.
    static CCImage* getImageData(CCImage* image);
    // Byte index (from 0) of the pixel buffer: width * height * 4 bytes, row by row from the top, R, G, B, A.
    static unsigned int getImageBit(CCImage* image, int index);
};

#endif
