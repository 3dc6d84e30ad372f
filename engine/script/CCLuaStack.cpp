/*
 * Compiles and runs Lua chunks on one state, turns script functions into integer handlers, and
 * gives native objects script values that can be invalidated. Source text goes through
 * luaLoadBuffer, whether it comes from a string, a file, require or an archive. The compiled
 * function then runs through protectedCall and callPushedHandler, which put a reporting message
 * handler under it. Handlers, object values and cast values live in three registry tables made by
 * the constructor, so all threads of the state share them. An object's values must be dropped with
 * removeScriptObjectByCCObject before its memory goes away.
 */
#include "CCLuaStack.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <typeindex>
#include <unordered_map>

#include <lua.hpp>
#include <tolua++.h>

#include "CCCheckFailure.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCLuaValue.h"
#include "CCObject.h"
#include "CCXXTEA.h"
#include "CCZipFile.h"

namespace {

// The literal's address is the key of each of these three tables, so their texts must stay
// different: equal literals may share one address, and two tables would then become one.
const char* const kHandlersKey = "qv.handlers";
const char* const kObjectsKey = "qv.objects";
// Owner id to a table of type name to cast value.
const char* const kCastsKey = "qv.casts";
const char* const kTrackback = "__G__TRACKBACK__";
// Unlike the tables above, the error count and the quiet signal are stored in the registry under
// the text itself, through lua_getfield and lua_setfield.
const char* const kErrorCountKey = "qv.reportedErrors";
const char* const kQuietSignalKey = "qv.quietSignal";

// The userdata of a native object. tolua reads the first word as the object pointer; the id finds the entry in the
// objects table again, and the size tells these userdata apart from the ones tolua makes itself.
struct ObjectBox {
    void* object;
    unsigned int id;
};

// Shared by all states of the process and only ever raised, so an id issued for one state finds an
// empty slot in another state's table.
int s_lastHandler = 0;

// The map is built on first use, so a registration that runs during static initialisation already
// finds it constructed.
std::unordered_map<std::type_index, std::string>& scriptTypes()
{
    static std::unordered_map<std::type_index, std::string> types;
    return types;
}

// The stack's own registry tables are keyed by the address of their name: no string is hashed on the way to them.
void pushRegistryTable(lua_State* L, const char* key)
{
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
}

void createRegistryTable(lua_State* L, const char* key)
{
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_newtable(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

// Turns a relative index into one that stays valid after pushes: with five values on the stack, -1
// gives 5 and -2 gives 4. Pseudo-indexes such as the registry's are returned unchanged, as they do
// not depend on the stack height.
int absoluteIndex(lua_State* L, int index)
{
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
}

bool hasScriptType(lua_State* L, const char* typeName)
{
    luaL_getmetatable(L, typeName);
    const bool found = lua_istable(L, -1);
    lua_pop(L, 1);
    return found;
}

// The lookup matches the exact dynamic type, not its bases. The map is shared by the process while
// metatables belong to one state, so a registered name counts only if this state has that type;
// otherwise the caller's name is used, or an empty string when that is null.
std::string scriptTypeOf(lua_State* L, CCObject* object, const char* typeName)
{
    const auto& types = scriptTypes();
    const auto it = types.find(std::type_index(typeid(*object)));
    if (it != types.end() && hasScriptType(L, it->second.c_str())) return it->second;
    return typeName ? typeName : "";
}

// True when the metatable at mtIndex belongs to a type derived from the current type of the userdata at udIndex.
bool isMoreDerived(lua_State* L, int mtIndex, int udIndex)
{
    // Both indexes must be absolute, since they are used again after values have been pushed. The
    // saved height lets one lua_settop undo whichever path was taken.
    const int top = lua_gettop(L);
    bool derived = false;
    // A userdata without a metatable has no type yet, so the new type is an improvement whatever
    // it is.
    if (!lua_getmetatable(L, udIndex)) return true;
    if (!lua_rawequal(L, -1, mtIndex)) {
        // tolua maps each metatable to its type name in the registry, so this replaces the
        // metatable at top + 1 with the name that is looked up among the new type's bases below.
        lua_rawget(L, LUA_REGISTRYINDEX);  // the current type name
        lua_getfield(L, LUA_REGISTRYINDEX, "tolua_super");
        lua_pushvalue(L, mtIndex);
        lua_rawget(L, -2);  // the base names of the new type
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, top + 1);
            lua_rawget(L, -2);
            derived = lua_toboolean(L, -1) != 0;
        }
    }
    lua_settop(L, top);
    return derived;
}

ObjectBox* trackedBox(lua_State* L, int index)
{
    // The size test comes before the cast to ObjectBox, because a smaller userdata has no id to
    // read. A null object means the native side is gone, and such a value counts as untracked.
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) != sizeof(ObjectBox)) return nullptr;
    ObjectBox* box = static_cast<ObjectBox*>(lua_touserdata(L, index));
    if (!box->object) return nullptr;
    pushRegistryTable(L, kObjectsKey);
    lua_pushnumber(L, box->id);
    lua_rawget(L, -2);
    // Size and id are not proof enough: a value made by pushCCObjectCast has the same layout and
    // its owner's id, but carries the address of a secondary base. Only the very userdata stored
    // in the objects table may be read as a CCObject pointer.
    const bool tracked = lua_rawequal(L, -1, index) != 0;
    lua_pop(L, 2);
    return tracked ? box : nullptr;
}

