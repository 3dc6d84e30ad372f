/*
 * Draws a rectangle whose shader input is a copy of the framebuffer taken just before the drawing.
 * initWithVertex stores the sources, builds the program and subscribes to the foreground event;
 * draw then refills the copy and uploads the uniforms on each call. After a context loss the two
 * GL objects recover separately: the event rebuilds the program from the stored sources, while
 * copyTarget notices the new context generation at the next draw.
 */
#include "sources/effect/QVShaderNode.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCNotificationCenter.h"
#include "CCTextureCache.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

namespace {

const char* const kForegroundEvent = "event_come_to_foreground";

unsigned int contextGeneration() { return CCEGLView::sharedOpenGLView()->getContextGeneration(); }

}  // namespace

QVShaderNode::~QVShaderNode()
{
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kForegroundEvent);
    releaseCopyTarget();
}

QVShaderNode* QVShaderNode::create(const char* imageFile, const char* vertexShaderSource,
                                   const char* fragmentShaderSource)
{
    return ccCreate<QVShaderNode>([&](QVShaderNode* node) {
        return node->initWithVertex(imageFile, vertexShaderSource, fragmentShaderSource);
    });
}

bool QVShaderNode::buildProgram()
{
    // Only a program this node made is rebuilt in place; a program set by others is left alone.
    CCGLProgram* program = m_ownProgram && getShaderProgram() == m_ownProgram ? m_ownProgram : nullptr;
    if (program) {
        // Resetting the same object keeps its address, so the node's hold on it and m_ownProgram
        // stay valid.
        program->reset();
    } else {
        program = new CCGLProgram();
        setShaderProgram(program);
        // setShaderProgram took its own reference, so the node is now the only holder and
        // m_ownProgram is a plain pointer beside it.
        program->release();
        m_ownProgram = program;
    }
    bool built = program->initWithVertexShaderByteArray(m_vertexSource.c_str(), m_fragmentSource.c_str());
    if (built) {
        program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        built = program->link();
    }
    if (!built) {
        CCLog("QVShaderNode: the program could not be built");
        // Without a program draw returns at once, so after a failed rebuild the node shows
        // nothing.
        setShaderProgram(nullptr);
        m_ownProgram = nullptr;
        return false;
    }
    // A link may assign new locations, so they are read again after each build.
    colorAttribute = glGetAttribLocation(program->getProgram(), kCCAttributeNameColor);
    positionAttribute = glGetAttribLocation(program->getProgram(), kCCAttributeNamePosition);
    program->updateUniforms();
    resolutionLocation = program->getUniformLocationForName("resolution");
    timeLocation = program->getUniformLocationForName("time");
    tex0Location = program->getUniformLocationForName("tex0");
    return true;
}

void QVShaderNode::contextRecreated(CCObject*) { buildProgram(); }

bool QVShaderNode::initWithVertex(const char* imageFile, const char* vertexShaderSource,
                                  const char* fragmentShaderSource)
{
    if (!CCSprite::init() || !vertexShaderSource || !fragmentShaderSource) return false;
    m_vertexSource = vertexShaderSource;
    m_fragmentSource = fragmentShaderSource;
    if (!buildProgram()) return false;
    // The picture only has to load; it is not set on the sprite and draw does not use it.
    if (!imageFile || !CCTextureCache::sharedTextureCache()->addImage(imageFile)) return false;
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    setAnchorPoint(CCPointZero);
    setContentSize(window);
    // With the anchor at zero this comes to (0, 0): a 960 wide window gives 480 - 480.
    setPosition(CCPoint(window.width / 2 - getContentSize().width / 2, window.height / 2 - getContentSize().height / 2));
    time = 0;
    scheduleUpdate();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // Removing first keeps a second initialisation from registering the handler twice.
    centre->removeObserver(this, kForegroundEvent);
    centre->addObserver(this, callfuncO_selector(QVShaderNode::contextRecreated), kForegroundEvent, nullptr);
    return true;
}

void QVShaderNode::setContentSize(const CCSize& size)
{
    CCSprite::setContentSize(size);
    resolution[0] = size.width;
    resolution[1] = size.height;
    centre[0] = size.width / 2;
    centre[1] = size.height / 2;
}

GLuint QVShaderNode::copyTarget()
{
    if (m_copyTexture && m_copyGeneration != contextGeneration()) m_copyTexture = 0;  // died with its context
    if (!m_copyTexture) {
        glGenTextures(1, &m_copyTexture);
        m_copyGeneration = contextGeneration();
        ccGLBindTexture2D(m_copyTexture);
        // No mipmaps exist, and the default minifying filter would need them; clamping is what
        // OpenGL ES 2 asks of textures whose sides are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return m_copyTexture;
}

void QVShaderNode::releaseCopyTarget()
{
    // A name from an earlier context may now belong to another texture, so it is dropped without
    // deleting.
    if (m_copyTexture && m_copyGeneration == contextGeneration()) ccGLDeleteTexture(m_copyTexture);
    m_copyTexture = 0;
}

void QVShaderNode::draw()
{
    CCGLProgram* program = getShaderProgram();
    const CCSize size = getContentSize();
    if (!program || size.width < 1 || size.height < 1) return;
    program->use();
    program->setUniformsForBuiltins();
    program->setUniformLocationWith2f(resolutionLocation, resolution[0], resolution[1]);
    program->setUniformLocationWith1i(tex0Location, 0);
    program->setUniformLocationWith1f(timeLocation, time);
    ccGLBindTexture2D(copyTarget());
    const float scale = CC_CONTENT_SCALE_FACTOR();
    // Content size is in points, the framebuffer in pixels: 480 points at scale 2 copy 960 pixels.
    // The copy goes into the texture bound just above, which the draw then samples.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, static_cast<GLsizei>(size.width * scale),
                     static_cast<GLsizei>(size.height * scale), 0);
    const ccVertex2F corners[6] = {{0, 0}, {size.width, 0}, {size.width, size.height},
                                   {0, 0}, {0, size.height}, {size.width, size.height}};
    ccGLPointVertices(ccVertexArrays().positions(corners));
    glVertexAttrib4f(kCCVertexAttrib_Color, color.r, color.g, color.b, color.a);
    ccGLDrawArrays(GL_TRIANGLES, 0, 6);
}
