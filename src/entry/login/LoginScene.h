// The backdrop of every entry screen between the start scene and the game scene: a background
// that covers the window, cranes flying across, the music switch and the version number. One
// screen at a time (login view, server list, role choice and creation) is its child with tag 1
// and slides in over 0.5 s.
#pragma once
#include <functional>

#include "app/Singleton.h"
#include "core/CCLayer.h"
#include "ext/CCStandardLoaders.h"
#include "app/AlertMsg.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCScene;
class CCSprite;
}  // namespace cocos2d
class UDButton;

class LoginScene : public ccbClass<LoginScene, cocos2d::CCLayer>,
                   public AlertViewDelegate,
                   public once_singleton<LoginScene> {
public:
    static constexpr const char* kClassName = "LoginScene";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kCraneLayout = "ccb/ccb/crane.ccbi";
    static constexpr const char* kSheet = "plist/loginScene";
    static constexpr const char* kBackgroundTexture = "login_background.jpg";
    static constexpr const char* kSoundOnFrame = "button_01_choosed.png";
    static constexpr const char* kSoundOffFrame = "button_01_unchoosed.png";
    static constexpr const char* kMenuBackNotification = "system_menuback";
    static constexpr int kScreenTag = 1;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kCraneFlightSeconds = 20.f;
    static constexpr int kMusicSetting = 9;
    static constexpr int kEffectsSetting = 10;

    // A new scene holding a new login scene layer for the sequence; null when the layout cannot
    // be read.
    static cocos2d::CCScene* scene(int sequence);
    // The login scene while it is on the stage, else null.
    static LoginScene* openedView;

    // What the scene shows for sequence 4 (role choice); the role screens plug theirs in.
    static void setRoleChoiceOpener(std::function<void()> open);

    LoginScene();
    ~LoginScene() override;

    void initWithType(int sequence);
    // The node becomes the current screen, sliding in from the left (toRight) or the right (toLeft).
    void toRight(cocos2d::CCNode* node);
    void toLeft(cocos2d::CCNode* node);
    void controlSound();
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;

    cocos2d::CCNode* currentScreen();
    bool isSliding() const { return m_sliding; }
    bool isQuitAlertShown() const { return m_quitAlert; }
    UDButton* getSoundCtrl() { return m_soundCtrl; }
    cocos2d::CCSprite* getBackground() { return m_background; }
    bool cranesStopped() const { return m_cranesStopped; }

private:
    void slide(cocos2d::CCNode* node, float from);
    void slideEnded();
    void addCranes();
    void craneTimer(float dt) { addCranes(); }
    static void playLoginMusic();
    void setSoundFrame(const char* frame);

    cocos2d::CCSprite* m_background = nullptr;
    UDButton* m_soundCtrl = nullptr;
    bool m_sliding = false;
    bool m_quitAlert = false;
    bool m_cranesStopped = false;
};

class LoginSceneLoader
    : public ccbClassLoader<LoginScene, LoginSceneLoader, cocos2d::extension::CCLayerLoader> {};
