#ifndef QV_WIDGET_QVIMAGEVIEWSCALE9_H
#define QV_WIDGET_QVIMAGEVIEWSCALE9_H

#include "widget/QVClickableWidget.h"
#include "widget/QVScale9Sprite.h"

namespace qvframework {
namespace widget {

// A nine-slice sprite with click and long click. Every factory leaves it with touch disabled and anchored at its
// centre; each runs the QVScale9Sprite initialiser of the same arguments.
class QVImageViewScale9 : public QVClickableWidget<QVScale9Sprite> {
public:
    static QVImageViewScale9* create();
    static QVImageViewScale9* create(const char* file, const CCRect& rect, const CCRect& capInsets);
    static QVImageViewScale9* create(const char* file, const CCRect& rect);
    static QVImageViewScale9* create(const CCRect& capInsets, const char* file);
    static QVImageViewScale9* create(const char* file);
    // The whole picture stretched to size.
    static QVImageViewScale9* create(const CCSize& size, const char* file);
    static QVImageViewScale9* createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets);
    static QVImageViewScale9* createWithSpriteFrame(CCSpriteFrame* frame);
    static QVImageViewScale9* createWithSpriteFrameName(const char* name, const CCRect& capInsets);
    // Logs "Could not allocate QVImageViewScale9()" when the frame is unknown.
    static QVImageViewScale9* createWithSpriteFrameName(const char* name);
    static QVImageViewScale9* createWithTexture(CCTexture2D* texture, const CCRect& capInsets);
    static QVImageViewScale9* createWithTexture(CCTexture2D* texture);

    QVImageViewScale9();
    bool init() override;
};

}  // namespace widget
}  // namespace qvframework

#endif
