#ifndef QV_PLUGIN_GIF_PLUGINGIFEXTENSION_H
#define QV_PLUGIN_GIF_PLUGINGIFEXTENSION_H

struct lua_State;

// Opens the script module generated from PluginGifExtension.pkg in the given state.
int tolua_PluginGifExtension_open(lua_State* L);

#endif
