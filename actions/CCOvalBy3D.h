#ifndef QV_CCOVALBY3D_H
#define QV_CCOVALBY3D_H

#include "CCActionInterval.h"
#include "CCGeometry.h"

// An ellipse seen at a slant: semi-axes a (horizontal) and b (vertical) about centerPosition, with the z-order the
// target takes on the near half (zorderFront) and on the far half (zorderBack). Zero-filled when made by scripts.
struct OvalConfig {
    CCPoint centerPosition;
    float a = 0;
    float b = 0;
    bool moveInAnticlockwise = false;
    int zorderFront = 0;
    int zorderBack = 0;
};

// Runs the target once round the ellipse of its configuration from (a, 0) relative to the centre, counter-clockwise
// or clockwise, in front (zorderFront) for the first half of the time and behind (zorderBack) for the second.
// Copy (clone): the same duration and configuration. Reverse: the same with the direction turned round.
class CCOvalBy3D : public CCActionInterval {
public:
    static CCOvalBy3D* create(float duration, const OvalConfig& config);
    bool initWithDuration(float duration, const OvalConfig& config);

    CCOvalBy3D* copy() const override;
    // An autoreleased copy.
    CCOvalBy3D* clone() const;
    CCOvalBy3D* reverse() const override;
    void update(float t) override;

    const OvalConfig& getConfig() const { return m_config; }

protected:
    OvalConfig m_config;
};

#endif
