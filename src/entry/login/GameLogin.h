// The own-account screens of the maker's account centre: the login screen (account, password,
// remember switch, link to registration) and the registration screen (account, password, the
// agreement box and the terms link). Both slide in and out of the login scene like the other
// entry screens; a good login or registration fetches the server list and slides it in.
#pragma once
#include <string>

#include "app/Singleton.h"
#include "core/CCLayer.h"
#include "ext/CCIMEDispatcher.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCScene;
namespace extension {
class CCHttpClient;
class CCHttpResponse;
class CCScale9Sprite;
}  // namespace extension
}  // namespace cocos2d
class GEditBox;
class UDButton;

namespace ownaccount {
// Both screens store under this key: the login screen on leaving, the registration screen after a
// success. The later write replaces the earlier one.
constexpr const char* kAccountKey = "account";
constexpr const char* kTickedFrame = "button_01_choosed.png";
constexpr const char* kUntickedFrame = "button_01_unchoosed.png";
// Given to the waiting layer by the login, the platform login and the registration alike.
constexpr float kWaitSeconds = 30.f;
constexpr int kMaxAccountChars = 32;
constexpr int kFieldFontSize = 12;
// The string-table key of an account-centre result code; "" for a code outside the table.
const char* alertKeyForCode(int code);
// The alert for an answer that was not a success (an empty one for an unknown code).
void alertForCode(int code);
// An edit box the size of the background, centred in it.
GEditBox* addField(cocos2d::CCNode* background, const char* placeHolderKey, const std::string& text,
                   bool secret);
// Moves the layer out of the keyboard's way, or back to y 0.
void followKeyboard(cocos2d::CCNode* layer, float fieldWorldY,
                    const cocos2d::CCIMEKeyboardNotificationInfo& info, bool showing);
}  // namespace ownaccount

// The login screen's nodes come from a layout file: onAssignCCBMemberVariable() collects the
// backgrounds and buttons, then onNodeLoaded() puts the edit boxes into the backgrounds and wires
// the buttons. The node pointers belong to the node tree and may be null, so the code tests them
// before use.
class GameLogin : public ccbClass<GameLogin, cocos2d::CCLayer>, public cocos2d::CCIMEDelegate {
public:
    static constexpr const char* kClassName = "GameLogin";
    static constexpr const char* kFolder = "ccb/ccb";

    static cocos2d::CCScene* scene();
    static GameLogin* createCCBNode();
    // The login screen while one exists.
    static GameLogin* curGameLoginNode;

    GameLogin();
    ~GameLogin() override;

