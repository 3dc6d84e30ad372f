/*
 * Keeps a pixel array and the count it was allocated for in step with two public side lengths that
 * callers may change. allocateBitmap() sets the count, resetBitmap() clears it, and isValid()
 * compares it with the current sides before getAddr() gives out a pointer. Copies are deep, and
 * assignment goes through a temporary copy and swap().
 */
#include "sources/plugin/Gif/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "CCLog.h"
#include "ccMacros.h"

Bitmap::Bitmap(const Bitmap& other) : m_width(other.m_width), m_hight(other.m_hight)
{
    if (!other.hasData()) return;
    m_data.reset(new (std::nothrow) Rgba[other.m_pixelCount]);
    if (!m_data) return;
    // The count is set only once the memory exists, so a copy that runs out of memory has the
    // sizes but no pixels and reports itself invalid.
    m_pixelCount = other.m_pixelCount;
    std::memcpy(m_data.get(), other.m_data.get(), m_pixelCount * sizeof(Rgba));
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this != &other) {
        Bitmap copy(other);
        swap(copy);
    }
    return *this;
}

bool Bitmap::allocateBitmap()
{
    // The product is taken in 64 bits: two int sides can overflow an int.
    const int64_t area = static_cast<int64_t>(m_width) * m_hight;
    CCAssert(m_data == nullptr && m_width > 0 && m_hight > 0, "m_data == NULL && m_width * m_hight > 0");
    if (area > kMaxPixels) {
        CCLog("Bitmap: %d x %d pixels is more than a canvas may hold", m_width, m_hight);
        return false;
    }
    m_data.reset(new (std::nothrow) Rgba[static_cast<size_t>(area)]);
    if (!m_data) {
        CCLog("Bitmap: no memory for %d x %d pixels", m_width, m_hight);
        return false;
    }
    m_pixelCount = static_cast<size_t>(area);
    return true;
}

void Bitmap::resetBitmap()
{
    m_data.reset();
    m_pixelCount = 0;
}

int Bitmap::getPixelLenth() const
{
    if (m_width <= 0 || m_hight <= 0) return 0;
    const int64_t area = static_cast<int64_t>(m_width) * m_hight;
    return area > kMaxPixels ? 0 : static_cast<int>(area);
}

bool Bitmap::isValid() const
{
    // Pixels allocated for 10 x 10 with m_width then changed to 20 give 200 against a count of
    // 100, so the bitmap is invalid.
    return m_data && getPixelLenth() > 0 && static_cast<size_t>(getPixelLenth()) == m_pixelCount;
}

Rgba* Bitmap::getAddr(int x, int y)
{
    if (!isValid() || x < 0 || y < 0 || x >= m_width || y >= m_hight) return nullptr;
    // Rows follow one another without padding: in a bitmap 10 pixels wide, (3, 2) is element 23.
    return &m_data[static_cast<size_t>(y) * m_width + x];
}

const Rgba* Bitmap::getAddr(int x, int y) const { return const_cast<Bitmap*>(this)->getAddr(x, y); }

void Bitmap::swap(Bitmap& other) noexcept
{
    std::swap(m_width, other.m_width);
    std::swap(m_hight, other.m_hight);
    std::swap(m_data, other.m_data);
    std::swap(m_pixelCount, other.m_pixelCount);
}

void Bitmap::eraseColor(Rgba color)
{
    std::fill(m_data.get(), m_data.get() + m_pixelCount, color);
}

Bitmap Bitmap::getDebugBitmap(int width, int height)
{
    Bitmap bitmap(width, height);
    if (width <= 0 || height <= 0 || !bitmap.allocateBitmap()) return Bitmap();
    Rgba magenta;
    magenta.setColor(255, 0, 255, 255);
    Rgba black;
    black.setColor(0, 0, 0, 255);
    for (int y = 0; y < height; ++y) {
        // The sum of the two square numbers alternates the colours: (0, 0) gives 0, magenta; (8,
        // 0) gives 1, black; (8, 8) gives 2, magenta.
        for (int x = 0; x < width; ++x) *bitmap.getAddr(x, y) = ((x / 8 + y / 8) % 2) ? black : magenta;
    }
    return bitmap;
}
