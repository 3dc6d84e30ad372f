/*
 * Keeps a CPU copy of a texture's pixels next to the GL texture, so that single pixels can be read
 * and changed. initWithData fills m_pixels and points texData at it; the pixel, fill and copy
 * methods work on that memory. GL sees none of these edits until apply uploads the whole buffer,
 * while updateData goes the other way, from a framebuffer into memory. A format for which the
 * codec has no bytes per pixel has no buffer: reads give 0 and writes do nothing.
 */
#include "sources/effect/aide/QVTexture2DMutable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "CCConfiguration.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCLog.h"
#include "ccMacros.h"

namespace {

// The decoded RGBA pixels in the named format, for the formats that keep a buffer; the pixels as they are otherwise.
std::vector<unsigned char> converted(const CCImage& image, CCTexture2DPixelFormat format)
{
    const QVPixelCodec codec(format);
    const size_t count = static_cast<size_t>(image.getWidth()) * image.getHeight();
    if (!codec.keepsPixels() || codec.bytesPerPixel() == 4) {
        return std::vector<unsigned char>(image.getData(), image.getData() + image.getDataLen());
    }
    std::vector<unsigned char> pixels(count * codec.bytesPerPixel());
    const unsigned char* in = image.getData();
    for (size_t i = 0; i < count; ++i, in += 4) {
        // The decoded image has 4 bytes per pixel whatever the target: a 2 x 2 picture reads 16
        // bytes and gives 8 for RGB565.
        codec.store(&pixels[i * codec.bytesPerPixel()], codec.encode(ccc4(in[0], in[1], in[2], in[3])));
    }
    return pixels;
}

// Cuts towards zero, so -0.5 becomes 0; entry therefore tests the sign before calling this.
int truncated(float coordinate) { return static_cast<int>(coordinate); }

}  // namespace

QVTexture2DMutable* QVTexture2DMutable::create(const char* imageFile, CCTexture2DPixelFormat pixelFormat)
{
    CCImage image;
    if (!imageFile || !image.initWithImageFile(CCFileUtils::sharedFileUtils()->fullPathForFilename(imageFile).c_str())) {
        CCLog("QVTexture2DMutable: cannot decode %s", imageFile ? imageFile : "(null)");
        return nullptr;
    }
    const std::vector<unsigned char> pixels = converted(image, pixelFormat);
    const auto w = static_cast<unsigned int>(image.getWidth()), h = static_cast<unsigned int>(image.getHeight());
    return ccCreate<QVTexture2DMutable>([&](QVTexture2DMutable* texture) {
        if (!texture->initWithData(pixels.data(), pixelFormat, w, h, CCSize(static_cast<float>(w), static_cast<float>(h))))
            return false;
        texture->setHasPremultipliedAlpha(image.isPremultipliedAlpha());
        return true;
    });
}

QVTexture2DMutable* QVTexture2DMutable::create(const char* text, const char* fontName, float fontSize)
{
    return ccCreate<QVTexture2DMutable>(
        [&](QVTexture2DMutable* texture) { return texture->initWithString(text, fontName, fontSize); });
}

void QVTexture2DMutable::forgetPixels()
{
    // Swapping with an empty vector gives the memory back, which clear would not. The pointers are
    // reset too, as they would dangle.
    std::vector<unsigned char>().swap(m_pixels);
    originalTexData = texData = nullptr;
    bytesPerPixel = 0;
}

bool QVTexture2DMutable::initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                                      unsigned int pixelsHigh, const CCSize& contentSize)
{
    // The old buffer goes first, so a failed init leaves no pixels of the former picture. For the
    // same reason data must not point into this texture's own buffer.
    forgetPixels();
    if (!CCTexture2D::initWithData(data, pixelFormat, pixelsWide, pixelsHigh, contentSize)) return false;
    bytesPerPixel = codec().bytesPerPixel();
    if (bytesPerPixel == 0) return true;
    // Without data the buffer starts as zeros; otherwise data must hold width x height x
    // bytesPerPixel bytes.
    m_pixels.assign(static_cast<size_t>(pixelsWide) * pixelsHigh * bytesPerPixel, 0);
    if (data) std::memcpy(m_pixels.data(), data, m_pixels.size());
    // Both pointers name the same buffer here, not two copies.
    originalTexData = texData = m_pixels.data();
    return true;
}

