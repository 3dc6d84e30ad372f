#ifndef QV_PLUGIN_EFFECTNODES_CINDEXVBO_H
#define QV_PLUGIN_EFFECTNODES_CINDEXVBO_H

#include <vector>

#include <GLES2/gl2.h>

#include "ccTypes.h"
#include "sources/plugin/EffectNodes/ensRecords.h"

namespace ens {

class Cmesh;
class CmeshWire;

// The vertex store of one mesh: positions, texture coordinates, colours and indexes as the last submit left them.
//
// The arrays live in client memory and reach GL through the one vertex submission point at draw time, so there are
// no buffer objects to lose with the context; `usage` (GL_STATIC_DRAW and the like) only tells how often a caller
// means to resubmit. 16-bit indexes: a mesh keeps below 65,536 vertices. Render thread only.
class CindexVBO {
public:
    void submitPos(const std::vector<ccVertex2F>& positions, GLenum usage);
    void submitTexCoord(const std::vector<ccTex2F>& texCoords, GLenum usage);
    void submitColor(const std::vector<ccColor4F>& colours, GLenum usage);
    void submitIndex(const std::vector<CIDTriangle>& triangles, GLenum usage);
    void submitIndex(const std::vector<CIDLine>& lines, GLenum usage);
    // All four arrays of the mesh (triangles or lines).
    void submit(const Cmesh& mesh, GLenum usage);
    void submit(const CmeshWire& mesh, GLenum usage);

    // Points the program's three attributes at the arrays and draws the indexes as GL_TRIANGLES or GL_LINES (the mode
    // of the last submitIndex). Nothing when an array is shorter than the indexes need.
    void draw() const;
    int getIndexCount() const { return static_cast<int>(m_indices.size()); }
    const std::vector<ccVertex2F>& positions() const { return m_positions; }
    const std::vector<ccTex2F>& texCoords() const { return m_texCoords; }

private:
    std::vector<ccVertex2F> m_positions;
    std::vector<ccTex2F> m_texCoords;
    std::vector<ccColor4F> m_colours;
    std::vector<GLushort> m_indices;
    GLenum m_mode = GL_TRIANGLES;
    GLushort m_maxIndex = 0;
};

}  // namespace ens

#endif
