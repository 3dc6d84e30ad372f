#ifndef QV_QVXTEXTURE2D_H
#define QV_QVXTEXTURE2D_H

#include <vector>

#include "CCTexture2D.h"

class CCImage;

// A texture for wavy or sliced backdrops: it keeps an untouched and a working copy of its pixels, shifts single rows
// of the working copy sideways from the untouched one (setLine), and uploads (apply) or restores them.
//
// Both copies are owned by the texture, pixels wide x pixels high entries of bytesPerPixel bytes, rows from the first;
// they are kept for the formats of QVPixelCodec (a texture made from an image keeps none). Rows and columns count up
// to the smaller of content and pixel size. After a context loss the working copy comes back. Render thread only.
class QVXTexture2D : public CCTexture2D {
public:
    // The engine's image initialisation; no pixel copies. Null when it fails.
    static QVXTexture2D* createWithImage(CCImage* image);
    // Null when the engine cannot make the texture.
    static QVXTexture2D* createWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                                        unsigned int pixelsHigh, const CCSize& contentSize);

    // The engine's initialisation from raw pixels, then both copies of them; the engine's result.
    bool initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                      unsigned int pixelsHigh, const CCSize& contentSize);

    // Row `row` of the working copy becomes the untouched row moved `shift` pixels right (left when negative); the
    // columns it leaves keep their working values. False without copies or for a row outside. Nothing is uploaded.
    bool setLine(int row, int shift);
    // Uploads the working copy; false without copies.
    bool apply();
    // The untouched pixels back into the working copy, uploaded.
    void restore();

    bool isDirty() const { return m_dirty; }
    const unsigned char* currentPixels() const { return currentData.empty() ? nullptr : currentData.data(); }

    unsigned int bytesPerPixel = 0;
    int lineWidth = 0;

protected:
    bool reloadTexture() override;

private:
    int rowCount() const;

    std::vector<unsigned char> originalData;
    std::vector<unsigned char> currentData;
    bool m_dirty = false;
};

#endif
