/*
 * Backs the script binding's calls on bitmaps and GIF file handles. openFile wraps an opened C
 * file in a GifFile owned by Lua's collector, and the other handle functions work through that
 * object, so closing the file and freeing the handle stay separate steps.
 */
#include "sources/plugin/Gif/PluginGifExtensionScript.h"

#include "CCLuaStack.h"
#include "CCToluaBridge.h"
#include "sources/plugin/Gif/GifUtils.h"

bool bitmapAllocate(Bitmap* self, lua_State* L)
{
    if (self->hasData() || self->m_width <= 0 || self->m_hight <= 0) {
        CCLuaStack::raiseCallError(L, "allocateBitmap", "the bitmap must have no pixels yet and a positive area");
    }
    return self->allocateBitmap();
}

lua_Object bitmapRGBA(Bitmap* self, lua_State* L)
{
    if (self->isValid()) {
        // The length is passed explicitly because pixel bytes can be zero, which would end a plain
        // C string early.
        lua_pushlstring(L, reinterpret_cast<const char*>(self->getRGBA()), self->byteLength());
    } else {
        lua_pushnil(L);
    }
    return lua_gettop(L);
}

bool GifScriptUtils::isGif(const char* path) { return GifUtils::isGif(path); }

lua_Object GifScriptUtils::openFile(lua_State* L, const char* path)
{
    FILE* file = GifUtils::openFile(path);
    if (file) {
        // Recorded as the script's own, so that the collector closes and frees a forgotten handle.
        tolua_pushusertype(L, qv_tolua_new(new GifFile(file)), "GifFile");
        tolua_register_gc(L, lua_gettop(L));
    } else {
        lua_pushnil(L);
    }
    return lua_gettop(L);
}

void GifScriptUtils::closeFile(GifFile* file)
{
    if (file) file->close();
}

bool GifScriptUtils::isGifFile(GifFile* file) { return file && GifUtils::isGifFile(file->file()); }

int gifFileScriptDelete(lua_State* L)
{
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "GifFile", 0, &error) || !tolua_isnoobj(L, 2, &error)) {
        tolua_error(L, "#ferror in function 'delete'.", &error);
        return 0;
    }
    // tolua++ accepts nil as a null object in the type check above, so the pointer is tested
    // before the close.
    if (auto* file = static_cast<GifFile*>(tolua_tousertype(L, 1, nullptr))) file->close();
    return 0;
}
