/*
 * Links a bolt segment to its children and derives its directions from its two ends.
 */
#include "sources/plugin/EffectNodes/ClineSeg.h"

#include <algorithm>

#include "sources/plugin/EffectNodes/ensMath.h"

namespace ens {

void ClineSeg::addChildRef(ClineSeg* child) { childList.push_back(child); }

void ClineSeg::removeChildRef(ClineSeg* child)
{
    // Erases each match, but neither deletes the child nor clears its father link.
    childList.erase(std::remove(childList.begin(), childList.end(), child), childList.end());
}

CCPoint ClineSeg::getDir() const { return unitVector(getVec()); }

CCPoint ClineSeg::getRightNormal() const
{
    const CCPoint d = getDir();
    // A quarter turn clockwise: (0, 1) gives (1, 0).
    return CCPoint(d.y, -d.x);
}

}  // namespace ens
