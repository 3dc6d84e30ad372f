/*
 * Passes mouse events on through a single pressed flag, which buttonDown sets and buttonUp and
 * cancel clear before they report.
 */
#include "CCMouseTouchAdapter.h"

void CCMouseTouchAdapter::buttonDown(float x, float y)
{
    if (m_pressed) return;
    m_pressed = true;
    report(kCCTouchPhaseBegan, x, y);
}

void CCMouseTouchAdapter::motion(float x, float y)
{
    if (m_pressed) report(kCCTouchPhaseMoved, x, y);
}

void CCMouseTouchAdapter::buttonUp(float x, float y)
{
    if (!m_pressed) return;
    m_pressed = false;
    report(kCCTouchPhaseEnded, x, y);
}

void CCMouseTouchAdapter::cancel()
{
    if (!m_pressed) return;
    m_pressed = false;
    report(kCCTouchPhaseCancelled, m_lastX, m_lastY);
}

void CCMouseTouchAdapter::report(CCTouchPhase phase, float x, float y)
{
    // Remembered at every report because cancel receives no position of its own and repeats this
    // one.
    m_lastX = x;
    m_lastY = y;
    if (m_callback) m_callback(phase, kTouchId, x, y);
}
