#ifndef QV_CCGRABBER_H
#define QV_CCGRABBER_H

#include <GLES2/gl2.h>

class CCTexture2D;

// A framebuffer that draws into one texture, owned for its lifetime (the framebuffer dies with the grabber).
class CCGrabber {
public:
    CCGrabber();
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
    GLuint m_fbo = 0;
    GLint m_oldFBO = 0;
    GLfloat m_oldClearColor[4] = {0, 0, 0, 0};
};

#endif
