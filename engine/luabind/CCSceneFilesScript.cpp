/*
 * Gives scripts a way to make a CCBReader, to hear when an animation completes, and to use Lua
 * value arrays and dictionaries through plain functions. Bad indexes and missing keys raise Lua
 * errors instead of reaching the containers' unchecked access.
 */
#include "CCSceneFilesScript.h"

#include "CCLuaStack.h"
#include "CCString.h"

namespace ccscript {

// The library is chosen in order: the one passed in, then the shared script library, then a newly
// created default.
CCBReader* createReader(lua_State*, CCNodeLoaderLibrary* library)
{
    if (!library) library = CCBReader::getScriptLibrary();
    CCBReader* reader = new CCBReader(library ? library : CCNodeLoaderLibrary::createDefault());
    reader->autorelease();
    return reader;
}

void setAnimationCompletedCallback(CCBAnimationManager* self, lua_State* L, lua_Object function)
{
    self->setAnimationCompletedScriptHandler(CCLuaStack::checkScriptHandler(L, function, "setAnimationCompletedCallback"));
}

void luaValueArrayPush(CCLuaValueArray* self, const CCLuaValue& value) { self->push_back(value); }

unsigned int luaValueArraySize(CCLuaValueArray* self) { return static_cast<unsigned int>(self->size()); }

CCLuaValue luaValueArrayAt(CCLuaValueArray* self, lua_State* L, unsigned int index)
{
    // Indexes start at 0, unlike Lua's own tables: with three values, 0 to 2 are valid and 3
    // raises the error.
    if (index >= self->size()) CCLuaStack::raiseCallError(L, "at", "index out of range");
    return (*self)[index];
}

void luaValueDictSet(CCLuaValueDict* self, lua_State* L, const char* key, const CCLuaValue& value)
{
    if (!key) CCLuaStack::raiseCallError(L, "set", "a key was expected");
    (*self)[key] = value;
}

bool luaValueDictContains(CCLuaValueDict* self, lua_State* L, const char* key)
{
    if (!key) CCLuaStack::raiseCallError(L, "contains", "a key was expected");
    return self->count(key) > 0;
}

CCLuaValue luaValueDictGet(CCLuaValueDict* self, lua_State* L, const char* key)
{
    // A null key takes the same path as an unknown one and raises the same error. Using find
    // matters, since operator[] would add an empty entry for a missing key.
    auto it = key ? self->find(key) : self->end();
    if (it == self->end()) CCLuaStack::raiseCallError(L, "get", "no such key");
    return it->second;
}

unsigned int luaValueDictSize(CCLuaValueDict* self) { return static_cast<unsigned int>(self->size()); }

// The keys are copied into a new array, so a script can change the dictionary while walking
// through them.
CCArray* luaValueDictKeys(CCLuaValueDict* self)
{
    CCArray* keys = CCArray::create();
    for (const auto& entry : *self) keys->addObject(CCString::create(entry.first));
    return keys;
}

}  // namespace ccscript
