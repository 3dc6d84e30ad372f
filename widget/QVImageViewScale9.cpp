/*
 * Builds nine-slice widgets: each factory wraps one initialiser in a lambda and passes it to a
 * shared helper, which applies the common widget settings to the result. Arguments go to the
 * initialiser as they are, so how a null or unknown one is treated is decided there.
 */
#include "widget/QVImageViewScale9.h"

#include "CCLog.h"

namespace qvframework {
namespace widget {

namespace {

// The lambdas passed in capture the factory's parameters by reference, so init must run before the
// factory returns and must not be stored.
template <class Init>
QVImageViewScale9* make(Init init)
{
    QVImageViewScale9* view = ccCreate<QVImageViewScale9>(init);
    if (view) {
        view->setTouchEnabled(false);
        // Set after the initialiser, so the centre anchor holds whatever anchor the initialiser
        // left.
        view->setAnchorPoint(kQVWidgetDefaultAnchor);
    }
    return view;
}

}  // namespace

QVImageViewScale9::QVImageViewScale9()
{
    setAnchorPoint(kQVWidgetDefaultAnchor);
    setContentSize(kQVWidgetDefaultSize);
}

bool QVImageViewScale9::init()
{
    // The base runs first so that the touch flag, anchor and size set below are the values that
    // remain.
    QVScale9Sprite::init();
    setTouchEnabled(false);
    setAnchorPoint(kQVWidgetDefaultAnchor);
    setContentSize(kQVWidgetDefaultSize);
    return true;
}

QVImageViewScale9* QVImageViewScale9::create()
{
    return make([](QVImageViewScale9* v) { return v->init(); });
}
QVImageViewScale9* QVImageViewScale9::create(const char* file, const CCRect& rect, const CCRect& capInsets)
{
    return make([&](QVImageViewScale9* v) { return v->initWithFile(file, rect, capInsets); });
}
QVImageViewScale9* QVImageViewScale9::create(const char* file, const CCRect& rect)
{
    return make([&](QVImageViewScale9* v) { return v->initWithFile(file, rect); });
}
// The argument order alone tells this overload from the one above: insets before the file name are
// cap insets, while a rectangle after it is the part of the picture to use.
QVImageViewScale9* QVImageViewScale9::create(const CCRect& capInsets, const char* file)
{
    return make([&](QVImageViewScale9* v) { return v->initWithFile(capInsets, file); });
}
QVImageViewScale9* QVImageViewScale9::create(const char* file)
{
    return make([&](QVImageViewScale9* v) { return v->initWithFile(file); });
}
QVImageViewScale9* QVImageViewScale9::create(const CCSize& size, const char* file)
{
    return make([&](QVImageViewScale9* v) {
        if (!v->initWithFile(file)) return false;
        // Applied only once the file has loaded, so the requested size replaces any size taken
        // from the picture.
        v->setContentSize(size);
        return true;
    });
}
QVImageViewScale9* QVImageViewScale9::createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets)
{
    return make([&](QVImageViewScale9* v) { return v->initWithSpriteFrame(frame, capInsets); });
}
QVImageViewScale9* QVImageViewScale9::createWithSpriteFrame(CCSpriteFrame* frame)
{
    return make([&](QVImageViewScale9* v) { return v->initWithSpriteFrame(frame); });
}
QVImageViewScale9* QVImageViewScale9::createWithSpriteFrameName(const char* name, const CCRect& capInsets)
{
    return make([&](QVImageViewScale9* v) { return v->initWithSpriteFrameName(name, capInsets); });
}
QVImageViewScale9* QVImageViewScale9::createWithSpriteFrameName(const char* name)
{
    QVImageViewScale9* view = make([&](QVImageViewScale9* v) { return v->initWithSpriteFrameName(name); });
    // Only this factory logs a failure; the others hand back the null without a message.
    if (!view) CCLog("Could not allocate QVImageViewScale9()");
    return view;
}
QVImageViewScale9* QVImageViewScale9::createWithTexture(CCTexture2D* texture, const CCRect& capInsets)
{
    return make([&](QVImageViewScale9* v) { return v->initWithTexture(texture, capInsets); });
}
QVImageViewScale9* QVImageViewScale9::createWithTexture(CCTexture2D* texture)
{
    return make([&](QVImageViewScale9* v) { return v->initWithTexture(texture); });
}

}  // namespace widget
}  // namespace qvframework
