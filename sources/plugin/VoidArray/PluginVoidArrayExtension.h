#ifndef QV_PLUGIN_VOIDARRAY_PLUGINVOIDARRAYEXTENSION_H
#define QV_PLUGIN_VOIDARRAY_PLUGINVOIDARRAYEXTENSION_H

struct lua_State;

// Opens the script module generated from PluginVoidArrayExtension.pkg in the given state.
int tolua_PluginVoidArrayExtension_open(lua_State* L);

#endif
