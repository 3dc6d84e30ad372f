#ifndef QV_CCVERTEXSUBMIT_H
#define QV_CCVERTEXSUBMIT_H

#include <cstddef>
#include <vector>

#include <GLES2/gl2.h>

#include "ccTypes.h"

// The one place where vertex data reaches GL. A drawing class points the program's attributes at its vertices with
// one ccGLPointVertices call, then issues one of the draws below; it never calls glVertexAttribPointer itself.
//
// Vertices live in client memory, owned by the caller, and must stay alive until the draw returns (quads are better
// streamed through a buffer object with ccGLDrawStreamedQuads). A buffer object
// left bound by other code would turn the pointers into offsets, so pointing unbinds GL_ARRAY_BUFFER and the indexed
// draws unbind GL_ELEMENT_ARRAY_BUFFER. Pointing also enables exactly the attribute arrays it names and disables the
// other two of the three fixed ones (see ccGLEnableVertexAttribs). Every draw adds to the frame's draw counter.
// Render thread only.

// Interleaved position, colour (four bytes, normalised) and texture coordinates.
void ccGLPointVertices(const ccV2F_C4B_T2F* vertices);
void ccGLPointVertices(const ccV3F_C4B_T2F* vertices);

// Separate arrays, one value per vertex in each; an attribute that is not named stays off.
//   ccGLPointVertices(ccVertexArrays().positions(corners).texCoords(coordinates));
class ccVertexArrays {
public:
    ccVertexArrays& positions(const ccVertex2F* p) { return positions(reinterpret_cast<const GLfloat*>(p), 2); }
    ccVertexArrays& positions(const ccVertex3F* p) { return positions(reinterpret_cast<const GLfloat*>(p), 3); }
    // `size` floats per vertex: 2 or 3.
    ccVertexArrays& positions(const GLfloat* p, GLint size)
    {
        m_positions = p;
        m_positionSize = size;
        return *this;
    }
    ccVertexArrays& colors(const ccColor4F* c)
    {
        m_colors = c;
        m_byteColors = nullptr;
        return *this;
    }
    // Four bytes per vertex, normalised to 0..1.
    ccVertexArrays& colors(const ccColor4B* c)
    {
        m_byteColors = c;
        m_colors = nullptr;
        return *this;
    }
    ccVertexArrays& texCoords(const ccTex2F* t) { return texCoords(reinterpret_cast<const GLfloat*>(t)); }
    ccVertexArrays& texCoords(const ccVertex2F* t) { return texCoords(reinterpret_cast<const GLfloat*>(t)); }
    // Two floats per vertex.
    ccVertexArrays& texCoords(const GLfloat* t)
    {
        m_texCoords = t;
        return *this;
    }

    // One more array at an index beyond the three fixed ones (for example 4), `size` floats per vertex. Pointing
    // enables it; the caller disables it (glDisableVertexAttribArray) after the draw.
    ccVertexArrays& extra(GLuint index, const GLfloat* values, GLint size)
    {
        m_extraIndex = index;
        m_extra = values;
        m_extraSize = size;
        return *this;
    }

private:
    friend void ccGLPointVertices(const ccVertexArrays& arrays);
    const GLfloat* m_positions = nullptr;
    GLint m_positionSize = 2;
    const ccColor4F* m_colors = nullptr;
    const ccColor4B* m_byteColors = nullptr;
    const GLfloat* m_texCoords = nullptr;
    GLuint m_extraIndex = 0;
    const GLfloat* m_extra = nullptr;
    GLint m_extraSize = 1;
};
void ccGLPointVertices(const ccVertexArrays& arrays);

void ccGLDrawArrays(GLenum mode, GLint first, GLsizei count);
void ccGLDrawElements(GLenum mode, GLsizei count, const GLushort* indices);
// 32-bit indices need GL_OES_element_index_uint; the caller checks for it.
void ccGLDrawElements(GLenum mode, GLsizei count, const GLuint* indices);

// Draws `count` quads (corners tl, bl, tr, br) as two triangles each, from a GL buffer object they are copied into
// with one upload per call; the upload orphans the buffer's old storage, so the driver never waits for a draw still
// reading it. More than 16,384 quads are one draw where GL_OES_element_index_uint exists, else one per 16,384. The
// quads may be freed or changed as soon as the call returns. The buffers are made on first use and again when the
// context was re-created (see ccGLInvalidationSerial); GL_ARRAY_BUFFER and GL_ELEMENT_ARRAY_BUFFER are left unbound.
void ccGLDrawStreamedQuads(const ccV3F_C4B_T2F_Quad* quads, size_t count);

// Two triangles per quad of four corners stored tl, bl, tr, br: (tl, bl, tr) and (br, tr, bl). Fills `indices` with
// six entries for each of `quads` quads; 16-bit indices reach 16,384 quads.
constexpr unsigned int kCCMaxShortIndexQuads = 16384;
void ccFillQuadIndices(std::vector<GLushort>& indices, size_t quads);
void ccFillQuadIndices(std::vector<GLuint>& indices, size_t quads);

#endif
