#ifndef QV_WIDGET_QVIMAGEVIEW_H
#define QV_WIDGET_QVIMAGEVIEW_H

#include "CCSprite.h"
#include "widget/QVClickableWidget.h"

namespace qvframework {
namespace widget {

// A sprite with click and long click. Every factory leaves it with touch disabled: containers offer it touches only
// after setTouchEnabled(true).
class QVImageView : public QVClickableWidget<CCSprite> {
public:
    static QVImageView* create();
    static QVImageView* create(const char* file);
    static QVImageView* create(const char* file, const CCRect& rect);
    static QVImageView* createWithTexture(CCTexture2D* texture);
    static QVImageView* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    // Null for a null frame.
    static QVImageView* createWithSpriteFrame(CCSpriteFrame* frame);
    static QVImageView* createWithSpriteFrameName(const char* name);

    QVImageView();
    // The sprite without a texture; the touch flag stays as it is.
    bool init() override;
};

}  // namespace widget
}  // namespace qvframework

#endif
