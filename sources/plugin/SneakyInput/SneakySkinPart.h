#ifndef QV_PLUGIN_SNEAKYINPUT_SNEAKYSKINPART_H
#define QV_PLUGIN_SNEAKYINPUT_SNEAKYSKINPART_H

#include "CCNode.h"
#include "CCStrongRef.h"

// One retained child part of a skinned container: the previous part leaves its parent (with cleanup) and is released,
// the new one is retained and added at z. False, and nothing changed, when part already is the slot's part.
template <class Part>
bool replaceSkinPart(CCNode* container, CCStrongRef<Part>& slot, Part* part, int z)
{
    if (part == slot) return false;
    if (slot) slot->removeFromParentAndCleanup(true);
    slot.reset(part);
    if (part) container->addChild(part, z);
    return true;
}

#endif
