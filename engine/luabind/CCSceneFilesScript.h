#ifndef QV_CCSCENEFILESSCRIPT_H
#define QV_CCSCENEFILESSCRIPT_H

// The checked script forms of the scene-file reader, the armature and the script value containers (bound by
// CCSceneFiles.pkg). Errors are raised with lua_error, so parameters are pointers and numbers only.

#include <lua.hpp>
#include <tolua++.h>

#include "CCArmature.h"
#include "CCArmatureAnimation.h"
#include "CCArray.h"
#include "CCBAnimationManager.h"
#include "CCBReader.h"
#include "CCBSequence.h"
#include "CCBone.h"
#include "CCLuaValue.h"
#include "CCNodeLoaderLibrary.h"
#include "CCParticleDisplayData.h"
#include "CCSpriteDisplayData.h"

namespace ccscript {

// An autoreleased reader over the library, else over the installed script library, else a new default one.
CCBReader* createReader(lua_State* L, CCNodeLoaderLibrary* library);
// The function is called with the manager each time a sequence completes; the manager owns it.
void setAnimationCompletedCallback(CCBAnimationManager* self, lua_State* L, lua_Object function);

// Value containers count from 0, as the engine's arrays do; a bad index or a missing key raises a script error.
void luaValueArrayPush(CCLuaValueArray* self, const CCLuaValue& value);
unsigned int luaValueArraySize(CCLuaValueArray* self);
CCLuaValue luaValueArrayAt(CCLuaValueArray* self, lua_State* L, unsigned int index);
void luaValueDictSet(CCLuaValueDict* self, lua_State* L, const char* key, const CCLuaValue& value);
bool luaValueDictContains(CCLuaValueDict* self, lua_State* L, const char* key);
CCLuaValue luaValueDictGet(CCLuaValueDict* self, lua_State* L, const char* key);
unsigned int luaValueDictSize(CCLuaValueDict* self);
// The keys in ascending order, as an autoreleased array of strings.
CCArray* luaValueDictKeys(CCLuaValueDict* self);

}  // namespace ccscript

using namespace ccscript;

#endif
