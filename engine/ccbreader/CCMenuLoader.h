#ifndef QV_CCMENULOADER_H
#define QV_CCMENULOADER_H

#include "CCLayerLoader.h"

// Builds menus; their items are the child nodes of the file.
class CCMenuLoader : public CCLayerLoader {
public:
    static CCMenuLoader* loader();
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

};

#endif
