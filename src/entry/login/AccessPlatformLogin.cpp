/*
 * Carries a player from the SDK's login view to the server list in two chained requests. A good
 * answer to the platform login stores the user id and session password and at once sends the
 * server list request; a good answer to that brings the list into the login scene. The login
 * sequence number in Global is shared with the rest of the login and decides whether a late answer
 * still counts. Each response handler hides the waiting view first, so no failure leaves it up.
 */
#include "entry/login/AccessPlatformLogin.h"

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "entry/login/LoginScene.h"
#include "entry/login/ServerList.h"
#include "ext/CCHttpClient.h"
#include "platform/AccessPlatform.h"
#include "platform/AccountOperate.h"
#include "platform/LoginSeq.h"
#include "platform/WendrelSdkInterface.h"
#include "platform/account/HttpReq.h"
#include "platform/account/HttpUCRequests.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;
USING_NS_CC_EXT;

std::string AccessPlatformLogin::password;
// s_instance points at the latest node built and owns nothing; s_kept holds a reference, and just
// for a node that shared() made itself.
AccessPlatformLogin* AccessPlatformLogin::s_instance = nullptr;
AccessPlatformLogin* AccessPlatformLogin::s_kept = nullptr;

namespace {
// The account centre's answers use 1 for success, so a code of 0 is a failure here.
constexpr int kSuccess = 1;

void hideWaiting() {
    // Asks for an existing view, so hiding never creates one.
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
}
}  // namespace

std::string AccessPlatformLogin::deviceNo() { return WendrelSdkInterface::GetDeviceParam().deviceId; }

AccessPlatformLogin* AccessPlatformLogin::create() {
    auto* node = new AccessPlatformLogin();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

AccessPlatformLogin* AccessPlatformLogin::shared() {
    if (!s_instance) {
        // create() runs the constructor, which sets s_instance, so the return below is the new
        // node. retain() is needed because create() hands out an autoreleased node that would
        // otherwise vanish when the pool drains.
        s_kept = create();
        s_kept->retain();
    }
    return s_instance;
}

void AccessPlatformLogin::purge() {
    if (AccessPlatformLogin* kept = s_kept) {
        // Cleared before the release, so the pointer never refers to a node that is being
        // destroyed. If something else still holds the node it lives on, and s_instance keeps
        // pointing at it.
        s_kept = nullptr;
        kept->release();
    }
}

AccessPlatformLogin::AccessPlatformLogin() {
    s_instance = this;
}

// The engine's shared HTTP client is left alone: other requests may be in flight, and this node
// goes away inside one of its callbacks when the server list slides in.
AccessPlatformLogin::~AccessPlatformLogin() {
    // A newer node may have taken over s_instance; the comparison keeps an older one's end from
    // wiping it.
    if (s_instance == this) s_instance = nullptr;
}

void AccessPlatformLogin::openLoginView() {
    // Set before the view opens, because responseServerList() compares against this step to tell
    // whether the login has moved on.
    Global::Instance()->setLoginSeq(kLoginSeqSdkLogin);
    if (AccessPlatform::IsSdkInit()) {
        AccessPlatform::share()->LoginView();
        return;
    }
    // Without an initialised SDK there is no login view to open, so the alert leads to
    // sdkInitFaliCallback(), which asks AccountOperate for a restart.
    AlertView::Instance()->show(Strings::shared()->strForKey("sdkInitFail"), this,
                                callfunc_selector(AccessPlatformLogin::sdkInitFaliCallback), false);
}

void AccessPlatformLogin::sdkInitFaliCallback() {
    AccountOperate::shared()->restarGame();
}

void AccessPlatformLogin::requestPlatformLogin(const std::string& userId, const std::string& token,
                                               const std::string& appCode) {
    WaitingLayer::instance()->show(Strings::shared()->strForKey("logining"), kWaitSeconds);
    HttpPlatformLoginReq request;
    request.setUserId(userId);
    request.setToken(token);
    request.setAppCode(appCode);
    request.setDeviceNo(deviceNo());
    // The token goes in the body, not the address: addresses end up in server and proxy logs.
    HttpReq::sendUCPostReq(&request, this, httpresponse_selector(AccessPlatformLogin::responsePlatformLogin));
}

void AccessPlatformLogin::responsePlatformLogin(CCHttpClient* client, CCHttpResponse* response) {
    hideWaiting();
    // Serves both ways: it holds the response body when getHttpRes() succeeds and the message for
    // the player when it does not.
    std::string text;
    // Every failure is told; the login view stays, so the player can press login again.
    if (!HttpReq::getHttpRes(response, text)) {
        AlertView::Instance()->show(text.c_str());
        return;
    }
    HttpPlatformLoginRes res;
    res.filterResData(text);
    if (res.getCode() != kSuccess) {
        // The message is logged in this failing branch alone; on success the same field carries
        // the session password.
        CCLog("res.getCode() = %d, Msg = %s", res.getCode(), res.getMsg().c_str());
        AlertView::Instance()->show(res.failureText().c_str());
        return;
    }
    // The id comes from the SDK's own login data, not from the response, and is stored through the
    // reference that getPlatformUserId() returns. Id and password are both in place before the
    // next request goes out.
    const std::string userId = AccessPlatform::share()->getDoubleCheckData().userId;
    Global::Instance()->getPlatformUserId() = userId;
    password = res.getMsg();
    requestServerList(userId);
}

void AccessPlatformLogin::requestServerList(const std::string& userId) {
    sendServerListRequest(userId, this, httpresponse_selector(AccessPlatformLogin::responseServerList));
}

// Static and free of instance state, so another login path can send the same request and name its
// own target and selector for the answer.
void AccessPlatformLogin::sendServerListRequest(const std::string& userId, CCObject* target, SEL_HttpResponse selector) {
    Global* global = Global::Instance();
    HttpGetServerListReq request;
    request.setAppId(global->getGameId());
    request.setUserId(userId);
    request.setMinVer(global->getServerlistMinVer());
    request.setMaxVer(global->getServerlistMaxVer());
    CCLog("getServReq.setUserId: %s", userId.c_str());
    HttpReq::sendUCGetReq(&request, target, selector);
}

void AccessPlatformLogin::responseServerList(CCHttpClient* client, CCHttpResponse* response) {
    hideWaiting();
    std::string text;
    if (!HttpReq::getHttpRes(response, text)) {
        AlertView::Instance()->show(text.c_str());
        return;
    }
    HttpGetServerListRes res;
    res.filterResData(text);
    if (res.getCode() != kSuccess) {
        AlertView::Instance()->show(HttpGetServerListRes::failureText().c_str());
        return;
    }
    // With a login scene on hand the list goes into it, unless the sequence has passed the SDK
    // login step, when a late answer must not pull the player back. Without one, a fresh login
    // scene is made and put on stage.
    LoginScene* scene = LoginScene::singleton;
    if (scene) {
        const int seq = Global::Instance()->getLoginSeq();
        CCLog("serverlist login seq: %d", seq);
        if (seq > kLoginSeqSdkLogin) return;
    } else if (CCScene* next = LoginScene::scene(kLoginSeqFresh)) {
        CCDirector::sharedDirector()->replaceScene(next);
        // Read again because scene() returns the surrounding CCScene, while toLeft() belongs to
        // the LoginScene object. It may still be null, which the check below catches.
        scene = LoginScene::singleton;
    }
    if (!scene) return;
    if (ServerList* list = ServerList::createCCBNode()) scene->toLeft(list);
}