// tolua.cast would make a second, untracked userdata for a tracked object; a cast of one of ours goes through the
// identity push instead.
int castObject(lua_State* L)
{
    if (ObjectBox* box = trackedBox(L, 1)) {
        if (const char* typeName = lua_tostring(L, 2)) {
            // The requested name acts as a fallback here: pushCCObject prefers the type registered
            // for the object's dynamic class and does not move the value to a less derived type.
            CCLuaStack::pushCCObject(L, static_cast<CCObject*>(box->object), typeName);
            return 1;
        }
    }
    // The earlier tolua.cast, kept as upvalue 1, is slid under the arguments. With two arguments
    // the stack grows to three, and three minus one passes both on.
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

void installCast(lua_State* L)
{
    lua_getglobal(L, "tolua");
    lua_getfield(L, -1, "cast");
    lua_pushcclosure(L, castObject, 1);
    lua_setfield(L, -2, "cast");
    lua_pop(L, 1);
}

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// character is not expanded again and the loop ends.
std::string replaceAll(std::string text, char from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, 1, to);
    }
    return text;
}

// Pushes the compiled module (1), a "no file" list (0) or an error message (-1). Kept apart from the C function
// so that no C++ object is alive when lua_error unwinds.
int searchModule(lua_State* L, CCLuaStack* stack)
{
    const char* name = lua_tostring(L, 1);
    if (!name) {
        lua_pushliteral(L, "\n\tthe module name is not a string");
        return 0;
    }
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "path");
    // The text is copied before the pop, because Lua owns the string and may free it once nothing
    // refers to it.
    const std::string templates = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 2);

    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string modulePath = replaceAll(name, '.', "/");
    std::string notFound;
    size_t begin = 0;
    // The last template has no semicolon, so its end is the string's size and begin moves one past
    // that, which ends the loop. For "a;b" begin takes the values 0, 2 and 4, and 4 exceeds the
    // size of 3.
    while (begin <= templates.size()) {
        size_t end = templates.find(';', begin);
        if (end == std::string::npos) end = templates.size();
        const std::string pattern = templates.substr(begin, end - begin);
        begin = end + 1;
        if (pattern.empty()) continue;
        // For the module "ui.button", the template "scripts/?.lua" becomes
        // "scripts/ui/button.lua". The error list shows this candidate, not the resolved path.
        const std::string candidate = replaceAll(pattern, '?', modulePath);
        const std::string fullPath = files->fullPathForFilename(candidate);
        std::string content;
        if (!files->readFile(fullPath, content)) {
            notFound += "\n\tno file '" + candidate + "'";
            continue;
        }
        if (stack->luaLoadBuffer(L, content.data(), content.size(), ("@" + fullPath).c_str()) != 0) {
            // The old message is removed only after the new one has been formatted, since the text
            // passed in belongs to the value still on the stack.
            lua_pushfstring(L, "error loading module '%s' from file '%s':\n\t%s", name, fullPath.c_str(),
                            lua_tostring(L, -1));
            lua_remove(L, -2);
            return -1;
        }
        return 1;
    }
    lua_pushstring(L, notFound.c_str());
    return 0;
}

// One value is returned in both remaining cases: require runs a function as the module's loader
// and adds a string to its "module not found" message. The stack pointer in upvalue 1 stays usable
// because the destructor of the stack closes the state.
int loadModule(lua_State* L)
{
    CCLuaStack* stack = static_cast<CCLuaStack*>(lua_touserdata(L, lua_upvalueindex(1)));
    if (searchModule(L, stack) < 0) return lua_error(L);
    return 1;
}

// Takes the place of Lua's own file searcher, so that every required file goes through the decrypting loader.
void installLoader(lua_State* L, CCLuaStack* stack)
{
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    lua_pushlightuserdata(L, stack);
    lua_pushcclosure(L, loadModule, 1);
    // Slot 2 is the Lua file searcher in Lua 5.1. Slot 1, which looks in package.preload, stays in
    // front of it, so a module stored by loadChunksFromZIP is found before a file of the same
    // name.
    lua_rawseti(L, -2, 2);
    lua_pop(L, 2);
}

