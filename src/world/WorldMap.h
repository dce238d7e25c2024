// The minimap window's world page: every region a touchable picture; the hero's region bobs and
// pulses, and touching a region shows its minimap in the window.
#pragma once
#include <string>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/GraySprite.h"

class WorldMapItem : public CcbObject<WorldMapItem, GraySprite>, public UIHandleTouchDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kFocusScale = 1.1f;
    static constexpr float kBobHeight = 15;
    static constexpr float kPulseSeconds = 0.6f;
    static constexpr const char* kSelectNotification = "select_map_item";

    void onEnter() override;
    void onExit() override;
    bool willSwallowTouchForTarget(cocos2d::CCNode*) override { return true; }
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { setFoucs(false); }

    void setSelected(bool on);
    bool isSelected() const { return m_selected; }
    void setFoucs(bool on);
    bool isFocused() const { return m_focused; }
    void setIsInMap(bool on);
    bool getIsInMap() const { return m_inMap; }
    // The map this region stands for, by the item's tag; "" for any other tag.
    std::string getMapResName() const;
    static const char* mapResNameForTag(int tag);

private:
    bool contains(cocos2d::CCTouch* touch);

    bool m_selected = false;
    bool m_focused = false;
    bool m_inMap = false;
    bool m_registered = false;
    cocos2d::ccColor3B m_enterColour = {255, 255, 255};
    cocos2d::CCPoint m_enterPosition;
};

class WorldMap : public ccbClass<WorldMap, cocos2d::CCSprite> {
public:
    static constexpr const char* kClassName = "WorldMap";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int kRegionCount = 22;

    void onEnter() override;
    void onExit() override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    WorldMapItem* getMapItem(const std::string& mapName);
    WorldMapItem* getInMapItem() const { return m_inMapItem; }
    void setInMapItem(WorldMapItem* item) { m_inMapItem = item; }
    WorldMapItem* getSelectedItem() const { return m_selectedItem; }
    // The marker moves to the region of the map the hero is on now.
    void markCurrentMap();
    void selectItem(cocos2d::CCObject* object);

private:
    WorldMapItem* m_inMapItem = nullptr;    // a descendant
    WorldMapItem* m_selectedItem = nullptr;  // a descendant
};

class WorldMapItemLoader : public ccbClassLoader<WorldMapItem, WorldMapItemLoader, cocos2d::extension::CCSpriteLoader> {};
class WorldMapLoader : public ccbClassLoader<WorldMap, WorldMapLoader, cocos2d::extension::CCSpriteLoader> {};
