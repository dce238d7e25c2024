/*
 * Connects the platform kit to the game through one shared instance. Kit notifications can arrive
 * on other threads, so they are queued under a mutex, and a selector scheduled for every frame
 * takes them out one at a time and turns them into alerts, posted notifications and calls to the
 * m_road hooks. In the other direction, each frame copies the hero's data into a locked record
 * that the kit can read from its own thread. share must run before the instance is used, and purge
 * cuts the ties to the kit, scheduler and notification centre before it gives up its reference.
 */
#include "platform/AccessPlatform.h"

#include <atomic>
#include <cstdio>
#include <utility>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScheduler.h"
#include "platform/HeroLinks.h"
#include "platform/WdlPrint.h"
#include "shell/ShellBridge.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;
using namespace sp_platform;

// Set in Init and cleared in detach; RunWendrelSDK skips the call while it is null.
sp_platform::WendrelSdkThreadFunction AccessPlatform::WendrelSdkThreadFunction = nullptr;

namespace {

// Read by the kit's notify path on other threads; the kit holds its registration lock across a
// delivery, so once the registration is cleared no delivery can still be using the instance.
std::atomic<AccessPlatform*> g_instance{nullptr};

// The kit asks for role data on a Java thread, so it only ever sees this copy; the main thread
// refreshes it from the hero.
std::mutex g_roleMutex;
_Wendrel_Role_Info g_roleCopy;

// Also serves as the test for known types: handle treats null as an unknown type and returns
// early. A new case in handle's switch therefore needs a name here too, or it is never reached.
const char* typeName(int type) {
    switch (type) {
        case WENDREL_NOTIFY_TYPE_NONE: return "WENDREL_NOTIFY_TYPE_NONE";
        case WENDREL_NOTIFY_TYPE_CONTEXT_INIT: return "WENDREL_NOTIFY_TYPE_CONTEXT_INIT";
        case WENDREL_NOTIFY_TYPE_CP_INIT: return "WENDREL_NOTIFY_TYPE_CP_INIT";
        case WENDREL_NOTIFY_TYPE_LOGIN_VIEW: return "WENDREL_NOTIFY_TYPE_LOGIN_VIEW";
        case WENDREL_NOTIFY_TYPE_LOGIN_COLSE: return "WENDREL_NOTIFY_TYPE_LOGIN_COLSE";
        case WENDREL_NOTIFY_TYPE_LOGIN_RESULT: return "WENDREL_NOTIFY_TYPE_LOGIN_RESULT";
        case WENDREL_NOTIFY_TYPE_LOGIN_OUT: return "WENDREL_NOTIFY_TYPE_LOGIN_OUT";
        case WENDREL_NOTIFY_TYPE_REGIST: return "WENDREL_NOTIFY_TYPE_REGIST";
        case WENDREL_NOTIFY_TYPE_EXIT_GAME: return "WENDREL_NOTIFY_TYPE_EXIT_GAME";
        case WENDREL_NOTIFY_TYPE_CREATE_ORDER: return "WENDREL_NOTIFY_TYPE_CREATE_ORDER";
        case WENDREL_NOTIFY_TYPE_PAY_RESULT: return "WENDREL_NOTIFY_TYPE_PAY_RESULT";
        // The kit's answer to an order query, good or bad; the recharge screens read the result.
        // Taking it for a network error would tell a paying player the connection failed.
        case WENDREL_NOTIFY_TYPE_QUERY_ORDER: return "WENDREL_NOTIFY_TYPE_QUERY_ORDER";
        case WENDREL_NOTIFY_TYPE_CONNECTION_CREATE: return "WENDREL_NOTIFY_TYPE_CONNECTION_CREATE";
        case WENDREL_NOTIFY_TYPE_CONNECTION_TIMEOUT: return "WENDREL_NOTIFY_TYPE_CONNECTION_TIMEOUT";
        case WENDREL_NOTIFY_TYPE_ALERT_MESSAGE: return "WENDREL_NOTIFY_TYPE_ALERT_MESSAGE";
        default: return nullptr;
    }
}

// Calling an empty std::function throws, so both overloads test it first. An unset query hook
// counts as false, and an unset action hook does nothing.
bool call(const std::function<bool()>& f) { return f && f(); }
void call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

AccessPlatform* AccessPlatform::share() {
    if (!g_instance.load()) {
        auto* made = new AccessPlatform();
        // The pointer is stored before Init runs, so a notification delivered during Init already
        // finds the instance, and a nested share() returns it instead of making a second one.
        g_instance.store(made);
        made->Init();
    }
    return g_instance.load();
}

// Gives null before the first share() and after purge(), and never creates the instance.
AccessPlatform* AccessPlatform::existing() { return g_instance.load(); }

void AccessPlatform::purge() {
    // Clearing the pointer first means that new deliveries find no instance while the teardown
    // runs. A second purge gets null here and returns.
    AccessPlatform* instance = g_instance.exchange(nullptr);
    if (!instance) return;
    // The scheduler and the notification centre hold it too; both let go before the last release.
    instance->detach();
    instance->release();
}

AccessPlatform* AccessPlatform::InitSDK() {
    CCLog("AccessPlatform: AccessPlatform::InitSD(）");
    return share();
}

// Asks the kit's own accessor instead of m_sdk, so the answer does not depend on Init having run.
bool AccessPlatform::IsSdkInit() { return WendrelPlatform::getWendrelSDK()->isSdkInit(); }

// Only the observer is registered here; the scheduler and kit callbacks wait for Init, which share
// calls once the instance is stored.
AccessPlatform::AccessPlatform() {
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(AccessPlatform::gobackLogin), kGobackSdkLoginNotification, nullptr);
}