// Leaves one value on the stack for each type handled, calling itself for nested tables. The dict
// and array cases depend on this, because they address the table relative to the value just
// pushed.
void pushValue(lua_State* L, const CCLuaValue& value)
{
    switch (value.getType()) {
    case CCLuaValueTypeInt: lua_pushinteger(L, value.intValue()); break;
    case CCLuaValueTypeFloat: lua_pushnumber(L, value.floatValue()); break;
    case CCLuaValueTypeBoolean: lua_pushboolean(L, value.booleanValue()); break;
    case CCLuaValueTypeString: lua_pushlstring(L, value.stringValue().data(), value.stringValue().size()); break;
    case CCLuaValueTypeDict:
        lua_newtable(L);
        for (const auto& entry : value.dictValue()) {
            lua_pushlstring(L, entry.first.data(), entry.first.size());
            pushValue(L, entry.second);
            lua_rawset(L, -3);
        }
        break;
    case CCLuaValueTypeArray: {
        const CCLuaValueArray& items = value.arrayValue();
        lua_createtable(L, static_cast<int>(items.size()), 0);
        for (size_t i = 0; i < items.size(); ++i) {
            pushValue(L, items[i]);
            // Lua arrays start at 1, so item 0 goes to index 1. A null object is pushed as nil and
            // leaves a hole at its index.
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
        break;
    }
    case CCLuaValueTypeObject:
        CCLuaStack::pushCCObject(L, value.objectValue(), value.objectTypeName().c_str());
        break;
    }
}

// True for "ui/init.lua", where the character before the last eight is a slash. False for a bare
// "init.lua", which has no folder to name the module, and for "ui/myinit.lua", where that
// character is a letter.
bool isInitEntry(const std::string& entry)
{
    static const std::string init = "init.lua";
    if (entry.size() <= init.size() || entry.compare(entry.size() - init.size(), init.size(), init) != 0) return false;
    const char separator = entry[entry.size() - init.size() - 1];
    return separator == '/' || separator == '\\';
}

const char* const kUtf8Bom = "\xEF\xBB\xBF";

void countError(lua_State* L)
{
    const int count = CCLuaStack::reportedErrors(L);
    lua_pushinteger(L, count + 1);
    lua_setfield(L, LUA_REGISTRYINDEX, kErrorCountKey);
}

bool isQuietSignal(lua_State* L, int index)
{
    lua_getfield(L, LUA_REGISTRYINDEX, kQuietSignalKey);
    // The nil test matters when no signal has been set: an error raised with a nil value would
    // otherwise compare equal to the missing entry and go unreported. The index must be absolute,
    // as a value has been pushed since.
    const bool quiet = !lua_isnil(L, -1) && lua_rawequal(L, index, -1);
    lua_pop(L, 1);
    return quiet;
}

// Counts the error at index and hands it to __G__TRACKBACK__; logs it when that global is no function or fails.
void deliverError(lua_State* L, int index)
{
    countError(L);
    const char* message = lua_tostring(L, index);
    // Errors can be of any Lua type, so one that does not convert to text is described by its
    // type, as in "(a table value was raised)".
    const std::string text = message ? message : std::string("(a ") + luaL_typename(L, index) + " value was raised)";
    lua_getglobal(L, kTrackback);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        CCLog("[LUA ERROR] %s", text.c_str());
        return;
    }
    lua_pushvalue(L, index);
    // This call is protected and has no message handler of its own, so a failing __G__TRACKBACK__
    // ends up in the log together with the original error and does not start another round of
    // reporting.
    if (lua_pcall(L, 1, 0, 0) != 0) {
        const char* failure = lua_tostring(L, -1);
        CCLog("[LUA ERROR] %s (%s failed: %s)", text.c_str(), kTrackback, failure ? failure : "?");
        lua_pop(L, 1);
    }
}

// The message handler of every protected call: the error is reported whatever __G__TRACKBACK__ is or does, and the
// value is kept as the call's error.
int reportingHandler(lua_State* L)
{
    if (!isQuietSignal(L, 1)) deliverError(L, 1);
    lua_settop(L, 1);
    return 1;
}

// The message handler is made once per state, as entry 0 of the handlers table (handler ids start at 1), rather than
// allocated for every call; a state made elsewhere gets a new one.
void pushReportingHandler(lua_State* L)
{
    pushRegistryTable(L, kHandlersKey);
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, 0);
        lua_remove(L, -2);
        if (lua_iscfunction(L, -1)) return;
    }
    // One value is left on top on both ways here, either the registry value that is not a table or
    // an entry 0 that is not a C function, so a single pop is right.
    lua_pop(L, 1);
    lua_pushcfunction(L, reportingHandler);
}


}  // namespace

