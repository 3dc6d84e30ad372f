#ifndef QV_NODES_QVCREVICELAYER_H
#define QV_NODES_QVCREVICELAYER_H

#include "CCLayer.h"

class CCArray;

// A radial crack pattern, like a cracked window, around a point: lineCount lines of 10 points each, spread evenly
// around the centre with a little jitter, tied to their neighbours near the centre like a web.
//
// lineArr (retained) holds one CCPointArray per line, in the layer's space in points. Drawing a recorded pattern
// also sets the GL clear colour to a dark grey for the frames that follow. Render thread only.
class QVCreviceLayer : public CCLayer {
public:
    static constexpr int kPointsPerLine = 10;

    static QVCreviceLayer* create();
    static QVCreviceLayer* createWithLineCount(int lineCount);
    ~QVCreviceLayer() override;
    bool init() override;
    bool initWithLineCount(int lineCount);

    int getLineCount() const { return lineCount; }
    void setLineCount(int count) { lineCount = count; }
    CCArray* getLineArr() const { return lineArr; }
    void setLineArr(CCArray* lines);
    const CCPoint& getCentre() const { return centre; }

    // Replaces the pattern by a new one around `point`; segments grow with `length`. Nothing is recorded for a line
    // count below 1 or a length below 1.
    void recordCrevice(int length, const CCPoint& point);

    void draw() override;

private:
    int lineCount = 20;
    CCArray* lineArr = nullptr;
    CCPoint centre;
};

#endif
