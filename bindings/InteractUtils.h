#ifndef QV_BINDINGS_INTERACTUTILS_H
#define QV_BINDINGS_INTERACTUTILS_H

#include <string>

#include "CCObject.h"

class CCArray;
struct lua_State;

// Script files and global script functions reached from scripts (bound as InteractUtils) and from native code, on
// the default script engine's state. Render thread only.
//
// The luaGetVar and luaCallFunction methods first load and run file (resolved through the file utilities, loaded
// like every chunk, so a sealed file is opened with the script key) on every call: they rely on the file defining
// globals. Errors of loading and running go to __G__TRACKBACK__ or the log. The methods that yield text yield null
// (nil in scripts) when the file fails, or when the global is missing or of the wrong type; the text stays valid
// until the next call of one of them. Each method leaves the stack at the height it found.
class InteractUtils : public CCObject {
public:
    // The process-wide instance, created on first use; it is never released.
    static InteractUtils* getInstance();

    void luaDoFile(const char* file);
    void luaDoStatement(const char* text);
    void luaDoGlobalFunction(const char* name);

    // The global as text when it is a string or a number.
    const char* luaGetVarString(const char* file, const char* name);
    // tableName[key] as text when it is a string or a number.
    const char* luaGetVarOneOfTable(const char* file, const char* tableName, const char* key);
    // Every entry of the global table as key ":" value "\t", in traversal order (empty text for an empty table); a
    // key or value that is neither a string nor a number reads as empty text.
    const char* luaGetVarTable(const char* file, const char* tableName);

    // Calls the global function with typed arguments: values and types are arrays of CCString; for each of the first
    // min(#values, #types) entries the type "string" passes the value's text, "int" its integer value, "bool" its
    // boolean value, and any other type (or a value that is not a CCString) passes nil. Script errors of the call
    // propagate to the calling script; called from native code with no script running, they are reported instead.
    // These are script-facing: native code calls script functions through LuaHandlerCall, and native code running
    // inside a bound function must not call these (an error would unwind through its frames).
    // luaCallFunctionP ignores a failure of the file and calls the function anyway.
    void luaCallFunctionP(const char* file, const char* functionName, CCArray* values, CCArray* types);
    // As luaCallFunctionP with one result, returned as text (null when it is neither a string nor a number).
    const char* luaCallFunctionPR(const char* file, const char* functionName, CCArray* values, CCArray* types);

    // The same on the thread L, the forms bound for scripts: a script calls them on its own thread (a coroutine's
    // inside a coroutine), so that an error of the call ends that coroutine's resume like any other error.
    const char* luaGetVarString(lua_State* L, const char* file, const char* name);
    const char* luaGetVarOneOfTable(lua_State* L, const char* file, const char* tableName, const char* key);
    const char* luaGetVarTable(lua_State* L, const char* file, const char* tableName);
    void luaCallFunctionP(lua_State* L, const char* file, const char* functionName, CCArray* values, CCArray* types);
    const char* luaCallFunctionPR(lua_State* L, const char* file, const char* functionName, CCArray* values,
                                  CCArray* types);

private:
    InteractUtils() = default;
    const char* keep(const char* text, size_t length);

    std::string m_text;  // the latest text result
};

#endif
