/*
 * Drives the account login screen and holds the helpers that both account screens share. login()
 * checks the fields and posts them, responseLogin() stores the user id and asks for the server
 * list, and responseServerList() slides that list in. requestPlatformLogin() is a second way in,
 * with a token instead of a typed password, and joins the first at requestServerList(). The login
 * step kept in Global guards both ends: a tap on login or a server list that comes after the step
 * has moved on is ignored.
 */
#include "entry/login/GameLogin.h"

#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCActionInterval.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScene.h"
#include "entry/login/AccessPlatformLogin.h"
#include "entry/login/LoginScene.h"
#include "entry/login/LoginView.h"
#include "entry/login/ServerList.h"
#include "ext/CCHttpClient.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "platform/AccessPlatform.h"
#include "platform/LoginSeq.h"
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

void hideWaiting() {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
}
void alertText(const std::string& text) {
    AlertView::Instance()->show(text.c_str());
}
void alertKey(const char* key) {
    alertText(Strings::shared()->strForKey(key));
}
}  // namespace

// The result is never null, which alertForCode() relies on when it looks at the first character.
// For example, 1005 gives "nameExist", while 1008 falls to the default.
const char* ownaccount::alertKeyForCode(int code) {
    switch (code) {
        case 1001:
            return "noInfo";
        case 1002:
            return "argErr";
        case 1003:
            return "checkFail";
        case 1004:
            return "regFail";
        case 1005:
            return "nameExist";
        case 1006:
            return "passwordWrong";
        case 1007:
            return "noUser";
        default:
            return "";
    }
}

void ownaccount::alertForCode(int code) {
    const char* key = alertKeyForCode(code);
    alertText(*key ? Strings::shared()->strForKey(key) : "");
}

GEditBox* ownaccount::addField(CCNode* background, const char* placeHolderKey, const std::string& text,
                               bool secret) {
    // A layout without this background yields no field. The callers store the null and test it
    // before reading any text.
    if (!background) return nullptr;
    const CCSize size = background->getContentSize();
    GEditBox* box = GEditBox::create(size, 0);
    if (!box) return nullptr;
    box->setReturnType(kKeyboardReturnTypeDone);
    box->setInputMode(secret ? kEditBoxInputModeSingleLine : kEditBoxInputModeEmailAddr);
    if (secret) box->setInputFlag(kEditBoxInputFlagPassword);
    box->setPlaceHolder(Strings::shared()->strForKey("placeHolder", placeHolderKey));
    // The limit applies to the account field; a password field gets none here.
    if (!secret) box->setMaxLength(kMaxAccountChars);
    box->setFontSize(kFieldFontSize);
    box->setText(text.c_str());
    box->setAnchorPoint(ccp(0.5f, 0.5f));
    // The position is in the background's own coordinates: in one of 200 by 40 the box's middle
    // sits at (100, 20). The background then owns the box as its child, and the returned pointer
    // does not keep it alive.
    box->setPosition(ccp(size.width / 2, size.height / 2));
    background->addChild(box);
    return box;
}

void ownaccount::followKeyboard(CCNode* layer, float fieldWorldY, const CCIMEKeyboardNotificationInfo& info,
                                bool showing) {
    // Keyboard messages can reach a layer that is not in a scene; such a layer stays where it is.
    if (!layer->getParent()) return;
    const float keyboard = info.end.size.height;
    if (showing) {
        // The field already lies above the keyboard, so nothing has to move.
        if (fieldWorldY >= keyboard) return;
        // A move still under way is stopped first, so that the distance is worked out from where
        // the layer really is. With the keyboard 300 high and the field at 120, a layer at y 0
        // rises by 300 - 120 - 0 = 180. If the keyboard then grows to 350, the layer at 180 rises
        // by 350 - 120 - 180 = 50 more, not by the full 230.
        layer->stopAllActions();
        layer->runAction(
            CCMoveBy::create(info.duration, ccp(0, keyboard - fieldWorldY - layer->getPositionY())));
    } else if (layer->getPositionY() != 0) {
        // The target is an absolute y of 0, so the layer comes to rest there however far it was
        // raised. A layer already at 0 starts no action.
        layer->runAction(CCMoveTo::create(info.duration, ccp(layer->getPositionX(), 0)));
    }
}

// ---- GameLogin

GameLogin* GameLogin::curGameLoginNode = nullptr;

CCScene* GameLogin::scene() {
    CCScene* scene = CCScene::create();
    // If the layout yields no login node, the caller still gets a scene, though an empty one.
    if (GameLogin* login = createCCBNode()) scene->addChild(login);
    return scene;
}

