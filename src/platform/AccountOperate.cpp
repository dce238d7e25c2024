#include "platform/AccountOperate.h"

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "platform/AccessPlatform.h"
#include "platform/HeroLinks.h"
#include "platform/LoginSeq.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;

namespace {
constexpr int8_t kOffLineToLogin = 0;
constexpr int8_t kOffLineToRoles = 1;

void call(const std::function<void()>& f) {
    if (f) f();
}
}  // namespace

AccountOperate* AccountOperate::shared() {
    static AccountOperate instance;
    return &instance;
}

AccountOperateScreens& AccountOperate::screens() {
    static AccountOperateScreens s;
    return s;
}

bool AccountOperate::isLogin() {
    Global* global = Global::existing();
    return global && !global->getPlatformUserId().empty();
}

void AccountOperate::stopHero() { hero_links::stopWalk(); }

void AccountOperate::forciblyOffLine(const std::string& message) {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    AlertView::Instance()->show(message.c_str(), kOfflineNotification, false);
}

void AccountOperate::endGame() {
    CCLog("AccountOperate::endGame");
    stopHero();
    // Before a role is in the world there is nobody to take leave of.
    if (hero_links::record()) {
        NetworkLogic::send_message(GameMessageFactory::construct_OFF_LINE_REQ(kOffLineToLogin));
    }
    CCDirector::sharedDirector()->end();
}

void AccountOperate::requestGoBackChooseRole() {
    WaitingLayer::instance()->show(Strings::shared()->strForKey("wait"), kWaitSeconds);
    stopHero();
    NetworkLogic::send_message(GameMessageFactory::construct_OFF_LINE_REQ(kOffLineToRoles));
    Global::Instance()->setLoginSeq(kLoginSeqChooseRole);
}

void AccountOperate::goBackLoginScene_1() {
    if (!isLogin()) return;
    stopHero();
    NetworkLogic::send_message(GameMessageFactory::construct_OFF_LINE_REQ(kOffLineToLogin));
    Global* global = Global::Instance();
    global->setLoginSeq(kLoginSeqFresh);
    const AccountOperateScreens& s = screens();
    if (!(s.loginSceneExists && s.loginSceneExists())) call(s.showLoginScene);
    call(s.slideInLoginView);
    global->getPlatformUserId().clear();
    call(s.forgetSession);
}

void AccountOperate::goBackLoginScene() {
    if (!isLogin()) return;
    goBackLoginScene_1();
    Global::Instance()->getPlatformUserId().clear();
    AccessPlatform::share()->LoginOut();
}
