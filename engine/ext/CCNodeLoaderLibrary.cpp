/*
 * Maps class names to node loaders and holds one reference to each registered loader until it is
 * replaced, unregistered or purged. The shared library is built on first use with the default
 * loaders already in it, while library() gives an empty, autoreleased one.
 */
#include "ext/CCNodeLoaderLibrary.h"

#include "ext/CCStandardLoaders.h"

NS_CC_EXT_BEGIN
namespace {
CCNodeLoaderLibrary* g_shared = nullptr;
}

CCNodeLoaderLibrary::~CCNodeLoaderLibrary() { purge(true); }

CCNodeLoaderLibrary* CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary() {
    if (!g_shared) {
        g_shared = new CCNodeLoaderLibrary();
        g_shared->registerDefaultCCNodeLoaders();
    }
    return g_shared;
}

// Also nulls the pointer, so the next sharedCCNodeLoaderLibrary call builds a fresh library. That
// one holds the defaults alone, and other classes must be registered again.
void CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary() { CC_SAFE_RELEASE_NULL(g_shared); }

CCNodeLoaderLibrary* CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary() {
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::library();
    library->registerDefaultCCNodeLoaders();
    return library;
}

CCNodeLoaderLibrary* CCNodeLoaderLibrary::library() {
    auto* library = new CCNodeLoaderLibrary();
    library->autorelease();
    return library;
}

// The loaders arrive autoreleased; the retain in registerCCNodeLoader keeps them alive. Calling
// this after custom registrations replaces those made under the same names.
void CCNodeLoaderLibrary::registerDefaultCCNodeLoaders() {
    registerCCNodeLoader("CCNode", CCNodeLoader::loader());
    registerCCNodeLoader("CCSprite", CCSpriteLoader::loader());
    registerCCNodeLoader("CCLayer", CCLayerLoader::loader());
    registerCCNodeLoader("CCLayerColor", CCLayerColorLoader::loader());
    registerCCNodeLoader("CCLabelTTF", CCLabelTTFLoader::loader());
    registerCCNodeLoader("CCLabelBMFont", CCLabelBMFontLoader::loader());
    registerCCNodeLoader("CCScale9Sprite", CCScale9SpriteLoader::loader());
    registerCCNodeLoader("CCMenu", CCMenuLoader::loader());
    registerCCNodeLoader("CCMenuItemImage", CCMenuItemImageLoader::loader());
    registerCCNodeLoader("CCControlButton", CCControlButtonLoader::loader());
}

void CCNodeLoaderLibrary::registerCCNodeLoader(const char* pClassName, CCNodeLoader* pCCNodeLoader) {
    if (!pClassName || !pCCNodeLoader) return;
    // Retaining before the old entry is released matters when the same loader is registered again:
    // its count goes from 1 to 2 and back to 1, where the other order would destroy it.
    pCCNodeLoader->retain();
    auto it = m_loaders.find(pClassName);
    if (it != m_loaders.end()) {
        it->second->release();
        it->second = pCCNodeLoader;
    } else {
        m_loaders.emplace(pClassName, pCCNodeLoader);
    }
}

void CCNodeLoaderLibrary::unregisterCCNodeLoader(const char* pClassName) {
    if (!pClassName) return;
    auto it = m_loaders.find(pClassName);
    if (it == m_loaders.end()) return;
    it->second->release();
    m_loaders.erase(it);
}

// The pointer is lent without a retain, so a caller keeping it past an unregister or purge needs
// its own reference.
CCNodeLoader* CCNodeLoaderLibrary::getCCNodeLoader(const char* pClassName) {
    if (!pClassName) return nullptr;
    auto it = m_loaders.find(pClassName);
    return it == m_loaders.end() ? nullptr : it->second;
}

// With false the map is emptied but the loaders' counts stay unchanged, and the destructor then
// finds nothing to release.
void CCNodeLoaderLibrary::purge(bool pDelete) {
    if (pDelete)
        for (auto& [name, loader] : m_loaders) loader->release();
    m_loaders.clear();
}

NS_CC_EXT_END
