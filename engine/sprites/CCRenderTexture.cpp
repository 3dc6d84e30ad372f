#include "CCRenderTexture.h"

#include <GLES2/gl2ext.h>

#include <cstring>
#include <string>
#include <vector>

#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCMatrixStack.h"
#include "CCSprite.h"

namespace {

// A texture made to be drawn into. Everything drawn with the engine's blending is premultiplied, so it says so.
class RenderTargetTexture : public CCTexture2D {
public:
    bool initTarget(CCTexture2DPixelFormat format, unsigned int pixelsWide, unsigned int pixelsHigh)
    {
        if (!initWithData(nullptr, format, pixelsWide, pixelsHigh, CCSize(pixelsWide, pixelsHigh))) return false;
        setHasPremultipliedAlpha(true);
        return true;
    }
};

unsigned int contextGeneration() { return CCEGLView::sharedOpenGLView()->getContextGeneration(); }

// Only plain names below the writable folder: no absolute paths, no empty or ".." components.
bool isSafeRelativeName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name.back() == '/') return false;
    // Walks the parts between slashes: "shots/a.png" gives "shots" and "a.png" and passes, while
    // "a//b" gives an empty part and "a/../b" gives "..", so both are refused. For the last part
    // end is the length of the name, so start moves past it and the loop stops.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part.empty() || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Framebuffer

bool CCRenderTexture::Framebuffer::make(GLuint texture, int pixelsWide, int pixelsHigh, GLuint depthStencilFormat)
{
    // Has to run before m_generation is overwritten below, since release() compares that field
    // with the current context to decide whether the old names may be deleted.
    release();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    m_generation = contextGeneration();
    m_attachedTexture = texture;
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (depthStencilFormat) {
        GLint previousRenderbuffer = 0;
        glGetIntegerv(GL_RENDERBUFFER_BINDING, &previousRenderbuffer);
        glGenRenderbuffers(1, &m_depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, pixelsWide, pixelsHigh);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
        // The packed format holds both depth and stencil, and OpenGL ES 2 has no combined
        // attachment point, so the same renderbuffer is attached twice.
        if (depthStencilFormat == GL_DEPTH24_STENCIL8_OES) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(previousRenderbuffer));
    }
    // The check applies to the bound framebuffer, so it comes before the caller's binding is put
    // back. That binding is restored on failure as well.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        CCLog("CCRenderTexture: the framebuffer is incomplete (status 0x%x)", status);
        release();
        return false;
    }
    return true;
}

void CCRenderTexture::Framebuffer::release()
{
    // Names of an older context died with it; the same numbers may now name objects of the new one.
    if (m_generation == contextGeneration()) {
        if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
        if (m_depthStencil) glDeleteRenderbuffers(1, &m_depthStencil);
    }
    m_fbo = m_depthStencil = m_attachedTexture = 0;
}

bool CCRenderTexture::Framebuffer::isValidFor(GLuint texture) const
{
    // The generation is compared as well as the name because a new context can hand out the same
    // numbers again.
    return m_fbo && m_generation == contextGeneration() && m_attachedTexture == texture;
}

// ---------------------------------------------------------------------------------------------------------------------
// Render texture

CCRenderTexture* CCRenderTexture::create(int w, int h)
{
    return create(w, h, kCCTexture2DPixelFormat_RGBA8888, 0);
}

CCRenderTexture* CCRenderTexture::create(int w, int h, CCTexture2DPixelFormat format)
{
    return create(w, h, format, 0);
}

