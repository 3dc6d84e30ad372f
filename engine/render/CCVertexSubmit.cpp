/*
 * Points vertex attributes at client arrays or at a streamed buffer object, and issues the draws,
 * adding one to the draw counter for each GL draw. For client arrays, a ccGLPointVertices call
 * comes first and a separate draw call follows, with the attribute pointers held by GL in between.
 * Quads take the other path: ccGLDrawStreamedQuads copies them into a vertex buffer, points the
 * attributes at it and draws with prebuilt indices. That path keeps its buffers between calls and
 * checks them again whenever the invalidation serial has changed.
 */
#include "CCVertexSubmit.h"

#include <algorithm>

#include "CCConfiguration.h"
#include "CCDrawCounter.h"
#include "ccGLStateCache.h"

namespace {

// Serves both interleaved vertex types, which differ only in the number of position floats. The
// unbinding has to come before the pointers are set, because glVertexAttribPointer records the
// array buffer bound at that moment and would take the address as an offset into it.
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
        // Quad 1 starts at corner 4 and gets 4, 5, 6, 7, 6, 5. With 16-bit indices, the last of
        // 16384 quads ends at corner 65535, the highest value the type holds; one more quad would
        // wrap to 0.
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

// The array buffer quads are streamed through and the element buffers of their triangles: 16-bit indices for
// kCCMaxShortIndexQuads quads, made once, and 32-bit ones grown to the largest draw that needed them.
class StreamedQuadBuffers {
public:
    // Leaves both buffer bindings at 0, as client-array drawing expects them.
    void draw(const ccV3F_C4B_T2F_Quad* quads, size_t count)
    {
        drawBound(quads, count);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }

private:
    // Uploads all the quads once, then draws them in one call or in chunks. It returns with its
    // buffers still bound, which is why draw() wraps it.
    void drawBound(const ccV3F_C4B_T2F_Quad* quads, size_t count)
    {
        ensureBuffers();
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(ccV3F_C4B_T2F_Quad)), quads,
                     GL_STREAM_DRAW);
        // The extension is asked for only when the count exceeds the 16-bit range. On success the
        // wide index buffer is left bound for this draw; on failure control falls through to the
        // chunked loop.
        if (count > kCCMaxShortIndexQuads && ensureWideIndices(count)) {
            pointAt(0);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT, nullptr);
            CC_INCREMENT_GL_DRAWS(1);
            return;
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_shortIndices);
        // For 40000 quads the loop draws 16384, 16384 and then 7232.
        for (size_t done = 0; done < count; done += kCCMaxShortIndexQuads) {
            size_t chunk = std::min<size_t>(count - done, kCCMaxShortIndexQuads);
            // Each chunk reuses the same indices, which start at 0, so the attribute pointers are
            // moved to the chunk's first quad instead.
            pointAt(done);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(chunk * 6), GL_UNSIGNED_SHORT, nullptr);
            CC_INCREMENT_GL_DRAWS(1);
        }
    }

    // After a re-created context the old names mean nothing (GL reports them as no buffers); after a mere
    // invalidation in the same context they are still ours.
    void ensureBuffers()
    {
        // The usual path: with the serial unchanged, the names are known to be good and GL isn't
        // queried.
        if (m_vertices && m_serial == ccGLInvalidationSerial()) return;
        m_serial = ccGLInvalidationSerial();
        if (m_vertices && glIsBuffer(m_vertices)) return;
        GLuint names[2] = {0, 0};
        glGenBuffers(2, names);
        m_vertices = names[0];
        m_shortIndices = names[1];
        // The wide buffer belonged to the same lost set of names. Clearing both the name and the
        // size makes ensureWideIndices generate and fill a new one at the next large draw.
        m_wideIndices = 0;
        m_wideQuads = 0;
        std::vector<GLushort> indices;
        ccFillQuadIndices(indices, kCCMaxShortIndexQuads);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_shortIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                     indices.data(), GL_STATIC_DRAW);
    }

    bool ensureWideIndices(size_t quads)
    {
        if (!CCConfiguration::sharedConfiguration()->checkForGLExtension("GL_OES_element_index_uint")) return false;
        if (!m_wideIndices) glGenBuffers(1, &m_wideIndices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_wideIndices);
        // Indices for a larger count begin with those for any smaller one, so the buffer is
        // refilled only to grow: after a draw of 30000 quads, one of 20000 reuses it as it is.
        if (quads > m_wideQuads) {
            std::vector<GLuint> indices;
            ccFillQuadIndices(indices, quads);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                         indices.data(), GL_STATIC_DRAW);
            m_wideQuads = quads;
        }
        return true;
    }

    // Points the attributes at the buffer, from quad `first` on.
    static void pointAt(size_t first)
    {
        ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
        const GLsizei stride = sizeof(ccV3F_C4B_T2F);
        const size_t base = first * sizeof(ccV3F_C4B_T2F_Quad);
        glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(ccV3F_C4B_T2F, vertices)));
        glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(base + offsetof(ccV3F_C4B_T2F, colors)));
        glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(ccV3F_C4B_T2F, texCoords)));
    }

    GLuint m_vertices = 0;
    GLuint m_shortIndices = 0;
    GLuint m_wideIndices = 0;
    size_t m_wideQuads = 0;
    unsigned int m_serial = 0;
};

}  // namespace

void ccGLDrawStreamedQuads(const ccV3F_C4B_T2F_Quad* quads, size_t count)
{
    if (count == 0) return;
    // Constructing this makes no GL call; the buffers are generated inside the first draw, when a
    // context has to be current.
    static StreamedQuadBuffers buffers;
    buffers.draw(quads, count);
}

void ccGLPointVertices(const ccV2F_C4B_T2F* vertices) { pointInterleaved(vertices, 2); }

void ccGLPointVertices(const ccV3F_C4B_T2F* vertices) { pointInterleaved(vertices, 3); }

void ccGLPointVertices(const ccVertexArrays& arrays)
{
    unsigned int flags = kCCVertexAttribFlag_None;
    if (arrays.m_positions) flags |= kCCVertexAttribFlag_Position;
    // One flag covers both colour formats, as the colors() setters clear each other's pointer and
    // at most one is set.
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
        // ccGLEnableVertexAttribs handles only the three fixed indices, so this array has to be
        // enabled directly.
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
