/*
 * Tests an object's class at run time with one dynamic_cast per target kind, so an object of a
 * derived class passes as well as one of the kind itself. The functions keep no state, do not
 * depend on each other and leave the reference count alone.
 */
#include "bindings/LuaNodeConverter.h"

#include "CCControlButton.h"
#include "CCEditBox.h"
#include "CCLabelAtlas.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCLayer.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCNode.h"
#include "CCScale9Sprite.h"
#include "CCScrollView.h"
#include "CCSprite.h"
#include "CCTableView.h"

// dynamic_cast needs the complete target class, so each kind's header is included above; the
// forward declarations of LuaNodeConverter.h would not be enough.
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

CCControlButton* LuaNodeConverter::convertToCCControlButton(CCObject* object)
{
    return dynamic_cast<CCControlButton*>(object);
}

// The kinds need not exclude each other: an object whose class derives from two of the targets
// passes both casts.
CCTableView* LuaNodeConverter::convertToCCTableView(CCObject* object) { return dynamic_cast<CCTableView*>(object); }

CCScrollView* LuaNodeConverter::convertToCCScrollView(CCObject* object) { return dynamic_cast<CCScrollView*>(object); }

CCScale9Sprite* LuaNodeConverter::convertToCCScale9Sprite(CCObject* object)
{
    return dynamic_cast<CCScale9Sprite*>(object);
}

CCEditBox* LuaNodeConverter::convertToCCEditBox(CCObject* object) { return dynamic_cast<CCEditBox*>(object); }
