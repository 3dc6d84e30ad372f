#ifndef QV_NODES_QVSHATTERSPRITE_H
#define QV_NODES_QVSHATTERSPRITE_H

#include <string>

#include "CCSprite.h"

// How the glass cracks: lines around the centre, segments per line and their lengths, and which rings break.
constexpr int SP_CRACK_LINE_NUMBER = 32;
constexpr int SP_DEGREE_DEVIATE_RATE = 2;
constexpr int SP_CRACK_LAYER_NUMBER = 6;
constexpr int SP_RADIUS_ORIGIN = 8;
constexpr int SP_RADIUS_GROW_RATE = 2;
constexpr float SP_RADIUS_DEVIATE_RATE = 0.3f;
constexpr float SP_BROKEN_RATE_SEED = 0.4f;
constexpr int SP_SHATTER_VERTEX_MAX = 1000;

struct QVShatterSpriteTriangle3D {
    ccVertex3F v1, v2, v3;
};

struct QVShatterSpriteTriangleColors {
    ccColor4B c1, c2, c3;
};

// A picture cracked like glass around a point: SP_CRACK_LINE_NUMBER crack lines of SP_CRACK_LAYER_NUMBER segments
// radiate from it, the rings between neighbouring lines become triangles (11 per pair of lines, 352 in all), the
// three inner rings and part of the fourth break loose and fall, the rest stays. Motion is per frame, not per second.
//
// Nothing shows until generateShatterPointsAt; each call replaces every piece. The pieces live in fixed tables of
// SP_SHATTER_VERTEX_MAX entries inside the sprite and are drawn with one draw call, the still ones first. A picture
// that cannot be loaded leaves the sprite without pieces. The per-frame update runs from initialisation until the
// sprite is destroyed. Render thread only.
class QVShatterSprite : public CCSprite {
public:
    static QVShatterSprite* createWithImageName(const char* imageName);
    bool initWithImageName(const char* imageName);

    const char* getImageName() const { return imageName.c_str(); }
    void setImageName(const char* name) { imageName = name ? name : ""; }

    // Cracks the picture around `point` (in the picture's pixel units, origin at its lower-left corner).
    void generateShatterPointsAt(const CCPoint& point);
    // The angle in degrees brought into -180..180 by one turn at most.
    float generateValidDegree(float angle) const;
    // Whether a piece of ring `layer` breaks: rings 0 to 2 always, ring 3 by chance, the outer rings never.
    bool isRandBrokenForLayer(int layer) const;
    // Puts every still piece before every broken one.
    void sortTriangles();

    void update(float dt) override;
    void draw() override;

    int getNumTriangles() const { return numTriangles; }
    const QVShatterSpriteTriangle3D& pieceVertices(int index) const { return vertices[index]; }
    bool isPieceBroken(int index) const { return broken[index] != 0; }
    const ccVertex3F& pieceVelocity(int index) const { return velocities[index]; }
    const ccVertex3F& pieceCenter(int index) const { return centers[index]; }
    // Crack point `layer` of line `line`.
    const CCPoint& crackPoint(int line, int layer) const { return crackPoints[line][layer]; }
    const CCPoint& getCenter() const { return center; }

private:
    struct TriangleTexCoords {
        ccTex2F t1, t2, t3;
    };

    void calculateVertices();
    bool copyPicture();
    // A broken piece falls with a sideways spread of `sideways` units per frame.
    void addPiece(const QVShatterSpriteTriangle3D& triangle, bool isBroken, float sideways);
    void swapPieces(int a, int b);

    std::string imageName;
    CCPoint center;
    CCPoint crackPoints[SP_CRACK_LINE_NUMBER][SP_CRACK_LAYER_NUMBER];
    int numTriangles = 0;
    QVShatterSpriteTriangle3D vertices[SP_SHATTER_VERTEX_MAX];
    TriangleTexCoords texCoords[SP_SHATTER_VERTEX_MAX];
    QVShatterSpriteTriangleColors colors[SP_SHATTER_VERTEX_MAX];
    unsigned char broken[SP_SHATTER_VERTEX_MAX];
    float rotations[SP_SHATTER_VERTEX_MAX];
    ccVertex3F velocities[SP_SHATTER_VERTEX_MAX];
    ccVertex3F centers[SP_SHATTER_VERTEX_MAX];
    ccColor4B pieceColor{255, 255, 255, 255};
};

#endif
