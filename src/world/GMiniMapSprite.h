// The minimap picture of one map with what it shows: the teleporters, the NPCs with their names,
// titles and quest marks, the hero and the path it walks, the monsters and the monster areas the
// server reports. Map points become picture points times viewScale.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/CCGeometry.h"
#include "gfx/CCSprite.h"
#include "world/MiniMapDataManager.h"

class GMiniMapSprite : public cocos2d::CCSprite {
public:
    static constexpr const char* kFolder = "map/map_mini/";
    static constexpr const char* kHeroFrame = "trace_start_point.png";
    static constexpr const char* kEndFrame = "trace_end_point.png";
    static constexpr const char* kDotFrame = "trace_path_point.png";
    static constexpr const char* kNpcFrame = "map_npc_tag.png";
    static constexpr const char* kMonsterFrame = "minimap_guaiwubiaoji.png";
    static constexpr const char* kCaptainFrame = "team_captain_flag.png";
    static constexpr float kDotGap = 8;
    static constexpr float kDotStop = 4;
    static constexpr float kNameRise = 20;
    static constexpr int kLabelSize = 20;
    static constexpr int kMarkZOrder = 10001;
    static constexpr float kDefaultViewScale = 0.5f;

    // Null, with a log, when the map has no plain name or its picture cannot be loaded.
    static GMiniMapSprite* create(MapConfig* config);
    static GMiniMapSprite* create(const std::string& mapName);
    ~GMiniMapSprite() override;

    virtual float getViewScale() const { return m_viewScale; }
    virtual void setViewScale(float scale) { m_viewScale = scale; }
    virtual const std::string& getCurMapResName() const { return m_mapName; }
    virtual const std::string& getMapShowName() const { return m_mapShowName; }
    virtual void setMapShowName(const std::string& name) { m_mapShowName = name; }
    virtual const cocos2d::CCPoint& getTouchedPos() const { return m_touchedPos; }
    virtual void setTouchedPos(const cocos2d::CCPoint& point) { m_touchedPos = point; }
    virtual MapConfig* getInfo() const { return m_info; }

    // Whether the picture shows the map the hero is on.
    bool showsCurrentMap() const;
    // Monster positions from the server, in map coordinates (y down).
    void refreshMonster(const std::vector<cocos2d::CCPoint>& points);
    void refreshMonsterArea(const std::string& mapName, const MiniMapDataManager::MonsterAreas& areas);
    // Dots from Q back towards P every 8 pixels, while the way walked is below |PQ| - 4.
    static std::vector<cocos2d::CCPoint> visit_line_points(const cocos2d::CCPoint& p, const cocos2d::CCPoint& q);

    cocos2d::CCNode* getHeroMark() const { return m_heroMark; }
    const std::vector<cocos2d::CCNode*>& getNpcLabels() const { return m_npcLabels; }
    const std::vector<cocos2d::CCNode*>& getMonsterMarks() const { return m_monsterMarks; }
    const std::vector<cocos2d::CCNode*>& getAreaLabels() const { return m_areaLabels; }
    // Team members' marks by player id.
    const std::map<int32_t, cocos2d::CCNode*>& getTeamMarks() const { return m_teamMarks; }
    // The dots and the end mark of the last drawing, in picture points.
    const std::vector<cocos2d::CCPoint>& getPathDots() const { return m_pathDots; }
    const cocos2d::CCPoint& getPathEnd() const { return m_pathEnd; }
    int getBuildStep() const { return m_buildStep; }

    void onEnter() override;
    void visit() override;

private:
    void buildTeleporters();
    void buildNpcs();
    void buildHeroMark();
    void updateHeroMark();
    void updatePath();
    void updateTeamMarks();
    void addDots(const cocos2d::CCPoint& p, const cocos2d::CCPoint& q);
    cocos2d::CCPoint toPicture(const cocos2d::CCPoint& layerPoint) const { return layerPoint * m_viewScale; }

    float m_viewScale = kDefaultViewScale;
    std::string m_mapName;
    std::string m_mapShowName;
    MapConfig* m_info = nullptr;  // the data manager owns it
    cocos2d::CCPoint m_touchedPos;
    int m_buildStep = 0;
    cocos2d::CCNode* m_heroMark = nullptr;
    cocos2d::CCNode* m_pathNode = nullptr;
    std::vector<cocos2d::CCNode*> m_npcLabels;
    std::vector<cocos2d::CCNode*> m_monsterMarks;
    std::vector<cocos2d::CCNode*> m_areaLabels;
    std::map<int32_t, cocos2d::CCNode*> m_teamMarks;  // children
    std::vector<cocos2d::CCPoint> m_pathDots;
    cocos2d::CCPoint m_pathEnd;
};
