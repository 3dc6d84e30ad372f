/*
 * Creates grid cells, which start with the layout's own init and no index.
 */
#include "widget/QVGridViewCell.h"

namespace qvframework {
namespace widget {

QVGridViewCell* QVGridViewCell::create()
{
    return ccCreate<QVGridViewCell>([](QVGridViewCell* cell) { return cell->init(); });
}

}  // namespace widget
}  // namespace qvframework
