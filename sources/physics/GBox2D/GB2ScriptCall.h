#ifndef QV_GBOX2D_GB2SCRIPTCALL_H
#define QV_GBOX2D_GB2SCRIPTCALL_H

struct lua_State;
class CCObject;
class b2Fixture;
struct b2Vec2;

namespace gbox2d {

// The physics layer's side of the script handler call (CCLuaEngineFix): every handler call of this folder pushes its
// arguments here, including the Box2D values that are not engine objects.
class GB2ScriptCall {
public:
    static constexpr int kMaxArguments = 8;

    // Handler 0, or one that no function has, calls nothing and gives 0. Otherwise the arguments are pushed on the
    // default script engine's stack and the handler is called protected, as every script handler call is (integer
    // result, 0 when it fails). The stack keeps the height it had, so a handler fired inside a bound call (a contact
    // during a script's world:Step) leaves that call's arguments alone.
    // push(L) pushes the arguments (at most kMaxArguments) and returns how many it pushed.
    template <class Push>
    static int call(int handler, Push&& push)
    {
        int top = 0;
        lua_State* L = prepare(handler, top);
        return L ? finish(L, push(L), top) : 0;
    }

    // The same, with the handler's number kept whole (a boolean gives 0 or 1, anything else 0).
    template <class Push>
    static double callForNumber(int handler, Push&& push)
    {
        int top = 0;
        lua_State* L = prepare(handler, top);
        return L ? finishForNumber(L, push(L), top) : 0.0;
    }

    // Pushes exactly one value: the object under typeName, or nil when the pointer is null or the type is not
    // registered in the state (so an argument count never comes out short).
    static void pushUserType(lua_State* L, void* value, const char* typeName);
    // A copy of value as a "b2Vec2" the script owns (nil when the type is not registered).
    static void pushOwnedVector(lua_State* L, const b2Vec2& value);
    static void pushObject(lua_State* L, CCObject* object, const char* typeName);
    // The four arguments of a ray-cast handler: fixture ("b2Fixture"), point and normal (new "b2Vec2" the script
    // owns) and fraction. Gives 4.
    static int pushRayCastHit(lua_State* L, b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                              float fraction);

private:
    // The default script engine's state with the handler's call pushed (CCLuaStack::pushHandlerCall), and the stack
    // height before it in top; null, with nothing pushed, when there is no function to call or no stack space.
    static lua_State* prepare(int handler, int& top);
    // Calls the handler with the pushed arguments and puts the stack back to top.
    static int finish(lua_State* L, int argumentCount, int top);
    static double finishForNumber(lua_State* L, int argumentCount, int top);
};

}  // namespace gbox2d

#endif
