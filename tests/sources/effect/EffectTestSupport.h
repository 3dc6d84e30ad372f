#ifndef QV_EFFECTTESTSUPPORT_H
#define QV_EFFECTTESTSUPPORT_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "GLTestContext.h"

// Colours as floats 0..1, for the CPU references of the shaders.
struct Rgba {
    float r, g, b, a;
};

// A picture held on the CPU: rows from the top, as textures hold them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    Rgba at(int x, int y) const
    {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    // Linear filtering with clamped edges, at texture coordinates (t = 0 the top row).
    Rgba sample(float u, float v) const
    {
        const float fx = u * width - 0.5f, fy = v * height - 0.5f;
        const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        const float tx = fx - x0, ty = fy - y0;
        auto mix = [](Rgba a, Rgba b, float t) {
            return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
        };
        return mix(mix(at(x0, y0), at(x0 + 1, y0), tx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
    }
    static Picture make(int width, int height, const std::function<ccColor4B(int, int)>& pixel)
    {
        Picture picture{width, height, {}};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const ccColor4B c = pixel(x, y);
                picture.rgba.insert(picture.rgba.end(), {c.r, c.g, c.b, c.a});
            }
        }
        return picture;
    }
};

inline ccColor4B toBytes(Rgba c)
{
    auto byte = [](float v) { return static_cast<GLubyte>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return ccc4(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Pixel tests of effects: the shipped resources (res/plg/effect) on the search path, sprites drawn 1:1 from the
// bottom-left corner without blending, so the frame holds exactly what the fragment stage wrote.
class EffectTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        CCFileUtils::sharedFileUtils()->addSearchPath(QV_SOURCE_DIR);
    }
    void TearDown() override
    {
        CCFileUtils::sharedFileUtils()->removeSearchPath(QV_SOURCE_DIR);
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        GLTest::TearDown();
    }

    // A straight-alpha texture of the picture; the caller releases it.
    static CCTexture2D* newTexture(const Picture& picture)
    {
        auto* texture = new CCTexture2D();
        texture->initWithData(picture.rgba.data(), kCCTexture2DPixelFormat_RGBA8888, picture.width, picture.height,
                              CCSize(static_cast<float>(picture.width), static_cast<float>(picture.height)));
        return texture;
    }

    // Draws the sprite with its lower-left corner at the origin and reads its pixels back, rows from the top.
    static Picture drawn(CCSprite* sprite)
    {
        sprite->setAnchorPoint(CCPointZero);
        sprite->setPosition(CCPointZero);
        sprite->setBlendFunc(ccBlendFunc{GL_ONE, GL_ZERO});
        sprite->visit();
        const int w = static_cast<int>(sprite->getContentSize().width);
        const int h = static_cast<int>(sprite->getContentSize().height);
        const std::vector<uint8_t> bottomUp = readPixels(0, 0, w, h);
        Picture picture{w, h, std::vector<unsigned char>(bottomUp.size())};
        for (int y = 0; y < h; ++y) {
            std::copy_n(&bottomUp[static_cast<size_t>(h - 1 - y) * w * 4], w * 4, &picture.rgba[static_cast<size_t>(y) * w * 4]);
        }
        return picture;
    }

    // Every pixel of `actual` within `tolerance` of the reference at its texel centre; the message names the first
    // few that are not.
    static ::testing::AssertionResult matches(const Picture& actual, const std::function<Rgba(float, float)>& reference,
                                              int tolerance)
    {
        std::string failures;
        int count = 0;
        for (int y = 0; y < actual.height; ++y) {
            for (int x = 0; x < actual.width; ++x) {
                const Rgba a = actual.at(x, y);
                const ccColor4B got = toBytes(a);
                const ccColor4B want = toBytes(reference((x + 0.5f) / actual.width, (y + 0.5f) / actual.height));
                if (colorNear(got, want, tolerance)) continue;
                if (++count <= 4) {
                    failures += " (" + std::to_string(x) + "," + std::to_string(y) + "): " +
                                colorNear(got, want, tolerance).message();
                }
            }
        }
        if (count == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << count << " pixels differ:" << failures;
    }
};

#endif
