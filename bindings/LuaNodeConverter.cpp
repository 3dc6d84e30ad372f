#include "bindings/LuaNodeConverter.h"

#include "CCLayer.h"
#include "CCNode.h"

CCNode* LuaNodeConverter::convertToCCNode(CCObject* object) { return dynamic_cast<CCNode*>(object); }

CCLayer* LuaNodeConverter::convertToCCLayer(CCObject* object) { return dynamic_cast<CCLayer*>(object); }
