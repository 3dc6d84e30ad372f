/*
 * Places the children one after another along one axis, centres each on the other axis and then
 * sizes the box to fit. The setters store their value and flag a new layout. The layout makes two
 * passes, since centring needs the largest extent across before the first child can be placed.
 */
#include "ccb/CCLayoutBox.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CCArray.h"

namespace {

// Halves, rounds up and doubles: 41 becomes 20.5, then 21, then 42, while 40 stays 40.
float roundUpToEven(float value) { return std::ceil(value * 0.5f) * 2; }

}  // namespace

CCLayoutBox* CCLayoutBox::create()
{
    return ccCreate<CCLayoutBox>([](CCLayoutBox* box) { return box->init(); });
}

float CCLayoutBox::roundf(float value) { return std::round(value); }

void CCLayoutBox::setDirection(int direction)
{
    m_direction = direction;
    needsLayout();
}

void CCLayoutBox::setSpacing(float spacing)
{
    m_spacing = spacing;
    needsLayout();
}

void CCLayoutBox::layout()
{
    std::vector<CCNode*> children;
    if (CCArray* all = getChildren()) {
        for (unsigned int i = 0; i < all->count(); ++i) {
            CCNode* child = static_cast<CCNode*>(all->objectAtIndex(i));
            if (!child) break;
            children.push_back(child);
        }
    }
    const bool horizontal = m_direction == kHorizontal;
    float across = 0;  // the largest extent across the row
    for (CCNode* child : children) {
        const CCSize size = child->getContentSize();
        across = std::max(across, horizontal ? size.height : size.width);
    }
    float along = 0;
    for (CCNode* child : children) {
        const CCSize size = child->getContentSize();
        const CCPoint anchor = child->getAnchorPoint();
        if (horizontal) {
            // The position is rounded but the running sum is not, so fractions do not pile up:
            // three children 10.4 wide without spacing start at 0, 10 and 21.
            child->setPosition(CCPoint(roundf(along) + anchor.x, roundf((across - size.height) * 0.5f) + anchor.y));
            along += size.width + m_spacing;
        } else {
            child->setPosition(CCPoint(roundf((across - size.width) * 0.5f) + anchor.x, roundf(along) + anchor.y));
            along += size.height + m_spacing;
        }
    }
    // Each child added a spacing after itself, so the last one is taken off: widths 30 and 50 with
    // spacing 5 give 90 - 5 = 85, which becomes 86 in the content size. The lower bound keeps a
    // negative spacing from giving a negative size.
    const float extent = children.empty() ? 0 : std::max(along - m_spacing, 0.0f);
    const float width = horizontal ? extent : across;
    const float height = horizontal ? across : extent;
    setContentSize(CCSize(roundUpToEven(width), roundUpToEven(height)));
}
