/*
 * Builds image widgets by handing a different sprite initialiser to one shared helper, which
 * switches touch off on success. The factories that take a file, texture or frame test it for null
 * first, so a null argument counts as a failed initialisation and the sprite code never sees it.
 */
#include "widget/QVImageView.h"

#include "CCSpriteFrameCache.h"

namespace qvframework {
namespace widget {

namespace {

template <class Init>
QVImageView* make(Init init)
{
    QVImageView* view = ccCreate<QVImageView>(init);
    if (view) {
        view->setTouchEnabled(false);
    }
    return view;
}

}  // namespace

QVImageView::QVImageView()
{
    // Set before any initialiser runs, so an object constructed directly also starts with the
    // widget defaults.
    setAnchorPoint(kQVWidgetDefaultAnchor);
    setContentSize(kQVWidgetDefaultSize);
}

bool QVImageView::init() { return CCSprite::init(); }

QVImageView* QVImageView::create()
{
    return make([](QVImageView* v) { return v->init(); });
}
QVImageView* QVImageView::create(const char* file)
{
    return make([&](QVImageView* v) { return file && v->initWithFile(file); });
}
QVImageView* QVImageView::create(const char* file, const CCRect& rect)
{
    return make([&](QVImageView* v) { return file && v->initWithFile(file, rect); });
}
QVImageView* QVImageView::createWithTexture(CCTexture2D* texture)
{
    return make([&](QVImageView* v) { return texture && v->initWithTexture(texture); });
}
QVImageView* QVImageView::createWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    return make([&](QVImageView* v) { return texture && v->initWithTexture(texture, rect); });
}
QVImageView* QVImageView::createWithSpriteFrame(CCSpriteFrame* frame)
{
    return make([&](QVImageView* v) { return frame && v->initWithSpriteFrame(frame); });
}
QVImageView* QVImageView::createWithSpriteFrameName(const char* name)
{
    // A null name skips the cache lookup. It then takes the same path as a name the cache does not
    // know: a null frame, refused by createWithSpriteFrame.
    CCSpriteFrame* frame = name ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name) : nullptr;
    return createWithSpriteFrame(frame);
}

}  // namespace widget
}  // namespace qvframework
