// The game's side of the account and payment SDK kit. The kit reports what happens on the Android
// side as notification records from any thread; they queue here and the main thread handles one
// per frame, turning each into a step of the login road. It also forwards the game's requests to
// the kit and keeps the hero's role data ready for the kit's Java thread.
#pragma once
#include <functional>
#include <list>
#include <mutex>
#include <string>

#include "core/CCObject.h"
#include "platform/sdkkit/WendrelNotify.h"
#include "platform/sdkkit/WendrelPlatform.h"
#include "platform/sdkkit/wdl_UserInfo.h"

// The login screens the notifications lead to. They fill these in when they are made; an unset
// step is a screen that does not exist, and the bridge skips it.
struct AccessPlatformLoginRoad {
    std::function<bool()> loginSceneExists;
    std::function<bool()> loginViewExists;
    std::function<void()> goGame;             // the login view opens the SDK login view
    std::function<void()> removeLoginDelay;   // the login button usable again at once
    std::function<void()> showLoginView;      // load "LoginView" from "ccb/ccb/" and slide it in
    // The account-centre login: user id, token, app code.
    std::function<void(const std::string&, const std::string&, const std::string&)> requestPlatformLogin;
    std::function<bool()> isLogin;
    std::function<void()> goBackLoginScene_1;
    std::function<void()> endGame;
};

class AccessPlatform : public cocos2d::CCObject {
public:
    static constexpr const char* kGobackSdkLoginNotification = "gobackSdkLogin";
    static constexpr const char* kNetErrorKey = "netConnError";
    static constexpr const char* kLoginViewLayout = "LoginView";
    static constexpr const char* kLoginViewFolder = "ccb/ccb/";

    // The kit's per-frame function; null until initialisation and again after destruction.
    static sp_platform::WendrelSdkThreadFunction WendrelSdkThreadFunction;

    static AccessPlatform* share();
    // The instance when one exists; never makes it.
    static AccessPlatform* existing();
    // Drops the instance (program end, tests).
    static void purge();
    static AccessPlatform* InitSDK();
    static bool IsSdkInit();

    // Any thread: queues a copy of the record.
    static void noticeCallBack(const sp_platform::_wendrel_CallBackNotifyData& data, void* user);
    // Main thread: handles at most one queued record.
    void notifyHandle();
    void RunWendrelSDK(float dt);
    void gobackLogin(cocos2d::CCObject* sender);

    // The kit's role-data provider (a Java thread): the copy the main thread last took.
    static sp_platform::_Wendrel_Role_Info getGameRoleInfo();
    // Main thread: takes a fresh copy of the hero's data (every frame, and on demand).
    static void refreshGameRoleInfo();
    void setRoleInfo(const sp_platform::_Wendrel_Role_Info& role);

    void LoginView();
    void CloseLoginView();
    void LoginOut();
    void EnterCenter();
    bool isHaveGameCenter();
    bool SubmitBuy(const sp_platform::_Wendrel_Pay_Param& pay);
    std::string getBilling();
    sp_platform::_Wendrel_Pay_Param getPayParam();
    std::string getCCId_by_ACId(const std::string& channelId);
    std::string getAnySDKChannelId();
    sp_platform::_Wendrel_Double_Check getDoubleCheckData();
    std::string getHostDelegateByServerId(int serverId);

    AccessPlatformLoginRoad& loginRoad() { return m_road; }
    size_t queuedCount();

    ~AccessPlatform() override;

private:
    AccessPlatform();
    void Init();
    // Lets go of the kit, the scheduler and the notification centre.
    void detach();
    void pushNotify(const sp_platform::_wendrel_CallBackNotifyData& data);
    void handle(const sp_platform::_wendrel_CallBackNotifyData& data);
    void netErrorStep();
    void hideWaiting();
    void alert(const std::string& text);
    void postGoBackWhenLoginScene();
    void removeLoginDelay();

    std::list<sp_platform::_wendrel_CallBackNotifyData> m_queue;  // oldest first
    std::mutex m_queueMutex;
    sp_platform::WendrelPlatform* m_sdk = nullptr;
    AccessPlatformLoginRoad m_road;
    bool m_detached = false;
};
