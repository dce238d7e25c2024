// The target's head beside the hero's: name, level, health (with the percentage for monsters)
// and buffs of the chosen role. A touch opens the player menu for a player and a short tip for
// a monster. It also drives the main page's challenge button for slaughter-mode players.
#pragma once
#include "hud/panels/RoleInfoBase.h"
#include "roles/TargetHeadView.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d

class TargetInfo : public ccbClass<TargetInfo, RoleInfoBase>, public TargetHeadView {
public:
    static constexpr const char* kClassName = "TargetInfo";
    static constexpr int kPlayerMenuTag = 36;
    static constexpr int kMonsterTipTag = 12306;
    static constexpr const char* kPercentFont = "font/font_number.fnt";

    void setTarget(RoleBase* role) override;
    void updataStatus(float dt) override;
    void setVisible(bool visible) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    virtual cocos2d::CCLabelTTF* getTitle() { return m_title; }
    virtual void setTitle(cocos2d::CCLabelTTF* title) { m_title = title; }
    virtual cocos2d::CCLabelBMFont* getBloodRatio() { return m_bloodRatio; }
    virtual void setBloodRatio(cocos2d::CCLabelBMFont* label) { m_bloodRatio = label; }

    void updateKillerModeFlag(bool on);
    RoleBase* shownRole() override { return getTarget(); }
    void showKillerMode(bool on) override { updateKillerModeFlag(on); }
    void onEnter() override;
    void onExit() override;
    bool isTargetInVisibleRect(cocos2d::CCNode* node) { return isNodeInVisibleMapRect(node); }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

protected:
    bool queriesBuffs() const override { return true; }

private:
    // Whether the target is another player in slaughter mode; null target and non-players: false.
    bool targetIsSlaughterer();
    void updateHeadPicture(RoleBase* role);

    cocos2d::CCLabelTTF* m_title = nullptr;
    cocos2d::CCLabelBMFont* m_bloodRatio = nullptr;  // a child once a monster was shown
};

class TargetInfoLoader : public ccbClassLoader<TargetInfo, TargetInfoLoader, cocos2d::extension::CCSpriteLoader> {};
