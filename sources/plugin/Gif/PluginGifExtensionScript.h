#ifndef QV_PLUGIN_GIF_PLUGINGIFEXTENSIONSCRIPT_H
#define QV_PLUGIN_GIF_PLUGINGIFEXTENSIONSCRIPT_H

// The script-facing forms of the GIF module (PluginGifExtension.pkg), for the generated binding only.

#include <lua.hpp>
#include <tolua++.h>

#include "sources/plugin/Gif/Bitmap.h"
#include "sources/plugin/Gif/GifFile.h"

// allocateBitmap with its precondition as a script error rather than the check that stops the program: the bitmap
// must have no pixels yet and a positive area.
bool bitmapAllocate(Bitmap* self, lua_State* L);
// The pixels as a string of width x height x 4 bytes (RGBA, rows from the top), or nil without pixels. The index of
// the pushed value is returned, for the binding to hand on.
lua_Object bitmapRGBA(Bitmap* self, lua_State* L);

// The file helpers under their script name GifUtils, with files as GifFile handles: a handle owned by the script
// (the garbage collector destroys it, closing a forgotten file), never a raw file pointer. Closing or checking a
// closed handle does nothing and gives false.
struct GifScriptUtils {
    static bool isGif(const char* path);
    // Pushes the handle, or nil when the file cannot be opened; gives the index of the pushed value.
    static lua_Object openFile(lua_State* L, const char* path);
    static void closeFile(GifFile* file);
    static bool isGifFile(GifFile* file);
};

// A script's delete of a file handle only closes the file: the handle itself stays for the garbage collector, which
// would otherwise destroy it a second time.
int gifFileScriptDelete(lua_State* L);
#define TOLUA_DISABLE_tolua_PluginGifExtension_GifFile_delete00
#define tolua_PluginGifExtension_GifFile_delete00 gifFileScriptDelete

#endif
