#include "CCVertexSubmit.h"

#include "CCDrawCounter.h"
#include "ccGLStateCache.h"

namespace {

template <class Vertex>
void pointInterleaved(const Vertex* vertices, GLint positionSize)
{
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(Vertex);
    const char* base = reinterpret_cast<const char*>(vertices);
    glVertexAttribPointer(kCCVertexAttrib_Position, positionSize, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(Vertex, vertices));
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, colors));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(Vertex, texCoords));
}

template <class Index>
void fillQuads(std::vector<Index>& indices, size_t quads)
{
    indices.resize(quads * 6);
    for (size_t i = 0; i < quads; ++i) {
        const Index first = static_cast<Index>(i * 4);
        Index* q = &indices[i * 6];
        q[0] = first;
        q[1] = static_cast<Index>(first + 1);
        q[2] = static_cast<Index>(first + 2);
        q[3] = static_cast<Index>(first + 3);
        q[4] = static_cast<Index>(first + 2);
        q[5] = static_cast<Index>(first + 1);
    }
}

}  // namespace

void ccGLPointVertices(const ccV2F_C4B_T2F* vertices) { pointInterleaved(vertices, 2); }

void ccGLPointVertices(const ccV3F_C4B_T2F* vertices) { pointInterleaved(vertices, 3); }

void ccGLPointVertices(const ccVertexArrays& arrays)
{
    unsigned int flags = kCCVertexAttribFlag_None;
    if (arrays.m_positions) flags |= kCCVertexAttribFlag_Position;
    if (arrays.m_colors || arrays.m_byteColors) flags |= kCCVertexAttribFlag_Color;
    if (arrays.m_texCoords) flags |= kCCVertexAttribFlag_TexCoords;
    ccGLEnableVertexAttribs(flags);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (arrays.m_positions) {
        glVertexAttribPointer(kCCVertexAttrib_Position, arrays.m_positionSize, GL_FLOAT, GL_FALSE, 0,
                              arrays.m_positions);
    }
    if (arrays.m_colors) glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, arrays.m_colors);
    if (arrays.m_byteColors) {
        glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, arrays.m_byteColors);
    }
    if (arrays.m_texCoords) {
        glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, arrays.m_texCoords);
    }
    if (arrays.m_extra) {
        glEnableVertexAttribArray(arrays.m_extraIndex);
        glVertexAttribPointer(arrays.m_extraIndex, arrays.m_extraSize, GL_FLOAT, GL_FALSE, 0, arrays.m_extra);
    }
}

void ccGLDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    glDrawArrays(mode, first, count);
    CC_INCREMENT_GL_DRAWS(1);
}

void ccGLDrawElements(GLenum mode, GLsizei count, const GLushort* indices)
{
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDrawElements(mode, count, GL_UNSIGNED_SHORT, indices);
    CC_INCREMENT_GL_DRAWS(1);
}

void ccGLDrawElements(GLenum mode, GLsizei count, const GLuint* indices)
{
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDrawElements(mode, count, GL_UNSIGNED_INT, indices);
    CC_INCREMENT_GL_DRAWS(1);
}

void ccFillQuadIndices(std::vector<GLushort>& indices, size_t quads) { fillQuads(indices, quads); }

void ccFillQuadIndices(std::vector<GLuint>& indices, size_t quads) { fillQuads(indices, quads); }
