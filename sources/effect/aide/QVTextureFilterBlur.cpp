/*
 * Blurs a rectangle of pixels in two passes over one weight table: a horizontal pass from the
 * input into a scratch buffer, then a vertical pass from there into the output. blur hands a
 * texture's own buffer to blurInput as both input and output, then uploads it; blurInput itself
 * only touches memory. Working in place is possible because the first pass has finished reading
 * the input before the second writes anything.
 */
#include "sources/effect/aide/QVTextureFilterBlur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "CCLog.h"
#include "sources/effect/aide/QVTexture2DMutable.h"

namespace {

// At this radius the weights add up to about 1.88 billion, so a total for channel values of 255
// needs more than 32 bits.
constexpr int kMaxRadius = 248;

struct Region {
    int x0, y0, x1, y1;  // [x0, x1) x [y0, y1)
};

Region regionOf(const CCRect& rect, const CCSize& contentSize, int pixelsWide, int pixelsHigh)
{
    const float width = rect.size.width != 0 ? rect.size.width : contentSize.width;
    const float height = rect.size.height != 0 ? rect.size.height : contentSize.height;
    const float x = std::max(0.0f, rect.origin.x), y = std::max(0.0f, rect.origin.y);
    const float endX = std::min(x + width, static_cast<float>(pixelsWide));
    const float endY = std::min(y + height, static_cast<float>(pixelsHigh));
    auto ceilInt = [](float v) { return std::max(0, static_cast<int>(v) + (static_cast<float>(static_cast<int>(v)) < v)); };
    return {static_cast<int>(x), static_cast<int>(y), ceilInt(endX), ceilInt(endY)};
}

// Weights rise from the ends towards the middle entry at index radius: radius 3 gives 1, 2, 9, 9,
// 9, 2, 1 with sum 33. Each weight is at least 1, so the sum used as divisor is never zero.
std::vector<int64_t> kernel(int radius)
{
    std::vector<int64_t> weights(static_cast<size_t>(2 * radius + 1));
    for (int i = 0; i < radius; ++i) {
        weights[static_cast<size_t>(i)] = weights[weights.size() - 1 - static_cast<size_t>(i)] =
            static_cast<int64_t>(i) * i * i + 1;
    }
    weights[static_cast<size_t>(radius)] = static_cast<int64_t>(radius) * radius;
    return weights;
}

void blurRGBA(const unsigned char* input, unsigned char* output, int wide, int high, const Region& region, int r,
              const std::vector<int64_t>& weights, int64_t sum)
{
    std::vector<unsigned char> pass(static_cast<size_t>(wide) * high * 4);
    for (int y = region.y0; y < region.y1; ++y) {
        const unsigned char* row = input + static_cast<size_t>(y) * wide * 4;
        for (int x = region.x0; x < region.x1; ++x) {
            int64_t total[4] = {0, 0, 0, 0};
            for (int k = 0; k < 2 * r + 1; ++k) {
                // With x = 1 and r = 3 the first sample would be column -2 and becomes column 0.
                // The full set of weights is therefore always used, and dividing by sum keeps a
                // uniform row unchanged.
                const unsigned char* p = row + static_cast<size_t>(std::clamp(x - r + k, 0, wide - 1)) * 4;
                for (int c = 0; c < 4; ++c) total[c] += weights[static_cast<size_t>(k)] * p[c];
            }
            // The scratch buffer uses whole-image coordinates, so both passes share one index
            // formula; entries outside the region stay zero.
            unsigned char* out = &pass[(static_cast<size_t>(y) * wide + x) * 4];
            for (int c = 0; c < 4; ++c) out[c] = static_cast<unsigned char>(total[c] / sum);
        }
    }
    for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) {
            int64_t total[4] = {0, 0, 0, 0};
            for (int k = 0; k < 2 * r + 1; ++k) {
                const int yy = y - r + k;
                // Rows outside the region were never filled in the scratch buffer. Reading them
                // would mix in zeros and darken the edge, so the current row takes over their
                // weight.
                const int from = yy >= region.y0 && yy < region.y1 ? yy : y;
                const unsigned char* p = &pass[(static_cast<size_t>(from) * wide + x) * 4];
                for (int c = 0; c < 4; ++c) total[c] += weights[static_cast<size_t>(k)] * p[c];
            }
            unsigned char* out = output + (static_cast<size_t>(y) * wide + x) * 4;
            for (int c = 0; c < 4; ++c) out[c] = static_cast<unsigned char>(total[c] / sum);
        }
    }
}

