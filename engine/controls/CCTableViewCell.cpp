/*
 * Builds cells in two steps, autoreleased on success and null when init fails.
 */
#include "CCTableViewCell.h"

CCTableViewCell* CCTableViewCell::create()
{
    CCTableViewCell* cell = new CCTableViewCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}
