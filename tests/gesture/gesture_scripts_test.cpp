#include "CCDirector.h"
#include "LuaTestRunner.h"
#include "gesture/QVGestureLayer.h"

namespace {

// The layers time touches by the frames the cases run (1/60 s each), so that no case waits on the wall clock.
long long directorFrameClock() { return CCDirector::sharedDirector()->getTotalFrames() * 1000LL / 60; }

const bool kFrameClock [[maybe_unused]] = (QVGestureLayer::setClock(directorFrameClock), true);

}  // namespace

// The gesture layer made from scripts with two functions and driven by replayed touches.
QV_LUA_TEST_FILE(GestureScripts, "gesture/gesture_scripts_test.lua");
