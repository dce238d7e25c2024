// The modal map window: a picture of a map (GMiniMapSprite) in a scroll view that follows what the
// screen shows, and a tap on it walks the hero there, across maps when the picture shows another
// map. It takes touches through the window root.
#pragma once
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCNode.h"
#include "ui/UIHandle.h"
#include "world/MiniMapDataManager.h"

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCScrollView;
}
}  // namespace cocos2d
class GMiniMapSprite;
class NpcListView;
class WorldMap;

class MiniMap : public cocos2d::CCNode, public UIHandleTouchDelegate, public once_singleton<MiniMap> {
public:
    static constexpr float kViewWidth = 820;
    static constexpr float kViewHeight = 410;
    static constexpr float kContentWidth = 836;
    static constexpr float kContentHeight = 426;
    static constexpr float kViewInset = 8;
    static constexpr int kSceneTab = 1;
    static constexpr int kWorldTab = 2;
    static constexpr int kWindowTag = 0;
    // The world page centres on the hero's region this far above the region's foot.
    static constexpr float kWorldMarkRise = 30;
    static constexpr const char* kFrame = "mini_map_bgd.png";
    static constexpr const char* kCloseFrame = "close_window.png";
    static constexpr const char* kTabFrame = "segment_normal.png";
    static constexpr const char* kTabSelectedFrame = "segment_selected.png";
    // Cleared by every map change.
    static inline bool isInstanceMap = false;

    static MiniMap* create();
    ~MiniMap() override;
    bool init() override;

    // Opens the window as a modal child of the window root.
    void show();
    void setMap(GMiniMapSprite* picture);
    // The world page in place of a minimap, centred on the hero's region.
    void setMap(WorldMap* world);
    void adjustMapPosition();
    WorldMap* getWorldMap() const { return m_worldMap; }
    void setSelectTag(int tag, GMiniMapSprite* picture = nullptr);
    // A map was entered: the picture shows it again.
    void enterMap();
    void refreshMonster(const std::vector<cocos2d::CCPoint>& points);
    void refreshMonsterArea(const std::string& mapName, const MiniMapDataManager::MonsterAreas& areas);
    // Scrolls the picture to what the screen shows.
    void refresh();

    GMiniMapSprite* getCurrent() const { return m_current; }
    bool getIsCurrentMap() const { return m_isCurrentMap; }
    int getSelectedTag() const { return m_selectedTag; }
    bool isDragging() const { return m_dragging; }
    cocos2d::extension::CCScrollView* getMapView() const { return m_mapView; }
    NpcListView* getNpcList() const { return m_npcList; }

    void visit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchCancelled(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override {}
    bool willSwallowTouchForTarget(cocos2d::CCNode*) override { return true; }

private:
    MiniMap() = default;
    bool touchInView(cocos2d::CCTouch* touch) const;
    void showInView(cocos2d::CCNode* content);
    void close();
    void onSceneTab() { setSelectTag(kSceneTab); }
    void onWorldTab() { setSelectTag(kWorldTab); }
    cocos2d::CCNode* makeTab(int tag, const char* text, float x);

    cocos2d::extension::CCScrollView* m_mapView = nullptr;
    GMiniMapSprite* m_current = nullptr;  // the scroll view's container
    WorldMap* m_worldMap = nullptr;       // the container while the world tab shows
    bool m_isCurrentMap = true;
    int m_selectedTag = -1;
    bool m_dragging = false;
    cocos2d::CCNode* m_tabs[3] = {nullptr, nullptr, nullptr};
    cocos2d::CCNode* m_listHolder = nullptr;  // clips the list as it slides out
    NpcListView* m_npcList = nullptr;         // a child of the holder
};