    void login();
    void newAccount();
    void saveAccount();
    void goBack();
    // Notification callbacks take a sender and button callbacks take none; this adapter leads both
    // to goBack(). The sender is not used.
    void goBackNotified(cocos2d::CCObject* sender) { goBack(); }
    // Sends what it is given; the checks for empty fields are in login().
    void requestLogin(const std::string& account, const std::string& password);
    void responseLogin(cocos2d::extension::CCHttpClient* client,
                       cocos2d::extension::CCHttpResponse* response);
    void requestServerList(const std::string& userId);
    void responseServerList(cocos2d::extension::CCHttpClient* client,
                            cocos2d::extension::CCHttpResponse* response);
    // For a login that already holds a user id and a token, so neither edit box is read.
    void requestPlatformLogin(const std::string& userId, const std::string& token,
                              const std::string& appCode);
    void responsePlatformLogin(cocos2d::extension::CCHttpClient* client,
                               cocos2d::extension::CCHttpResponse* response);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    // Needs the backgrounds to be assigned already, because the edit boxes take their size from
    // them.
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    void keyboardWillShow(cocos2d::CCIMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(cocos2d::CCIMEKeyboardNotificationInfo& info) override;

    // Null if the layout had no account background or the box could not be created.
    GEditBox* getAccountField() { return m_account; }
    GEditBox* getPasswordField() { return m_password; }
    bool isRemembering() const { return m_remember; }
    UDButton* getSaveBtn() { return m_saveBtn; }
    UDButton* getLoginBtn() { return m_loginBtn; }
    UDButton* getRegisterBtn() { return m_registerBtn; }

private:
    cocos2d::extension::CCScale9Sprite* m_accountBg = nullptr;
    cocos2d::extension::CCScale9Sprite* m_passwordBg = nullptr;
    UDButton* m_registerBtn = nullptr;
    UDButton* m_loginBtn = nullptr;
    UDButton* m_saveBtn = nullptr;
    UDButton* m_goBackBtn = nullptr;
    GEditBox* m_account = nullptr;
    GEditBox* m_password = nullptr;
    // Starts switched on, so the name is remembered unless the player turns it off. It is read
    // when the screen is left.
    bool m_remember = true;
    // World y of the password background's lower edge, taken in onEnter() and handed to
    // followKeyboard() as the height to keep above the keyboard.
    float m_fieldWorldY = 0;
};

// createCCBNode() registers this loader under kClassName before it reads the layout, so that the
// class named there can be built.
class GameLoginLoader : public ccbClassLoader<GameLogin, GameLoginLoader, cocos2d::extension::CCLayerLoader> {
};

// The registration screen works with two sets of texts: the edit boxes while they exist, and the
// kept strings after setVisible(false) has removed the boxes. Code that needs the account or
// password must test the box pointer and fall back to the kept string, as newAccount() does.
class GameCreateAccount : public ccbClass<GameCreateAccount, cocos2d::CCLayer>,
                          public cocos2d::CCIMEDelegate,
                          public once_singleton<GameCreateAccount> {
public:
    static constexpr const char* kClassName = "GameCreateAccount";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kSource = "11";
    // Sent with the registration; the server list request that follows uses the game id from
    // Global instead.
    static constexpr const char* kAppId = "2";
    // Starts with a slash because it is joined directly to the site, which is cut off before its
    // own first path slash.
    static constexpr const char* kTermsPath = "/mirelo/servicelaw.html";
    static constexpr int kAccountWidthLimit = 6;
    // Compared with the byte length, and inclusive: 6 bytes are enough.
    static constexpr size_t kMinPasswordBytes = 6;

    static GameCreateAccount* createCCBNode();

    GameCreateAccount();
    ~GameCreateAccount() override;

    void newAccount();
    void agreeClicked();
    void clauseClicked();
    void goBack();
    void goBackNotified(cocos2d::CCObject* sender) { goBack(); }
    // Checks the characters alone, stopping at the first one that is not allowed; length is left
    // to newAccount().
    static bool isAccountValid(const std::string& account);
    void addEditBox(const std::string& account, const std::string& password);
    // Also the step that fills the kept strings, so they are as old as the last time the layer was
    // hidden.
    void removeEditBox();
    void setVisible(bool visible) override;
    // Expects input that newAccount() has checked, and shows the waiting layer that the response
    // handlers must hide.
    void requestNetAccount(const std::string& account, const std::string& password);
    void responseNewAccount(cocos2d::extension::CCHttpClient* client,
                            cocos2d::extension::CCHttpResponse* response);
    void responseServerList(cocos2d::extension::CCHttpClient* client,
                            cocos2d::extension::CCHttpResponse* response);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyboardWillShow(cocos2d::CCIMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(cocos2d::CCIMEKeyboardNotificationInfo& info) override;

    // Null while the layer is hidden, and a different box after it is shown again, so the pointer
    // should not be held across a change of visibility.
    GEditBox* getAccountField() { return m_account; }
    GEditBox* getPasswordField() { return m_password; }
    UDButton* getAgreeBtn() { return m_agreeBtn; }
    UDButton* getCreateBtn() { return m_createBtn; }
    UDButton* getClauseBtn() { return m_clauseBtn; }

private:
    cocos2d::extension::CCScale9Sprite* m_accountBg = nullptr;
    cocos2d::extension::CCScale9Sprite* m_passwordBg = nullptr;
    UDButton* m_createBtn = nullptr;
    UDButton* m_goBackBtn = nullptr;
    UDButton* m_agreeBtn = nullptr;
    UDButton* m_clauseBtn = nullptr;
    GEditBox* m_account = nullptr;
    GEditBox* m_password = nullptr;
    // Empty until the boxes are first removed. The password is kept in memory here and is not
    // written to the store.
    std::string m_keptAccount;
    std::string m_keptPassword;
    float m_fieldWorldY = 0;
    bool m_observing = false;
};

class GameCreateAccountLoader
    : public ccbClassLoader<GameCreateAccount, GameCreateAccountLoader, cocos2d::extension::CCLayerLoader> {};
