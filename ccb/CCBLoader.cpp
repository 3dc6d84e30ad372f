#include "ccb/CCBLoader.h"

#include "CCBReader.h"
#include "CCNodeLoaderLibrary.h"

namespace {

CCNodeLoaderLibrary* s_library = nullptr;

CCNode* readNestedFile(const char* file, CCBReader*) { return CCBLoader::nodeFromCCBFile(file); }

}  // namespace

CCNodeLoaderLibrary* CCBLoader::getLib()
{
    if (s_library) return s_library;
    s_library = CCNodeLoaderLibrary::createDefault();
    s_library->retain();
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
    reader->release();
    return root;
}

void CCBLoader::cleanCache()
{
    getLib();
    CCBReader::purgeCache();
}
