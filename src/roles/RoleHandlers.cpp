// The server's messages that act on a role on the map: the pull of a rope skill.
#include "app/Global.h"
#include "net/handlers/MessageHandler.h"
#include "roles/RoleBase.h"
#include "roles/RoleManager.h"
#include "world/GMapLayer.h"

void MessageHandler::handle_TCP_SKILL_RESULT_REQ(int32_t, int32_t, int8_t roleType, int32_t roleId, int8_t targetType,
                                                 int32_t targetId, int32_t x, int32_t y) {
    CCLOG("handle_TCP_SKILL_RESULT_REQ");
    GMapLayer* map = Global::Instance()->getMap();
    RoleManager* roles = RoleManager::Instance();
    RoleBase* role = roles->getRole(roleId, roleType);
    if (!map || !role) return;
    if (!role->getIsPulling()) {
        RoleBase* target = roles->getRole(targetId, targetType);
        if (!target) return;
        role->throwRapeToTarget(target);
    }
    // The server's point is y down; the map layer's is y up.
    role->setPullPos(cocos2d::CCPoint(static_cast<float>(x), static_cast<float>(map->getMapHeight() - y)));
    role->pullTarget();
}
