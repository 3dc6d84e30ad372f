// Feeds arbitrary bytes to the scene-file reader: the parser, then building the tree with node loaders (files named
// in the input are looked up and not found), starting the auto-play sequence and stepping its actions.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCBReader.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "CCNode.h"
#include "CCNodeLoader.h"
#include "CCNodeLoaderLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CCNodeLoaderLibrary* library = [] {
        CCLogSetSink([](const std::string&) {});
        CCNodeLoaderLibrary* lib = CCNodeLoaderLibrary::create();
        lib->retain();
        // Node loaders only: the fuzzer has no GL context for the drawing classes.
        lib->registerCCNodeLoader("CCNode", CCNodeLoader::loader());
        return lib;
    }();
    CCPoolManager::sharedPoolManager()->push();
    CCBReader* reader = new CCBReader(library);
    CCNode* root = reader->readNodeGraphFromString(std::string(reinterpret_cast<const char*>(data), size), nullptr,
                                                   "fuzz");
    if (root) {
        root->onEnter();
        for (int i = 0; i < 4; ++i) CCDirector::sharedDirector()->getActionManager()->update(0.25f);
        root->onExit();
        root->cleanup();
    }
    reader->release();
    CCPoolManager::sharedPoolManager()->pop();
    return 0;
}
