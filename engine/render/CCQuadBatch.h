#ifndef QV_CCQUADBATCH_H
#define QV_CCQUADBATCH_H

#include <vector>

#include <GLES2/gl2.h>

#include "ccTypes.h"
#include "CCStrongRef.h"

class CCGLProgram;

// Draws runs of stand-alone sprites that share a texture, a program and a blend function with one draw call.
//
// The batch is open only while a node's visit walks a child that joins it (CCNode::joinsQuadBatch); such a child
// hands its quad, already in eye space, to add() instead of drawing it. What the batch holds is drawn, in the order it
// was added, when a quad with other state arrives, when the batch is full, and at flush(). The walk flushes before a
// node that does not join, before such a node draws itself and when its children are done, so nothing it holds is
// still waiting when anything else reaches GL, and nothing waits once a walk that did not join returns. A sprite
// visited outside such a walk finds the batch closed and draws at once. A flush is one upload to a streamed buffer
// object (ccGLDrawStreamedQuads) and one draw.
class CCQuadBatch {
public:
    static CCQuadBatch& shared();

    bool isOpen() const { return m_open; }
    // Gives the previous state, for the caller to put back.
    bool setOpen(bool open);

    // The quad's positions are in eye space: the model-view matrix is already applied. The program is retained until
    // the quad is drawn.
    void add(const ccV3F_C4B_T2F_Quad& quad, GLuint texture, CCGLProgram* program, const ccBlendFunc& blend);
    void flush();

    unsigned int pendingQuads() const { return static_cast<unsigned int>(m_quads.size()); }

private:
    CCQuadBatch();

    std::vector<ccV3F_C4B_T2F_Quad> m_quads;
    GLuint m_texture = 0;
    CCStrongRef<CCGLProgram> m_program;
    ccBlendFunc m_blend = kCCBlendFuncDefault;
    bool m_open = false;
};

#endif
