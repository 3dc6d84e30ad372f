/*
 * Creates events already autoreleased, so whoever keeps one must retain it.
 */
#include "CCEvent.h"

CCEvent* CCEvent::create()
{
    CCEvent* event = new CCEvent();
    event->autorelease();
    return event;
}