CCRenderTexture* CCRenderTexture::create(int w, int h, CCTexture2DPixelFormat format, GLuint depthStencilFormat)
{
    CCRenderTexture* texture = new CCRenderTexture();
    if (texture->initWithWidthAndHeight(w, h, format, depthStencilFormat)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

CCRenderTexture::~CCRenderTexture()
{
    if (m_bBegun) end();
}

bool CCRenderTexture::initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat format, GLuint depthStencilFormat)
{
    if (w < 1 || h < 1 || m_pTexture || !CCNode::init()) {
        CCLog("CCRenderTexture: cannot make a %dx%d render texture", w, h);
        return false;
    }
    float scale = CC_CONTENT_SCALE_FACTOR();
    unsigned int pixelsWide = static_cast<unsigned int>(w * scale), pixelsHigh = static_cast<unsigned int>(h * scale);
    RenderTargetTexture* texture = new RenderTargetTexture();
    if (!texture->initTarget(format, pixelsWide, pixelsHigh)) {
        texture->release();
        return false;
    }
    m_pTexture.adopt(texture);
    m_depthStencilFormat = depthStencilFormat;
    if (!ensureFramebuffer()) return false;

    m_pSprite.reset(CCSprite::createWithTexture(m_pTexture));
    m_pSprite->setFlipY(true);
    addChild(m_pSprite);
    // A new texture holds whatever the driver left in it.
    clear(0, 0, 0, 0);
    return true;
}

bool CCRenderTexture::ensureFramebuffer()
{
    // On failure make() has already released what it built, so the next call starts afresh instead
    // of reusing an incomplete framebuffer.
    if (m_framebuffer.isValidFor(m_pTexture->getName())) return true;
    return m_framebuffer.make(m_pTexture->getName(), static_cast<int>(m_pTexture->getPixelsWide()),
                              static_cast<int>(m_pTexture->getPixelsHigh()), m_depthStencilFormat);
}

void CCRenderTexture::begin()
{
    // There is room for one saved framebuffer and viewport. A second begin() on the same object
    // would overwrite them with its own target, and end() would then restore that; nesting works
    // only between different render textures.
    if (m_bBegun) {
        CCLog("CCRenderTexture: begin() called twice without end()");
        return;
    }
    if (!m_pTexture || !ensureFramebuffer()) return;
    // Set only once a framebuffer is ready, so after a failed begin() the matching end() does
    // nothing and the matrix stacks stay balanced.
    m_bBegun = true;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFBO);
    glGetIntegerv(GL_VIEWPORT, m_oldViewport);

    // The projection spans points while the viewport spans pixels: at a factor of 2, a 100-point
    // texture is 200 pixels wide and a node at x = 50 still lands in the middle.
    CCSize size = m_pTexture->getContentSize();
    ccglMatrixMode(kCCMatrixProjection);
    ccglPushMatrix();
    ccglLoadMatrix(CCMat4::orthographic(0, size.width, 0, size.height, -1024, 1024));
    ccglMatrixMode(kCCMatrixModelView);
    ccglPushMatrix();
    ccglLoadIdentity();

    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.name());
    glViewport(0, 0, static_cast<GLsizei>(m_pTexture->getPixelsWide()),
               static_cast<GLsizei>(m_pTexture->getPixelsHigh()));
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a) { beginWithClear(r, g, b, a, 1, 0); }

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil)
{
    begin();
    // begin() returns nothing, so the flag tells whether it worked. Going on after a failure would
    // clear whatever framebuffer the caller has bound.
    if (!m_bBegun) return;
    GLfloat oldColor[4];
    GLfloat oldDepth = 1;
    GLint oldStencil = 0;
    // Clear values are global to the context; they are saved and put back so that a later glClear
    // elsewhere keeps its own colour, depth and stencil.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, oldColor);
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    glClearColor(r, g, b, a);
    if (m_depthStencilFormat) {
        glGetFloatv(GL_DEPTH_CLEAR_VALUE, &oldDepth);
        glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &oldStencil);
        glClearDepthf(depth);
        glClearStencil(stencil);
        mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glClear(mask);
    glClearColor(oldColor[0], oldColor[1], oldColor[2], oldColor[3]);
    if (m_depthStencilFormat) {
        glClearDepthf(oldDepth);
        glClearStencil(oldStencil);
    }
}

void CCRenderTexture::end()
{
    if (!m_bBegun) return;
    m_bBegun = false;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_oldFBO));
    glViewport(m_oldViewport[0], m_oldViewport[1], m_oldViewport[2], m_oldViewport[3]);
    // The model-view comes last, so both begin() and end() leave that matrix mode selected,
    // whatever it was before.
    ccglMatrixMode(kCCMatrixProjection);
    ccglPopMatrix();
    ccglMatrixMode(kCCMatrixModelView);
    ccglPopMatrix();
}

void CCRenderTexture::clear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a);
    end();
}

CCImage* CCRenderTexture::newCCImage()
{
    if (!m_pTexture || !ensureFramebuffer()) return nullptr;
    int w = static_cast<int>(m_pTexture->getPixelsWide()), h = static_cast<int>(m_pTexture->getPixelsHigh());
    // Four bytes per pixel whatever the texture's own format, because the read below asks for RGBA
    // bytes. Rows are then a multiple of 4 bytes long, which suits GL's default pack alignment
    // without padding. The cast comes first so that the product is computed as size_t.
    std::vector<unsigned char> rows(static_cast<size_t>(w) * h * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.name());
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));

    // GL reads from the bottom row up; images go from the top down.
    std::vector<unsigned char> pixels(rows.size());
    const size_t stride = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With h = 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
        std::memcpy(&pixels[static_cast<size_t>(h - 1 - y) * stride], &rows[static_cast<size_t>(y) * stride], stride);
    }
    CCImage* image = new CCImage();
    if (!image->initWithRawData(pixels.data(), pixels.size(), w, h, 8, true)) {
        image->release();
        return nullptr;
    }
    return image;
}

bool CCRenderTexture::saveToFile(const char* fileName)
{
    std::string name = fileName ? fileName : "";
    if (!isSafeRelativeName(name)) {
        CCLog("CCRenderTexture: refusing to save to \"%s\": give a relative name inside the writable folder",
              name.c_str());
        return false;
    }
    CCImage* image = newCCImage();
    if (!image) return false;
    std::string path = CCFileUtils::sharedFileUtils()->getWritablePath() + name;
    bool saved = image->saveToFile(path.c_str());
    // newCCImage() hands over a reference, dropped here whether or not the write succeeded.
    image->release();
    if (!saved) CCLog("CCRenderTexture: could not write %s", path.c_str());
    return saved;
}
