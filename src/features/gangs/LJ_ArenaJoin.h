// The battlefield sign-up list. So far the one instance the rest of the game looks for: a
// countdown alert and the map entry take the list away while it is open.
#pragma once
#include "gfx/CCSprite.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

class LJ_ArenaJoin : public ccbClass<LJ_ArenaJoin, cocos2d::CCSprite> {
public:
    static constexpr const char* kLayoutName = "LJ_ArenaJoin";
    static constexpr const char* kLayoutFolder = "ccb/Arena/";

    // The open list, from construction to destruction; null otherwise.
    static LJ_ArenaJoin* m_instance;

    LJ_ArenaJoin();
    ~LJ_ArenaJoin() override;
};

class LJ_ArenaJoinLoader
    : public ccbClassLoader<LJ_ArenaJoin, LJ_ArenaJoinLoader, cocos2d::extension::CCSpriteLoader> {};
