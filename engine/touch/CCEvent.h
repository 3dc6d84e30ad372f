#ifndef QV_CCEVENT_H
#define QV_CCEVENT_H

#include "CCObject.h"

// Travels beside every touch callback. It carries nothing; delegates receive it and never read it.
class CCEvent : public CCObject {
public:
    static CCEvent* create();
};

#endif
