/*
 * Builds autoreleased handlers around a delegate; one whose initialisation fails is deleted and
 * null returned.
 */
#include "CCStandardTouchHandler.h"

CCStandardTouchHandler* CCStandardTouchHandler::create(CCTouchDelegate* delegate, int priority)
{
    CCStandardTouchHandler* handler = new CCStandardTouchHandler();
    if (!handler->initWithDelegate(delegate, priority)) {
        delete handler;
        return nullptr;
    }
    handler->autorelease();
    return handler;
}
