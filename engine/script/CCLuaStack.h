#ifndef QV_CCLUASTACK_H
#define QV_CCLUASTACK_H

#include <cstddef>
#include <string>
#include <typeinfo>

struct lua_State;
class CCObject;
class CCLuaValue;

// One Lua 5.1 state with the standard libraries and tolua, and everything native code does with it.
//
// Running code. executeString, executeScriptFile and executeGlobalFunction return 0 on success and a non-zero Lua
// status otherwise, and leave the stack as they found it. Errors, load errors included, go to the script global
// __G__TRACKBACK__ when it is a function (it is called with the message and is expected to print it with a
// traceback); otherwise they are logged as "[LUA ERROR] <message>".
//
// Loading. Every chunk, from a file, a string, require or an archive, is compiled by luaLoadBuffer. Once a key and
// sign are set, a chunk that starts with the sign is decrypted with the key first (CCXXTEA.h gives the format); a
// leading UTF-8 byte order mark is skipped. require finds files through the templates of package.path, each
// resolved and read with CCFileUtils, so a relative template is looked up under the file search paths and the
// resource root; addSearchPath puts "<path>/?.lua;<path>/?/init.lua" in front of package.path.
//
// Archives. loadChunksFromZIP compiles every ".lua" entry and stores it in package.preload under its module name
// (moduleNameForEntry): "ui/button.lua" is "ui.button", "ui/init.lua" is "ui", and where both "ui.lua" and
// "ui/init.lua" exist "ui.lua" wins whatever the entry order, as it would on disk. An archive file that starts with
// the sign is decrypted as a whole before it is opened; entries that start with the sign are decrypted one by one.
//
// Handlers. registerScriptHandler turns a function into a positive integer handler, a new one on every call (0 is
// never issued); the registry holds the function until removeScriptHandler, after which it can be collected.
// Handler ids are never reused within the process, so a stale id finds nothing rather than another function.
//
// Objects. pushCCObject gives each native object exactly one script value for as long as both live: a userdata
// carrying the object's pointer, under the script type registered for the object's dynamic C++ type (falling back
// to the name passed in), never moved to a less derived type than it already has. The value is held by the state
// until the object dies; the object's destructor calls removeScriptObjectByCCObject, which nulls the carried
// pointer, so a script still holding the value gets "invalid 'self' in function '...'" from any bound method
// instead of reaching freed memory. Such objects must be pushed through here, never with tolua_pushusertype
// (generated bindings are rewritten to do so, see cmake/QvTolua.cmake), and their classes must have CCObject on
// their first base chain, since bindings read the carried pointer as the class's own pointer.
class CCLuaStack {
public:
    CCLuaStack();
    ~CCLuaStack();
    CCLuaStack(const CCLuaStack&) = delete;
    CCLuaStack& operator=(const CCLuaStack&) = delete;

    lua_State* getLuaState() const { return m_state; }

    void clean();  // empties the stack
    void pushInt(int value);
    void pushFloat(float value);
    void pushBoolean(bool value);
    void pushString(const char* value);  // nil for null
    void pushString(const char* value, int length);
    void pushNil();
    void pushCCObject(CCObject* object, const char* typeName);
    void pushCCLuaValue(const CCLuaValue& value);

    int executeString(const char* code);
    int executeScriptFile(const char* filename);
    int executeGlobalFunction(const char* name);
    // Calls the function of handler with the argumentCount values on top of the stack (they are consumed either
    // way), keeping no result; 0 on success, non-zero when the call fails or no function has that handler.
    int executeFunctionByHandler(int handler, int argumentCount);
    // The same call keeping the function's one result, read with toHandlerResult: 0 when the call fails or no
    // function has that handler. The stack is left as it was below the arguments.
    int executeFunctionByHandlerForResult(int handler, int argumentCount);

