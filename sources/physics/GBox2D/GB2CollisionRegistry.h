#ifndef QV_GBOX2D_GB2COLLISIONREGISTRY_H
#define QV_GBOX2D_GB2COLLISIONREGISTRY_H

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace gbox2d {

class GB2Collision;
class GB2ContactCallbackBase;
class GB2Node;

// Per-pair contact handlers, keyed by contact key: "<first name>::<kind>ContactWith<second name>", kind being
// "begin", "end", "pre" or "post" (Ball::beginContactWithWall). Names match exactly and case-sensitively.
//
// A key is at most kMaxContactKeyLength bytes. Registering a longer key logs a line, stores nothing and returns 0;
// a contact whose key would be longer dispatches nothing. Longer keys are refused rather than truncated, so two long
// name pairs can never share one handler.
//
// A process-wide singleton, created on first use and never destroyed.
class GB2CollisionRegistry {
public:
    static constexpr size_t kMaxContactKeyLength = 255;
    using Key = char[kMaxContactKeyLength + 1];

    static GB2CollisionRegistry* sharedInstance();

    // Native table: callbacks are not owned. Returns 1, or 0 for a key that is too long.
    int registerCollision(const char* key, GB2ContactCallbackBase* callback);
    // Clears the entry (it stays, with no callback). Returns 1.
    int unregisterCollision(const char* key);
    // Calls the native callback under the key built from a's name, the kind and b's name, if there is one.
    void callCollision(GB2Node* a, GB2Node* b, GB2Collision* collision, const char* kind);

    // Script table: handler 0 means none. Returns 1, or 0 for a key that is too long.
    int registerCollisionLua(const char* key, int handler);
    // Sets the entry to 0 (the entry stays). Returns 1.
    int unregisterCollisionLua(const char* key);
    // Calls the script handler under the key with (a as "GB2Node", b as "GB2Node", collision as "GB2Collision").
    void callCollisionLua(GB2Node* a, GB2Node* b, GB2Collision* collision, const char* kind);

    // Forgets every script handler, for a script state that is closed (a game reloaded in place); the native table
    // stays.
    void clearScriptHandlers()
    {
        m_script.clear();
        m_scriptKinds = 0;
    }

    // The entries, for inspection: 0 / null when a key has none.
    int scriptHandlerForKey(const char* key) const;
    GB2ContactCallbackBase* callbackForKey(const char* key) const;
    // False when no script key ever registered can match a contact of kind ("begin", "end", "pre" or "post"): such a
    // key contains "::<kind>ContactWith". The listener then skips the kind's keys, most of all the pre- and
    // post-solve events every touching pair sends every step.
    bool mayHaveScriptHandlers(const char* kind) const;

    // Writes "<first>::<kind>ContactWith<second>" into key and returns true, or returns false (key untouched beyond
    // its capacity) when the result would exceed kMaxContactKeyLength.
    static bool formatContactKey(Key& key, const char* first, const char* kind, const char* second);

private:
    GB2CollisionRegistry() = default;
    static bool acceptKey(const char* key, const char* operation);

    std::map<std::string, GB2ContactCallbackBase*, std::less<>> m_native;
    std::map<std::string, int, std::less<>> m_script;
    unsigned m_scriptKinds = 0;  // bit i: some script key contains "::<kind i>ContactWith" (begin, end, pre, post)
};

}  // namespace gbox2d

#endif
