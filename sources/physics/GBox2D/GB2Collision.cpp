/*
 * Passes the enabled flag through to the held contact, and tolerates having no contact.
 */
#include "sources/physics/GBox2D/GB2Collision.h"

#include <box2d/b2_contact.h>

namespace gbox2d {

bool GB2Collision::isEnabled()
{
    return m_contact && m_contact->IsEnabled();
}

void GB2Collision::setEnabled(bool enabled)
{
    if (m_contact) m_contact->SetEnabled(enabled);
}

}  // namespace gbox2d
