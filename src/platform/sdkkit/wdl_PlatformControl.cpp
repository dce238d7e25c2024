#include "platform/sdkkit/wdl_PlatformControl.h"

#include <atomic>
#include <mutex>

#include "platform/sdkkit/KitText.h"

namespace http_net {

void wdl_GameNetPackProcessCenter::SetPlatformInstance(sp_platform::IWendrelPlatform* platform) {
    if (platform) m_platform = platform;
}

void wdl_GameNetPackProcessCenter::RegisterNetPackProcess(wdl_INetSystem& net) {
    net.RegisterDataPack(GAME_LOGIN_CHECK_RESP, ReLoninCheck, m_platform);
    net.RegisterDataPack(GAME_CREATE_ORDER_RESP, ReCreateBuy, m_platform);
    net.RegisterDataPack(GAME_REGIST_RESP, RespondRegist, m_platform);
    net.RegisterDataPack(GAME_QUERY_ORDER_RESP, ReQueryBuy, m_platform);
}

void wdl_GameNetPackProcessCenter::ReLoninCheck(DATA_PACK* pack, void* user) {
    if (user) static_cast<sp_platform::IWendrelPlatform*>(user)->RespondLoninCheckHandle(pack);
}

void wdl_GameNetPackProcessCenter::ReCreateBuy(DATA_PACK* pack, void* user) {
    if (user) static_cast<sp_platform::IWendrelPlatform*>(user)->RespondCreateBuyHandle(pack);
}

void wdl_GameNetPackProcessCenter::RespondRegist(DATA_PACK* pack, void* user) {
    if (user) static_cast<sp_platform::IWendrelPlatform*>(user)->RespondRegistHandle(pack);
}

void wdl_GameNetPackProcessCenter::ReQueryBuy(DATA_PACK* pack, void* user) {
    if (user) static_cast<sp_platform::IWendrelPlatform*>(user)->RespondReQueryBuyHandle(pack);
}

}  // namespace http_net

namespace sp_platform {

namespace {
std::mutex g_controlMutex;
wdl_PlatformControl* g_control = nullptr;
std::atomic<bool> g_androidAnnounced{false};
}  // namespace

IWendrelPlatform* wdl_PlatformCreator::CreatePlatformInstance() {
    kitLog("SDK_TARGET_PLATFORM : " + std::to_string(kTargetPlatform));
    kitLog("SDK_PLATFORM_TYPE : " + std::to_string(kPlatformType));
    if (!g_androidAnnounced.exchange(true)) kitLog("-------- create android instance ---------");
    return Platform_Android::getSingleton();
}

wdl_PlatformControl* wdl_PlatformControl::getSingleton() {
    std::lock_guard<std::mutex> lock(g_controlMutex);
    if (!g_control) {
        g_control = new wdl_PlatformControl();
        g_control->Init();
    }
    return g_control;
}

wdl_PlatformControl* wdl_PlatformControl::current() {
    std::lock_guard<std::mutex> lock(g_controlMutex);
    return g_control;
}

void wdl_PlatformControl::destroySingleton() {
    std::lock_guard<std::mutex> lock(g_controlMutex);
    if (!g_control) return;
    g_control->release();
    delete g_control;
    g_control = nullptr;
    http_net::wdl_NetSystem::destroySingleton();
}

void wdl_PlatformControl::Init() {
    m_net = http_net::wdl_NetSystem::getSingleton();
    m_net->Initial();
    m_events = http_net::wdl_EventSystem::getSingleton();
    m_platform = wdl_PlatformCreator::CreatePlatformInstance();
    IWendrelPlatform::SetPlatform(m_platform);
    m_packCenter.SetPlatformInstance(m_platform);
    m_packCenter.RegisterNetPackProcess(*m_net);
    m_eventCenter.SetPlatformInstance(m_platform);
    m_eventCenter.RegisterEvent();
}

void wdl_PlatformControl::HttpLoop(float) {
    if (!m_net || !m_events) return;
    m_net->Tick();
    m_events->ProcessEvent();
}

void wdl_PlatformControl::release() {
    // The worker goes first: it may still be about to hand an answer to this platform.
    if (m_net) m_net->Release();
    if (m_platform) {
        if (m_net) m_net->UnregisterUser(m_platform);
        IWendrelPlatform::SetPlatform(nullptr);
        Platform_Android::destroySingleton();
        m_platform = nullptr;
    }
    if (m_events) {
        http_net::wdl_EventSystem::destroySingleton();
        m_events = nullptr;
    }
}

}  // namespace sp_platform
