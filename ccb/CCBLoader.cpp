/*
 * Builds one shared loader library on first use and reads scene files through it. Reads with a
 * usable name, registrations and cache clearing go through getLib first, so the library and the
 * reader's hooks are in place before they do their work. Nested files come back in through
 * readNestedFile, which calls nodeFromCCBFile again with a reader of its own.
 */
#include "ccb/CCBLoader.h"

#include "CCBReader.h"
#include "CCNodeLoaderLibrary.h"
#include "ccb/CCBActionLoader.h"
#include "ccb/CCBButtonLoader.h"
#include "ccb/CCBCheckBoxLoader.h"
#include "ccb/CCBClippingNodeLoader.h"
#include "ccb/CCBEditBoxLoader.h"
#include "ccb/CCBMusicLoader.h"
#include "ccb/CCBSButtonLoader.h"
#include "ccb/CCBSliderLoader.h"
#include "ccb/CCBSpriteBatchNodeLoader.h"
#include "ccb/CCLayoutBoxLoader.h"

namespace {

CCNodeLoaderLibrary* s_library = nullptr;

CCNode* readNestedFile(const char* file, CCBReader*) { return CCBLoader::nodeFromCCBFile(file); }

}  // namespace

CCNodeLoaderLibrary* CCBLoader::getLib()
{
    if (s_library) return s_library;
    s_library = CCNodeLoaderLibrary::createDefault();
    // The static pointer needs a reference of its own to outlive the current autorelease pool;
    // nothing here gives it back.
    s_library->retain();
    s_library->registerCCNodeLoader("CCBSlider", CCBSliderLoader::loader());
    s_library->registerCCNodeLoader("CCBButton", CCBButtonLoader::loader());
    s_library->registerCCNodeLoader("CCBClippingNode", CCBClippingNodeLoader::loader());
    s_library->registerCCNodeLoader("CCLayoutBox", CCLayoutBoxLoader::loader());
    s_library->registerCCNodeLoader("CCBEditBox", CCBEditBoxLoader::loader());
    s_library->registerCCNodeLoader("CCBSButton", CCBSButtonLoader::loader());
    s_library->registerCCNodeLoader("CCBSpriteBatchNode", CCBSpriteBatchNodeLoader::loader());
    s_library->registerCCNodeLoader("CCBCheckBox", CCBCheckBoxLoader::loader());
    s_library->registerCCNodeLoader("CCBMusic", CCBMusicLoader::loader());
    s_library->registerCCNodeLoader("CCBAction", CCBActionLoader::loader());
    // The static is already set at this point, so a nested read that calls getLib gets this
    // library and does not build a second one.
    CCBReader::setSubFileLoader(&readNestedFile);
    CCBReader::setScriptLibrary(s_library);
    return s_library;
}

void CCBLoader::registerCCNodeLoader(const char* className, CCNodeLoader* loader)
{
    getLib()->registerCCNodeLoader(className, loader);
}

void CCBLoader::unregisterCCNodeLoader(const char* className) { getLib()->unregisterCCNodeLoader(className); }

CCNode* CCBLoader::nodeFromCCBFile(const char* file)
{
    if (!file || !*file) return nullptr;
    CCBReader* reader = new CCBReader(getLib());
    reader->setScriptControlled(false);
    CCNode* root = reader->readNodeGraphFromFile(file);
    // Gives back the one reference that new created; the reader serves a single file.
    reader->release();
    return root;
}

void CCBLoader::cleanCache()
{
    getLib();
    CCBReader::purgeCache();
}
