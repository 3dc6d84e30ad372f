/*
 * Draws filter sprites over a small gradient texture and compares the pixels with the same formula
 * worked out on the CPU. A table pairs a sprite factory with a reference function that gives the
 * expected colour at u, v, and one parameterised test runs through the table. References for
 * colour filters change the sampled colour; those for distortions move the coordinates before
 * sampling. Where a case sets no parameters, the sprite runs on its own defaults and the reference
 * carries those numbers, so a changed default fails here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "CCDrawCounter.h"
#include "CCGLProgram.h"
#include "CCImage.h"
#include "EffectTestSupport.h"
#include "TestSupport.h"
#include "sources/effect/QVSpriteBrightness.h"
#include "sources/effect/QVSpriteBulge.h"
#include "sources/effect/QVSpriteContrast.h"
#include "sources/effect/QVSpriteEmboos.h"
#include "sources/effect/QVSpriteExposure.h"
#include "sources/effect/QVSpriteHue.h"
#include "sources/effect/QVSpriteInkwell.h"
#include "sources/effect/QVSpriteNostalgia.h"
#include "sources/effect/QVSpritePinch.h"
#include "sources/effect/QVSpriteRGB.h"
#include "sources/effect/QVSpriteRemoveBK.h"
#include "sources/effect/QVSpriteSaturation.h"
#include "sources/effect/QVSpriteSphereRefraction.h"
#include "sources/effect/QVSpriteStretch.h"
#include "sources/effect/QVSpriteSwirl.h"
#include "sources/effect/QVSpriteThreshold.h"
#include "sources/effect/QVSpriteToaster.h"
#include "sources/effect/QVSpriteTransparent.h"
#include "sources/effect/QVSpriteVignette.h"

namespace {

// Smooth gradients in every channel, opaque: linear filtering between texels then stays close to the reference's.
Picture gradient()
{
    // All values fit a byte without wrapping: x * 255 / 31 runs from 0 to 255, and the blue
    // channel falls from 255 at x = y = 0 to 255 - 62 * 4 = 7 at the opposite corner.
    return Picture::make(32, 32, [](int x, int y) {
        return ccc4(static_cast<GLubyte>(x * 255 / 31), static_cast<GLubyte>(y * 255 / 31),
                    static_cast<GLubyte>(255 - (x + y) * 4), 255);
    });
}

// The weights are arguments because the filters do not agree on them: hue, saturation and inkwell
// each use their own set.
float luma(Rgba c, float r, float g, float b) { return c.r * r + c.g * g + c.b * b; }
// Keeps alpha and does not clamp, so the callers' factors must stay within 0..1.
Rgba scaled(Rgba c, float r, float g, float b) { return {c.r * r, c.g * g, c.b * b, c.a}; }
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The GLSL function of this name: 0 up to e0, 1 from e1 on, with a flat start and end. For e0 = 0,
// e1 = 0.5 and x = 0.25, t is 0.5 and the result 0.25 * 2 = 0.5.
float smoothstep(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

Picture loadPicture(const std::string& name)
{
    CCImage image;
    // EXPECT rather than ASSERT, as a function that returns a value cannot use ASSERT: a failed
    // load is recorded and the code goes on.
    EXPECT_TRUE(image.initWithImageFile((std::string(QV_SOURCE_DIR) + "/" + name).c_str())) << name;
    Picture picture{image.getWidth(), image.getHeight(), {}};
    // The bytes are copied because `image` ends with this function.
    picture.rgba.assign(image.getData(), image.getData() + image.getDataLen());
    return picture;
}

// The entry of a 256-wide table for a value in 0..1, as the shaders read it.
float entry(float value) { return value * (255.0f / 256.0f) + 0.5f / 256.0f; }

// `make` builds the sprite on the given texture, `reference` gives the colour expected at u, v of
// the source picture, and `tolerance` is the difference that the comparison lets pass. Cases that
// read several tables or move coordinates get more of it.
struct FilterCase {
    const char* name;
    std::function<CCSprite*(CCTexture2D*)> make;
    std::function<Rgba(const Picture&, float, float)> reference;
    int tolerance;
};

template <class T>
T* filtered(CCTexture2D* texture, const std::function<void(T*)>& setUp = nullptr)
{
    T* sprite = ccCreate<T>([texture](T* s) {
        const CCSize size = texture->getContentSize();
        return s->initWithTexture(texture, CCRect(0, 0, size.width, size.height));
    });
    // Parameters are set after a successful init, so init cannot overwrite them. Without `setUp`
    // the sprite keeps its defaults, which is how the default cases are built.
    if (sprite && setUp) setUp(sprite);
    return sprite;
}

// A distortion: the picture read at coordinates moved by `move`.
std::function<Rgba(const Picture&, float, float)> reading(std::function<void(float&, float&)> move)
{
    // `move` is captured by value since the returned function outlives this call. u and v are
    // parameters by value too, so `move` changes only this call's copies.
    return [move](const Picture& p, float u, float v) {
        move(u, v);
        return p.sample(u, v);
    };
}

// Four table look-ups in a row, each fed with the result of the one before, so their order
// matters. entry() aims at texel centres: 0 becomes 0.5 / 256 and 1 becomes 255.5 / 256, which
// keeps linear filtering from reading past the ends of a table.
Rgba toaster(const Picture& p, float u, float v)
{
    // Static, so the tables are loaded on the first call and not again for each compared point.
    static const Picture metal = loadPicture("res/plg/effect/QVSpriteToasterMetal.png");
    static const Picture softLight = loadPicture("res/plg/effect/QVSpriteToasterSoftLight.png");
    static const Picture curves = loadPicture("res/plg/effect/QVSpriteToasterCurves.png");
    static const Picture overlay = loadPicture("res/plg/effect/QVSpriteToasterOverlayMapWarm.png");
    static const Picture shift = loadPicture("res/plg/effect/QVSpriteToasterColorShift.png");
    const Rgba c = p.sample(u, v);
    const Rgba m = metal.sample(u, v);
    // A two-dimensional table per channel: the picture's value picks the column, the metal
    // texture's value at the same point picks the row.
    Rgba out{softLight.sample(entry(c.r), entry(m.r)).r, softLight.sample(entry(c.g), entry(m.g)).g,
             softLight.sample(entry(c.b), entry(m.b)).b, c.a};
    out = {curves.sample(entry(out.r), 0.5f).r, curves.sample(entry(out.g), 0.5f).g,
           curves.sample(entry(out.b), 0.5f).b, c.a};
    // Distance from the centre scaled to 0..1: a corner is 0.7071 away, and 0.7071 * 1.4142 is 1.
    // It picks the row of the overlay table, so the warm tint varies with the distance.
    const float d = clamp01(std::hypot(u - 0.5f, v - 0.5f) * 1.4142f);
    out = {overlay.sample(entry(out.r), entry(d)).r, overlay.sample(entry(out.g), entry(d)).g,
           overlay.sample(entry(out.b), entry(d)).b, c.a};
    return {shift.sample(entry(out.r), 0.5f).r, shift.sample(entry(out.g), 0.5f).g, shift.sample(entry(out.b), 0.5f).b,
            c.a};
}

const FilterCase kFilterCases[] = {
    {"brightness", [](CCTexture2D* t) { return filtered<QVSpriteBrightness>(t, [](auto* s) { s->configFilter(0.6f); }); },
     [](const Picture& p, float u, float v) { return scaled(p.sample(u, v), 0.6f, 0.6f, 0.6f); }, 2},
    {"contrast", [](CCTexture2D* t) { return filtered<QVSpriteContrast>(t, [](auto* s) { s->configFilter(1.8f); }); },
     [](const Picture& p, float u, float v) {
         const Rgba c = p.sample(u, v);
         // Stretches values about the middle grey 0.5: 0.75 becomes 0.25 * 1.8 + 0.5 = 0.95, while
         // 0.8 would reach 1.04 and is clamped to 1.
         auto k = [](float x) { return clamp01((x - 0.5f) * 1.8f + 0.5f); };
         return Rgba{k(c.r), k(c.g), k(c.b), c.a};
     }, 2},
    {"exposure", [](CCTexture2D* t) { return filtered<QVSpriteExposure>(t, [](auto* s) { s->configFilter(0.5f); }); },
     [](const Picture& p, float u, float v) {
         // The exponent is negated, so a positive setting darkens: 0.5 gives a factor of about
         // 0.707.
         const float f = std::exp2(-0.5f);
         return scaled(p.sample(u, v), f, f, f);
     }, 2},
    {"hue", [](CCTexture2D* t) { return filtered<QVSpriteHue>(t, [](auto* s) { s->configFilter(0.25f); }); },
     [](const Picture& p, float u, float v) {
         const Rgba c = p.sample(u, v);
         // Splits the colour into brightness y and the two colour axes i and q, which can be
         // turned without touching the brightness.
         const float y = luma(c, 0.299f, 0.587f, 0.114f), i = luma(c, 0.595716f, -0.274453f, -0.321263f),
                     q = luma(c, 0.211456f, -0.522591f, 0.311135f);
         // The setting counts full turns: 0.25 rotates (i, q) by a quarter circle, and a whole
         // turn gives the picture back unchanged, as the next case expects.
         const float turn = 0.25f * 6.2831853f, i2 = i * std::cos(turn) - q * std::sin(turn),
                     q2 = i * std::sin(turn) + q * std::cos(turn);
         return Rgba{clamp01(y + 0.9563f * i2 + 0.6210f * q2), clamp01(y - 0.2721f * i2 - 0.6474f * q2),
                     clamp01(y - 1.1070f * i2 + 1.7046f * q2), c.a};
     }, 2},
    {"hue at its default (a full turn)", [](CCTexture2D* t) { return filtered<QVSpriteHue>(t); },
     [](const Picture& p, float u, float v) { return p.sample(u, v); }, 2},
    {"saturation", [](CCTexture2D* t) { return filtered<QVSpriteSaturation>(t, [](auto* s) { s->configFilter(0.3f); }); },
     [](const Picture& p, float u, float v) {
         const Rgba c = p.sample(u, v);
         const float l = luma(c, 0.2125f, 0.7154f, 0.0721f);
         // Keeps 30% of a channel's distance from the brightness: with l = 0.5, a channel of 1
         // becomes 0.5 + 0.5 * 0.3 = 0.65.
         auto k = [l](float x) { return clamp01(l + (x - l) * 0.3f); };
         return Rgba{k(c.r), k(c.g), k(c.b), c.a};
     }, 2},
    {"rgb", [](CCTexture2D* t) { return filtered<QVSpriteRGB>(t, [](auto* s) { s->configFilter(1.0f, 0.5f, 0.25f); }); },
     [](const Picture& p, float u, float v) { return scaled(p.sample(u, v), 1.0f, 0.5f, 0.25f); }, 2},
    {"vignette", [](CCTexture2D* t) { return filtered<QVSpriteVignette>(t, [](auto* s) { s->configFilter(0.2f, 0.6f); }); },
     [](const Picture& p, float u, float v) {
         // Full light up to a distance of 0.2 from the centre, none from 0.6 on, and linear
         // between: at 0.4 it is 0.2 / 0.4 = 0.5.
         const float light = clamp01((0.6f - std::hypot(u - 0.5f, v - 0.5f)) / 0.4f);
         return scaled(p.sample(u, v), light, light, light);
     }, 2},
    {"vignette at its defaults (no darkening)", [](CCTexture2D* t) { return filtered<QVSpriteVignette>(t); },
     [](const Picture& p, float u, float v) { return p.sample(u, v); }, 2},
    {"threshold", [](CCTexture2D* t) { return filtered<QVSpriteThreshold>(t, [](auto* s) { s->threshold = 0.45f; }); },
     [](const Picture& p, float u, float v) {
         // A brightness equal to the threshold counts as white.
         const float w = luma(p.sample(u, v), 0.2125f, 0.7154f, 0.0721f) >= 0.45f ? 1.0f : 0.0f;
         return Rgba{w, w, w, 1};
     }, 2},
    {"nostalgia", [](CCTexture2D* t) { return filtered<QVSpriteNostalgia>(t, [](auto* s) { s->intensity = 0.7f; }); },
     [](const Picture& p, float u, float v) {
         const Rgba c = p.sample(u, v);
         // White needs the cap: the red weights add up to 1.351 and the green ones to 1.203. The
         // mix below then goes 70% of the way from the original colour to this one.
         const Rgba sepia{std::min(1.0f, luma(c, 0.393f, 0.769f, 0.189f)), std::min(1.0f, luma(c, 0.349f, 0.686f, 0.168f)),
                          std::min(1.0f, luma(c, 0.272f, 0.534f, 0.131f)), 1};
         return Rgba{c.r + (sepia.r - c.r) * 0.7f, c.g + (sepia.g - c.g) * 0.7f, c.b + (sepia.b - c.b) * 0.7f, c.a};
     }, 2},
    {"inkwell", [](CCTexture2D* t) { return filtered<QVSpriteInkwell>(t); },
     [](const Picture& p, float u, float v) {
         static const Picture curve = loadPicture("res/plg/effect/QVSpriteInkwell.png");
         // The grey is looked up in the curve's red column alone and goes to all three channels.
         const float grey = curve.sample(entry(luma(p.sample(u, v), 0.3f, 0.59f, 0.11f)), 0.5f).r;
         return Rgba{grey, grey, grey, 1};
     }, 2},
    {"toaster", [](CCTexture2D* t) { return filtered<QVSpriteToaster>(t); }, toaster, 4},
    {"emboss", [](CCTexture2D* t) { return filtered<QVSpriteEmboos>(t); },
     [](const Picture& p, float u, float v) {
         // The neighbour lies 1 / 256 of the picture away, which is an eighth of a texel here, so
         // it is an interpolated colour. Where both samples are equal the result is the middle
         // grey 0.5.
         const Rgba c = p.sample(u, v), n = p.sample(u - 1 / 256.0f, v - 1 / 256.0f);
         const float grey = clamp01(0.5f + luma({c.r - n.r, c.g - n.g, c.b - n.b, 0}, 0.299f, 0.587f, 0.114f) * 2);
         return Rgba{grey, grey, grey, 1};
     }, 2},
    {"bulge", [](CCTexture2D* t) { return filtered<QVSpriteBulge>(t); },
     reading([](float& u, float& v) {
         // Points inside the radius are read nearer to the centre, which enlarges it. At d = 0.25,
         // fall is 0.5 and f is 1 - 0.5 * 0.25 = 0.875; f is 0.5 at the centre and reaches 1 at
         // the radius, so no seam shows.
         const float du = u - 0.4f, dv = v - 0.3f, d = std::hypot(du, dv);
         if (d >= 0.5f) return;
         const float fall = 1 - d / 0.5f, f = 1 - 0.5f * fall * fall;
         u = 0.4f + du * f;
         v = 0.3f + dv * f;
     }), 3},
    {"pinch", [](CCTexture2D* t) { return filtered<QVSpritePinch>(t); },
     reading([](float& u, float& v) {
         // The opposite of the bulge: f is above 1, so points are read further out and the middle
         // shrinks. At d = 0.25 it is 1.3, at the radius 1.
         const float du = u - 0.5f, dv = v - 0.5f, d = std::hypot(du, dv);
         if (d >= 0.5f) return;
         const float f = 1 + 0.6f * (1 - d / 0.5f);
         u = 0.5f + du * f;
         v = 0.5f + dv * f;
     }), 3},
    {"stretch", [](CCTexture2D* t) { return filtered<QVSpriteStretch>(t, [](auto* s) { s->center = ccp(0.4f, 0.6f); }); },
     reading([](float& u, float& v) {
         // The axes are handled separately, so the effect is a cross and not a disc. At du = 0.25
         // the factor is 0.5 + 0.5 * 0.5 = 0.75; from 0.5 away it is 1 and nothing moves.
         const float du = u - 0.4f, dv = v - 0.6f;
         u = 0.4f + du * (0.5f + 0.5f * smoothstep(0, 0.5f, std::fabs(du)));
         v = 0.6f + dv * (0.5f + 0.5f * smoothstep(0, 0.5f, std::fabs(dv)));
     }), 3},
    {"swirl", [](CCTexture2D* t) { return filtered<QVSpriteSwirl>(t, [](auto* s) { s->radius = 0.45f; s->angle = 2.0f; }); },
     reading([](float& u, float& v) {
         // A rotation about the centre that keeps the distance. The angle is 2 radians in the
         // middle and fades with the square of `fall`: half-way to the radius it is 0.5. The
         // centre is the sprite's default, as the set-up leaves it alone.
         const float du = u - 0.4f, dv = v - 0.3f, d = std::hypot(du, dv);
         if (d >= 0.45f) return;
         const float fall = 1 - d / 0.45f, turn = 2.0f * fall * fall;
         u = 0.4f + du * std::cos(turn) - dv * std::sin(turn);
         v = 0.3f + du * std::sin(turn) + dv * std::cos(turn);
     }), 3},
    {"sphere refraction", [](CCTexture2D* t) { return filtered<QVSpriteSphereRefraction>(t); },
     [](const Picture& p, float u, float v) {
         // y is scaled before the distance is taken, so the ball is round in the drawn picture
         // only at the matching aspect ratio; here it is slightly taller than wide. Beyond the
         // radius of 0.3 the result is transparent.
         const float ox = u - 0.5f, oy = (v - 0.5f) * 0.89f, d = std::hypot(ox, oy);
         if (d >= 0.3f) return Rgba{0, 0, 0, 0};
         const float depth = std::sqrt(0.3f * 0.3f - d * d), len = std::sqrt(ox * ox + oy * oy + depth * depth);
         const float nx = ox / len, ny = oy / len, nz = -depth / len;
         // Follows GLSL's refract for a ray along (0, 0, -1). That ray has no x or y of its own,
         // so the refracted x and y are just -a * nx and -a * ny.
         const float eta = 0.51f, cosine = -nz;  // dot(normal, (0, 0, -1))
         const float k = 1 - eta * eta * (1 - cosine * cosine);
         if (k < 0) return p.sample(0.5f, 0.5f);
         const float a = eta * cosine + std::sqrt(k);
         // Maps -1..1 to 0..1, and the minus turns the picture over inside the ball. At u = 0.65
         // on the middle row nx is 0.5 and a about 1.41, so the sample comes from u of about 0.15.
         return p.sample((-a * nx + 1) * 0.5f, (-a * ny + 1) * 0.5f);
     }, 3},
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class FilterSpriteTest : public EffectTest, public ::testing::WithParamInterface<FilterCase> {};

}  // namespace

TEST_P(FilterSpriteTest, DrawsItsFormulaWithOneDrawCall)
{
    const Picture picture = gradient();
    CCTexture2D* texture = newTexture(picture);
    CCSprite* sprite = GetParam().make(texture);
    ASSERT_NE(sprite, nullptr);
    const Picture result = drawn(sprite);
    // A filter has to do its work in a single pass; a second draw would fail here even if the
    // pixels were right.
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_TRUE(matches(result, [&](float u, float v) { return GetParam().reference(picture, u, v); },
                        GetParam().tolerance));
    texture->release();
}

INSTANTIATE_TEST_SUITE_P(Filters, FilterSpriteTest, ::testing::ValuesIn(kFilterCases),
                         [](const ::testing::TestParamInfo<FilterCase>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must differ: "hue at its default (a full turn)"
                             // becomes hue_at_its_default__a_full_turn_.
                             for (const char* c = info.param.name; *c; ++c) name += std::isalnum(*c) ? *c : '_';
                             return name;
                         });
