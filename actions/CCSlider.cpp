/*
 * Pulls the two halves of a gridded target apart by rewriting the corners of both tiles on each
 * update. The corners are read from originalTile() each time, so the shifts do not add up.
 */
#include "actions/CCSlider.h"

#include "CCDirector.h"
#include "CCTiledGrid3D.h"
#include "ccMacros.h"

CCSlider* CCSlider::create(float duration)
{
    return ccCreate<CCSlider>([&](CCSlider* slider) { return slider->initWithDuration(duration); });
}

// The loop in update relies on this grid of two columns and one row.
bool CCSlider::initWithDuration(float duration) { return CCTiledGrid3DAction::initWithDuration(duration, ccg(2, 1)); }

CCSlider* CCSlider::copy() const
{
    CCSlider* slider = new CCSlider();
    slider->initWithDuration(m_fDuration);
    return slider;
}

void CCSlider::startWithTarget(CCNode* target)
{
    CCTiledGrid3DAction::startWithTarget(target);
    m_windowSizeInPixels = CCDirector::sharedDirector()->getWinSizeInPixels();
}

void CCSlider::update(float t)
{
    for (int i = 0; i < 2; ++i) {
        ccQuad3 coords = originalTile(ccg(i, 0));
        // At t = 0.5 and a width of 960 pixels, tile 0 moves by -480 and tile 1 by 480.
        float dx = (i == 0 ? -t : t) * m_windowSizeInPixels.width;
        coords.bl.x += dx;
        coords.br.x += dx;
        coords.tl.x += dx;
        coords.tr.x += dx;
        setTile(ccg(i, 0), coords);
    }
}
