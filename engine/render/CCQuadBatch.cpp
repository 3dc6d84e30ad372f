/*
 * Gathers eye-space quads into runs of equal texture, program and blend function, and draws each
 * run with one streamed call when flushed.
 */
#include "CCQuadBatch.h"

#include "CCGLProgram.h"
#include "CCMatrixStack.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"

CCQuadBatch& CCQuadBatch::shared()
{
    static CCQuadBatch batch;
    return batch;
}

CCQuadBatch::CCQuadBatch()
{
    m_quads.reserve(256);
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
    // A batch of 16384 quads is drawn before the next one goes in, so a flush always fits the
    // 16-bit indices.
    if (!m_quads.empty() && (!sameState || m_quads.size() == kCCMaxShortIndexQuads)) flush();
    // Only the first quad of a run sets the state; later ones have just compared equal to it.
    if (m_quads.empty()) {
        m_texture = texture;
        m_program.reset(program);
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
    ccGLDrawStreamedQuads(m_quads.data(), m_quads.size());
    m_quads.clear();
    m_program.reset();
}
