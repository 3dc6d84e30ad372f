#ifndef QV_QVPIXELCODEC_H
#define QV_QVPIXELCODEC_H

#include <GLES2/gl2.h>

#include <cstdint>

#include "CCTexture2D.h"
#include "ccTypes.h"

// The pixel formats whose pixels the editable textures keep on the CPU, and how a colour is stored in each:
// RGBA8888 (4 bytes, r g b a in memory), RGB565, RGBA4444 and RGB5A1 (one 16-bit word) and A8 (1 byte). Every other
// format has 0 bytes per pixel: nothing is kept, stored or uploaded.
class QVPixelCodec {
public:
    explicit QVPixelCodec(CCTexture2DPixelFormat format);

    unsigned int bytesPerPixel() const { return m_bytesPerPixel; }
    bool keepsPixels() const { return m_bytesPerPixel != 0; }

    // The stored value of a colour (0 for a format without pixels).
    uint32_t encode(const ccColor4B& colour) const;
    ccColor4B decode(uint32_t value) const;
    // Reads and writes one stored value at a pixel's first byte.
    uint32_t load(const unsigned char* pixel) const;
    void store(unsigned char* pixel, uint32_t value) const;

    // Uploads pixels wide x pixels high tightly packed pixels as level 0 of the GL texture `name` (the GL format also
    // as internal format), then binds texture 0; the unpack alignment is 1 meanwhile and restored afterwards.
    // False for a format without pixels.
    bool upload(GLuint name, unsigned int pixelsWide, unsigned int pixelsHigh, const void* pixels) const;
    // Reads pixels wide x pixels high pixels from (0, 0) of the framebuffer that is bound, tightly packed. False for
    // A8 and formats without pixels.
    bool readBack(unsigned int pixelsWide, unsigned int pixelsHigh, void* pixels) const;

private:
    CCTexture2DPixelFormat m_format;
    unsigned int m_bytesPerPixel;
    GLenum m_glFormat = 0;
    GLenum m_glType = 0;
};

#endif
