/*
 * Clips a subtree to the shape drawn by a separate stencil node, using one bit of the GL stencil
 * buffer per nesting level. On each visit the node claims the next bit through the shared layer
 * counter, draws the stencil into that bit alone, then draws its children where its own bit and
 * those of the enclosing clipping nodes are set. The previous GL state is put back and the bit
 * released at the end, so nested visits must pair up strictly. The stencil is not a child, so the
 * lifecycle calls are forwarded to it by hand.
 */
#include "CCClippingNode.h"

#include <GLES2/gl2.h>

#include <utility>
#include <vector>

#include "CCArray.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCMatrixStack.h"
#include "CCShaderCache.h"

namespace {

// The stencil bit of the innermost clipping node being drawn; -1 outside any.
int s_stencilLayer = -1;

int stencilBits()
{
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    return bits;
}

// The stencil state the clipping node changes, put back when it has drawn.
struct StencilState {
    GLboolean enabled;
    GLint writeMask, func, ref, valueMask, fail, depthFail, depthPass;
    GLboolean depthMask;

    void save()
    {
        enabled = glIsEnabled(GL_STENCIL_TEST);
        glGetIntegerv(GL_STENCIL_WRITEMASK, &writeMask);
        glGetIntegerv(GL_STENCIL_FUNC, &func);
        glGetIntegerv(GL_STENCIL_REF, &ref);
        glGetIntegerv(GL_STENCIL_VALUE_MASK, &valueMask);
        glGetIntegerv(GL_STENCIL_FAIL, &fail);
        glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &depthFail);
        glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &depthPass);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    }
    // The test is only ever switched off here, because a visit always switches it on; inside an
    // outer clipping node it was already on and stays on.
    void restore() const
    {
        glStencilFunc(static_cast<GLenum>(func), ref, static_cast<GLuint>(valueMask));
        glStencilOp(static_cast<GLenum>(fail), static_cast<GLenum>(depthFail), static_cast<GLenum>(depthPass));
        glStencilMask(static_cast<GLuint>(writeMask));
        glDepthMask(depthMask);
        if (!enabled) glDisable(GL_STENCIL_TEST);
    }
};

// While it lives, the textured nodes of a subtree draw with the alpha-test program, discarding texels whose alpha
// does not pass the threshold.
class AlphaTestScope {
public:
    // If either program is missing nothing is swapped, and the stencil then counts with its whole
    // geometry. The program must be in use before its uniform is set, since GL writes uniforms to
    // the current program.
    AlphaTestScope(CCNode* root, float threshold)
    {
        CCShaderCache* cache = CCShaderCache::sharedShaderCache();
        CCGLProgram* sprite = cache->programForKey(kCCShader_PositionTextureColor);
        CCGLProgram* alphaTest = cache->programForKey(kCCShader_PositionTextureColorAlphaTest);
        if (!sprite || !alphaTest) return;
        alphaTest->use();
        alphaTest->setUniformLocationWith1f(alphaTest->getUniformLocationForName("CC_AlphaValue"), threshold);
        swap(root, sprite, alphaTest);
    }
    ~AlphaTestScope()
    {
        for (auto& replaced : m_replaced) {
            replaced.first->setShaderProgram(replaced.second);
            replaced.first->release();
            replaced.second->release();
        }
    }
    AlphaTestScope(const AlphaTestScope&) = delete;
    AlphaTestScope& operator=(const AlphaTestScope&) = delete;

private:
    // Walks the children recursively but touches only nodes using exactly the from program; nodes
    // with other shaders ignore the threshold. Node and old program are retained so both still
    // exist when the destructor puts them back.
    void swap(CCNode* node, CCGLProgram* from, CCGLProgram* to)
    {
        if (node->getShaderProgram() == from) {
            node->retain();
            from->retain();
            m_replaced.emplace_back(node, from);
            node->setShaderProgram(to);
        }
        if (CCArray* children = node->getChildren()) {
            for (CCObject* child : *children) swap(static_cast<CCNode*>(child), from, to);
        }
    }

    std::vector<std::pair<CCNode*, CCGLProgram*>> m_replaced;
};

}  // namespace

CCClippingNode* CCClippingNode::create() { return create(nullptr); }

