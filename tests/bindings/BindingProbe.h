#ifndef QV_TEST_BINDINGPROBE_H
#define QV_TEST_BINDINGPROBE_H

#include "CCLayer.h"
#include "CCNode.h"
#include "CCObject.h"

// A script-constructible object for the binding tests; the probe module also declares the node kinds' script types
// with their bases, as the engine's own module does.
class BindingProbe : public CCObject {
public:
    static BindingProbe* create()
    {
        BindingProbe* probe = new BindingProbe();
        probe->autorelease();
        return probe;
    }
    int value = 0;
};

#endif
