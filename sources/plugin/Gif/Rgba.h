#ifndef QV_PLUGIN_GIF_RGBA_H
#define QV_PLUGIN_GIF_RGBA_H

#include <cstdint>

// One canvas pixel: straight red, green, blue and alpha bytes, in that order in memory.
struct Rgba {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    void setColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
    {
        red = r;
        green = g;
        blue = b;
        alpha = a;
    }
};

#endif
