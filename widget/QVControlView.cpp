/*
 * An on-screen joystick: a knob sprite over a base board, dragged within a radius around the
 * centre. While a touch is held, a scheduled update reports the knob's offset from the centre to
 * the control handler, whether or not the finger moves. Lifting the finger returns the knob to the
 * centre at once or by an animation, and with the animation the reports go on until it finishes.
 * Without a knob sprite, the touch point stands in for the knob.
 */
#include "widget/QVControlView.h"

#include "CCActionComposite.h"
#include "CCActionMove.h"
#include "CCCallFunc.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCTouch.h"
#include "widget/QVImageLookup.h"

namespace qvframework {
namespace widget {

QVControlView* QVControlView::create()
{
    return ccCreate<QVControlView>([](QVControlView* view) { return view->init(); });
}

QVControlView* QVControlView::create(const char* baseBoardFile, const char* joystickFile)
{
    return ccCreate<QVControlView>([=](QVControlView* view) { return view->initWithFile(baseBoardFile, joystickFile); });
}

bool QVControlView::init()
{
    return initWidgetNode(this);
}

bool QVControlView::initWithFile(const char* baseBoardFile, const char* joystickFile)
{
    if (!init()) return false;
    // Both names are needed for either image to be set; otherwise the view still initialises,
    // without images.
    if (baseBoardFile && *baseBoardFile && joystickFile && *joystickFile) {
        setBaseBoardImage(baseBoardFile);
        setJoystickImage(joystickFile);
    }
    return true;
}

// m_centre is the knob's rest position and the origin of the reported offsets, so it is updated
// before the sprites are moved to it.
void QVControlView::setContentSize(const CCSize& size)
{
    CCNodeRGBA::setContentSize(size);
    m_centre = CCPoint(size.width / 2, size.height / 2);
    if (m_baseBoard) m_baseBoard->setPosition(m_centre);
    if (m_joystick) m_joystick->setPosition(m_centre);
}

// Exactly one source is used: the texture when given, otherwise the frame, so callers must pass
// one that is not null. An existing sprite is reused and keeps its place among the children;
// zOrder counts only for a new one.
CCSprite* QVControlView::placeImage(CCSprite* sprite, CCTexture2D* texture, CCSpriteFrame* frame, int zOrder)
{
    if (!sprite) {
        sprite = texture ? CCSprite::createWithTexture(texture) : CCSprite::createWithSpriteFrame(frame);
        addChild(sprite, zOrder);
    } else if (texture) {
        const CCSize size = texture->getContentSize();
        sprite->setTexture(texture);
        sprite->setTextureRect(CCRect(0, 0, size.width, size.height));
    } else {
        sprite->setDisplayFrame(frame);
    }
    sprite->setPosition(m_centre);
    return sprite;
}

void QVControlView::setBaseBoardTexture(CCTexture2D* texture)
{
    if (!texture) return;
    m_baseBoard = placeImage(m_baseBoard, texture, nullptr, 0);
    // The board sets the view's size, which also moves the centre and puts the knob back on it.
    // The knob setters leave the size alone.
    setContentSize(m_baseBoard->getContentSize());
}

void QVControlView::setBaseBoardSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame) return;
    m_baseBoard = placeImage(m_baseBoard, nullptr, frame, 0);
    setContentSize(m_baseBoard->getContentSize());
}

void QVControlView::setJoystickTexture(CCTexture2D* texture)
{
    if (texture) m_joystick = placeImage(m_joystick, texture, nullptr, 1);
}

void QVControlView::setJoystickSpriteFrame(CCSpriteFrame* frame)
{
    if (frame) m_joystick = placeImage(m_joystick, nullptr, frame, 1);
}