CCClippingNode* CCClippingNode::create(CCNode* stencil)
{
    CCClippingNode* node = new CCClippingNode();
    if (node->init(stencil)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

CCClippingNode::~CCClippingNode() = default;

bool CCClippingNode::init() { return init(nullptr); }

bool CCClippingNode::init(CCNode* stencil)
{
    if (!CCNode::init()) return false;
    setStencil(stencil);
    // A threshold of 1 turns the alpha test off, so the stencil's full geometry clips.
    m_fAlphaThreshold = 1;
    m_bInverted = false;
    return true;
}

void CCClippingNode::setStencil(CCNode* stencil)
{
    if (stencil == m_pStencil) return;
    // The old stencil must leave the stage before reset lets go of it. The new one enters at once
    // if this node is already running, as onEnter will not come again to do it.
    if (m_pStencil && m_bRunning) m_pStencil->onExit();
    m_pStencil.reset(stencil);
    if (m_pStencil && m_bRunning && !m_pStencil->isRunning()) m_pStencil->onEnter();
}

void CCClippingNode::onEnter()
{
    CCNode::onEnter();
    if (m_pStencil) m_pStencil->onEnter();
}

void CCClippingNode::onEnterTransitionDidFinish()
{
    CCNode::onEnterTransitionDidFinish();
    if (m_pStencil) m_pStencil->onEnterTransitionDidFinish();
}

void CCClippingNode::onExitTransitionDidStart()
{
    if (m_pStencil) m_pStencil->onExitTransitionDidStart();
    CCNode::onExitTransitionDidStart();
}

void CCClippingNode::onExit()
{
    if (m_pStencil) m_pStencil->onExit();
    CCNode::onExit();
}

void CCClippingNode::cleanup()
{
    if (m_pStencil) m_pStencil->cleanup();
    CCNode::cleanup();
}

void CCClippingNode::drawStencil()
{
    // The stencil is drawn before CCNode::visit applies this node's transform, so it is applied
    // here to put the stencil in the same space as the children.
    ccglPushMatrix();
    transform();
    if (m_fAlphaThreshold < 1) {
        AlphaTestScope alphaTest(m_pStencil, m_fAlphaThreshold);
        m_pStencil->visit();
    } else {
        m_pStencil->visit();
    }
    ccglPopMatrix();
}

void CCClippingNode::visit()
{
    if (!m_bVisible) return;
    // An absent or hidden stencil covers no area: normally nothing shows, inverted everything
    // does.
    if (!m_pStencil || !m_pStencil->isVisible()) {
        if (m_bInverted) CCNode::visit();
        return;
    }
    static const int bits = stencilBits();
    // With 8 bits, layers 0 to 7 can be clipped and a ninth nested node draws unclipped. The bit
    // count is read once and kept.
    if (s_stencilLayer + 1 >= bits) {
        static bool reported = false;
        if (!reported) CCLog("CCClippingNode: no stencil bit left (%d in the view), drawing unclipped", bits);
        reported = true;
        CCNode::visit();
        return;
    }

    ++s_stencilLayer;
    const GLuint layer = 1u << s_stencilLayer;
    // For the third nested node the layer index is 2, so layer is 4 and layerAndBelow is 4 | 3 =
    // 7.
    const GLuint layerAndBelow = layer | (layer - 1);
    StencilState saved;
    saved.save();

    // Our bit starts as "outside" everywhere (inside everywhere when inverted), then the stencil flips it where it
    // draws. GL_NEVER keeps the stencil out of the colour buffer.
    glEnable(GL_STENCIL_TEST);
    // The write mask confines both the clear and the stencil drawing to this bit, leaving the
    // outer nodes' bits intact.
    glStencilMask(layer);
    glClearStencil(m_bInverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glClearStencil(0);
    glDepthMask(GL_FALSE);
    glStencilFunc(GL_NEVER, static_cast<GLint>(layer), layer);
    // Every fragment fails GL_NEVER, so the first operation, the one for failure, does the
    // writing: it sets the bit, or zeroes it when inverted.
    glStencilOp(m_bInverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    drawStencil();

    // Children draw where this bit and every outer clipping node's bit are set.
    glDepthMask(saved.depthMask);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(layerAndBelow), layerAndBelow);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    CCNode::visit();

    saved.restore();
    --s_stencilLayer;
}
