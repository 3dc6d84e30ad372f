#include "ccb/CCBHelper.h"

#include "CCBAnimationManager.h"
#include "CCBReader.h"
#include "CCNodeLoaderLibrary.h"
#include "ccb/CCBLoader.h"

CCNode* CCBHelper::openCCB(const char* file, const char* className, CCNodeLoader* loader, CCObject* owner,
                           CCBAnimationManager** animationManager)
{
    CCBLoader::getLib();  // nested files load through the game's library
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::createDefault();
    if (loader && className) library->registerCCNodeLoader(className, loader);
    CCBReader* reader = new CCBReader(library);
    reader->autorelease();
    CCNode* root = reader->readNodeGraphFromFile(file, owner);
    if (animationManager) {
        // The reader goes with the frame's pool; the manager must last at least as long for the caller.
        CCBAnimationManager* manager = reader->getAnimationManager();
        manager->retain();
        manager->autorelease();
        *animationManager = manager;
    }
    return root;
}

CCNode* CCBHelper::openCCB(const char* file, const char* className, CCNodeLoader* loader)
{
    return openCCB(file, className, loader, nullptr, nullptr);
}
