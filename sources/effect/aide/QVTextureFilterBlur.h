#ifndef QV_QVTEXTUREFILTERBLUR_H
#define QV_QVTEXTUREFILTERBLUR_H

#include "CCGeometry.h"
#include "CCTexture2D.h"

class QVTexture2DMutable;

// A separable weighted blur over a mutable texture's pixel buffer, on the CPU: two passes of 2r + 1 integer
// multiply-adds per pixel and channel, r clamped to 1 ... 248, the weights i^3 + 1 on both sides and r^2 in the
// middle. Totals are 64-bit, so the largest radius cannot overflow.
//
// Only the rectangle (in pixels; a zero width or height means the whole content, a negative origin is raised to 0,
// the end is limited to the pixel size) changes. RGBA8888 reads horizontal neighbours across the rectangle's side
// within the row (the row's end pixel stands for columns beyond it) and vertical ones inside the rectangle (the pixel
// itself stands for rows outside); A8 leaves out the samples outside the rectangle uncompensated, so its border fades.
// Other formats are left as they are. No state; render thread only for blur, which uploads.
class QVTextureFilterBlur {
public:
    // Blurs the texture's buffer in place and uploads it; the texture (null for null). A texture without pixel buffer
    // is reported in the log and left as it is.
    static QVTexture2DMutable* blur(QVTexture2DMutable* texture, int radius, const CCRect& rect);
    static QVTexture2DMutable* blur(QVTexture2DMutable* texture, int radius);

    // The blur proper: input and output hold pixelsWide x pixelsHigh pixels of the format and may be one buffer.
    static void blurInput(void* input, void* output, CCTexture2DPixelFormat pixelFormat, int pixelsWide,
                          int pixelsHigh, const CCSize& contentSize, int radius, const CCRect& rect);
};

#endif