// The order matters: the package and tolua tables have to exist before installLoader and
// installCast change them, and the handlers table before its entry 0 is filled.
CCLuaStack::CCLuaStack() : m_state(luaL_newstate())
{
    CCAssert(m_state, "the Lua state could not be created");
    luaL_openlibs(m_state);
    tolua_open(m_state);
    createRegistryTable(m_state, kHandlersKey);
    createRegistryTable(m_state, kObjectsKey);
    createRegistryTable(m_state, kCastsKey);
    pushRegistryTable(m_state, kHandlersKey);
    lua_pushcfunction(m_state, reportingHandler);
    lua_rawseti(m_state, -2, 0);
    lua_pop(m_state, 1);
    installLoader(m_state, this);
    installCast(m_state);
}

CCLuaStack::~CCLuaStack() { lua_close(m_state); }

void CCLuaStack::clean() { lua_settop(m_state, 0); }

void CCLuaStack::pushInt(int value) { lua_pushinteger(m_state, value); }

void CCLuaStack::pushFloat(float value) { lua_pushnumber(m_state, value); }

void CCLuaStack::pushBoolean(bool value) { lua_pushboolean(m_state, value); }

void CCLuaStack::pushString(const char* value)
{
    if (value) {
        lua_pushstring(m_state, value);
    } else {
        lua_pushnil(m_state);
    }
}

// The explicit length keeps embedded zero bytes, which the other overload would stop at. A length
// of zero gives an empty string; a null pointer or a negative length gives nil.
void CCLuaStack::pushString(const char* value, int length)
{
    if (value && length >= 0) {
        lua_pushlstring(m_state, value, static_cast<size_t>(length));
    } else {
        lua_pushnil(m_state);
    }
}

void CCLuaStack::pushNil() { lua_pushnil(m_state); }

void CCLuaStack::pushCCObject(CCObject* object, const char* typeName) { pushCCObject(m_state, object, typeName); }

void CCLuaStack::pushCCLuaValue(const CCLuaValue& value) { pushValue(m_state, value); }

void CCLuaStack::pushCCObject(lua_State* L, CCObject* object, const char* typeName)
{
    if (!object) {
        lua_pushnil(L);
        return;
    }
    const std::string type = scriptTypeOf(L, object, typeName);
    // A userdata without a metatable would have no methods and no type for later checks, so an
    // unknown type is logged and becomes nil.
    if (type.empty() || !hasScriptType(L, type.c_str())) {
        CCLog("[LUA ERROR] push of an object under the unknown script type '%s'", type.c_str());
        lua_pushnil(L);
        return;
    }
    const int top = lua_gettop(L);
    luaL_getmetatable(L, type.c_str());  // top + 1
    pushRegistryTable(L, kObjectsKey);   // top + 2
    lua_pushnumber(L, object->m_uID);
    lua_rawget(L, top + 2);              // top + 3: the existing value, if any
    if (lua_isnil(L, top + 3)) {
        // The nil has to go first, so that the new userdata lands at top + 3 like an existing one
        // and the code after the branches can treat both alike.
        lua_pop(L, 1);
        ObjectBox* box = static_cast<ObjectBox*>(lua_newuserdata(L, sizeof(ObjectBox)));
        box->object = object;
        box->id = object->m_uID;
        lua_pushvalue(L, top + 1);
        lua_setmetatable(L, top + 3);
        // The registry as environment is tolua's mark for a userdata without a peer table. Without
        // it the userdata would keep the environment it was created with, which tolua would take
        // for its peer.
        lua_pushvalue(L, TOLUA_NOPEER);
        lua_setfenv(L, top + 3);
        lua_pushnumber(L, object->m_uID);
        lua_pushvalue(L, top + 3);
        // Later pushes of the same object find this entry. It is also a strong reference, so the
        // userdata survives even when no script holds it.
        lua_rawset(L, top + 2);
        object->m_nLuaID = static_cast<int>(object->m_uID);
    } else if (isMoreDerived(L, top + 1, top + 3)) {
        lua_pushvalue(L, top + 1);
        lua_setmetatable(L, top + 3);
    }
    // The value takes the metatable's slot at top + 1 and the objects table above it is then cut
    // off, which leaves exactly one new value.
    lua_replace(L, top + 1);
    lua_settop(L, top + 1);
}

