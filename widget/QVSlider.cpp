#include "widget/QVSlider.h"

#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCTouch.h"
#include "widget/QVImageLookup.h"

namespace qvframework {
namespace widget {

QVSlider* QVSlider::create()
{
    return ccCreate<QVSlider>([](QVSlider* slider) { return slider->init(); });
}

QVSlider* QVSlider::create(const char* sliderFile, const char* progressFile)
{
    return ccCreate<QVSlider>(
        [=](QVSlider* slider) { return slider->initWithSlider(sliderFile, progressFile); });
}

bool QVSlider::initWithSlider(const char* sliderFile, const char* progressFile)
{
    setSliderImage(sliderFile);
    return initWithFile(progressFile);
}

void QVSlider::setSliderImage(const char* file) { setSliderTexture(textureNamed(file)); }
void QVSlider::setSliderSpriteFrameName(const char* name) { setSliderSpriteFrame(frameNamed(name)); }

void QVSlider::setSliderTexture(CCTexture2D* texture)
{
    if (!texture) return;
    if (m_thumb) {
        const CCSize size = texture->getContentSize();
        m_thumb->setTexture(texture);
        m_thumb->setTextureRect(CCRect(0, 0, size.width, size.height));
    } else {
        m_thumb = CCSprite::createWithTexture(texture);
        addChild(m_thumb, 2);
    }
    thumbChanged();
}

void QVSlider::setSliderSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame) return;
    if (m_thumb) {
        m_thumb->setDisplayFrame(frame);
    } else {
        m_thumb = CCSprite::createWithSpriteFrame(frame);
        addChild(m_thumb);
    }
    thumbChanged();
}

void QVSlider::thumbChanged() { setContentSize(getContentSize()); }

void QVSlider::setContentSize(const CCSize& size)
{
    if (m_thumb && getProgressImage()) {
        const CCSize& thumb = m_thumb->getContentSize();
        QVProgressBar::setContentSize(
            CCSize(progressSize().width + thumb.width, progressSize().height + thumb.height));
        return;
    }
    QVProgressBar::setContentSize(size);
}

int QVSlider::valueFromPoint(const CCPoint& point) const
{
    const float w = progressSize().width, h = progressSize().height;
    const float left = centre().x - w / 2, bottom = centre().y - h / 2;
    const bool horizontal =
        getDirection() == eProgressBarDirectionLeftToRight || getDirection() == eProgressBarDirectionRightToLeft;
    const bool reversed =
        getDirection() == eProgressBarDirectionRightToLeft || getDirection() == eProgressBarDirectionTopToBottom;
    const float along = horizontal ? point.x - left : point.y - bottom;
    const float length = horizontal ? w : h;
    if (along < 0) return reversed ? getMaxValue() : getMinValue();
    if (along > length) return reversed ? getMinValue() : getMaxValue();
    if (!(length > 0)) return getMinValue();
    const float fraction = reversed ? (length - along) / length : along / length;
    return getMinValue() + static_cast<int>(fraction * static_cast<float>(getMaxValue() - getMinValue()));
}

void QVSlider::changeValueAndExecuteEvent(int value, bool report)
{
    QVProgressBar::changeValueAndExecuteEvent(value, report);
    if (!m_thumb) return;
    const float p = getPercentage(), w = progressSize().width, h = progressSize().height;
    const float left = centre().x - w / 2, bottom = centre().y - h / 2;
    switch (getDirection()) {
    case eProgressBarDirectionRightToLeft: m_thumb->setPosition(CCPoint(left + w - w * p, centre().y)); break;
    case eProgressBarDirectionBottomToTop: m_thumb->setPosition(CCPoint(centre().x, bottom + h * p)); break;
    case eProgressBarDirectionTopToBottom: m_thumb->setPosition(CCPoint(centre().x, bottom + h - h * p)); break;
    default: m_thumb->setPosition(CCPoint(left + w * p, centre().y)); break;
    }
}

void QVSlider::followFinger(CCTouch* touch)
{
    if (m_thumbTouched) setValue(valueFromPoint(convertToNodeSpace(touch->getLocation())));
}

QVWidgetTouchModel QVSlider::onTouchBegan(CCTouch* touch)
{
    const CCPoint point = convertToNodeSpace(touch->getLocation());
    m_thumbTouched = m_thumb && m_thumb->boundingBox().containsPoint(point);
    if (!m_thumbTouched) return eWidgetTouchNone;
    setValue(valueFromPoint(point));
    return eWidgetTouchSustained;
}

void QVSlider::onTouchMoved(CCTouch* touch, float) { followFinger(touch); }
void QVSlider::onTouchEnded(CCTouch* touch, float) { followFinger(touch); }
void QVSlider::onTouchCancelled(CCTouch* touch, float) { followFinger(touch); }

}  // namespace widget
}  // namespace qvframework
