#ifndef QV_BINDINGS_LUANODECONVERTER_H
#define QV_BINDINGS_LUANODECONVERTER_H

class CCObject;
class CCNode;
class CCLayer;
class CCSprite;
class CCLabelAtlas;
class CCLabelBMFont;
class CCLabelTTF;
class CCMenu;
class CCMenuItem;
class CCControlButton;
class CCTableView;
class CCScrollView;
class CCScale9Sprite;
class CCEditBox;

// Down-casts for scripts (bound as LuaNodeConverter): each function gives the same object as its target kind, or
// null when the object is null or not of that kind, and the script gets it under the target's script type.
//
// Targets, in registration order: node, layer, sprite, atlas label, bitmap-font label, TTF label, menu, menu item,
// control button, table view, scroll view, nine-slice sprite, edit box. A target joins in its place when its engine
// kind exists: one declaration here, one line in LuaNodeConverter.cpp and one in LuaNodeConverter.pkg.
class LuaNodeConverter {
public:
    static CCNode* convertToCCNode(CCObject* object);
    static CCLayer* convertToCCLayer(CCObject* object);
    static CCSprite* convertToCCSprite(CCObject* object);
    static CCLabelAtlas* convertToCCLabelAtlas(CCObject* object);
    static CCLabelBMFont* convertToCCLabelBMFont(CCObject* object);
    static CCLabelTTF* convertToCCLabelTTF(CCObject* object);
    static CCMenu* convertToCCMenu(CCObject* object);
    static CCMenuItem* convertToCCMenuItem(CCObject* object);
    static CCControlButton* convertToCCControlButton(CCObject* object);
    static CCTableView* convertToCCTableView(CCObject* object);
    static CCScrollView* convertToCCScrollView(CCObject* object);
    static CCScale9Sprite* convertToCCScale9Sprite(CCObject* object);
    static CCEditBox* convertToCCEditBox(CCObject* object);
};

#endif
