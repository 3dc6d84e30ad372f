#ifndef QV_CCGRID3D_H
#define QV_CCGRID3D_H

#include <vector>

#include "CCGridBase.h"
#include "ccTypes.h"

// A grid of (width + 1) x (height + 1) shared vertices: moving one vertex bends the four cells around it.
//
// Vertex (i, j), i the column and j the row, is entry i * (height + 1) + j of the vertex buffer (x, y, z floats, window
// pixels). m_pVertices is the buffer the mesh is drawn from, read anew on every draw: a subclass may point it at a
// buffer of its own (of the same layout) to swap buffers without copying.
class CCGrid3D : public CCGridBase {
public:
    // Null (with a log line) when the grid cannot be made; see CCGridBase::initWithSize.
    static CCGrid3D* create(const ccGridSize& gridSize);

    // The current and the untouched position of vertex (i, j); 0 <= i <= width, 0 <= j <= height.
    ccVertex3F vertex(const ccGridSize& pos) const;
    ccVertex3F originalVertex(const ccGridSize& pos) const;
    void setVertex(const ccGridSize& pos, const ccVertex3F& vertex);

    void reuse() override;

protected:
    bool calculateVertexPoints() override;
    void blit() override;
    int indexOf(const ccGridSize& pos) const;

    std::vector<ccVertex3F> m_vertexStorage;
    std::vector<ccVertex3F> m_originalVertices;
    std::vector<ccTex2F> m_texCoords;
    std::vector<GLushort> m_indices;
    ccVertex3F* m_pVertices = nullptr;
};

#endif