void blurAlpha(const unsigned char* input, unsigned char* output, int wide, int high, const Region& region, int r,
               const std::vector<int64_t>& weights, int64_t sum)
{
    std::vector<unsigned char> pass(static_cast<size_t>(wide) * high);
    for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) {
            int64_t total = 0;
            // k starts at the first sample inside the region: for x = region.x0 + 1 and r = 3 it
            // starts at 2, which is column region.x0. This also keeps the index from going
            // negative.
            for (int k = std::max(0, region.x0 - x + r); k < 2 * r + 1 && x - r + k < region.x1; ++k) {
                total += weights[static_cast<size_t>(k)] * input[static_cast<size_t>(y) * wide + (x - r + k)];
            }
            // The divisor stays the full sum even when samples were left out. With r = 1 and
            // values of 200, a pixel at the left edge of a wider region gets 400 / 3 = 133.
            pass[static_cast<size_t>(y) * wide + x] = static_cast<unsigned char>(total / sum);
        }
    }
    for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) {
            int64_t total = 0;
            // The same cut applies to rows, so corners fade twice: the 133 from the first pass
            // becomes 266 / 3 = 88.
            for (int k = std::max(0, region.y0 - y + r); k < 2 * r + 1 && y - r + k < region.y1; ++k) {
                total += weights[static_cast<size_t>(k)] * pass[static_cast<size_t>(y - r + k) * wide + x];
            }
            output[static_cast<size_t>(y) * wide + x] = static_cast<unsigned char>(total / sum);
        }
    }
}

}  // namespace

QVTexture2DMutable* QVTextureFilterBlur::blur(QVTexture2DMutable* texture, int radius, const CCRect& rect)
{
    if (!texture) return nullptr;
    void* pixels = texture->getOriginalTexData();
    if (!pixels) {
        CCLog("Assert failed: input (sources/effect/aide/QVTextureFilterBlur:193, blur): the texture keeps no pixels");
        return texture;
    }
    blurInput(pixels, pixels, texture->getPixelFormat(), static_cast<int>(texture->getPixelsWide()),
              static_cast<int>(texture->getPixelsHigh()), texture->getContentSizeInPixels(), radius, rect);
    texture->apply();
    return texture;
}

QVTexture2DMutable* QVTextureFilterBlur::blur(QVTexture2DMutable* texture, int radius)
{
    // The zero size makes regionOf take the content size instead.
    return blur(texture, radius, CCRectZero);
}

// When output is a separate buffer, its pixels outside the region are not written, so the caller
// must have filled them beforehand.
void QVTextureFilterBlur::blurInput(void* input, void* output, CCTexture2DPixelFormat pixelFormat, int pixelsWide,
                                    int pixelsHigh, const CCSize& contentSize, int radius, const CCRect& rect)
{
    if (!input || !output || pixelsWide <= 0 || pixelsHigh <= 0) return;
    // A radius of 0 or less still blurs, with the three equal weights of radius 1.
    const int r = std::clamp(radius, 1, kMaxRadius);
    const std::vector<int64_t> weights = kernel(r);
    int64_t sum = 0;
    for (int64_t w : weights) sum += w;
    const Region region = regionOf(rect, contentSize, pixelsWide, pixelsHigh);
    const auto* in = static_cast<const unsigned char*>(input);
    auto* out = static_cast<unsigned char*>(output);
    if (pixelFormat == kCCTexture2DPixelFormat_RGBA8888) {
        blurRGBA(in, out, pixelsWide, pixelsHigh, region, r, weights, sum);
    } else if (pixelFormat == kCCTexture2DPixelFormat_A8) {
        blurAlpha(in, out, pixelsWide, pixelsHigh, region, r, weights, sum);
    }
}
