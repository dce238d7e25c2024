/*
 * Loads the map descriptions from one JSON file into MapConfig objects keyed by map name, and
 * serves pictures, monster areas and walks to an NPC from them. MapConfig::fromJson turns the
 * file's downward y into the layer's upward y and sorts the NPCs into lists by kind. For a walk,
 * moveToNpc stores the target and passes this object to the hero's move manager;
 * getTargetPosOnTargetMap then answers where to go, and the two autoFindingWay methods end the
 * walk by clearing the target names.
 */
#include "world/MiniMapDataManager.h"

#include "world/WorldMap.h"

#include <algorithm>
#include <climits>
#include <json/value.h>

#include "app/Global.h"
#include "app/JsonText.h"
#include "core/ccMacros.h"
#include "gfx/CCFileUtils.h"
#include "roles/BattleSystem.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "world/GMapLayer.h"
#include "world/GMiniMapSprite.h"

USING_NS_CC;

namespace {

// A missing key or a value that is no string reads as empty. The object itself must be a JSON
// object or null, which is why callers test isObject first.
std::string textOf(const Json::Value& object, const char* key) {
    const Json::Value& v = object[key];
    return v.isString() ? v.asString() : std::string();
}

// A number that does not fit 32 bits, or no number, reads as 0.
int32_t intOf(const Json::Value& object, const char* key) {
    const Json::Value& v = object[key];
    if (v.isInt()) return v.asInt();
    if (v.isDouble()) {
        const double d = v.asDouble();
        // The range is tested before the cast because converting a double that does not fit is
        // undefined. Fractions are cut towards zero: 12.7 reads as 12.
        if (d >= double(INT32_MIN) && d <= double(INT32_MAX)) return int32_t(d);
    }
    return 0;
}

// Ascending by funIndex, in the order the map windows have always shown ties.
void exchangeSort(std::vector<const NpcConfig*>& list) {
    // Each pass leaves the largest remaining index at position k. Ties can change places: 2a, 2b,
    // 1 becomes 1, 2b, 2a, where a stable sort would give 1, 2a, 2b. Replacing it would reorder
    // such entries.
    for (size_t k = list.size(); k-- > 1;) {
        for (size_t l = 0; l < k; ++l) {
            if (list[l]->getFunIndex() > list[k]->getFunIndex()) std::swap(list[l], list[k]);
        }
    }
}

RoleBase* npcNamed(const std::string& name) {
    RoleManager* roles = RoleManager::existing();
    return roles ? roles->getNPC(name, true) : nullptr;
}

// (0, 0) stands for no point given; the walk then heads for the NPC itself.
bool isZero(const CCPoint& p) { return p.x == 0 && p.y == 0; }

}  // namespace

// ---- MapConfig ----

void MapConfig::setNpcList(const std::vector<NpcConfig>& npcs) {
    // The three lists hold pointers into m_npcs, so they are emptied and rebuilt with each new
    // copy. Changing m_npcs anywhere else would leave them dangling.
    m_npcs = npcs;
    m_functionNpcs.clear();
    m_copyNpcs.clear();
    m_commonNpcs.clear();
    for (const NpcConfig& npc : m_npcs) {
        switch (npc.getFunType()) {
        case kFunction: m_functionNpcs.push_back(&npc); break;
        case kCopy: m_copyNpcs.push_back(&npc); break;
        case kCommon: m_commonNpcs.push_back(&npc); break;
        default: break;
        }
    }
    exchangeSort(m_functionNpcs);
    exchangeSort(m_copyNpcs);
    exchangeSort(m_commonNpcs);
}

std::unique_ptr<MapConfig> MapConfig::fromJson(const Json::Value& object) {
    // The name is the only required field, as it becomes the key. Other missing fields fall back
    // to empty text, 0 or empty lists.
    if (!object.isObject() || !object["mapname"].isString()) return nullptr;
    auto config = std::make_unique<MapConfig>();
    config->m_mapName = object["mapname"].asString();
    config->m_mapTitle = textOf(object, "titlename");
    config->m_mapWidth = intOf(object, "width");
    config->m_mapHeight = intOf(object, "height");
    const int64_t height = config->m_mapHeight;
    auto layerY = [&](const Json::Value& o) {
        // Flips y: with height 2000, y = 300 becomes 1700. The difference is taken in 64 bits and
        // clamped, since height 0 and the lowest 32-bit y would give 2147483648, one more than
        // fits.
        return int32_t(std::clamp<int64_t>(height - intOf(o, "y"), INT32_MIN, INT32_MAX));
    };

    std::vector<NpcConfig> npcs;
    const Json::Value& npcList = object["npc"];
    if (npcList.isArray()) {
        for (const Json::Value& o : npcList) {
            if (!o.isObject()) continue;
            NpcConfig npc;
            npc.name = textOf(o, "name");
            const std::string title = textOf(o, "title");
            // Keeps the part before the first comma. Without a comma, find returns npos and the
            // whole title stays.
            npc.title = title.substr(0, title.find(','));
            npc.x = intOf(o, "x");
            npc.y = layerY(o);
            npc.funType = int8_t(intOf(o, "funType"));
            npc.funName = textOf(o, "funName");
            npc.funIndex = intOf(o, "funIndex");
            npcs.push_back(std::move(npc));
        }
        CCLog("-- this map '%s' have npc count: %d --", config->m_mapName.c_str(), int(npcs.size()));
    } else {
        CCLog("this map have not npc!");
    }
    config->setNpcList(npcs);

    const Json::Value& transfers = object["transfer"];
    if (transfers.isArray()) {
        for (const Json::Value& o : transfers) {
            if (!o.isObject()) continue;
            TransferConfig gate;
            gate.name = textOf(o, "name");
            gate.x = intOf(o, "x");
            gate.y = layerY(o);
            config->m_transfers.push_back(std::move(gate));
        }
        CCLog("-- this map have Transfer count: %d --", int(config->m_transfers.size()));
    } else {
        CCLog("this map have not Transfer!");
    }
    return config;
}

