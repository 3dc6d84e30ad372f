#ifndef QV_CCTRANSITIONFLIP_H
#define QV_CCTRANSITIONFLIP_H

#include "CCTransitionScene.h"

// Card flips: the outgoing scene turns edge-on through the first half, the incoming one turns in from edge-on through
// the second. Each scene turns about its centre with its own camera (CCOrbitCamera). The axis:
//   - X: about the vertical axis, the picture turns sideways; right-over turns the right edge towards the viewer,
//     left-over the left edge;
//   - Y: about the horizontal axis; up-over turns the top edge towards the viewer, down-over the bottom edge;
//   - angular: about the diagonal axis 45 degrees from the vertical, right-over or left-over as for X.
// The zoom variants also shrink the outgoing scene to half size as it turns and grow the incoming one back from half.
// The default orientation is right-over for X and angular, up-over for Y.
class CCTransitionFlipX : public CCTransitionSceneOriented {
public:
    static CCTransitionFlipX* create(float duration, CCScene* scene);
    static CCTransitionFlipX* create(float duration, CCScene* scene, tOrientation orientation);
    void onEnter() override;

protected:
    // The azimuth of the turning axis on the orbit camera (0 turns about the vertical axis).
    virtual float axisAngle() const { return 0; }
    virtual bool zooms() const { return false; }
};

class CCTransitionFlipY : public CCTransitionFlipX {
public:
    static CCTransitionFlipY* create(float duration, CCScene* scene);
    static CCTransitionFlipY* create(float duration, CCScene* scene, tOrientation orientation);

protected:
    float axisAngle() const override { return 90; }
};

class CCTransitionFlipAngular : public CCTransitionFlipX {
public:
    static CCTransitionFlipAngular* create(float duration, CCScene* scene);
    static CCTransitionFlipAngular* create(float duration, CCScene* scene, tOrientation orientation);

protected:
    float axisAngle() const override { return -45; }
};

class CCTransitionZoomFlipX : public CCTransitionFlipX {
public:
    static CCTransitionZoomFlipX* create(float duration, CCScene* scene);
    static CCTransitionZoomFlipX* create(float duration, CCScene* scene, tOrientation orientation);

protected:
    bool zooms() const override { return true; }
};

class CCTransitionZoomFlipY : public CCTransitionFlipY {
public:
    static CCTransitionZoomFlipY* create(float duration, CCScene* scene);
    static CCTransitionZoomFlipY* create(float duration, CCScene* scene, tOrientation orientation);

protected:
    bool zooms() const override { return true; }
};

class CCTransitionZoomFlipAngular : public CCTransitionFlipAngular {
public:
    static CCTransitionZoomFlipAngular* create(float duration, CCScene* scene);
    static CCTransitionZoomFlipAngular* create(float duration, CCScene* scene, tOrientation orientation);

protected:
    bool zooms() const override { return true; }
};

#endif
