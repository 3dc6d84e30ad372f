#ifndef QV_CCGRABBER_H
#define QV_CCGRABBER_H

#include <GLES2/gl2.h>

class CCTexture2D;

// A framebuffer that draws into one texture (not retained: the grid that owns both keeps it alive), owned for its
// lifetime. After the GL context is re-created the framebuffer is made anew, on the texture's new name, at the next
// beforeRender.
class CCGrabber {
public:
    CCGrabber() = default;
    ~CCGrabber();
    CCGrabber(const CCGrabber&) = delete;
    CCGrabber& operator=(const CCGrabber&) = delete;

    // False (with a log line) when the driver cannot draw into the texture.
    bool grab(CCTexture2D* texture);
    // Redirects drawing into the texture and clears it to transparent black; afterRender puts back the framebuffer and
    // clear colour that were current.
    void beforeRender();
    void afterRender();

private:
    bool attach();

    CCTexture2D* m_pTexture = nullptr;
    GLuint m_fbo = 0;
    unsigned int m_contextGeneration = 0;
    GLint m_oldFBO = 0;
    GLfloat m_oldClearColor[4] = {0, 0, 0, 0};
};

#endif
