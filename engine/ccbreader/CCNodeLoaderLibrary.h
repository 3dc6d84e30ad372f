#ifndef QV_CCNODELOADERLIBRARY_H
#define QV_CCNODELOADERLIBRARY_H

#include <map>
#include <string>

#include "CCObject.h"

class CCNodeLoader;

// The node loaders a reader may use, by the class names scene files give. Loaders are retained; registering a name
// again replaces its loader.
//
// The stock classes: CCNode, CCLayer, CCLayerColor, CCSprite, CCSpriteBatchNode, CCLabelTTF, CCLabelBMFont,
// CCLabelAtlas, CCMenu, CCMenuItemImage, CCClippingNode, CCParticleSystemQuad, CCControl, CCControlButton,
// CCControlSlider, CCScale9Sprite and CCEditBox.
class CCNodeLoaderLibrary : public CCObject {
public:
    static CCNodeLoaderLibrary* create();         // empty
    static CCNodeLoaderLibrary* createDefault();  // with the stock loaders
    ~CCNodeLoaderLibrary() override;

    void registerDefaultCCNodeLoaders();
    // A null loader or name is ignored.
    void registerCCNodeLoader(const char* className, CCNodeLoader* loader);
    void unregisterCCNodeLoader(const char* className);
    void purge();
    // Null when no loader has the name.
    CCNodeLoader* getCCNodeLoader(const char* className) const;

private:
    std::map<std::string, CCNodeLoader*> m_loaders;
};

#endif