GameLogin* GameLogin::createCCBNode() {
    registerLayoutClass<GameLoginLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

GameLogin::GameLogin() {
    curGameLoginNode = this;
}

GameLogin::~GameLogin() {
    CCLog("~GameLogin");
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, LoginScene::kMenuBackNotification);
    // A second login node may have been created before this one is destroyed. The pointer then
    // names the newer node and must be left alone.
    if (curGameLoginNode == this) curGameLoginNode = nullptr;
}

bool GameLogin::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("accountBg", CCScale9Sprite, m_accountBg)
    CCB_MEMBER_ASSIGN("passwordBg", CCScale9Sprite, m_passwordBg)
    CCB_MEMBER_ASSIGN("registerBtn", UDButton, m_registerBtn)
    CCB_MEMBER_ASSIGN("loginBtn", UDButton, m_loginBtn)
    CCB_MEMBER_ASSIGN("saveBtn", UDButton, m_saveBtn)
    if (std::string(pMemberVariableName) == "goBackBtn") {
        // This button gets its callback as soon as it is assigned, while the others wait for
        // onNodeLoaded(). A node of another type under this name is logged and not taken.
        if (auto* button = dynamic_cast<UDButton*>(pNode)) {
            m_goBackBtn = button;
            button->registerCallFunc(this, callfunc_selector(GameLogin::goBack));
            return true;
        }
        ccb::logWrongMember("goBackBtn", "UDButton", pNode, "GameLogin.cpp", __LINE__);
        return false;
    }
    return false;
}

void GameLogin::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // Each button is tested because the layout may lack it; the rest of the screen then still
    // works.
    if (m_loginBtn) m_loginBtn->registerCallFunc(this, callfunc_selector(GameLogin::login));
    if (m_registerBtn) m_registerBtn->registerCallFunc(this, callfunc_selector(GameLogin::newAccount));
    if (m_saveBtn) m_saveBtn->registerCallFunc(this, callfunc_selector(GameLogin::saveAccount));
    m_account =
        ownaccount::addField(m_accountBg, "inputAccount", Global::Instance()->getCuruserName(), false);
    // The account field starts with the current user's name, but the password field has to be
    // typed into each time the screen is built.
    m_password = ownaccount::addField(m_passwordBg, "inputPassword", "", true);
}

void GameLogin::onEnter() {
    ccbClass<GameLogin, CCLayer>::onEnter();
    setTouchEnabled(true);
    // login() and responseServerList() compare against this step, so entering the screen is what
    // makes them work again after a later step was reached.
    Global::Instance()->setLoginSeq(kLoginSeqSdkLogin);
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(GameLogin::goBackNotified), LoginScene::kMenuBackNotification, nullptr);
    if (m_passwordBg) m_fieldWorldY = m_passwordBg->convertToWorldSpace(ccp(0, 0)).y;
}

void GameLogin::onExit() {
    setTouchEnabled(false);
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, LoginScene::kMenuBackNotification);
    // Only the account name is kept: this platform has no protected store for the password.
    DataCenter* store = DataCenter::Instance();
    // This runs however the screen is left, not after a successful login, so a name whose login
    // failed is remembered too. With the switch off the stored name is overwritten rather than
    // left as it was. The field must still exist here, as its text is read directly.
    store->setStringForKey(m_remember && m_account ? m_account->getText() : "", ownaccount::kAccountKey);
    ccbClass<GameLogin, CCLayer>::onExit();
}

void GameLogin::saveAccount() {
    // The choice changes even without a button or sprite frame to show it. Nothing is stored yet;
    // onExit() acts on the flag.
    m_remember = !m_remember;
    if (!m_saveBtn) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            m_remember ? ownaccount::kTickedFrame : ownaccount::kUntickedFrame)) {
        m_saveBtn->setNormalImage(frame);
        m_saveBtn->setDisplayFrame(frame);
    }
}

void GameLogin::login() {
    // Once a later login step has begun, a tap must not send another login.
    if (Global::Instance()->getLoginSeq() > kLoginSeqSdkLogin) return;
    const std::string account = m_account ? m_account->getText() : "";
    const std::string password = m_password ? m_password->getText() : "";
    if (account.empty()) {
        alertKey("userNameEmpty");
        return;
    }
    if (password.empty()) {
        alertKey("passwordEmpty");
        return;
    }
    requestLogin(account, password);
}

