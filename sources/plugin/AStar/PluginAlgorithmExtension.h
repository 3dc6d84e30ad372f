#ifndef QV_PLUGIN_ASTAR_PLUGINALGORITHMEXTENSION_H
#define QV_PLUGIN_ASTAR_PLUGINALGORITHMEXTENSION_H

struct lua_State;

// Opens the script module generated from PluginAlgorithmExtension.pkg in the given state.
int tolua_PluginAlgorithmExtension_open(lua_State* L);

#endif
