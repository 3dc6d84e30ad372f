#include "LuaTestRunner.h"

// Defaults, offsets by direction, backgrounds and values of the scrolling and progress widgets as scripts see them.
QV_LUA_TEST_FILE(WidgetScrollingDefaults, "widget/widget_scrolling_defaults_test.lua");
