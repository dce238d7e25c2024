// A small popup from which the player opens the publisher SDK's user centre. Only the centre
// button is shown; "proposal" and "bbs" stay hidden, "close" only closes.
#pragma once
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

class UDButton;

class PlatformUserCenter : public ccbClass<PlatformUserCenter, cocos2d::CCSprite>,
                           public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "PlatformUserCenter";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int kCenterTag = 1;

    // Opens the popup over the current screen; nothing while one is open.
    static void EnterPlatformUserCenter();
    static PlatformUserCenter* existing() { return s_instance; }

    PlatformUserCenter();
    ~PlatformUserCenter() override;

    void menuClicked(cocos2d::CCObject* sender);
    void ExitUI();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    UDButton* getCenter() { return m_center; }
    UDButton* getProposal() { return m_proposal; }
    UDButton* getBBS() { return m_bbs; }

private:
    static PlatformUserCenter* s_instance;
    UDButton* m_center = nullptr;
    UDButton* m_proposal = nullptr;
    UDButton* m_bbs = nullptr;
};

class PlatformUserCenterLoader : public ccbClassLoader<PlatformUserCenter, PlatformUserCenterLoader,
                                                       cocos2d::extension::CCSpriteLoader> {};
