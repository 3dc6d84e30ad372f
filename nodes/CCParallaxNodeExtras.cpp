/*
 * Shifts a child's parallax offset by rewriting its record in the parallax array, without touching
 * the child's own position.
 */
#include "nodes/CCParallaxNodeExtras.h"

#include "CCArray.h"
#include "CCPointObject.h"
#include "ccMacros.h"

CCParallaxNodeExtras* CCParallaxNodeExtras::create()
{
    return ccCreate<CCParallaxNodeExtras>([](CCParallaxNodeExtras* node) { return node->init(); });
}

void CCParallaxNodeExtras::increaseOffset(const CCPoint& delta, CCNode* child)
{
    for (CCObject* object : *getParallaxArray()) {
        CCPointObject* record = static_cast<CCPointObject*>(object);
        // The loop goes on after a match; offset (10, 0) plus delta (5, 0) gives (15, 0).
        if (record->getChild() == child) record->setOffset(record->getOffset() + delta);
    }
}
