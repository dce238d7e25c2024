// A floor object or building of the map, placed where the map file says, under the animation id
// the resource tables give for it. Its animation (shown only on screen) comes with the map objects.
#pragma once
#include "core/CCNode.h"

class LandObject : public cocos2d::CCNode {
public:
    static LandObject* create(int animationId) {
        auto* object = new LandObject();
        if (!object->init()) {
            delete object;
            return nullptr;
        }
        object->m_animationId = animationId;
        object->autorelease();
        return object;
    }
    int getAnimationId() const { return m_animationId; }

private:
    int m_animationId = -1;
};
