/*
 * A null world counts as locked only while a contact handler's Scope is open.
 */
#include "sources/physics/GBox2D/GB2WorldLock.h"

#include <box2d/b2_world.h>

namespace gbox2d {

int GB2WorldLock::s_depth = 0;

bool GB2WorldLock::isLocked(const b2World* world)
{
    return s_depth > 0 || (world && world->IsLocked());
}

}  // namespace gbox2d
