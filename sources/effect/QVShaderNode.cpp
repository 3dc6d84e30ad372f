#include "sources/effect/QVShaderNode.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCTextureCache.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

namespace {

unsigned int contextGeneration() { return CCEGLView::sharedOpenGLView()->getContextGeneration(); }

}  // namespace

QVShaderNode::~QVShaderNode() { releaseCopyTarget(); }

QVShaderNode* QVShaderNode::create(const char* imageFile, const char* vertexShaderSource,
                                   const char* fragmentShaderSource)
{
    return ccCreate<QVShaderNode>([&](QVShaderNode* node) {
        return node->initWithVertex(imageFile, vertexShaderSource, fragmentShaderSource);
    });
}

bool QVShaderNode::initWithVertex(const char* imageFile, const char* vertexShaderSource,
                                  const char* fragmentShaderSource)
{
    if (!CCSprite::init()) return false;
    auto* program = new CCGLProgram();
    bool built = vertexShaderSource && fragmentShaderSource &&
                 program->initWithVertexShaderByteArray(vertexShaderSource, fragmentShaderSource);
    if (built) {
        program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        built = program->link();
    }
    if (!built) {
        CCLog("QVShaderNode: the program could not be built");
        program->release();
        return false;
    }
    setShaderProgram(program);
    program->release();
    colorAttribute = glGetAttribLocation(program->getProgram(), kCCAttributeNameColor);
    positionAttribute = glGetAttribLocation(program->getProgram(), kCCAttributeNamePosition);
    program->updateUniforms();
    resolutionLocation = program->getUniformLocationForName("resolution");
    timeLocation = program->getUniformLocationForName("time");
    tex0Location = program->getUniformLocationForName("tex0");

    if (!imageFile || !CCTextureCache::sharedTextureCache()->addImage(imageFile)) return false;
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    setAnchorPoint(CCPointZero);
    setContentSize(window);
    setPosition(CCPoint(window.width / 2 - getContentSize().width / 2, window.height / 2 - getContentSize().height / 2));
    time = 0;
    scheduleUpdate();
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
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return m_copyTexture;
}

void QVShaderNode::releaseCopyTarget()
{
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
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, static_cast<GLsizei>(size.width * scale),
                     static_cast<GLsizei>(size.height * scale), 0);
    const ccVertex2F corners[6] = {{0, 0}, {size.width, 0}, {size.width, size.height},
                                   {0, 0}, {0, size.height}, {size.width, size.height}};
    ccGLPointVertices(ccVertexArrays().positions(corners));
    glVertexAttrib4f(kCCVertexAttrib_Color, color.r, color.g, color.b, color.a);
    ccGLDrawArrays(GL_TRIANGLES, 0, 6);
}
