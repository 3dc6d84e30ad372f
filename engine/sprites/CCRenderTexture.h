#ifndef QV_CCRENDERTEXTURE_H
#define QV_CCRENDERTEXTURE_H

#include <GLES2/gl2.h>

#include "CCNode.h"
#include "CCTexture2D.h"
#include "CCStrongRef.h"

class CCImage;
class CCSprite;

// A texture to draw into: begin(), visit nodes, end().
//
// Between begin() and end() drawing goes to the texture: the viewport covers it, the projection is orthographic over
// its size in points with (0, 0) at its bottom-left, and the model-view is the identity, so a node positioned at (x, y)
// lands at (x, y) of the texture wherever begin() is called. end() puts back the framebuffer, viewport and matrices that
// were current at begin(); render textures nest.
//
// The texture is exactly w x h points (no power-of-two rounding) and holds premultiplied alpha, like every picture the
// engine draws. Its sprite (getSprite(), a child of the render texture, flipped vertically because framebuffer rows
// start at the bottom) shows it when the render texture is visited; the sprite and the texture are reference-counted
// and outlive the render texture when retained. The framebuffer is deleted with the render texture. After the GL
// context is re-created, the texture cache brings the texture back cleared and the next begin() makes a new
// framebuffer for it.
class CCRenderTexture : public CCNode {
public:
    // Null for a size below 1 point or a framebuffer the implementation refuses. depthStencilFormat is 0 (none) or
    // GL_DEPTH24_STENCIL8_OES (for clipping by stencil inside the texture).
    static CCRenderTexture* create(int w, int h);
    static CCRenderTexture* create(int w, int h, CCTexture2DPixelFormat format);
    static CCRenderTexture* create(int w, int h, CCTexture2DPixelFormat format, GLuint depthStencilFormat);

    CCRenderTexture() = default;
    ~CCRenderTexture() override;
    bool initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat format, GLuint depthStencilFormat = 0);

    void begin();
    // begin(), then clears colour (and depth and stencil when the texture has them). The colour is stored as given:
    // pass premultiplied values (r, g, b already times a) to match what the default blending draws.
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    void end();
    // Clears to the colour outside of begin()/end().
    void clear(float r, float g, float b, float a);

    // Anchored at its centre at the render texture's origin: the render texture's position is the picture's centre.
    CCSprite* getSprite() const { return m_pSprite; }
    CCTexture2D* getTexture() const { return m_pTexture; }
    // The framebuffer name, 0 until made (it changes after a context loss).
    GLuint getFramebuffer() const { return m_framebuffer.name(); }

    // The pixels as an image (rows from the top, premultiplied RGBA), or null. The caller releases it.
    CCImage* newCCImage();
    // Writes a PNG into the writable folder. The name must be relative and stay inside it (no "..", no absolute
    // path); false, with a log line, otherwise or when writing fails.
    bool saveToFile(const char* fileName);

private:
    // GL framebuffer (and depth-stencil renderbuffer) names of one context; deleted only in the context they came from.
    class Framebuffer {
    public:
        Framebuffer() = default;
        Framebuffer(const Framebuffer&) = delete;
        Framebuffer& operator=(const Framebuffer&) = delete;
        ~Framebuffer() { release(); }
        // Attaches the texture (and a new depth-stencil buffer when the format is not 0); false when incomplete.
        bool make(GLuint texture, int pixelsWide, int pixelsHigh, GLuint depthStencilFormat);
        void release();
        // True when the names belong to the current context and the attached texture is still `texture`.
        bool isValidFor(GLuint texture) const;
        GLuint name() const { return m_fbo; }

    private:
        GLuint m_fbo = 0;
        GLuint m_depthStencil = 0;
        GLuint m_attachedTexture = 0;
        unsigned int m_generation = 0;
    };

    bool ensureFramebuffer();

    CCStrongRef<CCTexture2D> m_pTexture;
    CCStrongRef<CCSprite> m_pSprite;
    Framebuffer m_framebuffer;
    GLuint m_depthStencilFormat = 0;
    bool m_bBegun = false;
    GLint m_oldFBO = 0;
    GLint m_oldViewport[4] = {0, 0, 0, 0};
};

#endif
