/*
 * Makes the label and stores its control text, with null kept as empty text.
 */
#include "ccb/CCBAction.h"

CCBAction* CCBAction::create()
{
    return ccCreate<CCBAction>([](CCBAction* label) { return label->init(); });
}

void CCBAction::setControl(const char* control)
{
    m_control = control ? control : "";
    setColor(ccc3(255, 0, 0));
    setPosition(CCPoint(-9999, -9999));
}
