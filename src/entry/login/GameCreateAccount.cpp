/*
 * Registers a new account and then leads the player on to the server list. newAccount() checks the
 * typed name, the password and the agreement tick, requestNetAccount() posts them,
 * responseNewAccount() stores the user id and asks for the servers, and responseServerList()
 * slides the list in. The waiting layer shown with the first request stays up across both, so each
 * failing branch has to hide it. The edit boxes are removed when the layer is hidden and rebuilt
 * from the kept texts when it is shown again.
 */
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "entry/login/AccessPlatformLogin.h"
#include "entry/login/GameLogin.h"
#include "entry/login/LoginScene.h"
#include "entry/login/LoginView.h"
#include "entry/login/ServerList.h"
#include "ext/CCHttpClient.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "platform/LoginSeq.h"
#include "platform/WendrelSdkInterface.h"
#include "platform/account/HttpReq.h"
#include "platform/account/HttpUCRequests.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/GEditBox.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kSuccess = 1;
constexpr int kTicked = 1;
constexpr int kUnticked = 0;
// The agreement box takes touches a little below and above itself.
constexpr float kAgreeTouchBelow = 10.f;
// The rect starts 10 below the button, so 20 more in height leaves 10 above it: with a height of
// 30 it reaches from -10 to 40.
constexpr float kAgreeTouchTaller = 20.f;

void hideWaiting() {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
}
void alertText(const std::string& text) {
    AlertView::Instance()->show(text.c_str());
}
void alertKey(const char* key) {
    alertText(Strings::shared()->strForKey(key));
}

// The site of an address: its scheme and host (with the port), without path or query.
std::string siteOf(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    // The search starts behind "://", which for an https address is index 8. From index 0 it would
    // stop at the separator's first slash, index 6, and return just "https:". With no path, query
    // or fragment the search finds nothing and the whole address is returned.
    return url.substr(0, url.find_first_of("/?#", hostStart));
}
}  // namespace

GameCreateAccount* GameCreateAccount::createCCBNode() {
    registerLayoutClass<GameCreateAccountLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

GameCreateAccount::GameCreateAccount() {
    // The null sender means the notification is taken whoever posts it.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(GameCreateAccount::goBackNotified), LoginScene::kMenuBackNotification,
        nullptr);
    m_observing = true;
}

GameCreateAccount::~GameCreateAccount() {
    // The notification centre does not retain its observers, so it must forget this layer before
    // the layer is gone. After goBack() the observer is already removed, and this second removal
    // finds nothing to do.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, LoginScene::kMenuBackNotification);
}

bool GameCreateAccount::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                  CCNode* pNode) {
    CCB_MEMBER_ASSIGN("accountBg", CCScale9Sprite, m_accountBg)
    CCB_MEMBER_ASSIGN("passwordBg", CCScale9Sprite, m_passwordBg)
    CCB_MEMBER_ASSIGN("createBtn", UDButton, m_createBtn)
    CCB_MEMBER_ASSIGN("goBackBtn", UDButton, m_goBackBtn)
    CCB_MEMBER_ASSIGN("agreeBtn", UDButton, m_agreeBtn)
    CCB_MEMBER_ASSIGN("clauseBtn", UDButton, m_clauseBtn)
    return false;
}

void GameCreateAccount::onEnter() {
    ccbClass<GameCreateAccount, CCLayer>::onEnter();
    Global::Instance()->setLoginSeq(kLoginSeqRegister);
    if (m_goBackBtn) m_goBackBtn->registerCallFunc(this, callfunc_selector(GameCreateAccount::goBack));
    if (m_createBtn) m_createBtn->registerCallFunc(this, callfunc_selector(GameCreateAccount::newAccount));
    if (m_agreeBtn) {
        m_agreeBtn->registerCallFunc(this, callfunc_selector(GameCreateAccount::agreeClicked));
        CCRect area = Global::Instance()->getMaxRect(m_agreeBtn);
        m_agreeBtn->setTouchRect(
            CCRect(0, -kAgreeTouchBelow, area.size.width, area.size.height + kAgreeTouchTaller));
    }
    if (m_clauseBtn) m_clauseBtn->registerCallFunc(this, callfunc_selector(GameCreateAccount::clauseClicked));
    addEditBox("", "");
    // followKeyboard() combines this height with the layer's current y, so it has to be measured
    // while the layer is not raised.
    if (m_passwordBg) m_fieldWorldY = m_passwordBg->convertToWorldSpace(ccp(0, 0)).y;
}

