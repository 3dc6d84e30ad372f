#ifndef QV_CCSCRIPTSUPPORT_H
#define QV_CCSCRIPTSUPPORT_H

class CCLayer;
class CCNode;
class CCObject;
class CCSet;
class CCTouch;

// What the engine asks of an installed script engine. The engine core knows no script language; the script host
// implements this and installs itself in the manager.
class CCScriptEngineProtocol {
public:
    virtual ~CCScriptEngineProtocol() {}

    // A native object with a script value is being destroyed: its script value must stop reaching it.
    virtual void removeScriptObjectByCCObject(CCObject* object) = 0;
    // Forgets a script handler so that its function can be collected.
    virtual void removeScriptHandler(int handler) = 0;

    virtual int executeString(const char* code) = 0;
    virtual int executeScriptFile(const char* path) = 0;
    virtual int executeGlobalFunction(const char* name) = 0;
    // Calls a script observer of the notification centre with the notification's name.
    virtual int executeNotificationEvent(int handler, const char* name) = 0;

    // The engine's script callbacks. An engine without scripts ignores them; none is called with handler 0.
    // A node's event handler is called with the event: "enter", "exit", "enterTransitionFinish",
    // "exitTransitionStart" or "cleanup".
    virtual int executeNodeEvent(CCNode* node, const char* event) { (void)node; (void)event; return 0; }
    // A scheduled script function or a node's per-frame script update, called with the frame delta.
    virtual int executeSchedule(int handler, float dt) { (void)handler; (void)dt; return 0; }
    // A layer's script touch handler, with the event ("began", "moved", "ended", "cancelled") and the GL location of
    // one touch, or a table {x1, y1, id1, x2, y2, id2, ...} of a set of touches. The result is the handler's answer
    // as an integer: a "began" answered with true (1) claims the touch.
    virtual int executeLayerTouchEvent(CCLayer* layer, const char* event, CCTouch* touch)
    {
        (void)layer; (void)event; (void)touch;
        return 0;
    }
    virtual int executeLayerTouchesEvent(CCLayer* layer, const char* event, CCSet* touches)
    {
        (void)layer; (void)event; (void)touches;
        return 0;
    }
    // A handler that takes one object, pushed under typeName: a finished HTTP request's completion handler, say.
    virtual int executeObjectEvent(int handler, CCObject* object, const char* typeName)
    {
        (void)handler; (void)object; (void)typeName;
        return 0;
    }
    // A control's event handler, called with the control (pushed under typeName) and the event code: a control-event
    // bit, or an edit box's event.
    virtual int executeControlEvent(int handler, CCObject* control, const char* typeName, int event)
    {
        (void)handler; (void)control; (void)typeName; (void)event;
        return 0;
    }
};

// Holds the one installed script engine, if any.
class CCScriptEngineManager {
public:
    static CCScriptEngineManager* sharedManager();
    static void purgeSharedManager();

    CCScriptEngineProtocol* getScriptEngine() const { return m_engine; }
    // Takes ownership; the previous engine, if any, is deleted.
    void setScriptEngine(CCScriptEngineProtocol* engine);
    void removeScriptEngine();

private:
    CCScriptEngineManager() : m_engine(nullptr) {}
    ~CCScriptEngineManager();
    CCScriptEngineProtocol* m_engine;
};

#endif