void AccessPlatform::Init() {
    // An interval of 0 means every frame, and false means the selector does not start paused.
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(AccessPlatform::RunWendrelSDK), this, 0, false);
    CCLog("AccessPlatform: AccessPlatform::Init(）-start");
    WendrelSdkThreadFunction = WendrelPlatform::GetWendrelSdkThreadFunctionPointer();
    m_sdk = WendrelPlatform::getWendrelSDK();
    m_sdk->SetNotifyCallBack(&AccessPlatform::noticeCallBack, this);
    INIT_WDL_PRINT_2(&CCLog);
    // The role copy is filled before the kit learns of getGameRoleInfo, so even its first question
    // gets current data.
    refreshGameRoleInfo();
    m_sdk->setRoleInfoUpdateSelect(&AccessPlatform::getGameRoleInfo);
    CCLog("AccessPlatform: AccessPlatform::Init(）-end");
}

// After purge the detach call returns at once, because m_detached is already set.
AccessPlatform::~AccessPlatform() {
    detach();
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.clear();
}

void AccessPlatform::detach() {
    if (m_detached) return;
    m_detached = true;
    WendrelSdkThreadFunction = nullptr;
    if (m_sdk) {
        // Nothing may reach this object once it is gone: neither kit notifications nor role-data asks.
        ClearNotifyCallBack();
        m_sdk->setRoleInfoUpdateSelect(nullptr);
        INIT_WDL_PRINT_2(nullptr);
    }
    // The scheduler retains its target, so the destructor could not run while the selector is
    // scheduled. That is why purge calls detach itself and does not leave it to the destructor.
    CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(this);
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kGobackSdkLoginNotification);
}

// Can run on a kit thread, so it only logs and queues; anything that touches the UI waits for
// notifyHandle.
void AccessPlatform::noticeCallBack(const _wendrel_CallBackNotifyData& data, void* user) {
    CCLog("AccessPlatform::noticeCallBack() push notify:\nnotifyType = %d, notifyCode = %d", data.notifyType,
          data.notifyCode);
    // The kit passes the sender, not the registered user data; the records are the instance's.
    if (AccessPlatform* self = g_instance.load()) self->pushNotify(data);
}

void AccessPlatform::pushNotify(const _wendrel_CallBackNotifyData& data) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.push_back(data);
}

size_t AccessPlatform::queuedCount() {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue.size();
}

