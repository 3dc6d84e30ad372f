#ifndef QV_NODES_QVPOLYSPRITE_H
#define QV_NODES_QVPOLYSPRITE_H

#include <vector>

#include "CCSprite.h"

class CCArray;
class CCPointArray;

// A sprite that draws only a polygonal cut-out of its picture: n texture coordinates (u, v in 0..1, v growing down
// the picture) and a triangulation of n - 2 triangles given by the caller as 3n - 6 indices.
//
// The vertices are the coordinates scaled to the picture's size in points, y up; the sprite's anchor point is the
// centre of the polygon's bounding box, so its position places the polygon's middle. One draw call, indexed.
class QVPolySprite : public CCSprite {
public:
    // `indices` must hold 3n - 6 entries. Null when the picture cannot be loaded, n is below 3 or above 65536, or an
    // index lies outside 0..n-1.
    static QVPolySprite* create(const char* file, const CCPoint* uvPoints, int n, const int* indices);
    // The script form: the points and an array of boxed numbers; null also when the array holds fewer than 3n - 6.
    static QVPolySprite* createWithPoly(const char* file, CCPointArray* uvPoints, CCArray* indexArray);
    bool initWithUV(const CCPoint* uvPoints, const int* indices, int n);

    void draw() override;

    int getVertexCount() const { return vertexCount; }
    const std::vector<ccVertex2F>& getVertices() const { return vertices; }
    const std::vector<GLushort>& getIndices() const { return indices; }
    // The middle of the vertices' bounding box, in the sprite's space; (0, 0) without vertices.
    CCPoint getCenter() const;

private:
    std::vector<ccVertex2F> vertices;
    std::vector<ccVertex2F> texCoords;
    std::vector<GLushort> indices;
    std::vector<ccColor4B> colours;
    int vertexCount = 0;
};

#endif
