/*
 * Creates autoreleased touches and moves each one's locations along, in both coordinate systems,
 * on every update.
 */
#include "CCTouch.h"

CCTouch* CCTouch::create()
{
    CCTouch* touch = new CCTouch();
    touch->autorelease();
    return touch;
}

void CCTouch::setTouchInfo(int id, float viewX, float viewY, float glX, float glY)
{
    m_nId = id;
    CCPoint view(viewX, viewY);
    CCPoint gl(glX, glY);
    if (!m_bStarted) {
        m_bStarted = true;
        m_startPoint = m_point = view;
        m_glStartPoint = m_glPoint = gl;
    }
    // A first update at x 10 leaves previous and current at 10; a second at 13 gives previous 10,
    // current 13.
    m_prevPoint = m_point;
    m_glPrevPoint = m_glPoint;
    m_point = view;
    m_glPoint = gl;
}
