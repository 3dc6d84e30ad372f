#ifndef QV_NODES_QVBLADE_H
#define QV_NODES_QVBLADE_H

#include <vector>

#include "CCNode.h"
#include "ccTypes.h"

class CCPointArray;
class CCTexture2D;

constexpr int QVBLADE_USE_LAGRANGE = 1;
constexpr int QVBLADE_USE_STL_LIST = 0;
constexpr int QVBLADE_DISTANCE_TO_INTERPOLATE = 10;

// A textured ribbon following a finger: scripts push touch positions, the blade keeps the newest pointLimit of them
// (newest first) with gaps filled so that points are at most QVBLADE_DISTANCE_TO_INTERPOLATE units apart, and draws a
// triangle strip, `width` to each side of the trail, with tips at both ends. With autoDim (on by default) every frame
// without a push drops the oldest point; while dimming, pushes are ignored and a point goes every frame. When two
// points or fewer remain the trail is cleared, and after finish() the blade then leaves its parent; a clearing that
// happens while the blade draws leaves the parent one frame later, outside the parent's walk over its children.
//
// Positions are in the blade's node space, in points. The path and the texture are retained; the strip's arrays are
// made once for pointLimit points. A blade without texture draws nothing. Render thread only.
class QVBlade : public CCNode {
public:
    // Null for a pointLimit below 2.
    static QVBlade* create(int pointLimit);
    ~QVBlade() override;
    bool initWithMaximumPoint(int pointLimit);

    // Adds a point at the head; points that are not finite are ignored.
    void push(const CCPoint& point);
    // Drops up to `count` of the oldest points.
    void pop(int count);
    void clear();
    void reset() { dimming = true; }
    void dim(bool on) { dimming = on; }
    void finish() { finishing = true; }

    void draw() override;

    CCPointArray* getPath() const { return path; }
    // Retained; trimmed to the newest pointLimit points.
    void setPath(CCPointArray* points);
    CCTexture2D* getTexture() const { return texture; }
    void setTexture(CCTexture2D* newTexture);
    int getPointLimit() const { return pointLimit; }
    float getWidth() const { return width; }
    void setWidth(float halfWidth) { width = halfWidth; }
    bool getAutoDim() const { return autoDim; }
    void setAutoDim(bool on) { autoDim = on; }
    void setTraceDecrease(bool on) { traceDecrease = on; }
    void setTraceThickness(float factor) { traceThickness = factor; }

    // The strip as last built: 2 x points - 2 vertices.
    int getStripVertexCount() const;
    const ccVertex2F& stripVertex(int index) const { return vertices[index]; }
    const ccVertex2F& stripTexCoord(int index) const { return texCoords[index]; }

private:
    // Points the strip uses: the path, at most pointLimit.
    int usedPoints() const;
    void trimToLimit();
    void buildStrip();
    void removeSelf(float dt);

    CCPointArray* path = nullptr;
    int pointLimit = 0;
    CCTexture2D* texture = nullptr;
    float width = 5;
    bool autoDim = true;
    std::vector<ccVertex2F> vertices;
    std::vector<ccVertex2F> texCoords;
    bool dimming = false;
    bool finishing = false;
    bool willPop = true;
    bool traceDecrease = false;
    float traceThickness = 1;
    bool drawing = false;
};

#endif
