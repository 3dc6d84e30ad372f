/*
 * Keeps copies of a mesh's arrays and draws them from client memory. Submitting copies the data,
 * so the mesh may change or go away afterwards, but its changes show only after another submit.
 * draw uses whatever the latest submits left, and checks first that the arrays fit together.
 */
#include "sources/plugin/EffectNodes/CindexVBO.h"

#include <algorithm>

#include "CCVertexSubmit.h"
#include "sources/plugin/EffectNodes/Cmesh.h"
#include "sources/plugin/EffectNodes/CmeshWire.h"

namespace ens {

void CindexVBO::submitPos(const std::vector<ccVertex2F>& positions, GLenum) { m_positions = positions; }

void CindexVBO::submitTexCoord(const std::vector<ccTex2F>& texCoords, GLenum) { m_texCoords = texCoords; }

void CindexVBO::submitColor(const std::vector<ccColor4F>& colours, GLenum) { m_colours = colours; }

// Flattens the triangles into one index list, replacing the previous list and mode.
void CindexVBO::submitIndex(const std::vector<CIDTriangle>& triangles, GLenum)
{
    m_indices.clear();
    for (const CIDTriangle& t : triangles) {
        for (int id : t.m_vID) m_indices.push_back(static_cast<GLushort>(id));
    }
    m_mode = GL_TRIANGLES;
    // Found once here so that draw need not scan the indexes. Triangles (0, 1, 2) and (0, 2, 3)
    // give six indexes and a maximum of 3.
    m_maxIndex = m_indices.empty() ? 0 : *std::max_element(m_indices.begin(), m_indices.end());
}

// Works like the triangle version with two indexes a line; the last of the two to be called
// decides what draw produces.
void CindexVBO::submitIndex(const std::vector<CIDLine>& lines, GLenum)
{
    m_indices.clear();
    for (const CIDLine& l : lines) {
        for (int id : l.m_vID) m_indices.push_back(static_cast<GLushort>(id));
    }
    m_mode = GL_LINES;
    m_maxIndex = m_indices.empty() ? 0 : *std::max_element(m_indices.begin(), m_indices.end());
}

void CindexVBO::submit(const Cmesh& mesh, GLenum usage)
{
    submitPos(mesh.vlist, usage);
    submitTexCoord(mesh.texCoordList, usage);
    submitColor(mesh.colorList, usage);
    submitIndex(mesh.IDtriList, usage);
}

void CindexVBO::submit(const CmeshWire& mesh, GLenum usage)
{
    submitPos(mesh.vlist, usage);
    submitTexCoord(mesh.texCoordList, usage);
    submitColor(mesh.colorList, usage);
    submitIndex(mesh.IDlineList, usage);
}

void CindexVBO::draw() const
{
    if (m_indices.empty()) return;
    // Indexes count from 0, so a maximum of 3 needs four entries in each array.
    const size_t needed = static_cast<size_t>(m_maxIndex) + 1;
    if (m_positions.size() < needed || m_texCoords.size() < needed || m_colours.size() < needed) return;
    ccGLPointVertices(
        ccVertexArrays().positions(m_positions.data()).texCoords(m_texCoords.data()).colors(m_colours.data()));
    ccGLDrawElements(m_mode, static_cast<GLsizei>(m_indices.size()), m_indices.data());
}

}  // namespace ens