void GameCreateAccount::onExit() {
    // The alert view is shared and can outlive this layer, so messages that would call back into
    // it are dropped first.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    ccbClass<GameCreateAccount, CCLayer>::onExit();
}

void GameCreateAccount::addEditBox(const std::string& account, const std::string& password) {
    // A box that already exists keeps its text; the arguments are used just for a box that has to
    // be built.
    if (!m_account) m_account = ownaccount::addField(m_accountBg, "inputAccount", account, false);
    if (!m_password) m_password = ownaccount::addField(m_passwordBg, "inputPassword", password, true);
}

void GameCreateAccount::removeEditBox() {
    if (m_account) {
        // The text is read before the box leaves its parent, since that may free it. Clearing the
        // pointer lets addEditBox() build a new box and makes newAccount() fall back to the kept
        // text.
        m_keptAccount = m_account->getText();
        m_account->removeFromParentAndCleanup(true);
        m_account = nullptr;
    }
    if (m_password) {
        m_keptPassword = m_password->getText();
        m_password->removeFromParentAndCleanup(true);
        m_password = nullptr;
    }
}

void GameCreateAccount::setVisible(bool visible) {
    // Boxes are built or removed on a real change of visibility, so repeating the current state
    // does not disturb what is being typed.
    if (visible != isVisible()) {
        if (visible)
            addEditBox(m_keptAccount, m_keptPassword);
        else
            removeEditBox();
    }
    ccbClass<GameCreateAccount, CCLayer>::setVisible(visible);
}

void GameCreateAccount::agreeClicked() {
    if (!m_agreeBtn) return;
    // The button's tag is the agreement state itself, and newAccount() reads it from there. A tag
    // other than 1 counts as unticked, so the first tap ticks the box. The tag changes even if the
    // sprite frame is not found.
    const bool ticked = m_agreeBtn->getTag() != kTicked;
    m_agreeBtn->setTag(ticked ? kTicked : kUnticked);
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            ticked ? ownaccount::kTickedFrame : ownaccount::kUntickedFrame)) {
        m_agreeBtn->setNormalImage(frame);
        m_agreeBtn->setDisplayFrame(frame);
    }
}

void GameCreateAccount::clauseClicked() {
    // The terms live at a fixed path of the notice site, whatever path its notice address has.
    WendrelSdkInterface::toOpenWebviewUrl(siteOf(Global::Instance()->getGameNoteUrl()) + kTermsPath);
}

bool GameCreateAccount::isAccountValid(const std::string& account) {
    for (size_t i = 0; i < account.size(); ++i) {
        const char c = account[i];
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z') || c == '@' || c == '.';
        if (!ok) {
            CCLog("%s, %c, %d", __FUNCTION__, c, static_cast<int>(i));
            return false;
        }
    }
    // An empty name passes here; newAccount() refuses it by its length.
    return true;
}

void GameCreateAccount::newAccount() {
    // Once the login step has reached the server list, further taps are ignored, so they cannot
    // request another account.
    if (Global::Instance()->getLoginSeq() >= kLoginSeqServerList) return;
    const std::string account = m_account ? m_account->getText() : m_keptAccount;
    const std::string password = m_password ? m_password->getText() : m_keptPassword;
    if (!isAccountValid(account)) return alertKey("validAccount");
    if (account.size() <= 1) return alertKey("accountNameShort");
    if (Global::isAllSpaceString(account.c_str())) return alertKey("validAccount");
    if (!Global::validateChineseName(account.c_str(), kAccountWidthLimit, false))
        return alertKey("accountNameLong");
    // size() counts bytes, not characters: five ASCII characters are refused and six pass, while a
    // character stored in three bytes counts as three.
    if (password.size() < kMinPasswordBytes) return alertKey("passwordLen");
    // Without an agreement button in the layout nothing can be ticked, so registration is refused.
    if (!m_agreeBtn || m_agreeBtn->getTag() != kTicked) return alertKey("notAgreed");
    requestNetAccount(account, password);
}

