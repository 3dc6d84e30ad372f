/*
 * Creates grid cells that add no state or behaviour to the table view cell.
 */
#include "widget/QVGridPageViewCell.h"

namespace qvframework {
namespace widget {

QVGridPageViewCell* QVGridPageViewCell::create()
{
    return ccCreate<QVGridPageViewCell>([](QVGridPageViewCell* cell) { return cell->init(); });
}

}  // namespace widget
}  // namespace qvframework
