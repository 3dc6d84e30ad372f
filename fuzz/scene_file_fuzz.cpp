// Feeds arbitrary bytes to the scene-file reader: the parser, then building the tree with every stock loader (files
// named in the input are looked up and not found), starting the auto-play sequence and stepping its actions. The
// drawing classes need a GL context: a headless one, or, where none can be made, the node loader alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCBReader.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLog.h"
#include "CCNode.h"
#include "CCNodeLoader.h"
#include "CCNodeLoaderLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CCNodeLoaderLibrary* library = [] {
        CCLogSetSink([](const std::string&) {});
        setenv("EGL_PLATFORM", "surfaceless", 0);
        const bool drawing = CCEGLView::sharedOpenGLView()->initHeadless(256, 256);
        CCNodeLoaderLibrary* lib = drawing ? CCNodeLoaderLibrary::createDefault() : CCNodeLoaderLibrary::create();
        lib->retain();
        if (!drawing) lib->registerCCNodeLoader("CCNode", CCNodeLoader::loader());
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
