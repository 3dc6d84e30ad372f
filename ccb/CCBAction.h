#ifndef QV_CCB_CCBACTION_H
#define QV_CCB_CCBACTION_H

#include <string>

#include "CCLabelTTF.h"

// An invisible label that carries configuration text for scripts: the label's string is the configuration, and a
// label with a control text is coloured red and moved far off screen, to (-9999, -9999), so it is never seen.
class CCBAction : public CCLabelTTF {
public:
    static CCBAction* create();

    const char* getConfigs() { return getString(); }
    void setControl(const char* control);
    const std::string& getControl() const { return m_control; }

private:
    std::string m_control;
};

#endif
