#ifndef QV_WIDGET_QVPROGRESSBAR_H
#define QV_WIDGET_QVPROGRESSBAR_H

#include "CCNodeRGBA.h"
#include "widget/QVBackground.h"
#include "widget/QVWidgetProtocols.h"

class CCSprite;
class CCSpriteFrame;
class CCTexture2D;

namespace qvframework {
namespace widget {

enum CProgressBarDirection {
    eProgressBarDirectionLeftToRight = 0,
    eProgressBarDirectionRightToLeft = 1,
    eProgressBarDirectionBottomToTop = 2,
    eProgressBarDirectionTopToBottom = 3,
};

// An integer value between a minimum and a maximum, shown by revealing that fraction of the progress image from one
// side, with a background like a layout's. The bar takes the progress image's size. Values are clamped into range;
// a change reports to the value-changed handler (once per actual change). startProgress animates the value to a
// target in the given seconds, one step per frame: the first step only restarts the clock, the value reaches the
// target on the step at which the time has run out, and the progress-ended event follows on the next step.
//
// The image may be a sprite frame from a sheet, upright or rotated: the revealed part is cut from the frame's own
// rectangle (an untrimmed frame; a trimmed one is cut as if its trimmed rectangle were the whole). Without an image the value is kept and reported, and nothing is drawn. With
// max not above min the fraction is 0.
class QVProgressBar : public CCNodeRGBA, public QVProgressEndedProtocol, public QVValueChangeableProtocol {
public:
    static constexpr float kShortestDuration = 1.1920929e-7f;

    static QVProgressBar* create();
    static QVProgressBar* create(const char* file);

    // Cascading colour and opacity on, 100 x 100 points, anchored at its centre.
    bool init() override;
    virtual bool initWithFile(const char* file);
    void setContentSize(const CCSize& size) override;

    // A null or empty name, or a picture that cannot be loaded, changes nothing.
    virtual void setProgressImage(const char* file);
    virtual void setProgressTexture(CCTexture2D* texture);
    virtual void setProgressSpriteFrame(CCSpriteFrame* frame);
    virtual void setProgressSpriteFrameName(const char* name);
    CCSprite* getProgressImage() const { return m_progressImage; }

    void setValue(int value) { changeValueAndExecuteEvent(value, true); }
    int getValue() const { return m_value; }
    void setMaxValue(int value) { m_maxValue = value; }
    int getMaxValue() const { return m_maxValue; }
    void setMinValue(int value) { m_minValue = value; }
    int getMinValue() const { return m_minValue; }
    void setDirection(CProgressBarDirection direction);
    CProgressBarDirection getDirection() const { return m_direction; }
    float getPercentage() const;

    void startProgress(int target, float seconds);
    void startProgressFromTo(int from, int target, float seconds);
    // Stops the animation without an ended event.
    void stopProgress();
    bool isProgressEnded() const { return m_elapsed >= m_duration; }
    bool isProgressing() const { return m_progressing; }

    void setBackgroundImage(const char* file);
    void setBackgroundTexture(CCTexture2D* texture) { m_background.setTexture(texture); }
    void setBackgroundSpriteFrame(CCSpriteFrame* frame) { m_background.setSpriteFrame(frame); }
    void setBackgroundSpriteFrameName(const char* name);
    CCSprite* getBackgroundImage() { return m_background.getImage(); }
    void removeBackgroundImage() { m_background.removeImage(); }
    void setBackgroundColor(const ccColor4B& color) { m_background.setColor(color); }
    void removeBackgroundColor() { m_background.removeColor(); }
    void setBackgroundGradient(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector)
    {
        m_background.setGradient(start, end, vector);
    }
    void removeBackgroundGradient() { m_background.removeGradient(); }
    void setBackgroundOpacity(GLubyte opacity) { m_background.setOpacity(opacity); }

protected:
    // Clamps and stores the value, shows it, and reports a change when asked to.
    virtual void changeValueAndExecuteEvent(int value, bool report);
    void onProgressing(float dt);

    const CCSize& progressSize() const { return m_progressSize; }
    const CCPoint& centre() const { return m_centre; }

private:
    void progressImageChanged(const CCPoint& origin, bool rotated);
    void showValue();

    QVBackground m_background{this};
    int m_maxValue = 100;
    int m_minValue = 0;
    int m_value = 0;
    bool m_progressing = false;
    bool m_firstFrame = true;
    float m_elapsed = 0;
    float m_duration = 0;
    int m_targetValue = 0;
    int m_startValue = 0;
    CCSize m_progressSize;
    CCPoint m_centre;
    CCSprite* m_progressImage = nullptr;  // a child
    CCPoint m_progressOrigin;             // where the image lies in its texture
    bool m_progressRotated = false;
    CProgressBarDirection m_direction = eProgressBarDirectionLeftToRight;
};

}  // namespace widget
}  // namespace qvframework

#endif
