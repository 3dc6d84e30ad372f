#ifndef QV_CCTOUCH_H
#define QV_CCTOUCH_H

#include "CCGeometry.h"
#include "CCObject.h"

// The phases of a touch, in the numbering the platform input and the replay files use.
enum {
    kCCTouchBegan = 0,
    kCCTouchMoved = 1,
    kCCTouchEnded = 2,
    kCCTouchCancelled = 3,
};

// One finger on the screen, from its began to its end.
//
// Every location exists twice: in view coordinates (points, origin top-left, y down) as the platform reported it, and
// in GL coordinates (points, origin bottom-left, y up) as the scene uses it. The input owner converts between the two
// when it updates the touch, so the touch needs no director. The same object lives for the whole touch, so its id and
// start location are stable.
class CCTouch : public CCObject {
public:
    static CCTouch* create();

    int getID() const { return m_nId; }

    CCPoint getLocationInView() const { return m_point; }
    CCPoint getPreviousLocationInView() const { return m_prevPoint; }
    CCPoint getStartLocationInView() const { return m_startPoint; }

    CCPoint getLocation() const { return m_glPoint; }
    CCPoint getPreviousLocation() const { return m_glPrevPoint; }
    CCPoint getStartLocation() const { return m_glStartPoint; }
    // GL movement since the previous update; zero right after the began.
    CCPoint getDelta() const { return m_glPoint - m_glPrevPoint; }

    // The current location becomes the previous one. The first call also sets the start, and sets the previous
    // location to the current one so that a new touch has no movement yet.
    void setTouchInfo(int id, float viewX, float viewY, float glX, float glY);

private:
    int m_nId = 0;
    bool m_bStarted = false;
    CCPoint m_point, m_prevPoint, m_startPoint;
    CCPoint m_glPoint, m_glPrevPoint, m_glStartPoint;
};

#endif
