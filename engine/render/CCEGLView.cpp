/*
 * Creates and tears down the GL ES 2.0 context, either on an EGL pbuffer or in an SDL window, and
 * passes window input on to callbacks. Both init functions first end the old context, build a new
 * Platform in a local pointer and move it into the view only when every required step has worked.
 * From then on, the presence of a Platform means that GL is ready, and the presence of its window
 * tells the two modes apart. The viewport and scissor functions convert between points and pixels
 * with the content scale, and pollEvents must be called regularly in window mode for input and
 * quit requests to arrive.
 */
#include "CCEGLView.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>

#include "CCLog.h"

// Headless mode fills the EGL fields and window mode the SDL ones; the other set stays empty. The
// destructor tests each handle, so a half-built Platform dropped by a failed init cleans up just
// what it had created.
struct CCEGLView::Platform {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    SDL_Window* window = nullptr;
    SDL_GLContext windowContext = nullptr;

    // The EGL display and SDL's video subsystem are process-wide and stay initialised: shutting them down would unload
    // the GL driver (and leak its one-time globals) only for the next view to load it again.
    ~Platform()
    {
        if (display != EGL_NO_DISPLAY) {
            // EGL puts off destroying a context or surface that is still current, so both are
            // detached first.
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
            if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        }
        if (windowContext) SDL_GL_DeleteContext(windowContext);
        if (window) SDL_DestroyWindow(window);
    }
};

namespace {

// The surfaceless platform needs no display server; without the extension the default display is the fallback
// (which works when EGL_PLATFORM=surfaceless is set).
EGLDisplay openHeadlessDisplay()
{
    // Asked without a display, EGL reports its client extensions, or null if it cannot, which is
    // why the result is tested before strstr.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay && clientExtensions && std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

bool chooseHeadlessConfig(EGLDisplay display, EGLConfig* config)
{
    // The sizes are minimums, so a config with more bits may be returned. A call that succeeds
    // with no match reports count 0, which has to be treated as a failure too.
    const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                 EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
    EGLint count = 0;
    return eglChooseConfig(display, attributes, config, 1, &count) && count > 0;
}

EGLSurface createPbuffer(EGLDisplay display, EGLConfig config, int width, int height)
{
    const EGLint attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    return eglCreatePbufferSurface(display, config, attributes);
}

// Rounds to the nearest pixel, with halves away from zero: 101 points at scale 1.5 is 151.5 and
// becomes 152.
GLint toPixels(float points, float scale) { return static_cast<GLint>(std::lround(points * scale)); }

}  // namespace

CCEGLView* CCEGLView::sharedOpenGLView()
{
    static CCEGLView view;
    return &view;
}

// Constructor and destructor are defined in this file because unique_ptr needs the complete
// Platform type to destroy it.
CCEGLView::CCEGLView() = default;

CCEGLView::~CCEGLView() { m_platform.reset(); }

// The old context is gone even when this fails, which leaves the view without GL. Frame size, quit
// flag and generation change only on success.
bool CCEGLView::initHeadless(int width, int height)
{
    end();
    auto platform = std::make_unique<Platform>();
    platform->display = openHeadlessDisplay();
    if (platform->display == EGL_NO_DISPLAY || !eglInitialize(platform->display, nullptr, nullptr)) {
        CCLog("CCEGLView: cannot initialise EGL (error 0x%x)", eglGetError());
        // Clearing the display makes the Platform destructor skip its EGL calls on a display that
        // was never initialised.
        platform->display = EGL_NO_DISPLAY;
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // The steps depend on each other and stop at the first failure. Each handle is stored in the
    // Platform before it is tested, so the destructor finds whatever was made up to that point.
    if (!chooseHeadlessConfig(platform->display, &platform->config) || !eglBindAPI(EGL_OPENGL_ES_API) ||
        (platform->surface = createPbuffer(platform->display, platform->config, width, height)) == EGL_NO_SURFACE ||
        (platform->context = eglCreateContext(platform->display, platform->config, EGL_NO_CONTEXT,
                                              contextAttributes)) == EGL_NO_CONTEXT ||
        !eglMakeCurrent(platform->display, platform->surface, platform->surface, platform->context)) {
        CCLog("CCEGLView: cannot create a headless GL ES 2.0 context (error 0x%x)", eglGetError());
        return false;
    }
    m_platform = std::move(platform);
    m_frameSize = CCSize(static_cast<float>(width), static_cast<float>(height));
    m_quitRequested = false;
    // Objects holding GL names compare this number to tell whether their names are still alive. It
    // starts at 0, so the first context is generation 1.
    ++m_contextGeneration;
    return true;
}

bool CCEGLView::initWindow(const char* title, int width, int height)
{
    end();
    // Must be set before SDL loads its GL library, which is when the choice between EGL and GLX is
    // made on X11.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        CCLog("CCEGLView: cannot start SDL video: %s", SDL_GetError());
        return false;
    }
    // One extra hold on SDL's GL library for the life of the process (see Platform): without it, destroying the last
    // window would shut the library down.
    static const bool glLibraryHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)glLibraryHeld;
    auto platform = std::make_unique<Platform>();
    // SDL uses these attributes when it creates the window and context, so setting them later
    // would have no effect on this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    platform->window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    // Creating the context also makes it current on this thread.
    if (!platform->window || !(platform->windowContext = SDL_GL_CreateContext(platform->window))) {
        CCLog("CCEGLView: cannot create a GL ES 2.0 window: %s", SDL_GetError());
        return false;
    }
    // Asks for swaps in step with the display refresh. The result is ignored, so a driver that
    // refuses still gives a usable window.
    SDL_GL_SetSwapInterval(1);
    m_platform = std::move(platform);
    m_frameSize = CCSize(static_cast<float>(width), static_cast<float>(height));
    m_quitRequested = false;
    ++m_contextGeneration;
    return true;
}

