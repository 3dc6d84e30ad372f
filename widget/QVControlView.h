#ifndef QV_WIDGET_QVCONTROLVIEW_H
#define QV_WIDGET_QVCONTROLVIEW_H

#include "CCNodeRGBA.h"
#include "widget/QVWidgetNode.h"
#include "widget/QVWidgetProtocols.h"

class CCSprite;
class CCSpriteFrame;
class CCTexture2D;

namespace qvframework {
namespace widget {

// An on-screen joystick: a base board and a knob the finger drags, kept within the radius of the centre. While held,
// and while the knob glides back (kReturnSeconds) after the finger lifts, the control handler hears every frame the
// knob's offset from the centre divided by kReportScale, as (x, y). With a knob image only a touch that begins on
// the knob is taken (and kept: sustained); without one any touch inside is, and its point stands for the knob.
// The control takes the base board's size.
class QVControlView : public QVWidgetNode<CCNodeRGBA>, public QVControlableProtocol {
public:
    static constexpr float kDefaultRadius = 100;
    static constexpr float kReturnSeconds = 0.2f;
    static constexpr float kReportScale = 10;

    static QVControlView* create();
    static QVControlView* create(const char* baseBoardFile, const char* joystickFile);

    // Cascading colour and opacity on, 100 x 100 points, anchored at its centre.
    bool init() override;
    virtual bool initWithFile(const char* baseBoardFile, const char* joystickFile);
    void setContentSize(const CCSize& size) override;

    // A null or empty name, or a picture that cannot be loaded, changes nothing.
    virtual void setBaseBoardImage(const char* file);
    virtual void setJoystickImage(const char* file);
    virtual void setBaseBoardSpriteFrame(CCSpriteFrame* frame);
    virtual void setJoystickSpriteFrame(CCSpriteFrame* frame);
    virtual void setBaseBoardTexture(CCTexture2D* texture);
    virtual void setJoystickTexture(CCTexture2D* texture);
    virtual void setBaseBoardSpriteFrameName(const char* name);
    virtual void setJoystickSpriteFrameName(const char* name);
    CCSprite* getBaseBoard() const { return m_baseBoard; }
    CCSprite* getJoystick() const { return m_joystick; }

    void setRadius(float radius) { m_radius = radius; }
    float getRadius() const { return m_radius; }
    void setRelocateWithAnimation(bool animated) { m_relocateWithAnimation = animated; }
    bool isRelocateWithAnimation() const { return m_relocateWithAnimation; }
    bool isReporting() const { return m_reporting; }

    QVWidgetTouchModel onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch, float duration) override;
    void onTouchEnded(CCTouch* touch, float duration) override;
    void onTouchCancelled(CCTouch* touch, float duration) override;

protected:
    void onAnimateUpdate();
    void onExecuteEventUpdate(float dt);

private:
    CCSprite* placeImage(CCSprite* sprite, CCTexture2D* texture, CCSpriteFrame* frame, int zOrder);
    void startReporting();
    void stopReporting();
    CCPoint knobPosition() const;

    CCSprite* m_baseBoard = nullptr;  // children
    CCSprite* m_joystick = nullptr;
    float m_radius = kDefaultRadius;
    bool m_reporting = false;
    bool m_animating = false;
    bool m_relocateWithAnimation = true;
    CCPoint m_centre;
    CCPoint m_touchPoint;
};

}  // namespace widget
}  // namespace qvframework

#endif
