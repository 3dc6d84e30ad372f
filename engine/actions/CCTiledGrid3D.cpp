/*
 * Holds a grid of separate quads and draws it as one indexed triangle list. calculateVertexPoints
 * lays out the tiles, their texture coordinates and indices; afterwards setTile moves corners in
 * m_tiles alone, so each tile keeps its piece of the picture while it moves. originalTile reads a
 * second copy, which changes again only in reuse.
 */
#include "CCTiledGrid3D.h"

#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

CCTiledGrid3D* CCTiledGrid3D::create(const ccGridSize& gridSize)
{
    CCTiledGrid3D* grid = new CCTiledGrid3D();
    if (grid->initWithSize(gridSize)) {
        grid->autorelease();
        return grid;
    }
    delete grid;
    return nullptr;
}

size_t CCTiledGrid3D::indexOf(const ccGridSize& pos) const
{
    // Positions are not range-checked. In a 4 x 3 grid, tile (2, 1) is entry 7, with vertices 28
    // to 31.
    return static_cast<size_t>(pos.x * m_sGridSize.y + pos.y);
}

bool CCTiledGrid3D::calculateVertexPoints()
{
    long tiles = static_cast<long>(m_sGridSize.x) * m_sGridSize.y;
    // Indices are 16 bits wide, so at most 65536 vertices can be addressed: 128 x 128 tiles just
    // fit.
    if (tiles * 4 > 65536) return false;
    m_tiles.resize(static_cast<size_t>(tiles));
    m_texCoords.resize(static_cast<size_t>(tiles * 4));
    m_indices.resize(static_cast<size_t>(tiles * 6));
    float w = m_obTextureSize.width, h = m_obTextureSize.height;
    for (int i = 0; i < m_sGridSize.x; ++i) {
        for (int j = 0; j < m_sGridSize.y; ++j) {
            size_t index = indexOf(ccg(i, j));
            float x1 = i * m_obStep.x, x2 = x1 + m_obStep.x, y1 = j * m_obStep.y, y2 = y1 + m_obStep.y;
            m_tiles[index] = ccQuad3{vertex3(x1, y1, 0), vertex3(x2, y1, 0), vertex3(x1, y2, 0), vertex3(x2, y2, 0)};
            // The texture was drawn into, so its first row is the bottom of the picture.
            ccTex2F* tex = &m_texCoords[index * 4];
            tex[0] = tex2(x1 / w, y1 / h);
            tex[1] = tex2(x2 / w, y1 / h);
            tex[2] = tex2(x1 / w, y2 / h);
            tex[3] = tex2(x2 / w, y2 / h);
            GLushort base = static_cast<GLushort>(index * 4);
            GLushort* idx = &m_indices[index * 6];
            // Two triangles, bl-br-tl and br-tr-tl, both counter-clockwise.
            const GLushort order[6] = {0, 1, 2, 1, 3, 2};
            for (int k = 0; k < 6; ++k) idx[k] = static_cast<GLushort>(base + order[k]);
        }
    }
    m_originalTiles = m_tiles;
    return true;
}

ccQuad3 CCTiledGrid3D::tile(const ccGridSize& pos) const { return m_tiles[indexOf(pos)]; }

ccQuad3 CCTiledGrid3D::originalTile(const ccGridSize& pos) const { return m_originalTiles[indexOf(pos)]; }

void CCTiledGrid3D::setTile(const ccGridSize& pos, const ccQuad3& coords) { m_tiles[indexOf(pos)] = coords; }

void CCTiledGrid3D::reuse()
{
    if (m_nReuseGrid <= 0) return;
    // The moved tiles become the new originals, so a following action starts from where the last
    // one left them. Each call uses up one pending reuse.
    m_originalTiles = m_tiles;
    --m_nReuseGrid;
}

void CCTiledGrid3D::blit()
{
    // The corners are read as one continuous array of positions, so ccQuad3 must hold nothing but
    // its four vertices.
    ccGLPointVertices(ccVertexArrays().positions(&m_tiles.data()->bl).texCoords(m_texCoords.data()));
    ccGLDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), m_indices.data());
}