    void addSearchPath(const char* path);
    // False when the archive cannot be read, decrypted or opened, or when one of its scripts does not compile (the
    // others are still stored).
    bool loadChunksFromZIP(const char* zipPath);
    // A null or empty key or sign turns decryption off. The key is kept only in memory and never logged.
    void setXXTEAKeyAndSign(const char* key, int keyLength, const char* sign, int signLength);
    // Compiles a chunk onto the stack of L (any thread of this state): 0 and the function pushed, or a non-zero
    // status and the message pushed, like luaL_loadbuffer.
    int luaLoadBuffer(lua_State* L, const char* chunk, size_t length, const char* chunkName);
    // Compiles and runs a chunk on L (any thread of this state) with its results dropped: 0, or the status with the
    // error reported. The stack is left as it was.
    int executeBuffer(lua_State* L, const char* chunk, size_t length, const char* chunkName);

    bool pushFunctionByHandler(int handler);  // false, and nothing pushed, when no function has that handler
    // Begins a call of handler with argumentCount arguments: makes room for them and the result, and pushes what the
    // call needs (three values, the function on top), to be followed by the arguments and callPushedHandler. top
    // gets the stack height before it, for the caller to restore. False, and nothing pushed, for handler 0, a
    // handler that no function has, or no room (logged).
    bool pushHandlerCall(int handler, int argumentCount, int& top);
    void removeScriptHandler(int handler);
    void removeScriptObjectByCCObject(CCObject* object);

    // Operations for binding code, which runs on whatever thread of the state the script called from.
    static int registerScriptHandler(lua_State* L, int index);  // 0 when the value is not a function
    // Raises the script error "error in function '<function>': <reason>" from inside a bound function. It unwinds
    // past the caller's frames, so the caller holds nothing with a destructor.
    [[noreturn]] static void raiseCallError(lua_State* L, const char* function, const char* reason);
    // The handler argument of a bound function: registerScriptHandler, or raiseCallError with "a function was
    // expected" when the value is not a function.
    static int checkScriptHandler(lua_State* L, int index, const char* function);
    static void pushCCObject(lua_State* L, CCObject* object, const char* typeName);
    // The value of a cast field (a tolua "__Base__" field): owner seen as its secondary base `base`, under typeName.
    // Each owner has one such value per type, which goes stale with the owner like the owner's own value.
    static void pushCCObjectCast(lua_State* L, CCObject* owner, void* base, const char* typeName);
    // The object pointer carried by a userdata of typeName (or a type derived from it), pointer-sized; null for
    // anything else, including a stale value.
    static void* toUserType(lua_State* L, int index, const char* typeName);
    // The integer reading of a handler result: a number gives its integer part, a boolean 0 or 1, anything else 0.
    // An object result must be read with toUserType: a pointer does not fit an int on 64-bit hosts.
    static int toHandlerResult(lua_State* L, int index);
    // Calls the function below argumentCount arguments on L (any thread of a state) with __G__TRACKBACK__ as the
    // message handler when it is a function: 0 with resultCount results (LUA_MULTRET allowed) in place of the call,
    // or the Lua status with the call removed and the error reported as every entry above reports it.
    static int protectedCall(lua_State* L, int argumentCount, int resultCount);
    // protectedCall of the function below argumentCount arguments, with the message handler right below that
    // function (as pushHandlerCall leaves them): the results replace the function and arguments on success, nothing
    // does on failure; the message handler and what is below it stay for the caller to drop.
    static int callPushedHandler(lua_State* L, int argumentCount, int resultCount);
    // Hands message (a load error, say) to __G__TRACKBACK__, or logs it when that global is not a function.
    static void reportError(lua_State* L, const char* message);
    // Every error reported through these calls is counted, and logged whenever __G__TRACKBACK__ is no function,
    // fails, or cannot run (a memory error): whatever a script does with that global, no error goes unnoticed.
    static int reportedErrors(lua_State* L);
    // The value at index ends a script run on purpose (an exit request): raised, it is neither reported nor counted.
    static void setQuietSignal(lua_State* L, int index);

    // Binding modules name the script type of each bound C++ class so that objects are pushed under their own type.
    static void registerScriptType(const std::type_info& type, const char* typeName);
    static std::string moduleNameForEntry(const std::string& entryName);  // empty for an entry that is not ".lua"

private:
    bool preloadChunk(const std::string& entry, const std::string& module, const std::string& chunk);

    lua_State* m_state;
    std::string m_key;
    std::string m_sign;
};

#endif
