// The map layer of the current scene. Only what the UI needs so far: a layer windows and effects
// can be added to.
#pragma once
#include "core/CCLayer.h"

class GMapLayer : public cocos2d::CCLayer {
public:
    CREATE_FUNC(GMapLayer)
};
