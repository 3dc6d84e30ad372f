#include "utils/ImageUtils.h"

#include "CCImage.h"

namespace {

// The offset of the pixel's first byte, or -1 outside the image.
long long pixelOffset(const CCImage* image, float x, float y)
{
    // Compared as floats first: a huge or NaN coordinate must not reach an integer conversion.
    if (!image || !(x >= 1 && y >= 1) || x >= image->getWidth() + 1.0f || y >= image->getHeight() + 1.0f) return -1;
    const long long column = static_cast<long long>(x) - 1;
    const long long row = static_cast<long long>(y) - 1;
    return (row * image->getWidth() + column) * 4;
}

}  // namespace

unsigned int ImageUtils::getColor4B(CCImage* image, float x, float y)
{
    const long long offset = pixelOffset(image, x, y);
    if (offset < 0) return 0;
    const unsigned char* pixel = image->getData() + offset;
    return static_cast<unsigned int>(pixel[0]) | static_cast<unsigned int>(pixel[1]) << 8 |
           static_cast<unsigned int>(pixel[2]) << 16 | static_cast<unsigned int>(pixel[3]) << 24;
}

ccColor4F ImageUtils::getColor4F(CCImage* image, float x, float y)
{
    const long long offset = pixelOffset(image, x, y);
    if (offset < 0) return ccc4f(0, 0, 0, 0);
    const unsigned char* pixel = image->getData() + offset;
    return ccc4f(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f);
}

CCImage* ImageUtils::getImageData(CCImage* image) { return image; }

unsigned int ImageUtils::getImageBit(CCImage* image, int index)
{
    if (!image || index < 0 || static_cast<size_t>(index) >= image->getDataLen()) return 0;
    return image->getData()[index];
}
