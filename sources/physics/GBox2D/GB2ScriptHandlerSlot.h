#ifndef QV_GBOX2D_GB2SCRIPTHANDLERSLOT_H
#define QV_GBOX2D_GB2SCRIPTHANDLERSLOT_H

namespace gbox2d {

// The one script handler of a physics callback object: a plain integer, 0 = none. Unregistering stores 0 and does
// not release the function.
class GB2ScriptHandlerSlot {
public:
    void registerScriptHandler(int handler) { m_handler = handler; }
    void unregisterScriptHandler() { m_handler = 0; }
    int getScriptHandler() const { return m_handler; }
    void setScriptHandler(int handler) { m_handler = handler; }

protected:
    int m_handler = 0;
};

}  // namespace gbox2d

#endif