// ---- MiniMapDataManager ----

MiniMapDataManager::MiniMapDataManager() { initData(); }

MiniMapDataManager::~MiniMapDataManager() = default;

void MiniMapDataManager::readAllMapConfig() {
    // Destroys the configs, so pointers from getMapConfig end here, and m_lastConfig is reset for
    // the same reason. If reading fails below, the table stays empty and lookups return null.
    m_configs.clear();
    m_lastConfig = nullptr;
    const std::string text = CCFileUtils::sharedFileUtils()->getStringFromFile(kConfigFile);
    Json::Value root;
    if (text.empty() || !parseJsonText(text, root) || !root.isObject()) {
        CCLog("readAllMapConfigFileerror! can't read %s", kConfigFile);
        return;
    }
    const Json::Value& maps = root["allMap"];
    if (!maps.isArray()) {
        CCLog("readAllMapConfigFileerror! can't find the key 'allMap'");
        return;
    }
    for (const Json::Value& object : maps) {
        std::unique_ptr<MapConfig> config = MapConfig::fromJson(object);
        if (!config) continue;
        const std::string name = config->getMapName();
        m_configs[name] = std::move(config);  // a later object of the same map replaces the earlier
    }
}

MapConfig* MiniMapDataManager::getMapConfig(const std::string& mapName) const {
    auto found = m_configs.find(mapName);
    return found == m_configs.end() ? nullptr : found->second.get();
}

GMiniMapSprite* MiniMapDataManager::getMiniMapSprite(const std::string& mapName) {
    MapConfig* config = getMapConfig(mapName);
    if (!config) return nullptr;
    m_lastConfig = config;
    return GMiniMapSprite::create(config);
}

WorldMap* MiniMapDataManager::getWorldMap() {
    // The loader is registered under the same class name that createFile is given next, so it has
    // to come first.
    registerLayoutClass<WorldMapLoader>(WorldMap::kClassName);
    return WorldMap::createFile(WorldMap::kClassName, WorldMap::kFolder);
}

void MiniMapDataManager::setMonsterAreas(const std::string& mapName, MonsterAreas areas) {
    m_monsterAreas[mapName] = std::move(areas);
}

// Null means that nothing was ever set for this map, as distinct from areas set but empty. The
// pointer leads to the stored entry, which a later setMonsterAreas for the map overwrites.
const MiniMapDataManager::MonsterAreas* MiniMapDataManager::getMonsterAreas(const std::string& mapName) const {
    auto found = m_monsterAreas.find(mapName);
    return found == m_monsterAreas.end() ? nullptr : &found->second;
}

void MiniMapDataManager::moveToNpc(const std::string& mapName, const std::string& npcName, const CCPoint& point) {
    if (mapName.empty() || npcName.empty()) return;
    Hero* hero = Hero::Instance();
    if (!hero) return;
    // Stored before the walk is ordered, because moveToMap receives this object and
    // getTargetPosOnTargetMap reads these fields. The (0, 0) passed along is not the destination.
    m_targetMapName = mapName;
    m_targetNpcName = npcName;
    m_targetPoint = point;
    hero->getMoveManager()->moveToMap(mapName, this, true, CCPoint(0, 0));
}

// Gives the goal in layer coordinates. A stored point is flipped with the current map's height, so
// (500, 300) on a map 2000 high gives (500, 1700); this works only on the target map. CCPointZero
// also reports failure.
CCPoint MiniMapDataManager::getTargetPosOnTargetMap() {
    GMapLayer* map = Global::Instance()->getMap();
    const bool onTargetMap = map && map->getMapName() == m_targetMapName;
    if (isZero(m_targetPoint)) {
        RoleBase* npc = onTargetMap ? npcNamed(m_targetNpcName) : nullptr;
        Hero* hero = Hero::Instance();
        if (!npc || !hero) {
            CCLog("can't find tagert npc: %s, %s", m_targetMapName.c_str(), m_targetNpcName.c_str());
            return CCPointZero;
        }
        // Asking for the position of an NPC also makes it the hero's target, so this branch is
        // more than a query.
        hero->setTarget(npc);
        hero->setIsDoubleChoosedTarget(true);
        return npc->getPosition();
    }
    if (!onTargetMap) {
        CCLog("can't find point: %s, x = %f , y = %f", m_targetMapName.c_str(), m_targetPoint.x, m_targetPoint.y);
        return CCPointZero;
    }
    // The point stays in map coordinates, so asking twice gives the same answer.
    return CCPoint(m_targetPoint.x, float(map->getMapHeight()) - m_targetPoint.y);
}

void MiniMapDataManager::autoFindingWayFinished() {
    // Arrived: the NPC is chosen and, after the contact's delay, talked to.
    if (RoleBase* npc = npcNamed(m_targetNpcName)) {
        RoleManager::Instance()->setRoleChoosed(npc);
        BattleSystem::Instance()->contactWithNPCDelay(npc->getId());
    }
    clearTargets();
}

void MiniMapDataManager::autoFindingWayBreakoff() { clearTargets(); }

// m_targetPoint keeps its value; moveToNpc overwrites all three fields together.
void MiniMapDataManager::clearTargets() {
    m_targetMapName.clear();
    m_targetNpcName.clear();
}
