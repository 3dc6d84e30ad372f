/*
 * Builds a page cell by handing ccCreate the init step to run.
 */
#include "widget/QVPageViewCell.h"

namespace qvframework {
namespace widget {

QVPageViewCell* QVPageViewCell::create()
{
    return ccCreate<QVPageViewCell>([](QVPageViewCell* cell) { return cell->init(); });
}

}  // namespace widget
}  // namespace qvframework
