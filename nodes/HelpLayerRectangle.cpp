/*
 * Supplies the rectangular case of the help overlay: a filled polygon as the stencil, its
 * placement, the pointer's scale and the handling of a passed touch. The polygon has its
 * lower-left corner at its own origin, which is why the placement is the plain point; the two have
 * to change together.
 */
#include "nodes/HelpLayerRectangle.h"

#include "CCDrawNode.h"
#include "CCTouch.h"
#include "ccMacros.h"

HelpLayerRectangle* HelpLayerRectangle::create()
{
    return ccCreate<HelpLayerRectangle>([](HelpLayerRectangle* layer) { return layer->init(); });
}

HelpLayerRectangle* HelpLayerRectangle::create(const char* file, const CCPoint& point, const CCRect& rect, int type)
{
    return ccCreate<HelpLayerRectangle>(
        [&](HelpLayerRectangle* layer) { return layer->initWithFile(file, point, rect, type); });
}

CCNode* HelpLayerRectangle::makeStencil(const CCRect& rect)
{
    const float w = rect.size.width, h = rect.size.height;
    const CCPoint corners[] = {CCPoint(0, h), CCPoint(w, h), CCPoint(w, 0), CCPoint(0, 0)};
    CCDrawNode* stencil = CCDrawNode::create();
    stencil->drawPolygon(corners, 4, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
    return stencil;
}

CCPoint HelpLayerRectangle::stencilPosition(const CCPoint& point, const CCRect& rect) const
{
    (void)rect;
    return point;
}

float HelpLayerRectangle::pointerScale(const CCRect& rect, float pictureWidth) const
{
    // The factor that makes the picture as wide as the window: a rect 80 wide and a picture 100
    // wide give 0.8.
    return rect.size.width / pictureWidth;
}

void HelpLayerRectangle::passOn(CCTouch* touch)
{
    // Stored again where it is: the touch has no movement yet when the target below sees it.
    const CCPoint view = touch->getLocationInView(), gl = touch->getLocation();
    touch->setTouchInfo(touch->getID(), view.x, view.y, gl.x, gl.y);
}
