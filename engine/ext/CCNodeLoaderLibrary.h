// Loaders by class name: the shared library the game registers its classes with, or one made per read.
#pragma once
#include <map>
#include <string>

#include "ext/CCNodeLoader.h"

NS_CC_EXT_BEGIN

class CCNodeLoaderLibrary : public CCObject {
public:
    CCNodeLoaderLibrary() = default;
    ~CCNodeLoaderLibrary() override;

    static CCNodeLoaderLibrary* sharedCCNodeLoaderLibrary();
    static void purgeSharedCCNodeLoaderLibrary();
    // A new autoreleased library holding the engine's own loaders.
    static CCNodeLoaderLibrary* newDefaultCCNodeLoaderLibrary();
    static CCNodeLoaderLibrary* library();

    // "CCNode", "CCSprite", "CCLayer", "CCLayerColor", "CCLabelTTF", "CCLabelBMFont",
    // "CCScale9Sprite", "CCMenu", "CCMenuItemImage", "CCControlButton".
    void registerDefaultCCNodeLoaders();
    // Retains the loader; a loader registered again under the same name replaces the old one.
    void registerCCNodeLoader(const char* pClassName, CCNodeLoader* pCCNodeLoader);
    void unregisterCCNodeLoader(const char* pClassName);
    CCNodeLoader* getCCNodeLoader(const char* pClassName);
    void purge(bool pDelete);

private:
    std::map<std::string, CCNodeLoader*> m_loaders;
};

NS_CC_EXT_END
