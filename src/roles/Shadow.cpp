/*
 * Makes the shadow sprite and moves it under its role whenever it is drawn, remembering the map on
 * which its picture failed to load.
 */
#include "roles/Shadow.h"

#include <string>

#include "app/Global.h"
#include "roles/RoleBase.h"
#include "world/GMapLayer.h"

USING_NS_CC;

Shadow* Shadow::createWithPic(const char* picture) {
    auto* shadow = new Shadow();
    if (!picture || !shadow->initWithFile(picture)) {
        delete shadow;
        return nullptr;
    }
    shadow->autorelease();
    return shadow;
}

namespace {
// The map on which the picture was found missing (compared, never used) and its name.
const void* s_missingOnMap = nullptr;
std::string s_missingMapName;
}  // namespace

Shadow* Shadow::create() {
    GMapLayer* map = Global::Instance()->getMap();
    const std::string name = map ? map->getMapName() : std::string();
    // Address and name must both match, since a new map may be allocated where the old one stood.
    // Without a map the picture is tried each time.
    if (s_missingOnMap && s_missingOnMap == map && s_missingMapName == name) return nullptr;
    Shadow* shadow = createWithPic(kPicture);
    if (shadow) {
        s_missingOnMap = nullptr;
    } else {
        s_missingOnMap = map;
        s_missingMapName = name;
    }
    return shadow;
}

void Shadow::setTarget(RoleBase* role) {
    m_target = role;
    m_targetType = role ? role->getRoleType() : -1;
    m_targetId = role ? role->getId() : -1;
}

void Shadow::visit() {
    // Set before the base visit so the sprite is drawn at the role's present position.
    if (m_target && m_target->getParent()) setPosition(m_target->getPosition());
    CCSprite::visit();
}