void CCLuaStack::pushCCObjectCast(lua_State* L, CCObject* owner, void* base, const char* typeName)
{
    if (!owner || !base) {
        lua_pushnil(L);
        return;
    }
    const int top = lua_gettop(L);
    pushRegistryTable(L, kCastsKey);  // top + 1
    lua_pushnumber(L, owner->m_uID);
    lua_rawget(L, top + 1);           // top + 2: the owner's casts
    // The first cast of an owner creates its table of casts. The nil is popped first so that the
    // new table takes the slot at top + 2.
    if (!lua_istable(L, top + 2)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushnumber(L, owner->m_uID);
        lua_pushvalue(L, top + 2);
        lua_rawset(L, top + 1);
    }
    lua_getfield(L, top + 2, typeName);  // top + 3
    if (lua_isnil(L, top + 3)) {
        lua_pop(L, 1);
        ObjectBox* box = static_cast<ObjectBox*>(lua_newuserdata(L, sizeof(ObjectBox)));
        // The box carries the base's address, which can differ from the owner's under multiple
        // inheritance, while the id remains the owner's.
        box->object = base;
        box->id = owner->m_uID;
        luaL_getmetatable(L, typeName);
        lua_setmetatable(L, top + 3);
        lua_pushvalue(L, TOLUA_NOPEER);
        lua_setfenv(L, top + 3);
        lua_pushvalue(L, top + 3);
        lua_setfield(L, top + 2, typeName);
        owner->m_nLuaID = static_cast<int>(owner->m_uID);
    }
    lua_replace(L, top + 1);
    lua_settop(L, top + 1);
}

// Works on the main stack whichever thread the values were pushed from, since the registry is
// common to all of them. The object is still read for its id and written to at the end, so it must
// be alive during the call.
void CCLuaStack::removeScriptObjectByCCObject(CCObject* object)
{
    const int top = lua_gettop(m_state);
    pushRegistryTable(m_state, kObjectsKey);
    lua_pushnumber(m_state, object->m_uID);
    lua_rawget(m_state, -2);
    if (lua_type(m_state, -1) == LUA_TUSERDATA) {
        // Scripts may keep the userdata after its table entry is gone, so the carried pointer is
        // cleared before the entry is dropped.
        static_cast<ObjectBox*>(lua_touserdata(m_state, -1))->object = nullptr;
        lua_pushnumber(m_state, object->m_uID);
        lua_pushnil(m_state);
        lua_rawset(m_state, top + 1);
    }
    lua_settop(m_state, top);
    pushRegistryTable(m_state, kCastsKey);
    lua_pushnumber(m_state, object->m_uID);
    lua_rawget(m_state, -2);
    if (lua_istable(m_state, -1)) {
        // Each round pops the value and leaves the key for lua_next. The boxes change but the
        // table does not, so the traversal stays valid; the owner's whole table is dropped
        // afterwards.
        for (lua_pushnil(m_state); lua_next(m_state, -2); lua_pop(m_state, 1)) {
            static_cast<ObjectBox*>(lua_touserdata(m_state, -1))->object = nullptr;
        }
        lua_pushnumber(m_state, object->m_uID);
        lua_pushnil(m_state);
        lua_rawset(m_state, top + 1);
    }
    object->m_nLuaID = 0;
    lua_settop(m_state, top);
}

// A second registration of the same C++ type replaces the first name. The map applies to all
// states, and whether a state has that type is tested at each push.
void CCLuaStack::registerScriptType(const std::type_info& type, const char* typeName)
{
    scriptTypes()[std::type_index(type)] = typeName;
}

void CCLuaStack::raiseCallError(lua_State* L, const char* function, const char* reason)
{
    luaL_error(L, "error in function '%s': %s", function, reason);
    abort();  // luaL_error does not return
}

int CCLuaStack::checkScriptHandler(lua_State* L, int index, const char* function)
{
    if (lua_type(L, index) != LUA_TFUNCTION) raiseCallError(L, function, "a function was expected");
    return registerScriptHandler(L, index);
}

int CCLuaStack::registerScriptHandler(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TFUNCTION) return 0;
    // The limit is tested before the increment, because raising INT_MAX would overflow a signed
    // int.
    if (s_lastHandler == INT_MAX) {
        CCLog("[LUA ERROR] no script handler ids are left");
        return 0;
    }
    // This has to come before the handlers table is pushed: an index of -1 would then mean that
    // table and not the function.
    index = absoluteIndex(L, index);
    const int handler = ++s_lastHandler;
    pushRegistryTable(L, kHandlersKey);
    lua_pushvalue(L, index);
    lua_rawseti(L, -2, handler);
    lua_pop(L, 1);
    return handler;
}

bool CCLuaStack::pushFunctionByHandler(int handler)
{
    if (handler <= 0) return false;  // entry 0 is the message handler
    pushRegistryTable(m_state, kHandlersKey);
    lua_rawgeti(m_state, -1, handler);
    lua_remove(m_state, -2);
    if (lua_isfunction(m_state, -1)) return true;
    lua_pop(m_state, 1);
    return false;
}

