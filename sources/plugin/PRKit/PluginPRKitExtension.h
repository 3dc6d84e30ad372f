#ifndef QV_PLUGIN_PRKIT_PLUGINPRKITEXTENSION_H
#define QV_PLUGIN_PRKIT_PLUGINPRKITEXTENSION_H

struct lua_State;

// Opens the script module generated from PluginPRKitExtension.pkg in the given state.
int tolua_PluginPRKitExtension_open(lua_State* L);

#endif