void GameCreateAccount::requestNetAccount(const std::string& account, const std::string& password) {
    WaitingLayer::instance()->show(Strings::shared()->strForKey("creatingID"), ownaccount::kWaitSeconds);
    HttpNewAccountReq request;
    request.setUsername(account);
    request.setPassword(password);
    request.setSource(kSource);
    request.setAppId(kAppId);
    request.setDeviceNo(AccessPlatformLogin::deviceNo());
    HttpReq::sendUCPostReq(&request, this, httpresponse_selector(GameCreateAccount::responseNewAccount));
}

void GameCreateAccount::responseNewAccount(CCHttpClient* client, CCHttpResponse* response) {
    std::string text;
    if (!HttpReq::getHttpRes(response, text)) {
        hideWaiting();
        // When getHttpRes() fails, `text` is shown to the player; when it succeeds, `text` is the
        // answer to parse.
        alertText(text);
        return;
    }
    HttpNewAccountRes res;
    res.filterResData(text);
    if (res.getCode() != kSuccess) {
        hideWaiting();
        ownaccount::alertForCode(res.getCode());
        return;
    }
    // Only the account name is kept: this platform has no protected store for the password.
    DataCenter::Instance()->setStringForKey(
        res.getUsername().empty() ? (m_account ? m_account->getText() : m_keptAccount) : res.getUsername(),
        ownaccount::kAccountKey);
    Global* global = Global::Instance();
    // The getter returns a reference, so this assignment stores the new user id in Global.
    global->getPlatformUserId() = res.getUserId();
    HttpGetServerListReq request;
    request.setAppId(global->getGameId());
    request.setUserId(res.getUserId());
    request.setMinVer(global->getServerlistMinVer());
    request.setMaxVer(global->getServerlistMaxVer());
    HttpReq::sendUCPostReq(&request, this, httpresponse_selector(GameCreateAccount::responseServerList));
}

void GameCreateAccount::responseServerList(CCHttpClient* client, CCHttpResponse* response) {
    std::string text;
    if (!HttpReq::getHttpRes(response, text)) {
        hideWaiting();
        alertText(text);
        return;
    }
    HttpGetServerListRes res;
    res.filterResData(text);
    if (res.getCode() != kSuccess) {
        hideWaiting();
        alertText(HttpGetServerListRes::failureText());
        return;
    }
    hideWaiting();
    LoginScene* scene = LoginScene::singleton;
    // The answer comes some time after the request, and the login scene may no longer exist by
    // then.
    if (!scene) return;
    if (ServerList* list = ServerList::createCCBNode()) scene->toLeft(list);
}

// Back to the SDK's login view: the account-centre node alone would leave an empty screen.
void GameCreateAccount::goBack() {
    // Removed at once, not left to the destructor: the layer may live on while the scene slides,
    // and another back notification would then bring in a second login view.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, LoginScene::kMenuBackNotification);
    m_observing = false;
    LoginScene* scene = LoginScene::singleton;
    if (!scene) return;
    if (LoginView* view = LoginView::createCCBNode()) scene->toRight(view);
}

void GameCreateAccount::keyboardWillShow(CCIMEKeyboardNotificationInfo& info) {
    ownaccount::followKeyboard(this, m_fieldWorldY, info, true);
}

void GameCreateAccount::keyboardWillHide(CCIMEKeyboardNotificationInfo& info) {
    ownaccount::followKeyboard(this, m_fieldWorldY, info, false);
}