void CCLuaStack::removeScriptHandler(int handler)
{
    // Entry 0 holds the shared message handler, so an unset handler of 0 must not clear it.
    // Removing an id that has no function changes nothing.
    if (handler <= 0) return;
    pushRegistryTable(m_state, kHandlersKey);
    lua_pushnil(m_state);
    lua_rawseti(m_state, -2, handler);
    lua_pop(m_state, 1);
}

void* CCLuaStack::toUserType(lua_State* L, int index, const char* typeName)
{
    index = absoluteIndex(L, index);
    tolua_Error error;
    // The type is checked first because the read that follows takes the first word of a userdata
    // without asking which type it is.
    if (!tolua_isusertype(L, index, typeName, 0, &error)) return nullptr;
    return tolua_tousertype(L, index, nullptr);
}

int CCLuaStack::toHandlerResult(lua_State* L, int index)
{
    switch (lua_type(L, index)) {
    case LUA_TNUMBER: {
        const double number = lua_tonumber(L, index);
        // NaN fails both range tests below and has no int value, so it is caught first. With the
        // limits clamped, the final conversion is in range and cuts towards zero: 2.9 gives 2,
        // -2.9 gives -2 and 1e12 gives INT_MAX.
        if (std::isnan(number)) return 0;
        if (number <= INT_MIN) return INT_MIN;
        if (number >= INT_MAX) return INT_MAX;
        return static_cast<int>(number);
    }
    case LUA_TBOOLEAN: return lua_toboolean(L, index);
    default: return 0;
    }
}

int CCLuaStack::executeString(const char* code)
{
    if (!code) return LUA_ERRSYNTAX;
    // The code serves as its own chunk name, so Lua's messages quote its beginning as the source.
    return executeBuffer(m_state, code, strlen(code), code);
}

int CCLuaStack::executeScriptFile(const char* filename)
{
    if (!filename) return LUA_ERRFILE;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string fullPath = files->fullPathForFilename(filename);
    std::string content;
    if (!files->readFile(fullPath, content)) {
        reportError(m_state, ("cannot open " + fullPath).c_str());
        return LUA_ERRFILE;
    }
    return executeBuffer(m_state, content.data(), content.size(), ("@" + fullPath).c_str());
}

int CCLuaStack::executeBuffer(lua_State* L, const char* chunk, size_t length, const char* chunkName)
{
    const int top = lua_gettop(L);
    int status = luaLoadBuffer(L, chunk, length, chunkName);
    if (status == 0) {
        status = protectedCall(L, 0, 0);
    } else {
        // luaLoadBuffer leaves its message on the stack without reporting it, whereas
        // protectedCall reports by itself. Reporting in this branch alone keeps a failure from
        // being counted twice.
        reportError(L, lua_tostring(L, -1));
    }
    lua_settop(L, top);
    return status;
}

int CCLuaStack::executeGlobalFunction(const char* name)
{
    if (!name) return LUA_ERRRUN;
    const int top = lua_gettop(m_state);
    lua_getglobal(m_state, name);
    int status = LUA_ERRRUN;
    if (lua_isfunction(m_state, -1)) {
        status = protectedCall(m_state, 0, 0);
    } else {
        reportError(m_state, ("name '" + std::string(name) + "' does not represent a Lua function").c_str());
    }
    lua_settop(m_state, top);
    return status;
}

int CCLuaStack::executeFunctionByHandler(int handler, int argumentCount)
{
    // With five values and two arguments, base is 3: the function is inserted at 4 and the
    // arguments move to 5 and 6. Without a function the arguments are still dropped, and no error
    // is reported.
    const int base = lua_gettop(m_state) - argumentCount;
    int status = LUA_ERRRUN;
    if (pushFunctionByHandler(handler)) {
        lua_insert(m_state, base + 1);
        status = protectedCall(m_state, argumentCount, 0);
    }
    lua_settop(m_state, base);
    return status;
}

int CCLuaStack::executeFunctionByHandlerForResult(int handler, int argumentCount)
{
    const int base = lua_gettop(m_state) - argumentCount;
    int result = 0;
    if (pushFunctionByHandler(handler)) {
        lua_insert(m_state, base + 1);
        // A failed call leaves no value behind, so the top may be read as the result only when the
        // status is 0.
        if (protectedCall(m_state, argumentCount, 1) == 0) result = toHandlerResult(m_state, -1);
    }
    lua_settop(m_state, base);
    return result;
}

