// What the server tells the world side: revive options, the end of auto-battle,
// map effects at a place or on a role, and the minimap's monster areas.
#include "net/handlers/MessageHandler.h"

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "app/player_setting_manager.h"
#include "core/ccMacros.h"
#include "roles/Effect.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "ui/UIHandle.h"
#include "world/GMapLayer.h"
#include "world/GameScene.h"
#include "world/MiniMap.h"
#include "world/MiniMapDataManager.h"

USING_NS_CC;

namespace {
constexpr int kDenyEffectsSetting = 5;
constexpr int8_t kEffectAtPlace = 0;
constexpr int8_t kHurtEffect = 2;
constexpr int8_t kEffectOnRole = 0;

MiniMap* openMiniMap()
{
    return dynamic_cast<MiniMap*>(UIHandle::Instance()->getChildByTag(MiniMap::kWindowTag));
}
} // namespace

void MessageHandler::handle_RELIVE_OPERATE_REQ(int32_t seqNum, std::vector<std::string>& options,
                                               const std::string& optionBytes, int8_t value, const std::string& text)
{
    CCLOG("handle_RELIVE_OPERATE_REQ");
    Hero* hero = Hero::Instance();
    if (hero == nullptr) {
        return;
    }
    HeroDeadInfo& info = hero->get_dead_info();
    info.options = options;
    info.codes.assign(optionBytes.begin(), optionBytes.end());
    info.reviveTime = value;
    info.comment = text;
}

void MessageHandler::handle_STOP_AUTO_BATTLE_REQ()
{
    HangSettingManager* hang = HangSettingManager::Instance();
    // The server's own stop: nothing goes back to it.
    if (hang->isHanging()) {
        hang->stopHangByServer();
    }
}

void MessageHandler::handle_BROCAST_SPECIAL_ON_POS_REQ(int32_t x, int32_t y, int8_t kind, const std::string& effectName)
{
    if (player_setting_manager::Instance()->is_deny(kDenyEffectsSetting)) {
        return;
    }
    if (kind == kEffectAtPlace) {
        GMapLayer* map = Global::Instance()->getMap();
        if (map == nullptr) {
            return;
        }
        // One above the server's y turned up the right way, so an effect at the map's foot stays on it.
        const float mapY = static_cast<float>(map->getMapHeight()) - static_cast<float>(y) + 1;
        if (Effect* effect = Effect::create(effectName)) {
            effect->addToMap(map, CCPoint(static_cast<float>(x), mapY), servernum::zOrderForY(mapY));
        }
    } else if (kind == kHurtEffect) {
        if (GameScene* scene = GameScene::openedView) {
            scene->showHurtEffect();
        }
    }
}

void MessageHandler::handle_BROCAST_SPECIAL_ON_OBJECT_REQ(int8_t roleType, int32_t roleId, int8_t kind, const std::string& effectName)
{
    if (kind != kEffectOnRole) {
        return;
    }
    RoleBase* role = RoleManager::Instance()->getRole(roleId, roleType);
    GMapLayer* map = Global::Instance()->getMap();
    if (role == nullptr || map == nullptr) {
        return;
    }
    if (Effect* effect = Effect::create(effectName)) {
        effect->addToMap(map, role);
    }
}

void MessageHandler::handle_QUERY_MAP_MONSTERS_RES(const std::string& mapName, std::vector<std::unique_ptr<MonsterPointInfo>>& areas)
{
    // The map store keeps the areas, so a minimap opened later shows them too.
    MiniMapDataManager* store = MiniMapDataManager::Instance();
    store->setMonsterAreas(mapName, std::move(areas));
    areas.clear();
    const MiniMapDataManager::MonsterAreas* kept = store->getMonsterAreas(mapName);
    if (MiniMap* minimap = openMiniMap(); minimap != nullptr && kept != nullptr) {
        minimap->refreshMonsterArea(mapName, *kept);
    }
}
