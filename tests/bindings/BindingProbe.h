#ifndef QV_TEST_BINDINGPROBE_H
#define QV_TEST_BINDINGPROBE_H

#include "CCLayer.h"
#include "CCObject.h"

// A script-constructible object for the binding tests.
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

// A layer kind that has no script type of its own, so its script value takes whatever type it is pushed under.
class ProbeLayer : public CCLayer {
public:
    static ProbeLayer* create()
    {
        ProbeLayer* layer = new ProbeLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

#endif
