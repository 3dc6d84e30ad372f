#ifndef QV_PLUGIN_GIF_BITMAP_H
#define QV_PLUGIN_GIF_BITMAP_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "sources/plugin/Gif/Rgba.h"

// An RGBA canvas of m_width x m_hight pixels, rows from the top, 4 bytes per pixel, owned by the bitmap.
//
// The sizes are set first, the pixels allocated afterwards: allocateBitmap() needs an empty bitmap with a positive
// area and refuses more than kMaxPixels pixels (a GIF screen may claim up to 65535 x 65535). The pixels keep the count
// they were allocated for: sizes changed afterwards make the bitmap invalid rather than let an access run past them.
class Bitmap {
public:
    static constexpr int64_t kMaxPixels = 4096 * 4096;

    Bitmap() = default;
    Bitmap(int width, int height) : m_width(width), m_hight(height) {}
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;

    // Allocates the pixels (uninitialised). False, with a log line, above kMaxPixels or when memory runs out.
    bool allocateBitmap();
    // Frees the pixels; the sizes stay.
    void resetBitmap();

    bool hasData() const { return m_data != nullptr; }
    // Pixels present for the current sizes and a positive area.
    bool isValid() const;
    // width x height, 0 when either is not positive.
    int getPixelLenth() const;
    size_t byteLength() const { return m_pixelCount * 4; }
    uint8_t* getRGBA() { return reinterpret_cast<uint8_t*>(m_data.get()); }
    const uint8_t* getRGBA() const { return reinterpret_cast<const uint8_t*>(m_data.get()); }
    // The pixel at (x, y), (0, 0) being the top-left one; null outside the bitmap or without pixels.
    Rgba* getAddr(int x, int y);
    const Rgba* getAddr(int x, int y) const;

    // Exchanges sizes and pixels.
    void swap(Bitmap& other) noexcept;
    // Fills every allocated pixel.
    void eraseColor(Rgba color);
    // A checkerboard of 8-pixel magenta and black squares at the given size, which stands out wherever a frame that
    // should have been drawn is missing. Invalid for a size that allocateBitmap() refuses.
    static Bitmap getDebugBitmap(int width, int height);

    int m_width = 0;
    int m_hight = 0;

private:
    std::unique_ptr<Rgba[]> m_data;
    size_t m_pixelCount = 0;
};

#endif
