#ifndef QV_NODES_QVCROPLAYER_H
#define QV_NODES_QVCROPLAYER_H

#include "CCLayer.h"

// A layer that clips everything it and its children draw to a rectangle of its own space (cropX, cropY, cropWidth,
// cropHeight, in points), through the GL scissor test. The box is the rectangle's corners taken to world space, so a
// moved layer moves the box and a scaled one scales it (rotation is not followed). A scissor box that was in force
// around the layer is restored after it.
class QVCropLayer : public CCLayer {
public:
    static QVCropLayer* createWithCrop(float x, float y, float width, float height);
    bool initWithCrop(float x, float y, float width, float height);

    float getCropX() const { return cropX; }
    void setCropX(float value) { cropX = value; }
    float getCropY() const { return cropY; }
    void setCropY(float value) { cropY = value; }
    float getCropWidth() const { return cropWidth; }
    void setCropWidth(float value) { cropWidth = value; }
    float getCropHeight() const { return cropHeight; }
    void setCropHeight(float value) { cropHeight = value; }

    void visit() override;

private:
    float cropX = 0, cropY = 0, cropWidth = 0, cropHeight = 0;
};

#endif
