/*
 * Fills two tables of callbacks, one in the account operations and one in the SDK bridge, so that
 * both can reach the login screens without including them. The screen routes go in during static
 * initialization; install() adds the bridge's and sets the screen routes again. Scene and view are
 * looked up through their singletons at call time, so a route called while its screen is absent
 * does nothing or makes the screen first.
 */
#include "entry/login/LoginRoad.h"

#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "entry/login/AccessPlatformLogin.h"
#include "entry/login/GameLogin.h"
#include "entry/login/LoginScene.h"
#include "entry/login/LoginView.h"
#include "platform/AccessPlatform.h"
#include "platform/AccountOperate.h"
#include "platform/LoginSeq.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;

namespace {

bool loginSceneExists() {
    return static_cast<LoginScene*>(LoginScene::singleton) != nullptr;
}

void showLoginScene() {
    // When the layout cannot be read scene() gives null and the running scene stays.
    if (CCScene* next = LoginScene::scene(kLoginSeqFresh)) CCDirector::sharedDirector()->replaceScene(next);
}

void slideInLoginView() {
    LoginScene* scene = LoginScene::singleton;
    if (!scene) return;
    if (LoginView* view = LoginView::createCCBNode()) scene->toRight(view);
}

// The account operations and the waiting layer can be asked for the login view before any login
// scene was made; their routes hold no engine objects, so they are in place from the start.
void installScreenRoutes() {
    AccountOperateScreens& screens = AccountOperate::screens();
    screens.loginSceneExists = &loginSceneExists;
    screens.showLoginScene = &showLoginScene;
    screens.slideInLoginView = &slideInLoginView;
    screens.forgetSession = [] { AccessPlatformLogin::password.clear(); };
    WaitingLayer::setLoginRoute(&LoginRoad::showLoginView);
}

// The comma operator runs the installation for its effect while this file's globals are
// initialized; the constant only gives that call a place to stand.
const bool g_routesInstalled = (installScreenRoutes(), true);

}  // namespace

void LoginRoad::showLoginView() {
    if (!loginSceneExists()) showLoginScene();
    // Looks the scene up again, so if none could be made this returns without sliding anything.
    slideInLoginView();
}

bool LoginRoad::isOwnAccountLogin(CCNode* node) {
    // A null node casts to null and answers false; LoginScene::keyBackClicked relies on this when
    // no screen is in place.
    return dynamic_cast<GameLogin*>(node) != nullptr;
}

void LoginRoad::install() {
    AccessPlatformLoginRoad& road = AccessPlatform::share()->loginRoad();
    road.loginSceneExists = &loginSceneExists;
    road.loginViewExists = [] { return static_cast<LoginView*>(LoginView::singleton) != nullptr; };
    road.goGame = [] {
        if (LoginView* view = LoginView::singleton) view->goGame();
    };
    road.removeLoginDelay = &LoginView::removeLoginDelay;
    // This is the plain slide and not LoginRoad::showLoginView: without a login scene it does
    // nothing, where the other would make one.
    road.showLoginView = &slideInLoginView;
    road.requestPlatformLogin = [](const std::string& userId, const std::string& token,
                                   const std::string& appCode) {
        AccessPlatformLogin::shared()->requestPlatformLogin(userId, token, appCode);
    };
    road.isLogin = &AccountOperate::isLogin;
    road.goBackLoginScene_1 = [] { AccountOperate::shared()->goBackLoginScene_1(); };
    road.endGame = [] { AccountOperate::shared()->endGame(); };
    installScreenRoutes();
}
