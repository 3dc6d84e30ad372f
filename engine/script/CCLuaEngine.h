#ifndef QV_CCLUAENGINE_H
#define QV_CCLUAENGINE_H

#include <memory>

#include "CCScriptSupport.h"

class CCLuaStack;

// The script engine of the game: one Lua stack, reached by the engine through CCScriptEngineProtocol.
//
// defaultEngine() creates the engine on first use, with the engine's own bindings (CCEngineBindings) open in its state.
// The launch installs it in CCScriptEngineManager, which owns it from then on and deletes it when the engine is
// removed or replaced. After that, defaultEngine() creates a new one.
//
// The engine's script hooks (node events, scheduled functions, script updates, layer touches) call the handler the
// object holds; a failed call is reported like any script error, and the stack is left as found.
class CCLuaEngine : public CCScriptEngineProtocol {
public:
    static CCLuaEngine* defaultEngine();
    ~CCLuaEngine() override;

    CCLuaStack* getLuaStack() const { return m_stack.get(); }

    void removeScriptObjectByCCObject(CCObject* object) override;
    void removeScriptHandler(int handler) override;
    int executeString(const char* code) override;
    int executeScriptFile(const char* filename) override;
    int executeGlobalFunction(const char* name) override;
    // The observer is called with the notification's name as its one argument.
    int executeNotificationEvent(int handler, const char* name) override;
    int executeNodeEvent(CCNode* node, const char* event) override;
    int executeSchedule(int handler, float dt) override;
    int executeLayerTouchEvent(CCLayer* layer, const char* event, CCTouch* touch) override;
    int executeLayerTouchesEvent(CCLayer* layer, const char* event, CCSet* touches) override;
    int executeObjectEvent(int handler, CCObject* object, const char* typeName) override;
    int executeControlEvent(int handler, CCObject* control, const char* typeName, int event) override;

    void addSearchPath(const char* path);

private:
    CCLuaEngine();
    std::unique_ptr<CCLuaStack> m_stack;
};

#endif
