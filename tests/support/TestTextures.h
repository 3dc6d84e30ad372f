#ifndef QV_TESTTEXTURES_H
#define QV_TESTTEXTURES_H

#include <vector>

#include "ccTypes.h"

class CCTexture2D;

// Textures for pixel tests, made from pixels in memory, first row first, as the texture upload takes them. Each returns
// a new reference: the test releases it, or autoreleases it when the texture only has to outlive the test's frame.
// A GL context must be current (GLTest).

// RGBA8888 of width x height pixels, default filtering.
CCTexture2D* newTexture(const std::vector<ccColor4B>& pixels, int width, int height);
// One opaque colour.
CCTexture2D* newSolidTexture(const ccColor4B& colour, int width, int height);
// size x size in four quadrants of the given colours, filtered by nearest texel so that edges stay sharp.
CCTexture2D* newQuadrantTexture(int size, const ccColor4B& topLeft, const ccColor4B& topRight,
                                const ccColor4B& bottomLeft, const ccColor4B& bottomRight);

#endif
