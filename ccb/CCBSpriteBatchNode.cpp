/*
 * Creates the batch with the inherited init; the loader sets its texture afterwards.
 */
#include "ccb/CCBSpriteBatchNode.h"

CCBSpriteBatchNode* CCBSpriteBatchNode::create()
{
    return ccCreate<CCBSpriteBatchNode>([](CCBSpriteBatchNode* batch) { return batch->init(); });
}
