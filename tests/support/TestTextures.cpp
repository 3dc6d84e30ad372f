/*
 * Turns pixel lists in memory into textures: the solid and quadrant builders fill a list and pass
 * it to newTexture, which does the upload.
 */
#include "TestTextures.h"

#include "CCTexture2D.h"

CCTexture2D* newTexture(const std::vector<ccColor4B>& pixels, int width, int height)
{
    CCTexture2D* texture = new CCTexture2D();
    // pixels must hold width * height entries; the count is not compared with the size here.
    texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, static_cast<unsigned int>(width),
                          static_cast<unsigned int>(height),
                          CCSize(static_cast<float>(width), static_cast<float>(height)));
    return texture;
}

CCTexture2D* newSolidTexture(const ccColor4B& colour, int width, int height)
{
    return newTexture(std::vector<ccColor4B>(static_cast<size_t>(width) * height, colour), width, height);
}

CCTexture2D* newQuadrantTexture(int size, const ccColor4B& topLeft, const ccColor4B& topRight,
                                const ccColor4B& bottomLeft, const ccColor4B& bottomRight)
{
    std::vector<ccColor4B> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Row 0 is the top. With size 5, size / 2 is 2, so rows 0 and 1 are top and rows 2 to
            // 4 bottom.
            const bool top = y < size / 2, left = x < size / 2;
            pixels.push_back(top ? (left ? topLeft : topRight) : (left ? bottomLeft : bottomRight));
        }
    }
    CCTexture2D* texture = newTexture(pixels, size, size);
    texture->setAliasTexParameters();
    return texture;
}
