/*
 * Keeps two CPU copies of a texture's pixels and builds shifted rows in the working one from the
 * untouched one. initWithData fills both together, so they are either both empty or equally large,
 * and testing currentData covers both. setLine only changes memory and sets the dirty mark; apply
 * uploads and clears it, and restore and reloadTexture upload through apply.
 */
#include "sources/effect/aide/QVXTexture2D.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "ccMacros.h"
#include "sources/effect/aide/QVPixelCodec.h"

QVXTexture2D* QVXTexture2D::createWithImage(CCImage* image)
{
    return ccCreate<QVXTexture2D>([image](QVXTexture2D* texture) { return image && texture->initWithImage(image); });
}

QVXTexture2D* QVXTexture2D::createWithData(const void* data, CCTexture2DPixelFormat pixelFormat,
                                           unsigned int pixelsWide, unsigned int pixelsHigh, const CCSize& contentSize)
{
    return ccCreate<QVXTexture2D>([&](QVXTexture2D* texture) {
        return texture->initWithData(data, pixelFormat, pixelsWide, pixelsHigh, contentSize);
    });
}

bool QVXTexture2D::initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                                unsigned int pixelsHigh, const CCSize& contentSize)
{
    // Cleared before the engine call so that a failed initialisation leaves no pixels of an
    // earlier one behind.
    originalData.clear();
    currentData.clear();
    bytesPerPixel = 0;
    lineWidth = 0;
    if (!CCTexture2D::initWithData(data, pixelFormat, pixelsWide, pixelsHigh, contentSize)) return false;
    bytesPerPixel = QVPixelCodec(pixelFormat).bytesPerPixel();
    // A content width of 200.5 in a texture 256 pixels wide gives 200 columns; padding beyond them
    // is never shifted.
    lineWidth = static_cast<int>(std::min(static_cast<float>(pixelsWide), std::max(0.0f, contentSize.width)));
    if (bytesPerPixel == 0) return true;
    originalData.assign(static_cast<size_t>(pixelsWide) * pixelsHigh * bytesPerPixel, 0);
    if (data) std::memcpy(originalData.data(), data, originalData.size());
    currentData = originalData;
    return true;
}

int QVXTexture2D::rowCount() const
{
    return static_cast<int>(std::min(static_cast<float>(getPixelsHigh()), getContentSizeInPixels().height));
}

bool QVXTexture2D::setLine(int row, int shift)
{
    if (currentData.empty() || row < 0 || row >= rowCount()) return false;
    m_dirty = true;
    // A shift of the line width or more copies zero bytes, so the row keeps its working values.
    const int moved = std::min(std::abs(shift), lineWidth);
    const size_t base = static_cast<size_t>(row) * getPixelsWide() * bytesPerPixel;
    const size_t bytes = static_cast<size_t>(lineWidth - moved) * bytesPerPixel;
    const size_t offset = static_cast<size_t>(moved) * bytesPerPixel;
    // With 10 columns, a shift of 3 puts columns 0 to 6 at 3 to 9, and -3 puts 3 to 9 at 0 to 6.
    // Since the source is always the untouched row, repeated shifts do not add up.
    if (shift >= 0) {
        std::memcpy(&currentData[base + offset], &originalData[base], bytes);
    } else {
        std::memcpy(&currentData[base], &originalData[base + offset], bytes);
    }
    return true;
}

bool QVXTexture2D::apply()
{
    if (currentData.empty()) return false;
    QVPixelCodec(getPixelFormat()).upload(getName(), getPixelsWide(), getPixelsHigh(), currentData.data());
    m_dirty = false;
    return true;
}

void QVXTexture2D::restore()
{
    if (currentData.empty()) return;
    currentData = originalData;
    apply();
}

bool QVXTexture2D::reloadTexture()
{
    // The engine's reload comes first, so that the working copy, shifted rows included, is
    // uploaded last.
    const bool reloaded = CCTexture2D::reloadTexture();
    if (!currentData.empty()) apply();
    return reloaded;
}
