#ifndef QV_CCMOUSETOUCHADAPTER_H
#define QV_CCMOUSETOUCHADAPTER_H

#include <functional>

// Touch phases as the view reports them.
enum CCTouchPhase { kCCTouchPhaseBegan = 0, kCCTouchPhaseMoved = 1, kCCTouchPhaseEnded = 2, kCCTouchPhaseCancelled = 3 };

// Receives the view's touches: phase (CCTouchPhase), touch id, and the position in view coordinates (pixels of the
// frame, origin at the top-left, y growing down). The director converts them to GL points.
using CCTouchCallback = std::function<void(int phase, int id, float viewX, float viewY)>;

// Turns a mouse into touch 0: a press of the left button begins the touch, motion while pressed moves it, the release
// ends it, and losing the pointer (focus lost, window hidden) cancels it at its last position. Motion without a press
// and a second press or release are ignored, so every reported touch is a well-formed began...ended/cancelled run.
class CCMouseTouchAdapter {
public:
    static const int kTouchId = 0;

    void setCallback(CCTouchCallback callback) { m_callback = std::move(callback); }
    bool isPressed() const { return m_pressed; }

    void buttonDown(float x, float y);
    void motion(float x, float y);
    void buttonUp(float x, float y);
    void cancel();

private:
    void report(CCTouchPhase phase, float x, float y);

    CCTouchCallback m_callback;
    bool m_pressed = false;
    float m_lastX = 0, m_lastY = 0;
};

#endif
