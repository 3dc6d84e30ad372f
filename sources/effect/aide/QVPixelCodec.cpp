/*
 * Translates colours between ccColor4B, a packed integer and bytes in memory, and moves whole
 * pixel blocks to and from GL. The constructor fixes the byte count and the GL format and type for
 * one pixel format, and the other methods depend on these. Reading a pixel is load then decode,
 * writing one is encode then store; the packed layout is the one named by the GL type used for the
 * upload.
 */
#include "sources/effect/aide/QVPixelCodec.h"

#include <cstring>

namespace {

unsigned int bytesFor(CCTexture2DPixelFormat format)
{
    switch (format) {
    case kCCTexture2DPixelFormat_RGBA8888: return 4;
    case kCCTexture2DPixelFormat_RGB565:
    case kCCTexture2DPixelFormat_RGBA4444:
    case kCCTexture2DPixelFormat_RGB5A1: return 2;
    case kCCTexture2DPixelFormat_A8: return 1;
    default: return 0;
    }
}

// Pixel-store alignment 1 while it lives, the previous value afterwards.
class TightRows {
public:
    // An alignment of 4, GL's initial value, would pad rows: three RGB565 pixels take 6 bytes, but
    // GL would step 8. The old value is read before it is changed so that the destructor can put
    // it back.
    explicit TightRows(GLenum parameter) : m_parameter(parameter)
    {
        glGetIntegerv(parameter, &m_previous);
        glPixelStorei(parameter, 1);
    }
    ~TightRows() { glPixelStorei(m_parameter, m_previous); }

private:
    GLenum m_parameter;
    GLint m_previous = 4;
};

}  // namespace

QVPixelCodec::QVPixelCodec(CCTexture2DPixelFormat format) : m_format(format), m_bytesPerPixel(bytesFor(format))
{
    switch (format) {
    case kCCTexture2DPixelFormat_RGBA8888: m_glFormat = GL_RGBA, m_glType = GL_UNSIGNED_BYTE; break;
    case kCCTexture2DPixelFormat_RGB565: m_glFormat = GL_RGB, m_glType = GL_UNSIGNED_SHORT_5_6_5; break;
    case kCCTexture2DPixelFormat_A8: m_glFormat = GL_ALPHA, m_glType = GL_UNSIGNED_BYTE; break;
    case kCCTexture2DPixelFormat_RGBA4444: m_glFormat = GL_RGBA, m_glType = GL_UNSIGNED_SHORT_4_4_4_4; break;
    case kCCTexture2DPixelFormat_RGB5A1: m_glFormat = GL_RGBA, m_glType = GL_UNSIGNED_SHORT_5_5_5_1; break;
    // The GL format and type stay 0; keepsPixels is false, which stops upload and readBack before
    // they use them.
    default: break;
    }
}

uint32_t QVPixelCodec::encode(const ccColor4B& c) const
{
    switch (m_format) {
    case kCCTexture2DPixelFormat_RGBA8888:
        // Red is the lowest byte, so on a little-endian CPU memory holds r, g, b, a.
        return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
               static_cast<uint32_t>(c.a) << 24;
    // Low bits are dropped: (255, 128, 8) packs to 31, 32, 1, which is 0xFC01.
    case kCCTexture2DPixelFormat_RGB565: return (c.r >> 3u) << 11u | (c.g >> 2u) << 5u | c.b >> 3u;
    case kCCTexture2DPixelFormat_A8: return c.a;
    case kCCTexture2DPixelFormat_RGBA4444: return (c.r >> 4u) << 12u | (c.g >> 4u) << 8u | (c.b & 0xF0u) | c.a >> 4u;
    case kCCTexture2DPixelFormat_RGB5A1:
        // One bit of alpha: any value but 0 counts as opaque.
        return (c.r >> 3u) << 11u | (c.g >> 3u) << 6u | (c.b >> 3u) << 1u | (c.a != 0 ? 1u : 0u);
    default: return 0;
    }
}

ccColor4B QVPixelCodec::decode(uint32_t v) const
{
    auto byte = [](uint32_t value) { return static_cast<GLubyte>(value & 0xFFu); };
    switch (m_format) {
    case kCCTexture2DPixelFormat_RGBA8888: return ccc4(byte(v), byte(v >> 8), byte(v >> 16), byte(v >> 24));
    case kCCTexture2DPixelFormat_RGB565:
        // Shifting back leaves the low bits 0, so a red of 255 returns as 248.
        return ccc4(byte((v >> 11) << 3), byte(((v >> 5) & 63) << 2), byte((v & 31) << 3), 255);
    case kCCTexture2DPixelFormat_A8: return ccc4(255, 255, 255, byte(v));
    case kCCTexture2DPixelFormat_RGBA4444:
        // Times 17 spreads 0 to 15 over 0 to 255, so 15 returns as 255. The topmost field is not
        // masked, so v must fit in 16 bits.
        return ccc4(byte((v >> 12) * 17), byte(((v >> 8) & 15) * 17), byte(((v >> 4) & 15) * 17), byte((v & 15) * 17));
    case kCCTexture2DPixelFormat_RGB5A1:
        return ccc4(byte((v >> 11) << 3), byte(((v >> 6) & 31) << 3), byte(((v >> 1) & 31) << 3), (v & 1) ? 255 : 0);
    default: return ccc4(0, 0, 0, 0);
    }
}

uint32_t QVPixelCodec::load(const unsigned char* pixel) const
{
    switch (m_bytesPerPixel) {
    case 4: {
        uint32_t value;
        // memcpy also works for an address that is not aligned for the integer type.
        std::memcpy(&value, pixel, 4);
        return value;
    }
    case 2: {
        uint16_t value;
        std::memcpy(&value, pixel, 2);
        return value;
    }
    case 1: return *pixel;
    default: return 0;
    }
}

void QVPixelCodec::store(unsigned char* pixel, uint32_t value) const
{
    if (m_bytesPerPixel == 4) {
        std::memcpy(pixel, &value, 4);
    } else if (m_bytesPerPixel == 2) {
        const uint16_t half = static_cast<uint16_t>(value);
        std::memcpy(pixel, &half, 2);
    } else if (m_bytesPerPixel == 1) {
        *pixel = static_cast<unsigned char>(value);
    }
}

bool QVPixelCodec::upload(GLuint name, unsigned int pixelsWide, unsigned int pixelsHigh, const void* pixels) const
{
    // Checked before any GL state is touched; true later means the upload was issued, not that GL
    // accepted it.
    if (!keepsPixels() || !name || !pixels) return false;
    TightRows rows(GL_UNPACK_ALIGNMENT);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(m_glFormat), static_cast<GLsizei>(pixelsWide),
                 static_cast<GLsizei>(pixelsHigh), 0, m_glFormat, m_glType, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

bool QVPixelCodec::readBack(unsigned int pixelsWide, unsigned int pixelsHigh, void* pixels) const
{
    if (!keepsPixels() || m_format == kCCTexture2DPixelFormat_A8 || !pixels) return false;
    TightRows rows(GL_PACK_ALIGNMENT);
    // GL returns the bottom framebuffer row first.
    glReadPixels(0, 0, static_cast<GLsizei>(pixelsWide), static_cast<GLsizei>(pixelsHigh), m_glFormat, m_glType,
                 pixels);
    return true;
}
