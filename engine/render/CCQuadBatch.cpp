/*
 * Gathers quads in a CPU-side vector and turns each run with equal GL state into one indexed draw.
 * add flushes when the incoming state differs or the vector is full, and takes on new state only
 * while the vector is empty. flush draws with an index table built once by the constructor, then
 * empties the vector and drops the program, so a program is retained only while quads wait.
 */
#include "CCQuadBatch.h"

#include <cstddef>

#include "CCDrawCounter.h"
#include "CCGLProgram.h"
#include "CCMatrixStack.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"

namespace {

// 16-bit indices reach 65,536 vertices: 16,384 quads of four.
constexpr size_t kMaxQuads = 16384;

}  // namespace

CCQuadBatch& CCQuadBatch::shared()
{
    static CCQuadBatch batch;
    return batch;
}

CCQuadBatch::CCQuadBatch()
{
    m_quads.reserve(256);
    // The indices depend only on a quad's place in the batch, so one table serves every flush.
    // Quad 1 gets 4, 5, 6, 6, 5, 7, and the last quad ends at index 65535, the GLushort maximum.
    m_indices.resize(kMaxQuads * 6);
    for (size_t i = 0; i < kMaxQuads; ++i) {
        // Corners are stored tl, bl, tr, br: the triangles (tl, bl, tr) and (tr, bl, br).
        const GLushort first = static_cast<GLushort>(i * 4);
        GLushort* triangles = &m_indices[i * 6];
        triangles[0] = first;
        triangles[1] = static_cast<GLushort>(first + 1);
        triangles[2] = static_cast<GLushort>(first + 2);
        triangles[3] = static_cast<GLushort>(first + 2);
        triangles[4] = static_cast<GLushort>(first + 1);
        triangles[5] = static_cast<GLushort>(first + 3);
    }
}

bool CCQuadBatch::setOpen(bool open)
{
    const bool was = m_open;
    m_open = open;
    return was;
}

void CCQuadBatch::add(const ccV3F_C4B_T2F_Quad& quad, GLuint texture, CCGLProgram* program, const ccBlendFunc& blend)
{
    const bool sameState = texture == m_texture && program == m_program && blend.src == m_blend.src &&
                           blend.dst == m_blend.dst;
    // Must come before the state is replaced, because flush draws the waiting quads with the
    // stored texture, program and blend function.
    if (!m_quads.empty() && (!sameState || m_quads.size() == kMaxQuads)) flush();
    if (m_quads.empty()) {
        m_texture = texture;
        CC_ASSIGN_RETAINED(m_program, program);
        m_blend = blend;
    }
    m_quads.push_back(quad);
}

void CCQuadBatch::flush()
{
    if (m_quads.empty()) return;
    m_program->use();
    // The corners are in eye space already.
    m_program->setUniformsForBuiltins(CCMat4::identity());
    ccGLBlendFunc(m_blend.src, m_blend.dst);
    ccGLBindTexture2D(m_texture);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    // Client memory: buffer objects left bound by other code would turn the pointers into offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(ccV3F_C4B_T2F);
    const char* base = reinterpret_cast<const char*>(m_quads.data());
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(ccV3F_C4B_T2F, vertices));
    // Normalized, so color bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(ccV3F_C4B_T2F, colors));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(ccV3F_C4B_T2F, texCoords));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_quads.size() * 6), GL_UNSIGNED_SHORT, m_indices.data());
    CC_INCREMENT_GL_DRAWS(1);
    // GL has read the client arrays once glDrawElements returns. Clearing keeps the capacity for
    // the next run.
    m_quads.clear();
    CC_SAFE_RELEASE_NULL(m_program);
}
