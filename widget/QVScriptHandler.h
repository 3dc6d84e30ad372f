#ifndef QV_WIDGET_QVSCRIPTHANDLER_H
#define QV_WIDGET_QVSCRIPTHANDLER_H

namespace qvframework {
namespace widget {

// A script handler owned by the widget that stores it: the previous handler is released in the script engine when a
// new one is stored, when it is reset and when the owner is destroyed, so its function can be collected.
class QVScriptHandler {
public:
    QVScriptHandler() = default;
    ~QVScriptHandler() { reset(); }
    QVScriptHandler(const QVScriptHandler&) = delete;
    QVScriptHandler& operator=(const QVScriptHandler&) = delete;

    int get() const { return m_handler; }
    bool isSet() const { return m_handler != 0; }
    void set(int handler);
    void reset();

private:
    int m_handler = 0;
};

}  // namespace widget
}  // namespace qvframework

#endif
