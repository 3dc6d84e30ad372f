/*
 * Builds and draws a mesh whose neighbouring cells share vertices. Initialisation in the base
 * class calls calculateVertexPoints(), which fills the positions, texture coordinates and triangle
 * indices once. Effects then move vertices through m_pVertices, while m_originalVertices keeps the
 * positions they start from. The base class calls blit() to draw the result.
 */
#include "CCGrid3D.h"

#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

CCGrid3D* CCGrid3D::create(const ccGridSize& gridSize)
{
    CCGrid3D* grid = new CCGrid3D();
    if (grid->initWithSize(gridSize)) {
        grid->autorelease();
        return grid;
    }
    delete grid;
    return nullptr;
}

// Column by column: in a 4x3 grid each column has 4 vertices, so vertex (2, 1) is entry 2 * 4 + 1
// = 9.
int CCGrid3D::indexOf(const ccGridSize& pos) const { return pos.x * (m_sGridSize.y + 1) + pos.y; }

bool CCGrid3D::calculateVertexPoints()
{
    int columns = m_sGridSize.x + 1, rows = m_sGridSize.y + 1;
    // Indices are 16-bit, so the highest usable one is 65535. A 255x255 grid needs exactly 65536
    // vertices and passes; 256x255 needs 65792 and is refused.
    if (static_cast<long>(columns) * rows > 65536) return false;
    m_vertexStorage.resize(static_cast<size_t>(columns * rows));
    m_texCoords.resize(m_vertexStorage.size());
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            size_t index = static_cast<size_t>(indexOf(ccg(i, j)));
            float x = i * m_obStep.x, y = j * m_obStep.y;
            m_vertexStorage[index] = vertex3(x, y, 0);
            // The texture was drawn into, so its first row is the bottom of the picture.
            m_texCoords[index] = tex2(x / m_obTextureSize.width, y / m_obTextureSize.height);
        }
    }
    m_originalVertices = m_vertexStorage;
    m_indices.clear();
    m_indices.reserve(static_cast<size_t>(m_sGridSize.x * m_sGridSize.y * 6));
    for (int i = 0; i < m_sGridSize.x; ++i) {
        for (int j = 0; j < m_sGridSize.y; ++j) {
            GLushort a = static_cast<GLushort>(indexOf(ccg(i, j))), b = static_cast<GLushort>(indexOf(ccg(i + 1, j)));
            GLushort c = static_cast<GLushort>(indexOf(ccg(i + 1, j + 1)));
            GLushort d = static_cast<GLushort>(indexOf(ccg(i, j + 1)));
            // Two triangles sharing the diagonal b-d. Cell (0, 0) of a 4x3 grid has a = 0, b = 4,
            // c = 5, d = 1, giving 0, 4, 1 and 4, 5, 1.
            m_indices.insert(m_indices.end(), {a, b, d, b, c, d});
        }
    }
    // Taken only after the resize above, which may move the storage.
    m_pVertices = m_vertexStorage.data();
    return true;
}

ccVertex3F CCGrid3D::vertex(const ccGridSize& pos) const { return m_pVertices[indexOf(pos)]; }

ccVertex3F CCGrid3D::originalVertex(const ccGridSize& pos) const
{
    return m_originalVertices[static_cast<size_t>(indexOf(pos))];
}

void CCGrid3D::setVertex(const ccGridSize& pos, const ccVertex3F& vertex) { m_pVertices[indexOf(pos)] = vertex; }

void CCGrid3D::reuse()
{
    if (m_nReuseGrid <= 0) return;
    // Copies from m_pVertices rather than m_vertexStorage, so a subclass that swapped in its own
    // buffer has its current mesh kept.
    m_originalVertices.assign(m_pVertices, m_pVertices + m_originalVertices.size());
    --m_nReuseGrid;
}

void CCGrid3D::blit()
{
    ccGLPointVertices(ccVertexArrays().positions(m_pVertices).texCoords(m_texCoords.data()));
    ccGLDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), m_indices.data());
}