int CCLuaStack::protectedCall(lua_State* L, int argumentCount, int resultCount)
{
    // This is the function's own position, which the message handler takes over. With five values
    // and two arguments the handler goes to 3 and the function to 4; callPushedHandler then
    // computes 6 - 2 - 1 = 3 again. Results lie above that slot, so removing it afterwards works
    // for any number of them.
    const int handlerIndex = lua_gettop(L) - argumentCount;
    pushReportingHandler(L);
    lua_insert(L, handlerIndex);
    const int status = callPushedHandler(L, argumentCount, resultCount);
    lua_remove(L, handlerIndex);
    return status;
}

bool CCLuaStack::pushHandlerCall(int handler, int argumentCount, int& top)
{
    top = lua_gettop(m_state);
    if (handler <= 0) return false;
    // Room for the three values pushed here, the arguments and one more.
    if (!lua_checkstack(m_state, argumentCount + 4)) {
        CCLog("[LUA ERROR] no stack space for a script handler call with %d arguments", argumentCount);
        return false;
    }
    pushRegistryTable(m_state, kHandlersKey);
    // The message handler must sit directly below the function, where callPushedHandler looks for
    // it. The handlers table stays underneath until the caller restores top.
    lua_rawgeti(m_state, -1, 0);
    lua_rawgeti(m_state, -2, handler);
    if (lua_isfunction(m_state, -1)) return true;
    lua_pop(m_state, 3);
    return false;
}

int CCLuaStack::callPushedHandler(lua_State* L, int argumentCount, int resultCount)
{
    const int handlerIndex = lua_gettop(L) - argumentCount - 1;
    const CCScriptCall native = CCScriptCall::enterNative();
    const int status = lua_pcall(L, argumentCount, resultCount, handlerIndex);
    // lua_pcall returns for failed calls as well, so leave pairs with enterNative on both
    // outcomes.
    native.leave();
    if (status != 0) {
        // Lua calls no message handler for a memory error, and a handler that fails leaves "error in error
        // handling": either is reported here.
        if (status == LUA_ERRMEM || status == LUA_ERRERR) {
            const char* message = lua_tostring(L, -1);
            countError(L);
            CCLog("[LUA ERROR] %s", message ? message : "(the error is not a string)");
        }
        lua_pop(L, 1);
    }
    return status;
}

void CCLuaStack::reportError(lua_State* L, const char* message)
{
    // The message is copied to the top of the stack, which gives deliverError an absolute index.
    // The quiet signal is not consulted on this way.
    lua_pushstring(L, message ? message : "(the error is not a string)");
    deliverError(L, lua_gettop(L));
    lua_pop(L, 1);
}

// The signal is matched by raw equality, so a table must be the same table when raised. Setting
// nil removes the signal.
void CCLuaStack::setQuietSignal(lua_State* L, int index)
{
    lua_pushvalue(L, index);
    lua_setfield(L, LUA_REGISTRYINDEX, kQuietSignalKey);
}

int CCLuaStack::reportedErrors(lua_State* L)
{
    // Before the first error the field is nil, which reads as 0.
    lua_getfield(L, LUA_REGISTRYINDEX, kErrorCountKey);
    const int count = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    return count;
}

void CCLuaStack::addSearchPath(const char* path)
{
    if (!path || !*path) return;
    // Trailing slashes are cut so that the templates do not get doubled ones: "scripts//" becomes
    // "scripts". A lone "/" is kept, as it names the root.
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    lua_getglobal(m_state, "package");
    lua_getfield(m_state, -1, "path");
    const std::string current = lua_isstring(m_state, -1) ? lua_tostring(m_state, -1) : "";
    lua_pop(m_state, 1);
    // The folder added last is searched first. If the current path is empty, the text ends in a
    // semicolon, and searchModule skips the empty template after it.
    const std::string updated = folder + "/?.lua;" + folder + "/?/init.lua;" + current;
    lua_pushlstring(m_state, updated.data(), updated.size());
    lua_setfield(m_state, -2, "path");
    lua_pop(m_state, 1);
}

void CCLuaStack::setXXTEAKeyAndSign(const char* key, int keyLength, const char* sign, int signLength)
{
    if (!key || keyLength <= 0 || !sign || signLength <= 0) {
        m_key.clear();
        m_sign.clear();
        return;
    }
    // Both values are copied by length, so they may contain zero bytes. Chunks that are already
    // compiled are not affected by a change.
    m_key.assign(key, static_cast<size_t>(keyLength));
    m_sign.assign(sign, static_cast<size_t>(signLength));
}

