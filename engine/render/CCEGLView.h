#ifndef QV_CCEGLVIEW_H
#define QV_CCEGLVIEW_H

#include <functional>
#include <memory>

#include "CCGeometry.h"
#include "CCMouseTouchAdapter.h"

// Keyboard input for text fields: a piece of typed text (UTF-8), or one of the editing keys.
enum class CCTextInputKey { Text, Backspace, Return };
using CCTextInputCallback = std::function<void(CCTextInputKey key, const char* text)>;

// The drawing view: owns the GL ES 2.0 context and the surface it draws to.
//
// Two ways to get one: a headless view (EGL pbuffer, for tests and offline rendering) or a window (SDL2 with its EGL
// path, for the desktop player). Both give 8-bit RGBA, an 8-bit stencil and a 24-bit depth buffer. Frame sizes are in
// pixels; points equal pixels unless a content scale factor is set, and the scale converts points to pixels for the
// viewport and the scissor box.
//
// Every successful init starts a new context generation. GL names made in an older generation died with their context:
// objects that hold GL names compare generations and never delete a dead name, which in the new context could belong
// to someone else.
class CCEGLView {
public:
    static CCEGLView* sharedOpenGLView();
    ~CCEGLView();

    // Any earlier context is ended first. False (with a log line) when EGL or SDL refuses.
    bool initHeadless(int width, int height);
    bool initWindow(const char* title, int width, int height);
    // Destroys the context and its surface (and the window). GL objects are gone; caches keep their CPU-side state.
    void end();
    bool isOpenGLReady() const;
    bool isHeadless() const;
    unsigned int getContextGeneration() const { return m_contextGeneration; }

    void swapBuffers();

    // A headless view gets a new pbuffer of that size (the context and its objects stay); a window is resized.
    void setFrameSize(float width, float height);
    const CCSize& getFrameSize() const { return m_frameSize; }

    // Pixels per point on both axes (1 by default). getScaleX/getScaleY report it.
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return m_scale; }
    float getScaleX() const { return m_scale; }
    float getScaleY() const { return m_scale; }

    // Rectangles in points, origin at the bottom-left of the frame.
    void setViewPortInPoints(float x, float y, float w, float h);
    void setScissorInPoints(float x, float y, float w, float h);
    // Asks GL, so a direct glEnable/glDisable(GL_SCISSOR_TEST) is seen too.
    bool isScissorEnabled() const;
    // The current scissor box, in points.
    CCRect getScissorRect() const;

    // Window mode: the left mouse button drives touch 0 (see CCMouseTouchAdapter).
    void setTouchCallback(CCTouchCallback callback) { m_mouse.setCallback(std::move(callback)); }
    // Window mode: while text input is active, typed text and the backspace and return keys go to the callback (SDL's
    // text input, so composed and non-Latin text arrive whole). A headless view has no keyboard.
    void setTextInputCallback(CCTextInputCallback callback) { m_textInput = std::move(callback); }
    void setTextInputActive(bool active);
    bool isTextInputActive() const { return m_bTextInputActive; }
    // Delivers every pending window event. False once the user asked to quit (the window was closed).
    bool pollEvents();
    bool isQuitRequested() const { return m_quitRequested; }

private:
    struct Platform;

    CCEGLView();
    void resizeSurface(int width, int height);

    std::unique_ptr<Platform> m_platform;
    CCSize m_frameSize;
    float m_scale = 1;
    unsigned int m_contextGeneration = 0;
    bool m_quitRequested = false;
    CCMouseTouchAdapter m_mouse;
    CCTextInputCallback m_textInput;
    bool m_bTextInputActive = false;
};

#define CC_CONTENT_SCALE_FACTOR() (CCEGLView::sharedOpenGLView()->getContentScaleFactor())

#endif
