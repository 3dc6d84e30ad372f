#include "LuaTestRunner.h"

// Windows, buttons, toggles, check boxes, image and colour views, labels and rich text built and driven from scripts.
QV_LUA_TEST_FILE(WidgetScripts, "widget/widget_scripts_test.lua");
