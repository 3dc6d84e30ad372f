/*
 * Keeps two tables of per-pair contact handlers, one of native callbacks and one of script handler
 * numbers, and finds the entry for a contact event by a text key. Both dispatch calls build the
 * key in a stack buffer from the two node names and the event kind, look it up and call what they
 * find. The script table also has a bit mask of the kinds its keys mention, so
 * mayHaveScriptHandlers can turn an event away before a key is built. Unregistering blanks an
 * entry but leaves it, and its mask bit, in place.
 */
#include "sources/physics/GBox2D/GB2CollisionRegistry.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <lua.hpp>

#include "CCLog.h"
#include "sources/physics/GBox2D/GB2ContactCallbackBase.h"
#include "sources/physics/GBox2D/GB2Node.h"
#include "sources/physics/GBox2D/GB2ScriptCall.h"

namespace gbox2d {

namespace {

// The position of a kind here is its bit in m_scriptKinds and its index in the switch of
// mayHaveScriptHandlers, so a new order here needs the same order there.
const char* const kKinds[] = {"begin", "end", "pre", "post"};
const size_t kKindCount = sizeof(kKinds) / sizeof(kKinds[0]);

}  // namespace

GB2CollisionRegistry* GB2CollisionRegistry::sharedInstance()
{
    static GB2CollisionRegistry* instance = new GB2CollisionRegistry();
    return instance;
}

// Built by copying the pieces: this runs twice for every contact event of every pair, and formatting was a
// measurable part of a step with pair handlers.
bool GB2CollisionRegistry::formatContactKey(Key& key, const char* first, const char* kind, const char* second)
{
    const std::string_view pieces[] = {first ? first : "", "::", kind ? kind : "", "ContactWith", second ? second : ""};
    size_t length = 0;
    for (std::string_view piece : pieces) length += piece.size();
    // Ball, begin and Wall give 4 + 2 + 5 + 11 + 4 = 26 bytes. A total of 255 still fits, because
    // Key has one more byte for the terminator.
    if (length > kMaxContactKeyLength) return false;
    char* out = key;
    for (std::string_view piece : pieces) out = std::copy(piece.begin(), piece.end(), out);
    *out = '\0';
    return true;
}

bool GB2CollisionRegistry::acceptKey(const char* key, const char* operation)
{
    if (!key) {
        CCLog("GB2CollisionRegistry::%s: no contact key; nothing registered", operation);
        return false;
    }
    const size_t length = std::strlen(key);
    if (length > kMaxContactKeyLength) {
        CCLog("GB2CollisionRegistry::%s: the contact key has %zu bytes, more than the %zu allowed; nothing registered",
              operation, length, kMaxContactKeyLength);
        return false;
    }
    return true;
}

int GB2CollisionRegistry::registerCollision(const char* key, GB2ContactCallbackBase* callback)
{
    if (!acceptKey(key, "registerCollision")) return 0;
    m_native[key] = callback;
    return 1;
}

int GB2CollisionRegistry::unregisterCollision(const char* key)
{
    if (key && std::strlen(key) <= kMaxContactKeyLength) m_native[key] = nullptr;
    return 1;
}

int GB2CollisionRegistry::registerCollisionLua(const char* key, int handler)
{
    if (!acceptKey(key, "registerCollisionLua")) return 0;
    m_script[key] = handler;
    const std::string_view text(key);
    // A name can itself contain such a piece, so the search goes through the whole list and may
    // set several bits. Ball::preContactWithWall sets bit 2, a mask value of 4.
    for (size_t kind = 0; kind < kKindCount; ++kind) {
        if (text.find(std::string("::") + kKinds[kind] + "ContactWith") != std::string_view::npos) {
            m_scriptKinds |= 1u << kind;
        }
    }
    return 1;
}

// Asked for every contact event of a step: the kind is told by its first two letters.
bool GB2CollisionRegistry::mayHaveScriptHandlers(const char* kind) const
{
    if (m_script.empty() || !kind) return false;
    size_t i = kKindCount;
    switch (kind[0]) {
    case 'b': i = 0; break;
    case 'e': i = 1; break;
    case 'p': i = kind[1] == 'r' ? 2 : 3; break;
    default: break;
    }
    // An unknown kind has no bit to test, so the answer is the cautious true and the lookup
    // decides.
    if (i == kKindCount || std::strcmp(kind, kKinds[i]) != 0) return true;
    return (m_scriptKinds & (1u << i)) != 0;
}

int GB2CollisionRegistry::unregisterCollisionLua(const char* key)
{
    if (key && std::strlen(key) <= kMaxContactKeyLength) m_script[key] = 0;
    return 1;
}

int GB2CollisionRegistry::scriptHandlerForKey(const char* key) const
{
    auto pos = key ? m_script.find(std::string_view(key)) : m_script.end();
    return pos == m_script.end() ? 0 : pos->second;
}

GB2ContactCallbackBase* GB2CollisionRegistry::callbackForKey(const char* key) const
{
    auto pos = key ? m_native.find(std::string_view(key)) : m_native.end();
    return pos == m_native.end() ? nullptr : pos->second;
}

void GB2CollisionRegistry::callCollision(GB2Node* a, GB2Node* b, GB2Collision* collision, const char* kind)
{
    if (!a || !b || m_native.empty()) return;
    Key key;
    if (!formatContactKey(key, a->nameForObject(), kind, b->nameForObject())) return;
    // The lookup is over and holds no place in the map, so a callback may register or unregister
    // keys while it runs.
    if (GB2ContactCallbackBase* callback = callbackForKey(key)) callback->collide(a, b, collision);
}

void GB2CollisionRegistry::callCollisionLua(GB2Node* a, GB2Node* b, GB2Collision* collision, const char* kind)
{
    if (!a || !b || m_script.empty()) return;
    Key key;
    if (!formatContactKey(key, a->nameForObject(), kind, b->nameForObject())) return;
    const int handler = scriptHandlerForKey(key);
    GB2ScriptCall::call(handler, [&](lua_State* L) {
        GB2ScriptCall::pushObject(L, a, "GB2Node");
        GB2ScriptCall::pushObject(L, b, "GB2Node");
        GB2ScriptCall::pushUserType(L, collision, "GB2Collision");
        return 3;
    });
}

}  // namespace gbox2d
