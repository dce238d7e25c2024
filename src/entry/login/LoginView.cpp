/*
 * Drives the login button and its rest period. A press goes through enterGame to goGame, which
 * opens the SDK's login view and then disables the button; the timer's delLoginDelay or an outside
 * call to removeLoginDelay enables it again. Entering the view resets the login state: the button
 * is usable, the sequence is the login view's, the platform user id is emptied and the SDK is
 * started if it was not yet.
 */
#include "entry/login/LoginView.h"

#include <algorithm>

#include "app/Global.h"
#include "entry/login/AccessPlatformLogin.h"
#include "entry/login/LoginRoad.h"
#include "platform/AccessPlatform.h"
#include "platform/LoginSeq.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

LoginView* LoginView::createCCBNode() {
    registerLayoutClass<LoginViewLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

void LoginView::removeLoginDelay() {
    LoginView* view = once_singleton<LoginView>::singleton;
    if (!view) return;
    // Without this the timer of the finished delay could still fire during the next one and free
    // the button too early.
    view->unschedule(schedule_selector(LoginView::delLoginDelay));
    view->setLoginEnable(true);
}

bool LoginView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("enterButton", UDButton, m_enterButton)
    return false;
}

void LoginView::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_enterButton)
        m_enterButton->registerCallFunc(this, callfunc_selector(LoginView::enterGame));
    else
        CCLog("[ERROR] LoginView: no enterButton in the layout");
}

void LoginView::onEnter() {
    ccbClass<LoginView, CCLayer>::onEnter();
    CCLog("--------LoginView::onEnter--------");
    setLoginEnable(true);
    Global* global = Global::Instance();
    // LoginScene::slide reads this sequence right after adding the view and keeps the music switch
    // visible for it.
    global->setLoginSeq(kLoginSeqLoginView);
    global->getPlatformUserId().clear();
    if (!AccessPlatform::IsSdkInit()) {
        CCLog("LoginView::onEnter: AccessPlatform::InitSDK() fail");
        AccessPlatform::InitSDK();
        CCLog("LoginView::onEnter: AccessPlatform::InitSDK() succ");
    }
    LoginRoad::install();
}

void LoginView::goGame() {
    CCLog("LoginView: the login button opens the SDK login view");
    AccessPlatformLogin* login = AccessPlatformLogin::existing();
    // The helper becomes a child of this view and is reused by later presses while it exists.
    if (!login) {
        login = AccessPlatformLogin::create();
        addChild(login);
    }
    login->openLoginView();
    addLoginDelay(kLoginDelaySeconds);
}

void LoginView::addLoginDelay(float seconds) {
    setLoginEnable(false);
    // A negative delay is raised to 0, so the button comes back on the next scheduler update.
    scheduleOnce(schedule_selector(LoginView::delLoginDelay), std::max(0.f, seconds));
}

void LoginView::delLoginDelay(float dt) {
    // The method is public, so a direct call must cancel the pending timer as well.
    unschedule(schedule_selector(LoginView::delLoginDelay));
    setLoginEnable(true);
}

void LoginView::setLoginEnable(bool enabled) {
    // Leaves early when the layout had no button or the state would not change; the tint is
    // therefore touched only together with the state.
    if (!m_enterButton || m_enterButton->isEnabled() == enabled) return;
    m_enterButton->setEnabled(enabled, false, false);
    m_enterButton->setColor(enabled ? ccc3(255, 255, 255) : ccc3(166, 166, 166));
}
