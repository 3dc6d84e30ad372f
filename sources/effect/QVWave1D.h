#ifndef QV_QVWAVE1D_H
#define QV_QVWAVE1D_H

#include <vector>

#include "CCNode.h"
#include "ccTypes.h"

// A one-dimensional water surface: `count` heights across the bounds, drawn as a filled band whose top edge moves.
// Each draw advances the simulation once (an invisible wave stands still): the heights carry on with their speed, then
// diffuse to their neighbours (`diffusion` keeps that share of a point's own height) and lose 1 - `damping`. Heights
// are points above the band's height. A wave made with new and never initialised (no heights) splashes, diffuses and
// draws nothing. Render thread only.
class QVWave1D : public CCNode {
public:
    // Null for fewer than 2 points.
    static QVWave1D* create(const CCRect& bounds, int count, float damping, float diffusion);
    bool initWithBounds(const CCRect& bounds, int count, float damping, float diffusion);

    // The distance between two points.
    float dx() const;
    void diffuse();
    // Kicks the point nearest to x (clamped to the ends) by a random amount in [-20, 20).
    void makeSplashAt(float x);
    void draw() override;

    const std::vector<float>& heights() const { return current; }

    CCRect bounds;
    int count = 0;
    float damping = 0;
    float diffusion = 0;
    std::vector<float> previous;
    std::vector<float> current;

private:
    bool initialised() const { return current.size() >= 2; }

    std::vector<ccVertex2F> m_strip;
};

#endif