// Can be called without a context. Frame size, content scale, callbacks and the generation number
// all survive.
void CCEGLView::end()
{
    m_mouse.cancel();
    m_platform.reset();
}

bool CCEGLView::isOpenGLReady() const { return m_platform != nullptr; }

bool CCEGLView::isHeadless() const { return m_platform && !m_platform->window; }

void CCEGLView::swapBuffers()
{
    if (!m_platform) return;
    if (m_platform->window) {
        SDL_GL_SwapWindow(m_platform->window);
    } else {
        eglSwapBuffers(m_platform->display, m_platform->surface);
    }
}

void CCEGLView::setFrameSize(float width, float height)
{
    m_frameSize = CCSize(width, height);
    if (m_platform) resizeSurface(static_cast<int>(width), static_cast<int>(height));
}

// The caller has checked that a Platform exists. For a pbuffer, the new surface becomes current
// before the old one is destroyed, so the context keeps a surface throughout; on failure the new
// one is dropped and the old one stays in use.
void CCEGLView::resizeSurface(int width, int height)
{
    Platform& p = *m_platform;
    if (p.window) {
        SDL_SetWindowSize(p.window, width, height);
        return;
    }
    EGLSurface surface = createPbuffer(p.display, p.config, width, height);
    if (surface == EGL_NO_SURFACE || !eglMakeCurrent(p.display, surface, surface, p.context)) {
        CCLog("CCEGLView: cannot resize the headless surface to %dx%d (error 0x%x)", width, height, eglGetError());
        if (surface != EGL_NO_SURFACE) eglDestroySurface(p.display, surface);
        return;
    }
    eglDestroySurface(p.display, p.surface);
    p.surface = surface;
}

void CCEGLView::setContentScaleFactor(float scale)
{
    // Zero and negative scales are ignored, since getScissorRect divides by this value.
    if (scale > 0) m_scale = scale;
}

void CCEGLView::setViewPortInPoints(float x, float y, float w, float h)
{
    glViewport(toPixels(x, m_scale), toPixels(y, m_scale), toPixels(w, m_scale), toPixels(h, m_scale));
}

void CCEGLView::setScissorInPoints(float x, float y, float w, float h)
{
    glScissor(toPixels(x, m_scale), toPixels(y, m_scale), toPixels(w, m_scale), toPixels(h, m_scale));
}

bool CCEGLView::isScissorEnabled() const { return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE; }

// Reverses setScissorInPoints except for rounding: at scale 2 a box 200 pixels wide reads as 100
// points, but 101 points at scale 1.5 was stored as 152 pixels and reads back as about 101.33.
CCRect CCEGLView::getScissorRect() const
{
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    return CCRect(box[0] / m_scale, box[1] / m_scale, box[2] / m_scale, box[3] / m_scale);
}

// The flag is recorded in either mode, but SDL is told only when there is a window.
void CCEGLView::setTextInputActive(bool active)
{
    m_bTextInputActive = active;
    if (!m_platform || !m_platform->window) return;
    if (active) SDL_StartTextInput();
    else SDL_StopTextInput();
}

// Empties the whole queue before returning. The quit flag stays set until the next successful
// init, so later calls keep returning false. Without a window there is nothing to poll and just
// the flag is reported.
bool CCEGLView::pollEvents()
{
    if (!m_platform || !m_platform->window) return !m_quitRequested;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            m_quitRequested = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) m_mouse.buttonDown(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            m_mouse.motion(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) m_mouse.buttonUp(event.button.x, event.button.y);
            break;
        case SDL_TEXTINPUT:
            // The text lives in the local event, so a callback that wants to keep it must copy it.
            if (m_bTextInputActive && m_textInput) m_textInput(CCTextInputKey::Text, event.text.text);
            break;
        case SDL_KEYDOWN:
            // Key repeats are not filtered out, so holding Backspace deletes repeatedly.
            if (!m_bTextInputActive || !m_textInput) break;
            if (event.key.keysym.sym == SDLK_BACKSPACE) m_textInput(CCTextInputKey::Backspace, "");
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                m_textInput(CCTextInputKey::Return, "");
            }
            break;
        case SDL_WINDOWEVENT:
            // Once focus is lost the button release may never reach this window, which would leave
            // the touch held down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                m_mouse.cancel();
            }
            break;
        default:
            break;
        }
    }
    return !m_quitRequested;
}