void QVControlView::setBaseBoardImage(const char* file) { setBaseBoardTexture(textureNamed(file)); }
void QVControlView::setJoystickImage(const char* file) { setJoystickTexture(textureNamed(file)); }
void QVControlView::setBaseBoardSpriteFrameName(const char* name) { setBaseBoardSpriteFrame(frameNamed(name)); }
void QVControlView::setJoystickSpriteFrameName(const char* name) { setJoystickSpriteFrame(frameNamed(name)); }

void QVControlView::startReporting()
{
    // The flag keeps the update from being scheduled twice, and lets stopReporting be called when
    // nothing is scheduled.
    if (m_reporting) return;
    m_reporting = true;
    schedule(schedule_selector(QVControlView::onExecuteEventUpdate));
}

void QVControlView::stopReporting()
{
    if (!m_reporting) return;
    unschedule(schedule_selector(QVControlView::onExecuteEventUpdate));
    m_reporting = false;
}

CCPoint QVControlView::knobPosition() const { return m_joystick ? m_joystick->getPosition() : m_touchPoint; }

QVWidgetTouchModel QVControlView::onTouchBegan(CCTouch* touch)
{
    const CCPoint point = convertToNodeSpace(touch->getLocation());
    // The knob is hit-tested before its return is stopped: a touch it refuses leaves the return running.
    if (m_joystick && !m_joystick->boundingBox().containsPoint(point)) return eWidgetTouchNone;
    // Stopping the actions also drops the callback that would have ended the return, so its work,
    // clearing m_animating and stopping the reports, is done here by hand.
    if (m_joystick) m_joystick->stopAllActions();
    m_animating = false;
    stopReporting();
    // Without a knob any point is accepted and becomes the first reported position, not limited to
    // the radius until the finger moves.
    if (!m_joystick) m_touchPoint = point;
    startReporting();
    return eWidgetTouchSustained;
}

void QVControlView::onTouchMoved(CCTouch* touch, float)
{
    const CCPoint point = convertToNodeSpace(touch->getLocation());
    const float distance = m_centre.getDistance(point);
    CCPoint knob = point;
    // Beyond the radius the knob stays on the line from the centre to the finger. With centre
    // (100, 100), radius 50 and finger at (200, 100), the distance is 100, the factor 0.5 and the
    // knob lands at (150, 100). The check for a positive distance avoids dividing by zero when the
    // radius is 0.
    if (!(distance < m_radius)) {
        knob = distance > 0 ? m_centre + (point - m_centre) * (m_radius / distance) : m_centre;
    }
    if (m_joystick) m_joystick->setPosition(knob);
    else m_touchPoint = knob;
}

void QVControlView::onTouchEnded(CCTouch*, float)
{
    if (!m_joystick) {
        stopReporting();
        return;
    }
    if (!m_relocateWithAnimation) {
        // Reporting stops before the knob is moved, so the jump back to the centre is not
        // reported.
        stopReporting();
        m_joystick->setPosition(m_centre);
        return;
    }
    // The callback comes second in the sequence, so reports continue during the move and the
    // handler sees the offset shrink towards zero.
    m_joystick->runAction(CCSequence::createWithTwoActions(
        CCMoveTo::create(kReturnSeconds, m_centre),
        CCCallFunc::create(this, callfunc_selector(QVControlView::onAnimateUpdate))));
    m_animating = true;
}

// A cancelled touch returns the knob exactly as a lifted finger does.
void QVControlView::onTouchCancelled(CCTouch* touch, float duration) { onTouchEnded(touch, duration); }

void QVControlView::onAnimateUpdate()
{
    m_animating = false;
    stopReporting();
}

// Runs once per frame while scheduled. An offset of (30, -40) is reported as 30 / kReportScale and
// -40 / kReportScale, with positive y pointing up.
void QVControlView::onExecuteEventUpdate(float)
{
    const CCPoint offset = knobPosition() - m_centre;
    executeControlHandler(this, offset.x / kReportScale, offset.y / kReportScale);
}

}  // namespace widget
}  // namespace qvframework