// The order matters within a frame: the Java side and the kit run first, so a record they queue
// can be handled in the same frame if nothing older is waiting.
void AccessPlatform::RunWendrelSDK(float dt) {
    shell::ShellBridge::current().runJavaSide();
    if (WendrelSdkThreadFunction) WendrelSdkThreadFunction(dt);
    refreshGameRoleInfo();
    notifyHandle();
}

// Takes at most one record per call, oldest first, so three records queued together are spread
// over three frames.
void AccessPlatform::notifyHandle() {
    _wendrel_CallBackNotifyData data;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_queue.empty()) return;
        data = std::move(m_queue.front());
        m_queue.pop_front();
    }
    // Handled outside the lock: a step may queue further records.
    CCLog("AccessPlatform::notifyHandle  notifyType = %d, notifyCode = %d", data.notifyType, data.notifyCode);
    handle(data);
    CCLog("notifyMsg = %s", data.message.c_str());
}

void AccessPlatform::handle(const _wendrel_CallBackNotifyData& data) {
    const char* name = typeName(data.notifyType);
    if (!name) {
        CCLog("--- AccessPlatform::notifyHandle notify: default ---");
        netErrorStep();
        return;
    }
    CCLog("--- AccessPlatform::notifyHandle notify: %s ---", name);
    // Code 0 is success. The login, logout and registration cases use this flag, while CP_INIT
    // asks the kit for its state.
    const bool ok = data.notifyCode == 0;
    switch (data.notifyType) {
        case WENDREL_NOTIFY_TYPE_CP_INIT:
            if (IsSdkInit()) {
                CCLog("cp_init_success");
                // A ready kit moves the game on only if the login view exists; otherwise nothing
                // more happens here.
                if (call(m_road.loginViewExists)) call(m_road.goGame);
            } else {
                CCLog("cp_init_fail");
            }
            break;
        case WENDREL_NOTIFY_TYPE_LOGIN_COLSE:
            removeLoginDelay();
            break;
        case WENDREL_NOTIFY_TYPE_LOGIN_RESULT:
            if (ok) {
                hideWaiting();
                // The user id, token and app code are fetched from the kit, as the record itself
                // is read only for its code and message.
                const _Wendrel_Double_Check check = getDoubleCheckData();
                if (m_road.requestPlatformLogin) m_road.requestPlatformLogin(check.userId, check.token, check.appCode);
            } else if (!data.message.empty()) {
                alert(data.message);
                postGoBackWhenLoginScene();
            }
            removeLoginDelay();
            break;
        case WENDREL_NOTIFY_TYPE_LOGIN_OUT:
            // A failed logout changes nothing, and the login delay is left in place as well.
            if (!ok) break;
            // A logged-in player goes back through the road's hook. Otherwise the posted
            // notification reaches gobackLogin, which acts only while the login scene exists.
            if (call(m_road.isLogin)) {
                call(m_road.goBackLoginScene_1);
            } else {
                CCNotificationCenter::sharedNotificationCenter()->postNotification(kGobackSdkLoginNotification);
            }
            removeLoginDelay();
            break;
        case WENDREL_NOTIFY_TYPE_REGIST:
            hideWaiting();
            if (!ok && !data.message.empty()) alert(data.message);
            break;
        case WENDREL_NOTIFY_TYPE_EXIT_GAME:
            call(m_road.endGame);
            break;
        case WENDREL_NOTIFY_TYPE_CONNECTION_TIMEOUT:
            hideWaiting();
            netErrorStep();
            break;
        case WENDREL_NOTIFY_TYPE_ALERT_MESSAGE:
            if (!data.message.empty()) alert(data.message);
            break;
        default:
            break;  // NONE, CONTEXT_INIT, LOGIN_VIEW, CREATE_ORDER, PAY_RESULT, QUERY_ORDER, CONNECTION_CREATE
    }
}

// Shared by the connection timeout and by types that typeName does not know.
void AccessPlatform::netErrorStep() {
    alert(Strings::shared()->strForKey(kNetErrorKey));
    postGoBackWhenLoginScene();
    removeLoginDelay();
}

void AccessPlatform::hideWaiting() {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
}

void AccessPlatform::alert(const std::string& text) { AlertView::shared()->show(text.c_str()); }

