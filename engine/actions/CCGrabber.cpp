/*
 * Redirects drawing into a texture through a framebuffer object. grab() must come first, then
 * beforeRender() and afterRender() in pairs; the object has room for the saved state of one pair
 * at a time. The framebuffer belongs to the context generation it was made in, and attach() builds
 * it both the first time and after a change of context.
 */
#include "CCGrabber.h"

#include "CCEGLView.h"
#include "CCLog.h"
#include "CCTexture2D.h"

namespace {
unsigned int contextGeneration() { return CCEGLView::sharedOpenGLView()->getContextGeneration(); }
}  // namespace

CCGrabber::~CCGrabber()
{
    // A framebuffer of an ended context died with it.
    if (m_fbo && m_contextGeneration == contextGeneration()) glDeleteFramebuffers(1, &m_fbo);
}

bool CCGrabber::grab(CCTexture2D* texture)
{
    m_pTexture = texture;
    return attach();
}

bool CCGrabber::attach()
{
    // In a new context the old number may name a different framebuffer, so it is deleted only in
    // the context that made it.
    if (m_fbo && m_contextGeneration == contextGeneration()) glDeleteFramebuffers(1, &m_fbo);
    m_contextGeneration = contextGeneration();
    glGenFramebuffers(1, &m_fbo);
    GLint old = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &old);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pTexture->getName(), 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Put back before the status is judged, so that a failure also leaves the caller's framebuffer
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(old));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        CCLog("CCGrabber: cannot draw into the grid texture (framebuffer status 0x%x)", status);
        return false;
    }
    return true;
}

void CCGrabber::beforeRender()
{
    // attach() restores the binding it finds, so the framebuffer saved on the next line is still
    // the caller's.
    if (m_contextGeneration != contextGeneration()) attach();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, m_oldClearColor);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CCGrabber::afterRender()
{
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_oldFBO));
    glClearColor(m_oldClearColor[0], m_oldClearColor[1], m_oldClearColor[2], m_oldClearColor[3]);
}
