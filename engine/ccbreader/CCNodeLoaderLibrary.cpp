/*
 * Maps class names to the loaders that build them, and owns one reference to each entry.
 * Registering retains a loader, while unregistering, replacing, purging and destroying the library
 * release it. A lookup only reads the map and hands out a borrowed pointer. The stock set is
 * filled in through the same registration path as custom loaders, so the later registration of a
 * name wins.
 */
#include "CCNodeLoaderLibrary.h"

#include "CCClippingNodeLoader.h"
#include "CCControlButtonLoader.h"
#include "CCControlLoader.h"
#include "CCControlSliderLoader.h"
#include "CCEditBoxLoader.h"
#include "CCLabelAtlasLoader.h"
#include "CCLabelBMFontLoader.h"
#include "CCLabelTTFLoader.h"
#include "CCLayerColorLoader.h"
#include "CCLayerLoader.h"
#include "CCMenuItemImageLoader.h"
#include "CCMenuLoader.h"
#include "CCNodeLoader.h"
#include "CCParticleSystemQuadLoader.h"
#include "CCScale9SpriteLoader.h"
#include "CCSpriteBatchNodeLoader.h"
#include "CCSpriteLoader.h"

CCNodeLoaderLibrary* CCNodeLoaderLibrary::create()
{
    CCNodeLoaderLibrary* library = new CCNodeLoaderLibrary();
    library->autorelease();
    return library;
}

// The library comes autoreleased from create(), so the caller must retain it to keep it.
CCNodeLoaderLibrary* CCNodeLoaderLibrary::createDefault()
{
    CCNodeLoaderLibrary* library = create();
    library->registerDefaultCCNodeLoaders();
    return library;
}

// Gives back the references still held, since the map stores raw pointers and would not release
// them itself.
CCNodeLoaderLibrary::~CCNodeLoaderLibrary() { purge(); }

// Replaces entries that already use a stock name. A custom "CCSprite" loader must be registered
// after this call, or it is lost.
void CCNodeLoaderLibrary::registerDefaultCCNodeLoaders()
{
    registerCCNodeLoader("CCNode", CCNodeLoader::loader());
    registerCCNodeLoader("CCLayer", CCLayerLoader::loader());
    registerCCNodeLoader("CCLayerColor", CCLayerColorLoader::loader());
    registerCCNodeLoader("CCSprite", CCSpriteLoader::loader());
    registerCCNodeLoader("CCSpriteBatchNode", CCSpriteBatchNodeLoader::loader());
    registerCCNodeLoader("CCLabelTTF", CCLabelTTFLoader::loader());
    registerCCNodeLoader("CCLabelBMFont", CCLabelBMFontLoader::loader());
    registerCCNodeLoader("CCLabelAtlas", CCLabelAtlasLoader::loader());
    registerCCNodeLoader("CCMenu", CCMenuLoader::loader());
    registerCCNodeLoader("CCMenuItemImage", CCMenuItemImageLoader::loader());
    registerCCNodeLoader("CCClippingNode", CCClippingNodeLoader::loader());
    registerCCNodeLoader("CCParticleSystemQuad", CCParticleSystemQuadLoader::loader());
    registerCCNodeLoader("CCControl", CCControlLoader::loader());
    registerCCNodeLoader("CCControlButton", CCControlButtonLoader::loader());
    registerCCNodeLoader("CCControlSlider", CCControlSliderLoader::loader());
    registerCCNodeLoader("CCScale9Sprite", CCScale9SpriteLoader::loader());
    registerCCNodeLoader("CCEditBox", CCEditBoxLoader::loader());
}

void CCNodeLoaderLibrary::registerCCNodeLoader(const char* className, CCNodeLoader* loader)
{
    if (!className || !loader) return;
    // Retain must come before the unregister call. If the same loader is registered again and the
    // library holds its only reference, the count goes 1, 2, 1; in the other order it would reach
    // 0 and the loader would be destroyed before being stored.
    loader->retain();
    unregisterCCNodeLoader(className);
    // The key is a std::string copy, so className need not outlive the call.
    m_loaders[className] = loader;
}

void CCNodeLoaderLibrary::unregisterCCNodeLoader(const char* className)
{
    if (!className) return;
    auto it = m_loaders.find(className);
    if (it == m_loaders.end()) return;
    // Released before the erase, because the iterator is no longer valid afterwards.
    it->second->release();
    m_loaders.erase(it);
}

// Releases first and then empties the map, so no released pointer stays behind; the library can be
// filled again afterwards.
void CCNodeLoaderLibrary::purge()
{
    for (auto& entry : m_loaders) entry.second->release();
    m_loaders.clear();
}

// The caller gets no reference of its own and must retain the loader if it has to survive an
// unregister or purge.
CCNodeLoader* CCNodeLoaderLibrary::getCCNodeLoader(const char* className) const
{
    if (!className) return nullptr;
    // Uses find so that looking up an unknown name does not add a null entry, which purge would
    // later try to release.
    auto it = m_loaders.find(className);
    return it == m_loaders.end() ? nullptr : it->second;
}
