// The slide-out list of a map's NPCs in the minimap window: one root per non-empty function group
// (function, dungeon, common), each with its NPCs; choosing one walks the hero to it.
#pragma once
#include <string>
#include <vector>

#include "ext/CCNodeLoader.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CBTreeView.h"

class MapConfig;
class NpcConfig;

class NpcListView : public ccbClass<NpcListView, cocos2d::CCNode>, public CBTreeViewDelegate {
public:
    static constexpr const char* kClassName = "NpcListView";
    static constexpr const char* kLayoutFolder = "ccb/ccb";
    static constexpr const char* kOpenArrowFrame = "map_button_npcsheetclose.png";
    static constexpr const char* kClosedArrowFrame = "map_button_npcsheet.png";
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kCellHeight = 50;
    static constexpr float kInset = 10;
    static constexpr int kTreeTag = 7;

    // From the layout when it exists, else a plain list of the default size.
    static NpcListView* createWithMapConfig(MapConfig* config);
    void initWithMapConfig(MapConfig* config);

    // The arrow: opens a closed list and closes an open one.
    void menuCallBack(cocos2d::CCObject* sender = nullptr);
    bool isOpen() const { return m_open; }
    // The i-th NPC of the r-th non-empty group; null outside the list.
    const NpcConfig* npcAt(int root, int index) const;
    CBTreeView* getTree() const { return m_tree; }
    cocos2d::CCSprite* getArrow() const { return m_arrowBtn; }

    void touchedNode(int rootIndex, int subIndex) override;
    void onEnter() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* target, const char* name, cocos2d::CCNode* node) override;
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* target, const char* name) override;

private:
    void open();
    void close();
    void arrowTurned();
    void shine();

    std::string m_mapName;
    std::vector<std::vector<const NpcConfig*>> m_groups;  // the non-empty ones, in order
    CBTreeView* m_tree = nullptr;
    cocos2d::CCSprite* m_arrowBtn = nullptr;
    bool m_open = false;
};

class NpcListViewLoader : public ccbClassLoader<NpcListView, NpcListViewLoader, cocos2d::extension::CCNodeLoader> {};