int CCLuaStack::luaLoadBuffer(lua_State* L, const char* chunk, size_t length, const char* chunkName)
{
    // Declared outside the branch because chunk points into it after decryption and is read until
    // luaL_loadbuffer returns.
    std::string plain;
    if (CCXXTEA::isSealed(chunk, length, m_sign)) {
        std::string error;
        if (!CCXXTEA::unseal(chunk, length, m_key, m_sign, plain, error)) {
            // Adding the comparison's 1 or 0 skips a leading "@", so "@ui/button.lua" appears in
            // the message as "ui/button.lua".
            lua_pushfstring(L, "%s: %s", chunkName + (chunkName[0] == '@'), error.c_str());
            return LUA_ERRSYNTAX;
        }
        chunk = plain.data();
        length = plain.size();
    }
    // Tested after decryption, so a mark inside the encrypted text is skipped as well. The length
    // test keeps memcmp within chunks shorter than three bytes.
    if (length >= 3 && memcmp(chunk, kUtf8Bom, 3) == 0) {
        chunk += 3;
        length -= 3;
    }
    return luaL_loadbuffer(L, chunk, length, chunkName);
}

std::string CCLuaStack::moduleNameForEntry(const std::string& entryName)
{
    static const std::string extension = ".lua";
    static const std::string init = ".init";
    if (entryName.size() <= extension.size() ||
        entryName.compare(entryName.size() - extension.size(), extension.size(), extension) != 0) {
        return "";
    }
    std::string name = entryName.substr(0, entryName.size() - extension.size());
    // The prefix has to go before the slashes become dots, otherwise "./ui" would turn into
    // "..ui". In full, "./ui/init.lua" goes through "./ui/init", "ui/init" and "ui.init" to "ui",
    // while a bare "init.lua" stays "init".
    if (name.compare(0, 2, "./") == 0) name.erase(0, 2);
    for (char& c : name) {
        if (c == '/' || c == '\\') c = '.';
    }
    if (name.size() > init.size() && name.compare(name.size() - init.size(), init.size(), init) == 0) {
        name.resize(name.size() - init.size());
    }
    return name;
}

bool CCLuaStack::loadChunksFromZIP(const char* zipPath)
{
    if (!zipPath) return false;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string data;
    if (!files->readFile(files->fullPathForFilename(zipPath), data)) {
        CCLog("[LUA ERROR] cannot read the script archive %s", zipPath);
        return false;
    }
    if (CCXXTEA::isSealed(data.data(), data.size(), m_sign)) {
        std::string plain;
        std::string error;
        if (!CCXXTEA::unseal(data.data(), data.size(), m_key, m_sign, plain, error)) {
            CCLog("[LUA ERROR] %s: %s", zipPath, error.c_str());
            return false;
        }
        data.swap(plain);
    }
    std::unique_ptr<CCZipFile> zip = CCZipFile::fromBuffer(std::move(data));
    if (!zip || !zip->isOpen()) {
        CCLog("[LUA ERROR] %s is not a zip archive", zipPath);
        return false;
    }
    bool complete = true;
    // Holds the modules stored from a plain file such as "ui.lua". A later "ui/init.lua" is then
    // skipped, and in the opposite order "ui.lua" simply overwrites the entry in package.preload.
    std::set<std::string> fromModuleFiles;
    for (const std::string& entry : zip->entryNames()) {
        const std::string module = moduleNameForEntry(entry);
        // Folders and files that are not scripts have no module name; they are passed over and do
        // not make the result false.
        if (module.empty()) continue;
        const bool init = isInitEntry(entry);
        if (init && fromModuleFiles.count(module)) continue;
        std::string chunk;
        if (!zip->readEntry(entry, chunk)) {
            CCLog("[LUA ERROR] cannot read %s from %s", entry.c_str(), zipPath);
            complete = false;
            continue;
        }
        if (!preloadChunk(entry, module, chunk)) {
            complete = false;
            continue;
        }
        // Recorded only after the chunk has compiled, so a broken "ui.lua" does not keep a later
        // "ui/init.lua" from being stored.
        if (!init) fromModuleFiles.insert(module);
    }
    return complete;
}

bool CCLuaStack::preloadChunk(const std::string& entry, const std::string& module, const std::string& chunk)
{
    const int top = lua_gettop(m_state);
    const bool compiled = luaLoadBuffer(m_state, chunk.data(), chunk.size(), ("@" + entry).c_str()) == 0;
    if (compiled) {
        lua_getglobal(m_state, "package");
        lua_getfield(m_state, -1, "preload");
        // The chunk is stored without being run; the first require of the module calls it. An
        // entry that an earlier archive stored under the same name is replaced.
        lua_pushvalue(m_state, top + 1);
        lua_setfield(m_state, -2, module.c_str());
    } else {
        reportError(m_state, lua_tostring(m_state, -1));
    }
    lua_settop(m_state, top);
    return compiled;
}
