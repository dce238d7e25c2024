// The hero's head in the main page's top-left corner. A touch on it opens the four-tab role
// window (attributes, person, titles, resistance); a touch on its buff row opens the buff panel.
#pragma once
#include "hud/panels/RoleInfoBase.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDTabBar.h"

class RoleInfo : public ccbClass<RoleInfo, RoleInfoBase>, public UDTabBarDelegate {
public:
    static constexpr const char* kClassName = "RoleInfo";
    static constexpr int kRoleWindowTag = 38;
    static constexpr int kBuffPanelTag = 1;
    static constexpr int kLightTag = 100;
    static constexpr const char* kTabTitles = "roleProperty";
    static constexpr const char* kPanelFolder = "ccb/person/";

    // The layout of a tab of the role window; null for an index without one.
    static const char* tabLayout(int index);

    void onEnter() override;
    void onExit() override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    cocos2d::CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override {
        return RoleInfoBase::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
    }
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

protected:
    bool reachesLeftEdge() const override { return true; }

private:
    void canUpgrade(cocos2d::CCObject* payload) {}
    void openRoleWindow();
    void openBuffPanel();
};

class RoleInfoLoader : public ccbClassLoader<RoleInfo, RoleInfoLoader, cocos2d::extension::CCSpriteLoader> {};
