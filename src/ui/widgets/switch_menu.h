// A plain menu whose items come from the layout file.
#pragma once
#include "ext/CCStandardLoaders.h"
#include "gfx/CCMenu.h"
#include "ui/ccb/CcbObject.h"

class switch_menu : public ccbClass<switch_menu, cocos2d::CCMenu> {};

class switch_menuLoader : public ccbClassLoader<switch_menu, switch_menuLoader, cocos2d::extension::CCMenuLoader> {};
