// The kit's control object: makes the transport, the event queue and the platform, wires the
// answer handlers to the platform, and is ticked once per frame by the game's SDK bridge.
#pragma once
#include <memory>

#include "platform/sdkkit/IWendrelPlatform.h"
#include "platform/sdkkit/wdl_EventSystem.h"
#include "platform/sdkkit/wdl_NetSystem.h"

namespace http_net {

// Answers of the four kinds the kit asks for go to the platform's handlers.
class wdl_GameNetPackProcessCenter {
public:
    void SetPlatformInstance(sp_platform::IWendrelPlatform* platform);
    // Ids 1, 9, 3 and 11, in that order, each with the platform as user pointer.
    void RegisterNetPackProcess(wdl_INetSystem& net);

    static void ReLoninCheck(DATA_PACK* pack, void* user);
    static void ReCreateBuy(DATA_PACK* pack, void* user);
    static void RespondRegist(DATA_PACK* pack, void* user);
    static void ReQueryBuy(DATA_PACK* pack, void* user);

private:
    sp_platform::IWendrelPlatform* m_platform = nullptr;
};

class wdl_GameEventProcessCenter {
public:
    void SetPlatformInstance(sp_platform::IWendrelPlatform* platform) { m_platform = platform; }
    void RegisterEvent() {}
    void ProcessEvent() {}
    sp_platform::IWendrelPlatform* platform() const { return m_platform; }

private:
    sp_platform::IWendrelPlatform* m_platform = nullptr;
};

}  // namespace http_net

namespace sp_platform {

class wdl_PlatformCreator {
public:
    static constexpr int kTargetPlatform = 1;
    static constexpr int kPlatformType = 42;
    // The Android platform singleton.
    static IWendrelPlatform* CreatePlatformInstance();
};

class wdl_PlatformControl {
public:
    // Created and initialised on first use.
    static wdl_PlatformControl* getSingleton();
    // The control when it exists, without creating it.
    static wdl_PlatformControl* current();
    // Releases the control and frees it with the transport; the next getSingleton starts afresh.
    static void destroySingleton();

    void Init();
    // The per-frame tick: at most one answer, then the kit's events.
    void HttpLoop(float dt);
    // Frees the platform, releases the HTTP library (the worker is joined first) and the events.
    void release();

    http_net::wdl_NetSystem* netSystem() const { return m_net; }
    IWendrelPlatform* platform() const { return m_platform; }

private:
    wdl_PlatformControl() = default;

    http_net::wdl_NetSystem* m_net = nullptr;
    http_net::wdl_EventSystem* m_events = nullptr;
    IWendrelPlatform* m_platform = nullptr;
    http_net::wdl_GameNetPackProcessCenter m_packCenter;
    http_net::wdl_GameEventProcessCenter m_eventCenter;
};

}  // namespace sp_platform