void GameLogin::requestLogin(const std::string& account, const std::string& password) {
    WaitingLayer::instance()->show(Strings::shared()->strForKey("logining"), ownaccount::kWaitSeconds);
    HttpLoginReq request;
    request.setUsername(account);
    request.setPassword(password);
    request.setDeviceNo(AccessPlatformLogin::deviceNo());
    // In the body, not the URL: addresses end up in server and proxy logs.
    HttpReq::sendUCPostReq(&request, this, httpresponse_selector(GameLogin::responseLogin));
}

void GameLogin::responseLogin(CCHttpClient* client, CCHttpResponse* response) {
    std::string text;
    if (!HttpReq::getHttpRes(response, text)) {
        hideWaiting();
        alertText(text);
        return;
    }
    HttpLoginRes res;
    res.filterResData(text);
    if (res.getCode() == kSuccess) {
        Global::Instance()->getPlatformUserId() = res.getUserId();
        // The waiting layer is left up on purpose of the second request: responseServerList()
        // hides it, so the player sees one wait for both.
        requestServerList(res.getUserId());
        return;
    }
    hideWaiting();
    ownaccount::alertForCode(res.getCode());
}

void GameLogin::requestServerList(const std::string& userId) {
    AccessPlatformLogin::sendServerListRequest(userId, this, httpresponse_selector(GameLogin::responseServerList));
}

void GameLogin::responseServerList(CCHttpClient* client, CCHttpResponse* response) {
    hideWaiting();
    std::string text;
    if (!HttpReq::getHttpRes(response, text)) {
        alertText(text);
        return;
    }
    HttpGetServerListRes res;
    res.filterResData(text);
    if (res.getCode() != kSuccess) {
        alertText(HttpGetServerListRes::failureText());
        return;
    }
    // The step may have moved on while the request was under way. A late answer must not slide a
    // server list over the screen that came next.
    if (Global::Instance()->getLoginSeq() > kLoginSeqSdkLogin) return;
    LoginScene* scene = LoginScene::singleton;
    if (!scene) return;
    if (ServerList* list = ServerList::createCCBNode()) scene->toLeft(list);
}

void GameLogin::requestPlatformLogin(const std::string& userId, const std::string& token,
                                     const std::string& appCode) {
    WaitingLayer::instance()->show(Strings::shared()->strForKey("logining"), ownaccount::kWaitSeconds);
    HttpPlatformLoginReq request;
    request.setUserId(userId);
    request.setToken(token);
    request.setAppCode(appCode);
    request.setDeviceNo(AccessPlatformLogin::deviceNo());
    // The token goes in the body, not the address: addresses end up in server and proxy logs.
    HttpReq::sendUCPostReq(&request, this, httpresponse_selector(GameLogin::responsePlatformLogin));
}

void GameLogin::responsePlatformLogin(CCHttpClient* client, CCHttpResponse* response) {
    hideWaiting();
    std::string text;
    if (!HttpReq::getHttpRes(response, text)) {
        alertText(text);
        return;
    }
    HttpPlatformLoginRes res;
    res.filterResData(text);
    if (res.getCode() != kSuccess) {
        alertText(res.failureText());
        return;
    }
    // The user id comes from the platform's check data, not from the answer, so that data must
    // still belong to the login that sent this request. From the answer itself the message text is
    // kept, as the password later steps can read.
    const std::string userId = AccessPlatform::share()->getDoubleCheckData().userId;
    Global::Instance()->getPlatformUserId() = userId;
    AccessPlatformLogin::password = res.getMsg();
    requestServerList(userId);
}

void GameLogin::newAccount() {
    // A login may still be waiting for its answer, and its waiting layer would otherwise cover the
    // registration screen.
    hideWaiting();
    LoginScene* scene = LoginScene::singleton;
    if (!scene) return;
    if (GameCreateAccount* create = GameCreateAccount::createCCBNode()) scene->toLeft(create);
}

void GameLogin::goBack() {
    // Removed before the slide begins, so another back notification cannot bring in a second login
    // view.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, LoginScene::kMenuBackNotification);
    hideWaiting();
    LoginScene* scene = LoginScene::singleton;
    if (!scene) return;
    if (LoginView* view = LoginView::createCCBNode()) scene->toRight(view);
}

void GameLogin::keyboardWillShow(CCIMEKeyboardNotificationInfo& info) {
    ownaccount::followKeyboard(this, m_fieldWorldY, info, true);
}

void GameLogin::keyboardWillHide(CCIMEKeyboardNotificationInfo& info) {
    ownaccount::followKeyboard(this, m_fieldWorldY, info, false);
}
