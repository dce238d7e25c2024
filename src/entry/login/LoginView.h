// The login view: one button that opens the SDK's login view. The button rests for 5 s after a
// press, or until the SDK says its view closed or answered.
#pragma once
#include "app/Singleton.h"
#include "core/CCLayer.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

class UDButton;

class LoginView : public ccbClass<LoginView, cocos2d::CCLayer>, public once_singleton<LoginView> {
public:
    static constexpr const char* kClassName = "LoginView";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr float kLoginDelaySeconds = 5.f;

    // Registers the loader and reads the layout; null when it cannot be read.
    static LoginView* createCCBNode();
    // The login button usable at once, when a login view exists.
    static void removeLoginDelay();

    void goGame();
    void enterGame() { goGame(); }
    void addLoginDelay(float seconds);
    void delLoginDelay(float dt);
    void setLoginEnable(bool enabled);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;

    UDButton* getEnterButton() { return m_enterButton; }

private:
    UDButton* m_enterButton = nullptr;
};

class LoginViewLoader : public ccbClassLoader<LoginView, LoginViewLoader, cocos2d::extension::CCLayerLoader> {
};
