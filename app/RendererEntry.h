#ifndef QV_APP_RENDERERENTRY_H
#define QV_APP_RENDERERENTRY_H

// What the host's renderer calls on the render thread (the JNI functions of GameRenderer forward here).
//
// init(width, height) is called whenever the drawing surface exists. The first call (the director has no view yet)
// sets the shared view's frame size, creates the application object (an AppDelegate, which lives until the process
// ends) and launches it. A desktop JVM has no surface of its own, so when the shared view has no GL context yet the
// first call makes a headless one of that size. Any later call means the context was re-created: the primitive
// drawing state, the GL state cache, the stock programs and every texture are reloaded, "event_come_to_foreground"
// is posted and the director's default GL values are set again; nothing is launched a second time.
//
// The entry never blocks in a frame loop: the host calls render() once per frame, as a renderer's draw callback does.
// render() runs one director frame and returns false, running nothing, before init or once the game asked to stop
// (os.exit or the director's end), after which the host stops calling it.
class RendererEntry {
public:
    static void init(int width, int height);
    static bool render();

private:
    static void launch(int width, int height);
    static void reloadContext();
};

#endif
