#ifndef QV_QVTEXTURE2DMUTABLE_H
#define QV_QVTEXTURE2DMUTABLE_H

#include <vector>

#include "CCTexture2D.h"
#include "sources/effect/aide/QVPixelCodec.h"

class CCImage;

#define QV_MUTABLE_TEXTURE_SAVE_ORIGINAL_DATA 1

// A texture that keeps its pixels on the CPU (its pixel buffer) so they can be read, changed, filled, copied and
// blurred, then uploaded again with apply().
//
// The buffer holds pixels wide x pixels high entries of bytesPerPixel bytes, row after row, pixel (x, y) at entry
// x + y * pixels wide, y = 0 the first row (no flip). It is kept for RGBA8888, RGB565, RGBA4444, RGB5A1 and A8 (see
// QVPixelCodec); for other formats, and for a texture made from text, there is none: reads give (0, 0, 0, 0) or 0 and
// writes report false. The texture owns the buffer; originalTexData and texData designate that one buffer, so edits
// and blurs accumulate and restore() only uploads it again.
//
// A pixel is inside when 0 <= x < min(content width, pixels wide) and 0 <= y < min(content height, pixels high),
// coordinates truncated toward zero (a negative coordinate is outside). Operations outside change nothing.
//
// Pixel operations change only the buffer; the GPU texture changes at apply, putDataRGBA, restore and the end of a
// blur, and after a context loss the buffer as it is comes back. Render thread only.
class QVTexture2DMutable : public CCTexture2D {
public:
    QVTexture2DMutable() = default;
    ~QVTexture2DMutable() override = default;

    // The PNG file's pixels in the given format (converted from the decoded colours); null when the file cannot be
    // decoded or the texture cannot be made.
    static QVTexture2DMutable* create(const char* imageFile, CCTexture2DPixelFormat pixelFormat);
    // Text rendered white, centred; no pixel buffer.
    static QVTexture2DMutable* create(const char* text, const char* fontName, float fontSize);

    // The engine's texture from raw pixels, then a copy of them as the pixel buffer (the caller keeps `data`).
    bool initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                      unsigned int pixelsHigh, const CCSize& contentSize);
    bool initWithString(const char* text, const char* fontName, float fontSize);
    // False for a null image or one larger than the maximum texture size.
    bool initWithImage(CCImage* image);
    // RGBA8888 when the image has alpha, RGB888 otherwise (no pixel buffer then), with the image's size as content;
    // false when the given size exceeds the image or the texture cannot be made.
    bool initPremultipliedATextureWithImage(CCImage* image, unsigned int pixelsWide, unsigned int pixelsHigh);

    ccColor4B pixelAt(const CCPoint& point);
    // The stored word of an RGBA8888 texture; 0 for other formats or outside.
    unsigned int pixelAt(int x, int y);
    bool setPixelAt(const CCPoint& point, ccColor4B colour);
    // RGBA8888 only: stores the word as it is.
    bool setPixelAt(int x, int y, unsigned int value);
    void fill(ccColor4B colour);
    // The rectangle clipped to the texture.
    void fillRect(const CCRect& rect, ccColor4B colour);
    void fillRect(const CCRect& rect, unsigned int value);

    // The buffer of an RGBA8888 texture, else null. putDataRGBA uploads it.
    void* getDataRGBA();
    void putDataRGBA() { apply(); }

    // A new texture of the same format and size, owned by the caller (one reference, not autoreleased): a mutable
    // copy with its own buffer (copyPixels true), or a plain texture made from the buffer. Null when it cannot be made.
    CCTexture2D* copyMutable(bool copyPixels);
    QVTexture2DMutable* copy();
    // Writes source's pixel (x, y) at (x + offset.x, y + offset.y) for every (x, y) inside this texture; pixels the
    // source lacks arrive as (0, 0, 0, 0), destinations outside are skipped. Nothing is uploaded.
    void copy(QVTexture2DMutable* source, const CCPoint& offset);

    // Uploads the buffer (nothing without one).
    void apply();
    void restore();
    void updateData() {}
    // Reads the bound pixels of `framebuffer` into the buffer (not for A8), then binds `previousFramebuffer`.
    void updateData(unsigned int framebuffer, unsigned int previousFramebuffer);

    void* releaseData(void* data) { return data; }
    // A new malloc'ed copy of `size` bytes; the caller frees it.
    void* keepData(void* data, unsigned int size);

    virtual void* getOriginalTexData() { return originalTexData; }
    virtual void* getTexData() { return texData; }
    // The buffer pixel operations use from now on; it must hold the texture's pixels, and stays the caller's.
    virtual void setTexData(void* data) { texData = static_cast<unsigned char*>(data); }

    unsigned char* originalTexData = nullptr;
    unsigned char* texData = nullptr;
    unsigned int bytesPerPixel = 0;

protected:
    bool reloadTexture() override;

private:
    QVPixelCodec codec() const { return QVPixelCodec(getPixelFormat()); }
    unsigned int limitX() const;
    unsigned int limitY() const;
    // The entry of an inside point, or null.
    unsigned char* entry(const CCPoint& point);
    void forgetPixels();

    std::vector<unsigned char> m_pixels;
};

#endif
