#ifndef QV_CCGRIDEFFECTS_H
#define QV_CCGRIDEFFECTS_H

#include "CCGeometry.h"
#include "CCGridAction.h"

// Sine waves across the mesh: `waves` periods over the duration, `amplitude` pixels, moving vertices along x
// (vertical waves) and/or y (horizontal waves).
class CCWaves : public CCGrid3DAction {
public:
    static CCWaves* create(float duration, const ccGridSize& gridSize, unsigned int waves, float amplitude,
                           bool horizontal, bool vertical);
    bool initWithDuration(float duration, const ccGridSize& gridSize, unsigned int waves, float amplitude,
                          bool horizontal, bool vertical);
    CCWaves* copy() const override;
    void update(float t) override;

    float getAmplitudeRate() const { return m_fAmplitudeRate; }
    void setAmplitudeRate(float rate) { m_fAmplitudeRate = rate; }

private:
    unsigned int m_nWaves = 0;
    float m_fAmplitude = 0;
    float m_fAmplitudeRate = 1;
    bool m_bHorizontal = false;
    bool m_bVertical = false;
};

// Rings in depth around a centre (window pixels) within a radius, fading out towards the rim.
class CCRipple3D : public CCGrid3DAction {
public:
    static CCRipple3D* create(float duration, const ccGridSize& gridSize, const CCPoint& position, float radius,
                              unsigned int waves, float amplitude);
    bool initWithDuration(float duration, const ccGridSize& gridSize, const CCPoint& position, float radius,
                          unsigned int waves, float amplitude);
    CCRipple3D* copy() const override;
    void update(float t) override;

    float getAmplitudeRate() const { return m_fAmplitudeRate; }
    void setAmplitudeRate(float rate) { m_fAmplitudeRate = rate; }

private:
    CCPoint m_position;
    float m_fRadius = 0;
    unsigned int m_nWaves = 0;
    float m_fAmplitude = 0;
    float m_fAmplitudeRate = 1;
};

#endif
