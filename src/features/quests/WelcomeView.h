// The welcome panel a new player sees on the first entry into the world: confirming it, or
// waiting 5 s, starts the first quest.
#pragma once
#include "app/Singleton.h"
#include "core/CCLayer.h"
#include "ext/CCStandardLoaders.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

class UDButton;

// The layer is the touch delegate: a second touch-delegate base would make the window root's
// look-up of it ambiguous, and the panel would never hear a touch.
class WelcomeView : public ccbClass<WelcomeView, cocos2d::CCLayer>,
                    public once_singleton<WelcomeView>,
                    public UIHandleDelegate {
public:
    static constexpr const char* kClassName = "WelcomeView";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr float kConfirmDelay = 5;

    // Set once the panel was shown.
    static inline bool showUIFlag = false;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    // Touches come through the window root only (it hands them to layers that have touches on);
    // a registration of its own would hear each touch a second time.
    void registerWithTouchDispatcher() override {}
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    void confirm(cocos2d::CCObject* sender);
    void confirmSchedule(float dt);
    UDButton* getConfirmButton() const { return m_confirmBtn; }

private:
    UDButton* m_confirmBtn = nullptr;
    bool m_done = false;
};

class WelcomeViewLoader
    : public ccbClassLoader<WelcomeView, WelcomeViewLoader, cocos2d::extension::CCLayerLoader> {};
