// The auto-battle options window (potions, the two pick-up kinds, revival, stopping, and the
// pick-up quality) and the small running indicator with its change and stop buttons.
#pragma once
#include <array>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "roles/HangSettingManager.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}
class UDButton;
class UDSelectBox;

// Boxes, m_working and the manager's settings share one index, the kHangSetting value from 0 to 4,
// which the layout also uses as the box's tag.
class HangSetting : public ccbClass<HangSetting, cocos2d::CCSprite>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "HangSetting";
    static constexpr const char* kFolder = "ccb/ccb/";
    // Names the window among UIHandle's children for its removal; it differs from the indicator's
    // 47, so both can be up at once.
    static constexpr int kTag = 46;
    static constexpr int kLabelTag = 1;
    static constexpr float kBoxLabelReach = 1.1f;
    // Set from onEnter to onExit, with the destructor as a second place that clears it.
    static inline HangSetting* openedView = nullptr;

    // Read from its layout at the middle of the screen.
    static HangSetting* createFromLayout();
    ~HangSetting() override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    void boxTapped(cocos2d::CCObject* sender);
    void qualityTapped(cocos2d::CCObject* sender);
    void qualityMenu(cocos2d::CCObject* sender);
    void confirm(cocos2d::CCObject* sender);
    void close(cocos2d::CCObject* sender);

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // The choice as the window holds it, which can differ from the manager's until confirm; a type
    // outside 0 to 4 gives false.
    bool getWorkingOption(int type) const { return type >= 0 && type < HangSettingManager::kSettingCount && m_working[type]; }
    UDSelectBox* getBox(int type) const { return type >= 0 && type < HangSettingManager::kSettingCount ? m_boxes[type] : nullptr; }
    cocos2d::CCNode* getQualityNode() const { return m_qualityNode; }
    UDButton* getQualityBtn() const { return m_qualityBtn; }
    cocos2d::CCLabelTTF* getConfirmTitle() const { return m_confirmTitle; }

private:
    void showQuality(int quality);

    // Plain pointers to nodes of the layout, taken without a retain; a slot stays null if the
    // layout has no box with that tag.
    std::array<UDSelectBox*, HangSettingManager::kSettingCount> m_boxes{};
    std::array<bool, HangSettingManager::kSettingCount> m_working{};
    UDButton* m_qualityBtn = nullptr;
    cocos2d::CCNode* m_qualityNode = nullptr;
    cocos2d::CCLabelTTF* m_tipLabel = nullptr;
    cocos2d::CCLabelTTF* m_confirmTitle = nullptr;
    UDButton* m_confirm = nullptr;
    UDButton* m_close = nullptr;
};

class HangingTip : public ccbClass<HangingTip, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "HangingTip";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int kTag = 47;
    // Factor on the screen centre's y: with a centre at 320 the indicator sits at 144.
    static constexpr float kHeightShare = 0.45f;
    // Set as soon as the layout is loaded and cleared in the destructor, so it is non-null even
    // before the indicator is on screen.
    static inline HangingTip* openedView = nullptr;

    static HangingTip* createFromLayout();
    ~HangingTip() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void changeSetting(cocos2d::CCObject* sender);
    void stopHang(cocos2d::CCObject* sender);

private:
    UDButton* m_changeSetting = nullptr;
    UDButton* m_stopHang = nullptr;
};

// The loader's base matches the window's sprite base, so that sprite properties in the layout are
// read too.
class HangSettingLoader : public ccbClassLoader<HangSetting, HangSettingLoader, cocos2d::extension::CCSpriteLoader> {};
class HangingTipLoader : public ccbClassLoader<HangingTip, HangingTipLoader, cocos2d::extension::CCNodeLoader> {};
