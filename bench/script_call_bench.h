#ifndef QV_BENCH_SCRIPT_CALL_BENCH_H
#define QV_BENCH_SCRIPT_CALL_BENCH_H

#include "CCNode.h"

// A node kind of the benchmark's own, bound by script_call_bench.pkg, so that a bound method call can be measured
// whatever the engine's own node binding offers.
class BenchNode : public CCNode {
public:
    static BenchNode* create()
    {
        BenchNode* node = new BenchNode();
        node->autorelease();
        return node;
    }
};

#endif
