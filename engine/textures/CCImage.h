#ifndef QV_CCIMAGE_H
#define QV_CCIMAGE_H

#include <string>
#include <vector>

#include "CCObject.h"

// A decoded picture in memory: always 8-bit RGBA, 4 bytes per pixel, rows from the top, so getDataLen() is
// width * height * 4 whatever the source held.
//
// Decoding (PNG, JPEG and compressed sheet textures, ".pvr.ccz", told apart by their signatures): pictures without
// alpha get A = 255 and hasAlpha() false. PNGs with alpha are premultiplied on decode (each colour byte times alpha / 255, rounded), because textures are drawn
// with the blend (GL_ONE, GL_ONE_MINUS_SRC_ALPHA); isPremultipliedAlpha() is true for every decoded picture (opaque
// pixels are the same either way). Raw data is taken as it is given, with the flag the caller states.
//
// Size. A picture is at most kMaxSide pixels a side and kMaxPixels in all (the largest texture a device is expected to
// take); the declared size is checked before anything is decoded, and a PNG whose data is too short to hold the rows
// it declares (even fully compressed) is refused as damaged. Each refusal is a log line with the size.
class CCImage : public CCObject {
public:
    static const int kMaxSide = 16384;
    static const long long kMaxPixels = 8192LL * 8192;

    CCImage() = default;

    // The path is resolved through CCFileUtils. False (with a log line) when the file is missing or undecodable.
    bool initWithImageFile(const char* path);
    bool initWithImageData(const unsigned char* data, size_t dataLen);
    // RGBA with 8 bits per component only; dataLen must cover width * height * 4 bytes.
    bool initWithRawData(const unsigned char* data, size_t dataLen, int width, int height, int bitsPerComponent,
                         bool premultiplied);

    const unsigned char* getData() const { return m_data.data(); }
    unsigned char* getData() { return m_data.data(); }
    size_t getDataLen() const { return m_data.size(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool hasAlpha() const { return m_hasAlpha; }
    bool isPremultipliedAlpha() const { return m_premultiplied; }
    int getBitsPerComponent() const { return 8; }

    // Always writes PNG, with straight alpha (premultiplied pixels are converted back), RGB when hasAlpha() is false.
    bool saveToFile(const char* path) const;

private:
    static bool sizeAllowed(const char* format, unsigned long width, unsigned long height);
    bool decodePNG(const unsigned char* data, size_t dataLen);
    bool decodeJPEG(const unsigned char* data, size_t dataLen);
    void premultiply();

    std::vector<unsigned char> m_data;
    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = false;
    bool m_premultiplied = false;
};

#endif
