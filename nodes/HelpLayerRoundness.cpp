/*
 * Supplies the round case of the help overlay, with a many-sided polygon for the circle and passed
 * touches moved to the middle. The radius is half the rect's width, so the rect's height plays no
 * part in the stencil's shape or placement.
 */
#include "nodes/HelpLayerRoundness.h"

#include <cmath>

#include "CCDirector.h"
#include "CCDrawNode.h"
#include "CCTouch.h"
#include "ccMacros.h"

HelpLayerRoundness* HelpLayerRoundness::create()
{
    return ccCreate<HelpLayerRoundness>([](HelpLayerRoundness* layer) { return layer->init(); });
}

HelpLayerRoundness* HelpLayerRoundness::create(const char* file, const CCPoint& point, const CCRect& rect, int type)
{
    return ccCreate<HelpLayerRoundness>(
        [&](HelpLayerRoundness* layer) { return layer->initWithFile(file, point, rect, type); });
}

CCNode* HelpLayerRoundness::makeStencil(const CCRect& rect)
{
    const float r = rect.size.width / 2;
    CCPoint circle[kCircleSides];
    for (int i = 0; i < kCircleSides; ++i) {
        const double angle = i * 2 * M_PI / kCircleSides;
        circle[i] = CCPoint(static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)));
    }
    CCDrawNode* stencil = CCDrawNode::create();
    stencil->drawPolygon(circle, kCircleSides, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
    return stencil;
}

CCPoint HelpLayerRoundness::stencilPosition(const CCPoint& point, const CCRect& rect) const
{
    const float r = rect.size.width / 2;
    // The circle is drawn around its own origin, so it shifts by r on both axes: point (100, 50)
    // with width 80 puts the centre at (140, 90).
    return CCPoint(point.x + r, point.y + r);
}

float HelpLayerRoundness::pointerScale(const CCRect& rect, float pictureWidth) const
{
    // Width 80 and a picture 100 wide give 1.6, so the picture spans 160, twice the window.
    return rect.size.width / (pictureWidth * 0.5f);
}

void HelpLayerRoundness::passOn(CCTouch* touch)
{
    const CCPoint centre(guideRect.getMidX(), guideRect.getMidY());
    // The touch stores both view and GL coordinates, so the centre is needed in both forms.
    const CCPoint view = CCDirector::sharedDirector()->convertToUI(centre);
    touch->setTouchInfo(touch->getID(), view.x, view.y, centre.x, centre.y);
}