bool QVTexture2DMutable::initWithString(const char* text, const char* fontName, float fontSize)
{
    forgetPixels();
    return CCTexture2D::initWithString(text, fontName, static_cast<float>(static_cast<int>(fontSize)), CCSizeZero,
                                       kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
}

bool QVTexture2DMutable::initWithImage(CCImage* image)
{
    const auto maxSize = static_cast<int>(CCConfiguration::sharedConfiguration()->getMaxTextureSize());
    if (!image || image->getWidth() > maxSize || image->getHeight() > maxSize) return false;
    return initPremultipliedATextureWithImage(image, static_cast<unsigned int>(image->getWidth()),
                                              static_cast<unsigned int>(image->getHeight()));
}

bool QVTexture2DMutable::initPremultipliedATextureWithImage(CCImage* image, unsigned int pixelsWide,
                                                             unsigned int pixelsHigh)
{
    if (!image || pixelsWide > static_cast<unsigned int>(image->getWidth()) ||
        pixelsHigh > static_cast<unsigned int>(image->getHeight())) {
        return false;
    }
    // An opaque picture becomes RGB888, a format without a CPU buffer, so its pixels cannot be
    // read or changed afterwards.
    const CCTexture2DPixelFormat format =
        image->hasAlpha() ? kCCTexture2DPixelFormat_RGBA8888 : kCCTexture2DPixelFormat_RGB888;
    // The image's rows are its own width apart; take the top-left pixelsWide x pixelsHigh, tightly packed.
    const unsigned int bytes = format == kCCTexture2DPixelFormat_RGBA8888 ? 4 : 3;
    std::vector<unsigned char> pixels(static_cast<size_t>(pixelsWide) * pixelsHigh * bytes);
    for (unsigned int y = 0; y < pixelsHigh; ++y) {
        const unsigned char* in = image->getData() + static_cast<size_t>(y) * image->getWidth() * 4;
        unsigned char* out = &pixels[static_cast<size_t>(y) * pixelsWide * bytes];
        for (unsigned int x = 0; x < pixelsWide; ++x, in += 4, out += bytes) std::memcpy(out, in, bytes);
    }
    // The content size stays that of the whole image even when fewer pixels are taken; limitX and
    // limitY then use the smaller of the two.
    const CCSize content(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    if (!initWithData(pixels.data(), format, pixelsWide, pixelsHigh, content)) return false;
    setHasPremultipliedAlpha(image->isPremultipliedAlpha());
    return true;
}

unsigned int QVTexture2DMutable::limitX() const
{
    const float content = getContentSizeInPixels().width;
    // A content width of 5 in a texture 8 pixels wide gives 5. The test for > 0 matters because
    // converting a negative float to unsigned is undefined.
    return std::min(getPixelsWide(), content > 0 ? static_cast<unsigned int>(content) : 0u);
}

unsigned int QVTexture2DMutable::limitY() const
{
    const float content = getContentSizeInPixels().height;
    return std::min(getPixelsHigh(), content > 0 ? static_cast<unsigned int>(content) : 0u);
}

// Finds a pixel's first byte in the buffer, or null outside the content. Rows are the texture's
// full width apart: in an RGBA8888 texture 8 pixels wide, (2.7, 1.2) gives byte (1 * 8 + 2) * 4 =
// 40. The pointer holds until the next init.
unsigned char* QVTexture2DMutable::entry(const CCPoint& point)
{
    if (!texData || bytesPerPixel == 0 || point.x < 0 || point.y < 0) return nullptr;
    const auto x = static_cast<unsigned int>(truncated(point.x)), y = static_cast<unsigned int>(truncated(point.y));
    if (x >= limitX() || y >= limitY()) return nullptr;
    return texData + (static_cast<size_t>(y) * getPixelsWide() + x) * bytesPerPixel;
}

ccColor4B QVTexture2DMutable::pixelAt(const CCPoint& point)
{
    const unsigned char* pixel = entry(point);
    if (!pixel) return ccc4(0, 0, 0, 0);
    const QVPixelCodec pixels = codec();
    return pixels.decode(pixels.load(pixel));
}

// Returns the raw RGBA8888 word, red in the lowest byte: opaque red is 0xFF0000FF. A transparent
// black pixel gives 0, just like a point outside.
unsigned int QVTexture2DMutable::pixelAt(int x, int y)
{
    if (getPixelFormat() != kCCTexture2DPixelFormat_RGBA8888) return 0;
    const unsigned char* pixel = entry(CCPoint(static_cast<float>(x), static_cast<float>(y)));
    return pixel ? codec().load(pixel) : 0;
}

bool QVTexture2DMutable::setPixelAt(const CCPoint& point, ccColor4B colour)
{
    unsigned char* pixel = entry(point);
    if (!pixel) return false;
    const QVPixelCodec pixels = codec();
    pixels.store(pixel, pixels.encode(colour));
    return true;
}

bool QVTexture2DMutable::setPixelAt(int x, int y, unsigned int value)
{
    if (getPixelFormat() != kCCTexture2DPixelFormat_RGBA8888) return false;
    unsigned char* pixel = entry(CCPoint(static_cast<float>(x), static_cast<float>(y)));
    if (!pixel) return false;
    codec().store(pixel, value);
    return true;
}

void QVTexture2DMutable::fill(ccColor4B colour)
{
    fillRect(CCRect(0, 0, static_cast<float>(limitX()), static_cast<float>(limitY())), codec().encode(colour));
}

void QVTexture2DMutable::fillRect(const CCRect& rect, ccColor4B colour) { fillRect(rect, codec().encode(colour)); }

// Fills with a value that is already in the texture's format; the colour overload encodes once and
// ends here.
void QVTexture2DMutable::fillRect(const CCRect& rect, unsigned int value)
{
    if (!texData || bytesPerPixel == 0) return;
    const auto clip = [](float from, float to, unsigned int limit, unsigned int* begin, unsigned int* end) {
        // Pixels touched in part are filled too: 1.2 to 3.5 gives 1, 2 and 3. A rectangle wholly
        // outside ends with begin equal to end, so nothing is written.
        const float low = std::max(0.0f, std::floor(from)), high = std::min(static_cast<float>(limit), std::ceil(to));
        *begin = static_cast<unsigned int>(low);
        *end = high > low ? static_cast<unsigned int>(high) : *begin;
    };
    unsigned int x0, x1, y0, y1;
    clip(rect.getMinX(), rect.getMaxX(), limitX(), &x0, &x1);
    clip(rect.getMinY(), rect.getMaxY(), limitY(), &y0, &y1);
    const QVPixelCodec pixels = codec();
    for (unsigned int y = y0; y < y1; ++y) {
        unsigned char* row = texData + static_cast<size_t>(y) * getPixelsWide() * bytesPerPixel;
        for (unsigned int x = x0; x < x1; ++x) pixels.store(row + static_cast<size_t>(x) * bytesPerPixel, value);
    }
}

void* QVTexture2DMutable::getDataRGBA()
{
    return getPixelFormat() == kCCTexture2DPixelFormat_RGBA8888 ? texData : nullptr;
}

// Makes a new texture from the edited pixels in memory, with or without a CPU buffer of its own.
// The caller owns the reference that new gives, since nothing is autoreleased here.
CCTexture2D* QVTexture2DMutable::copyMutable(bool copyPixels)
{
    if (copyPixels) {
        auto* copied = new QVTexture2DMutable();
        if (copied->initWithData(texData, getPixelFormat(), getPixelsWide(), getPixelsHigh(), getContentSizeInPixels()))
            return copied;
        copied->release();
        return nullptr;
    }
    auto* plain = new CCTexture2D();
    if (plain->initWithData(texData, getPixelFormat(), getPixelsWide(), getPixelsHigh(), getContentSizeInPixels()))
        return plain;
    plain->release();
    return nullptr;
}

QVTexture2DMutable* QVTexture2DMutable::copy() { return static_cast<QVTexture2DMutable*>(copyMutable(true)); }

void QVTexture2DMutable::copy(QVTexture2DMutable* source, const CCPoint& offset)
{
    if (!source || !texData) return;
    for (unsigned int y = 0; y < limitY(); ++y) {
        for (unsigned int x = 0; x < limitX(); ++x) {
            const CCPoint from(static_cast<float>(x), static_cast<float>(y));
            // Colours pass through decode and encode, so the formats may differ. Where source has
            // no pixel, transparent black is written; targets outside this texture are skipped.
            // source should be another texture: with offset (1, 0) on itself the loop would read
            // pixels it has just written.
            setPixelAt(CCPoint(from.x + offset.x, from.y + offset.y), source->pixelAt(from));
        }
    }
}

void QVTexture2DMutable::apply() { codec().upload(getName(), getPixelsWide(), getPixelsHigh(), texData); }

void QVTexture2DMutable::restore()
{
    // Copies only when the two pointers differ; while both name one buffer, as after initWithData,
    // this just uploads the current pixels.
    if (originalTexData && texData && originalTexData != texData) {
        std::memcpy(texData, originalTexData, m_pixels.size());
    }
    apply();
}

void QVTexture2DMutable::updateData(unsigned int framebuffer, unsigned int previousFramebuffer)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // For A8 the codec refuses and texData keeps its contents. The framebuffer to go back to comes
    // from the caller, as it is not queried.
    codec().readBack(getPixelsWide(), getPixelsHigh(), texData);
    glBindFramebuffer(GL_FRAMEBUFFER, previousFramebuffer);
}

void* QVTexture2DMutable::keepData(void* data, unsigned int size)
{
    // malloc(0) may return null, which would look like failure, so at least 1 byte is asked for.
    // The result has to be released with free; without data its contents are undefined.
    void* kept = std::malloc(size ? size : 1);
    if (kept && data) std::memcpy(kept, data, size);
    return kept;
}

bool QVTexture2DMutable::reloadTexture()
{
    const bool reloaded = CCTexture2D::reloadTexture();
    // Runs after the base class's reload so that the edited pixels in memory win.
    apply();
    return reloaded;
}
