// Skill panels and breaks, and the positions the server forces on roles and the hero.
#include "net/handlers/MessageHandler.h"

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "core/ccMacros.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "roles/HudLinks.h"
#include "roles/Player.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "ui/WaitingLayer.h"
#include "world/GMapLayer.h"
#include "world/LoadingLayer.h"
#include "world/MoveManager.h"

USING_NS_CC;

namespace {
// A change of map within the game is estimated at a second.
constexpr float kNextMapEstimate = 1.0f;

// Asks for an existing layer and checks it, so a message that arrives while nothing is being
// waited for has no effect here.
void hideWaiting()
{
    if (WaitingLayer* waiting = WaitingLayer::existing()) {
        waiting->hide();
    }
}

void stopHang()
{
    HangSettingManager* hang = HangSettingManager::Instance();
    if (hang->isHanging()) {
        hang->stopHangByClient();
    }
}

// Positions from the server count y from the opposite edge to the map layer, so callers subtract
// that y from this height: with height 2000, y 300 becomes 1700. Without a map the height is 0 and
// the same y becomes -300.
float mapHeight()
{
    GMapLayer* map = Global::Instance()->getMap();
    return map ? static_cast<float>(map->getMapHeight()) : 0;
}
} // namespace

void MessageHandler::handle_QUERY_ACTIVE_SKILL_RES(int32_t skillCount, int32_t buffCount)
{
    CCLOG("%s: skillnum: %d, buffnum: %d", "handle_QUERY_ACTIVE_SKILL_RES", skillCount, buffCount);
}

void MessageHandler::handle_GROUND_SKILL_BROADCAST_REQ(int8_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

// Acts on player casters alone; other caster types are logged and dropped.
void MessageHandler::handle_SKILL_BREAK_REQ(int8_t casterType, int32_t casterId, int32_t value)
{
    CCLOG("%s", "handle_SKILL_BREAK_REQ");
    if (casterType != kRoleTypePlayer) {
        CCLOG("[WARN] skill break for caster type not handled: %d", casterType);
        return;
    }
    // The hero has to be tested before the player list is searched, because his break goes through
    // SkillCenter while other players break off on their own object.
    if (RoleManager::Instance()->isHero(casterId, false)) {
        SkillCenter::Instance()->skillBreakOff();
        return;
    }
    const RoleManager::RoleList& players = RoleManager::Instance()->getPlayerList();
    auto found = players.find(casterId);
    if (found == players.end()) {
        return;
    }
    if (auto* player = dynamic_cast<Player*>(found->second)) {
        CCLOG("skill break of %s: %d", player->getName().c_str(), value);
        player->skillBreakoff();
    }
}

// Halts the role before placing it, since an action still running could move it away from the
// forced point. The waiting layer is hidden even when the role is unknown, so the screen does not
// stay blocked.
void MessageHandler::handle_SET_POSITION_REQ(int8_t roleType, int32_t roleId, int32_t x, int32_t y)
{
    CCLOG("%s type: %d, id %d, x %d, y %d", "handle_SET_POSITION_REQ", roleType, roleId, x, y);
    RoleBase* role = RoleManager::Instance()->getRole(roleId, roleType);
    GMapLayer* map = Global::Instance()->getMap();
    if (role != nullptr) {
        role->stopAllActions();
        role->setState(kRoleStateStand);
        role->moveWithDirectionID(kDirectionNone);
        const CCPoint point(static_cast<float>(x), mapHeight() - static_cast<float>(y));
        // The hero is placed through the map layer when there is one; other roles are simply set
        // at the point.
        if (role->isHero() && map != nullptr) {
            map->moveHeroTo(point);
        } else {
            role->setPosition(point);
        }
    }
    hideWaiting();
}

void MessageHandler::handle_NEXT_LOCATION_REQ(Location& location)
{
    hideWaiting();
    Hero* hero = Hero::Instance();
    if (hero == nullptr) {
        return;
    }
    GMapLayer* map = Global::Instance()->getMap();
    // A location the hero already stands on needs no reload, and he keeps what he is doing. The
    // height flips the server's y first: with height 2000, location y 300 matches a hero at 1700.
    // Both sides are turned into int, as positions are floats.
    if (map != nullptr && map->getMapName() == location.mapName) {
        const CCPoint at = hero->getPosition();
        if (servernum::clampTo<int>(at.x) == location.x &&
            servernum::clampTo<int>(at.y) == servernum::clampTo<int>(mapHeight() - static_cast<float>(location.y))) {
            return;
        }
    }
    hero->stopAllActions();
    hero->setState(kRoleStateStand);
    // The old route and the auto attack belong to the place being left, so both end before the new
    // position is set.
    MoveManager* move = hero->getMoveManager();
    move->setDestination(CCPointZero);
    move->stopMove();
    SkillCenter::Instance()->stopAutoAttack();
    hero->setPosition(CCPoint(static_cast<float>(location.x), static_cast<float>(location.y)));

    // The map layer refuses a map name that is not a plain file name.
    registerLayoutClass<LoadingLayerLoader>(LoadingLayer::kClassName);
    // The loader class must be registered before the layout is read. If reading fails, the hero
    // has already been stopped and moved, and the steps below still run.
    if (LoadingLayer* loading = LoadingLayer::createFile(LoadingLayer::kClassName, LoadingLayer::kFolder)) {
        loading->setMapName(location.mapName);
        loading->setEstimate(kNextMapEstimate);
        loading->show();
    } else {
        CCLOG("[ERROR] %s: the loading layout cannot be read", "handle_NEXT_LOCATION_REQ");
    }
    hud_links::call(hudLinks.instanceTips, false);
    stopHang();
    CCLOG("new birth pos: %s, %d, %d", location.mapName.c_str(), location.x, location.y);
}
