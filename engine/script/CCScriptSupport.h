#ifndef QV_CCSCRIPTSUPPORT_H
#define QV_CCSCRIPTSUPPORT_H

class CCObject;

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
    // A handler that takes one object, pushed under typeName: a finished HTTP request's completion handler, say.
    virtual int executeObjectEvent(int handler, CCObject* object, const char* typeName)
    {
        (void)handler; (void)object; (void)typeName;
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