void AccessPlatform::postGoBackWhenLoginScene() {
    if (call(m_road.loginSceneExists)) {
        // postNotification calls its observers directly, so gobackLogin has already run when this
        // returns.
        CCNotificationCenter::sharedNotificationCenter()->postNotification(kGobackSdkLoginNotification);
    }
}

void AccessPlatform::removeLoginDelay() { call(m_road.removeLoginDelay); }

void AccessPlatform::gobackLogin(CCObject* sender) {
    // Tested again here because the LOGIN_OUT case posts the notification without looking for the
    // login scene.
    if (!call(m_road.loginSceneExists)) return;
    // The second test keeps a login view that is already there from being opened twice.
    if (Global::shared()->getLoginSeq() > 0 && !call(m_road.loginViewExists)) call(m_road.showLoginView);
}

// Returns by value, so the caller's record stays valid after the lock is released and the next
// frame overwrites the shared copy.
_Wendrel_Role_Info AccessPlatform::getGameRoleInfo() {
    CCLog("AccessPlatform::getGameRoleInfo");
    std::lock_guard<std::mutex> lock(g_roleMutex);
    return g_roleCopy;
}

void AccessPlatform::refreshGameRoleInfo() {
    // Filled without the lock, which is taken only for the final move, so a kit thread waits very
    // briefly. With no hero record the default values replace the old copy, and the last
    // character's data does not linger.
    _Wendrel_Role_Info role;
    if (const PlayerBattleAgent* info = hero_links::record()) {
        role.balance = info->getGoldingot();
        role.vip = std::to_string(info->getVipLevel());
        role.level = info->getLevel();
        role.partyName = info->getGangName();
        role.roleName = info->getName();
        char id[32];
        // The longest 64-bit value has 20 characters with its sign, so 32 bytes leave room for the
        // terminator.
        snprintf(id, sizeof id, "%lld", static_cast<long long>(info->getId()));
        role.roleId = id;
        // The server the player connected to, as the server list keeps it (its name, not "[id]").
        if (Global* global = Global::existing()) {
            role.serverId = global->getChosenServerId();
            role.serverName = global->getChosenServerName();
        }
    }
    std::lock_guard<std::mutex> lock(g_roleMutex);
    g_roleCopy = std::move(role);
}

void AccessPlatform::setRoleInfo(const _Wendrel_Role_Info& role) {
    // The kit is given a local copy, so the caller's const record cannot be changed through it.
    _Wendrel_Role_Info copy = role;
    m_sdk->setRoleInfo(copy);
}

// From here on the methods pass straight through to m_sdk, which Init sets, so they need an
// instance obtained from share().
void AccessPlatform::LoginView() { m_sdk->WDL_LoginView(); }
void AccessPlatform::CloseLoginView() { m_sdk->WDL_CloseLoginView(); }
void AccessPlatform::LoginOut() { m_sdk->WDL_LoginOut(); }
void AccessPlatform::EnterCenter() { m_sdk->WDL_EnterCenter(); }
bool AccessPlatform::isHaveGameCenter() { return m_sdk->isHaveGameCenter(); }
bool AccessPlatform::SubmitBuy(const _Wendrel_Pay_Param& pay) { return m_sdk->WDL_SubmitBuy(pay); }
std::string AccessPlatform::getBilling() { return m_sdk->getBilling(); }
_Wendrel_Pay_Param AccessPlatform::getPayParam() { return m_sdk->getPayParam(); }
std::string AccessPlatform::getCCId_by_ACId(const std::string& channelId) { return m_sdk->getCCId_by_ACId(channelId); }
std::string AccessPlatform::getAnySDKChannelId() { return m_sdk->getAnySDKChannelId(); }
// The LOGIN_RESULT case depends on this for the values it hands to requestPlatformLogin.
_Wendrel_Double_Check AccessPlatform::getDoubleCheckData() { return m_sdk->getDoubleCheckData(); }
std::string AccessPlatform::getHostDelegateByServerId(int serverId) {
    return m_sdk->getHostDelegateByServerId(serverId);
}
