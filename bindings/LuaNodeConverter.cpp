#include "bindings/LuaNodeConverter.h"

#include "CCLabelAtlas.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCLayer.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCNode.h"
#include "CCSprite.h"

CCNode* LuaNodeConverter::convertToCCNode(CCObject* object) { return dynamic_cast<CCNode*>(object); }

CCLayer* LuaNodeConverter::convertToCCLayer(CCObject* object) { return dynamic_cast<CCLayer*>(object); }

CCSprite* LuaNodeConverter::convertToCCSprite(CCObject* object) { return dynamic_cast<CCSprite*>(object); }

CCLabelAtlas* LuaNodeConverter::convertToCCLabelAtlas(CCObject* object)
{
    return dynamic_cast<CCLabelAtlas*>(object);
}

CCLabelBMFont* LuaNodeConverter::convertToCCLabelBMFont(CCObject* object)
{
    return dynamic_cast<CCLabelBMFont*>(object);
}

CCLabelTTF* LuaNodeConverter::convertToCCLabelTTF(CCObject* object) { return dynamic_cast<CCLabelTTF*>(object); }

CCMenu* LuaNodeConverter::convertToCCMenu(CCObject* object) { return dynamic_cast<CCMenu*>(object); }

CCMenuItem* LuaNodeConverter::convertToCCMenuItem(CCObject* object) { return dynamic_cast<CCMenuItem*>(object); }
