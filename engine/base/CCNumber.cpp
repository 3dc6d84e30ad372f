/*
 * Builds boxed values through one template that autoreleases them, so callers must retain a box to
 * keep it.
 */
#include "CCNumber.h"

namespace {
template <typename T, typename V>
T* makeBoxed(V v)
{
    T* box = new T(v);
    box->autorelease();
    return box;
}
}  // namespace

CCInteger* CCInteger::create(int v) { return makeBoxed<CCInteger>(v); }
CCFloat* CCFloat::create(float v) { return makeBoxed<CCFloat>(v); }
CCDouble* CCDouble::create(double v) { return makeBoxed<CCDouble>(v); }
CCBool* CCBool::create(bool v) { return makeBoxed<CCBool>(v); }
