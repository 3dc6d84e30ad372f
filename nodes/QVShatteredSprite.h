#ifndef QV_NODES_QVSHATTEREDSPRITE_H
#define QV_NODES_QVSHATTEREDSPRITE_H

#include "CCSprite.h"

class CCTexture2D;

// Three corners of one piece, in the copied picture's pixel units in node space (or its three texture coordinates).
struct _QVShatteredSpriteTriangleVertices {
    CCPoint pt1, pt2, pt3;
};

// A picture cut into a grid of jittered cells, two triangles per cell, whose pieces fly apart from the first frame
// on, each with its own velocity and spin per frame (not per second); optionally away from the centre, and splitting
// further at random while subShatterPercent is above 0.
//
// The sprite copies the source sprite's picture once into a texture of its own (the source is not kept) and holds at
// most kMaxPieces pieces in fixed tables, so no frame allocates. It draws every piece with one draw call through its
// shader program. gravity is added to every piece's velocity once per frame. It never removes itself: the caller
// removes it. The shadow texture (shadowedPieces) is retained and released with the sprite. Render thread only.
class QVShatteredSprite : public CCSprite {
public:
    static constexpr int kMaxPieces = 128;
    // The grid has at most this many cells on an axis; more are cut down to it.
    static constexpr int kMaxCellsPerAxis = 8;

    // Null when the source is null, its picture cannot be copied, or piecesX or piecesY is below 1.
    static QVShatteredSprite* create(CCSprite* sprite, int piecesX, int piecesY, float speedVar, float rotVar,
                                     bool radial);
    ~QVShatteredSprite() override;

    bool initWithSprite(CCSprite* sprite, int piecesX, int piecesY, float speedVar, float rotVar, bool radial);
    // Replaces the pieces by a fresh cut of the sprite's picture; false when it cannot be copied.
    bool shatterSprite(CCSprite* sprite, int piecesX, int piecesY, float speedVar, float rotVar, bool radial);
    // Splits one random piece in two, through the midpoint of its longest side three times in four.
    void subShatter();
    // Prepares a 64 x 64 quarter-opaque black texture for shadows of the pieces.
    void shadowedPieces();

    void draw() override;
    // Every corner of every piece takes the node's own colour and opacity.
    void updateColor() override;
    void update(float dt) override;

    int getcc_subShatterPercent() const { return subShatterPercent; }
    void setcc_subShatterPercent(int percent) { subShatterPercent = percent; }
    CCPoint getcc_gravity() const { return gravity; }
    void setcc_gravity(const CCPoint& point) { gravity = point; }

    int getNumTriangles() const { return numTriangles; }
    const _QVShatteredSpriteTriangleVertices& pieceVertices(int index) const { return vertices[index]; }
    const _QVShatteredSpriteTriangleVertices& pieceTexCoords(int index) const { return texCoords[index]; }
    const _QVShatteredSpriteTriangleVertices& pieceShadow(int index) const { return shadowVertices[index]; }
    CCPoint pieceVelocity(int index) const { return velocities[index]; }
    CCPoint pieceCenter(int index) const { return centers[index]; }
    const ccColor4B& pieceCornerColor(int index, int corner) const { return colorArray[index * 3 + corner]; }
    bool isShadowed() const { return shadowed; }
    CCTexture2D* getShadowTexture() const { return shadowTexture; }

private:
    bool copyPicture(CCSprite* sprite);
    // Appends a piece with the given corners; its texture coordinates follow from them.
    void addPiece(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& velocity, float rotation,
                  const ccColor4B& color);
    // The colour and opacity last set on this node, not those handed down by its parent.
    ccColor4B ownColor() const;
    CCPoint radialVelocity(const CCPoint& centroid) const;
    CCPoint texCoordOf(const CCPoint& corner) const;
    void updateShadows();

    int subShatterPercent = 0;
    CCPoint gravity;
    _QVShatteredSpriteTriangleVertices vertices[kMaxPieces];
    _QVShatteredSpriteTriangleVertices shadowVertices[kMaxPieces];
    _QVShatteredSpriteTriangleVertices texCoords[kMaxPieces];
    ccColor4B colorArray[kMaxPieces * 3];
    float rotationDeltas[kMaxPieces];
    CCPoint velocities[kMaxPieces];
    CCPoint centers[kMaxPieces];
    float speedVar = 0;
    float rotVar = 0;
    int numTriangles = 0;
    bool radial = false;
    bool shadowed = false;
    CCTexture2D* shadowTexture = nullptr;
    CCSize pictureSize;  // the copy's size in pixels
};

#endif
