#ifndef QV_WIDGET_QVSLIDER_H
#define QV_WIDGET_QVSLIDER_H

#include "widget/QVProgressBar.h"
#include "widget/QVWidgetNode.h"

namespace qvframework {
namespace widget {

// A progress bar with a thumb the finger drags along the track. Only a touch that begins on the thumb is taken, and
// then kept (sustained): an enclosing scroll view never takes the drag over. The value follows the finger's place
// along the track, clamped to the ends, and reports each change. With both a thumb and a progress image the slider's
// size is the track's plus the thumb's. A slider without a thumb takes no touches.
class QVSlider : public QVWidgetNode<QVProgressBar> {
public:
    static QVSlider* create();
    static QVSlider* create(const char* sliderFile, const char* progressFile);

    virtual bool initWithSlider(const char* sliderFile, const char* progressFile);
    void setContentSize(const CCSize& size) override;
    // A null or empty name, or a picture that cannot be loaded, changes nothing.
    virtual void setSliderImage(const char* file);
    virtual void setSliderTexture(CCTexture2D* texture);
    virtual void setSliderSpriteFrame(CCSpriteFrame* frame);
    virtual void setSliderSpriteFrameName(const char* name);
    CCSprite* getSliderImage() const { return m_thumb; }

    // The value the track gives a point in the slider's space.
    int valueFromPoint(const CCPoint& point) const;

    QVWidgetTouchModel onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch, float duration) override;
    void onTouchEnded(CCTouch* touch, float duration) override;
    void onTouchCancelled(CCTouch* touch, float duration) override;

protected:
    void changeValueAndExecuteEvent(int value, bool report) override;

private:
    void thumbChanged();
    void followFinger(CCTouch* touch);

    bool m_thumbTouched = false;
    CCSprite* m_thumb = nullptr;  // a child
};

}  // namespace widget
}  // namespace qvframework

#endif
