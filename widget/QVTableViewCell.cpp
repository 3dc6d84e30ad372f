#include "widget/QVTableViewCell.h"

namespace qvframework {
namespace widget {

QVTableViewCell* QVTableViewCell::create()
{
    return ccCreate<QVTableViewCell>([](QVTableViewCell* cell) { return cell->init(); });
}

}  // namespace widget
}  // namespace qvframework
