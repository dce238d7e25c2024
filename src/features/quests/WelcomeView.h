// The welcome panel a new player sees on the first entry into the world. It is shown at most once
// per run of the world: leaving the world clears the flag.
#pragma once
#include "core/CCLayer.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

class WelcomeView : public ccbClass<WelcomeView, cocos2d::CCLayer> {
public:
    static constexpr const char* kClassName = "WelcomeView";
    static constexpr const char* kFolder = "ccb/ccb/";

    // Set once the panel was shown in this run.
    static inline bool showUIFlag = false;
};

class WelcomeViewLoader
    : public ccbClassLoader<WelcomeView, WelcomeViewLoader, cocos2d::extension::CCLayerLoader> {};
