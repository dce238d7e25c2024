// The game settings page: thirteen switches over the per-player settings (a checked box denies
// the thing), the graphics quality choice and the hidden user-centre button.
#pragma once
#include <string>

#include "ext/CCStandardLoaders.h"
#include "core/CCLayer.h"
#include "ui/ccb/CcbObject.h"

class UDButton;

class system_game_setting : public ccbClass<system_game_setting, cocos2d::CCLayer> {
public:
    static constexpr const char* kClassName = "system_game_setting";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int kMusicSwitch = 9;
    static constexpr int kCaptionTag = 1;
    static constexpr float kCaptionReach = 1.1f;

    // The background music number of a map: 1, 2 or 3, or 0 for a map not in the table.
    static int musicOfMap(const std::string& mapName);

    void select_box_back(cocos2d::CCObject* sender);
    void qualityBtnCallBack(cocos2d::CCObject* sender);
    void qualityMenuCallBack(cocos2d::CCObject* sender);
    void menuCallBack(cocos2d::CCObject* sender) {}
    void funcNotOpened();
    void backToMenu();
    UDButton* getUserCenterBtn() { return m_userCenterBtn; }
    UDButton* getCloseBtn() { return m_close; }
    UDButton* getQualityBtn() { return m_qualityBtn; }
    cocos2d::CCNode* getQualityNode() { return m_qualityNode; }
    cocos2d::CCNode* getSwitches() { return m_checkBag; }
    int getChosenQuality() const { return m_quality; }

    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void showQualityCaption(UDButton* choice);

    UDButton* m_close = nullptr;
    cocos2d::CCNode* m_checkBag = nullptr;
    UDButton* m_userCenterBtn = nullptr;
    UDButton* m_qualityBtn = nullptr;
    cocos2d::CCNode* m_qualityNode = nullptr;
    int m_quality = 0;
};

class system_game_settingLoader
    : public ccbClassLoader<system_game_setting, system_game_settingLoader, cocos2d::extension::CCLayerLoader> {};
