// What the map windows show of every map without loading it: its title, size, NPCs by function
// and teleporters, read once from "full/map_npc_monster_showtypes.json"; the monster areas the
// server reports; and the walk to a chosen NPC, which it asks for as a route requester.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCGeometry.h"
#include "net/messages/WorldSideMessages.h"
#include "world/MoveManager.h"

namespace Json {
class Value;
}
class GMiniMapSprite;
class WorldMap;

class NpcConfig {
public:
    virtual ~NpcConfig() = default;
    virtual const std::string& getName() const { return name; }
    virtual const std::string& getTitle() const { return title; }
    // Layer coordinates.
    virtual int32_t getX() const { return x; }
    virtual int32_t getY() const { return y; }
    virtual int8_t getFunType() const { return funType; }
    virtual const std::string& getFunName() const { return funName; }
    virtual int32_t getFunIndex() const { return funIndex; }

    std::string name;
    std::string title;
    int32_t x = 0;
    int32_t y = 0;
    int8_t funType = 0;
    std::string funName;
    int32_t funIndex = 0;
};

class TransferConfig {
public:
    virtual ~TransferConfig() = default;
    virtual const std::string& getName() const { return name; }
    // Layer coordinates.
    virtual int32_t getX() const { return x; }
    virtual int32_t getY() const { return y; }

    std::string name;
    int32_t x = 0;
    int32_t y = 0;
};

class MapConfig {
public:
    enum FunType : int8_t { kFunction = 1, kCopy = 2, kCommon = 3 };

    virtual ~MapConfig() = default;
    virtual const std::string& getMapName() const { return m_mapName; }
    virtual const std::string& getMapTitle() const { return m_mapTitle; }
    virtual int32_t getMapWidth() const { return m_mapWidth; }
    virtual int32_t getMapHeight() const { return m_mapHeight; }
    virtual const std::vector<NpcConfig>& getNpcList() const { return m_npcs; }
    // The three function lists are made again from the new list.
    virtual void setNpcList(const std::vector<NpcConfig>& npcs);
    virtual const std::vector<TransferConfig>& getTransferList() const { return m_transfers; }
    virtual const std::vector<const NpcConfig*>& getFunctionNpcList() const { return m_functionNpcs; }
    virtual const std::vector<const NpcConfig*>& getCopyNpcList() const { return m_copyNpcs; }
    virtual const std::vector<const NpcConfig*>& getCommonNpcList() const { return m_commonNpcs; }

    // One map object of the file; null when it names no map.
    static std::unique_ptr<MapConfig> fromJson(const Json::Value& object);

private:
    std::string m_mapName;
    std::string m_mapTitle;
    int32_t m_mapWidth = 0;
    int32_t m_mapHeight = 0;
    std::vector<NpcConfig> m_npcs;
    std::vector<TransferConfig> m_transfers;
    std::vector<const NpcConfig*> m_functionNpcs;
    std::vector<const NpcConfig*> m_copyNpcs;
    std::vector<const NpcConfig*> m_commonNpcs;
};

class MiniMapDataManager : public Utility::Singleton<MiniMapDataManager>, public AutoFindingProtocol {
    friend class Utility::Singleton<MiniMapDataManager>;

public:
    static constexpr const char* kConfigFile = "full/map_npc_monster_showtypes.json";
    using MonsterAreas = std::vector<std::unique_ptr<MonsterPointInfo>>;

    ~MiniMapDataManager() override;

    void initData() { readAllMapConfig(); }
    // Forgets every map and reads the file again.
    void readAllMapConfig();
    MapConfig* getMapConfig(const std::string& mapName) const;
    const std::map<std::string, std::unique_ptr<MapConfig>>& getConfigs() const { return m_configs; }
    // A new minimap picture of the map; null when the map has no configuration or picture.
    GMiniMapSprite* getMiniMapSprite(const std::string& mapName);
    // A new world map page from its layout (autoreleased), or null when it cannot be read.
    WorldMap* getWorldMap();
    MapConfig* getLastConfig() const { return m_lastConfig; }
    void setLastConfig(MapConfig* config) { m_lastConfig = config; }

    // The server's monster areas of a map (area name, level, x and y in map coordinates).
    void setMonsterAreas(const std::string& mapName, MonsterAreas areas);
    // Null when the server has sent none for the map.
    const MonsterAreas* getMonsterAreas(const std::string& mapName) const;

    // Walks the hero to the NPC of the map (across maps when needed); with a point, to that point
    // of the map (map coordinates) instead.
    void moveToNpc(const std::string& mapName, const std::string& npcName, const cocos2d::CCPoint& point);
    const std::string& getTargetMapName() const { return m_targetMapName; }
    const std::string& getTargetNpcName() const { return m_targetNpcName; }
    const cocos2d::CCPoint& getTargetPoint() const { return m_targetPoint; }

    cocos2d::CCPoint getTargetPosOnTargetMap() override;
    void autoFindingWayFinished() override;
    void autoFindingWayBreakoff() override;

private:
    MiniMapDataManager();
    void clearTargets();

    std::map<std::string, std::unique_ptr<MapConfig>> m_configs;
    std::string m_targetMapName;
    std::string m_targetNpcName;
    cocos2d::CCPoint m_targetPoint;
    MapConfig* m_lastConfig = nullptr;
    std::map<std::string, MonsterAreas> m_monsterAreas;
};
