#ifndef QV_CCSCRIPTHANDLER_H
#define QV_CCSCRIPTHANDLER_H

// A script handler owned by the object that stores it: the previous handler is released in the installed script
// engine when a new one is stored, when it is reset and when the owner is destroyed, so its function can be
// collected. Not copyable: one owner per handler (objects that share a handler share its owner). Render thread only.
class CCScriptHandler {
public:
    CCScriptHandler() = default;
    explicit CCScriptHandler(int handler) : m_handler(handler) {}
    ~CCScriptHandler() { reset(); }
    CCScriptHandler(const CCScriptHandler&) = delete;
    CCScriptHandler& operator=(const CCScriptHandler&) = delete;

    int get() const { return m_handler; }
    bool isSet() const { return m_handler != 0; }
    // Storing the handler already held keeps it.
    void set(int handler);
    void reset();
    // Gives the handler up without releasing it, for an owner that hands it on.
    int take();

private:
    int m_handler = 0;
};

#endif
