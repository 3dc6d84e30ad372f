-- Records what the launch had done by the time the main script runs; the launch test reads the global `seen`.
-- The test adds res/framework_precompiled.zip (module "launchfw") and scripts/sealed_module.lua, sealed with the
-- build's script key, to a copy of this project.
seen = {
    startupFile = __LUA_STARTUP_FILE__,
    packagePath = package.path,
    framework = require("launchfw"),
    sealed = require("sealed_module"),
    bindingTable = type(BridgeUtils) == "table" and type(InteractUtils) == "table",
    traceback = type(__G__TRACKBACK__) == "function",
}
