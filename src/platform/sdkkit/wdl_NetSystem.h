// The SDK kit's transport: one worker thread posts each request bean as the form field "key" to
// the account or billing centre, reads the JSON answer into an answer bean and queues it; the main
// thread delivers at most one answer per frame to the handlers registered for its packet id.
#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdkkit/BaseDataModel.h"

typedef void CURL;

namespace http_net {

enum GAME_DATA_PACK : unsigned {
    GAME_LOGIN_CHECK_REQ = 0,
    GAME_LOGIN_CHECK_RESP = 1,
    GAME_REGIST_RESP = 3,
    GAME_CREATE_ORDER_REQ = 8,
    GAME_CREATE_ORDER_RESP = 9,
    GAME_QUERY_ORDER_REQ = 10,
    GAME_QUERY_ORDER_RESP = 11,
    GAME_DATA_PACK_COUNT = 12,
};

struct DATA_PACK;
using PackHandler = void (*)(DATA_PACK* pack, void* user);
struct PackHandlerEntry {
    PackHandler handler = nullptr;
    void* user = nullptr;
};
using PackHandlerList = std::vector<PackHandlerEntry>;

struct DATA_PACK {
    unsigned packetId = 0;
    // The table's list for this id when the packet is an answer someone may take; not owned.
    const PackHandlerList* handlers = nullptr;
    std::unique_ptr<sp_platform::BaseDataModel> bean;
};

class Packet;

class wdl_INetSystem {
public:
    virtual ~wdl_INetSystem() = default;
    virtual void SendPacket(Packet* packet) = 0;
    virtual bool SendPacket(std::unique_ptr<DATA_PACK> pack, bool flag) = 0;
    virtual bool SendNetMessage(std::unique_ptr<sp_platform::BaseDataModel> bean, GAME_DATA_PACK id) = 0;
    virtual void RegisterDataPack(unsigned id, PackHandler handler, void* user) = 0;
    virtual void ProcessDataPack() = 0;
    virtual void ConnectToServer(const char* host, int port) = 0;
    virtual void Initial() = 0;
    virtual void Release() = 0;
    virtual void Tick() = 0;
};

// The centres' base addresses, without the paths the commands add ("/user?", "/order?",
// "/inquire/rechargeDetailList"). Credentials travel to them, so only https:// is used, except
// plain http to the loopback host for tests and local services.
struct KitServiceAddresses {
    std::string accountCentre;
    std::string billingCentre;
};

class wdl_NetSystem : public wdl_INetSystem {
public:
    static wdl_NetSystem* getSingleton();
    // Stops and joins the worker and frees the singleton; the next getSingleton starts afresh.
    static void destroySingleton();

    wdl_NetSystem();
    ~wdl_NetSystem() override;
    wdl_NetSystem(const wdl_NetSystem&) = delete;
    wdl_NetSystem& operator=(const wdl_NetSystem&) = delete;

    void SendPacket(Packet* packet) override;
    bool SendPacket(std::unique_ptr<DATA_PACK> pack, bool flag) override;
    bool SendNetMessage(std::unique_ptr<sp_platform::BaseDataModel> bean, GAME_DATA_PACK id) override;
    void RegisterDataPack(unsigned id, PackHandler handler, void* user) override;
    void ProcessDataPack() override;
    void ConnectToServer(const char* host, int port) override;
    void Initial() override;
    void Release() override;
    void Tick() override;

    void setServiceAddresses(KitServiceAddresses addresses);
    KitServiceAddresses getServiceAddresses() const;
    // Where a request goes: by the bean's command id, else the default address.
    std::string addressFor(int64_t commandId) const;

    // Drops every registration with this user pointer (its owner is going away).
    void UnregisterUser(const void* user);
    // The table's list for an id (0-11), or nullptr.
    const PackHandlerList* handlersFor(unsigned id) const;

    // Sets the stop flag, aborts a transfer under way and joins the worker. A later send starts it again.
    void stopWorker();
    bool isWorkerStarted() const;
    size_t pendingAnswers() const;
    // Waits (bounded) until every queued request has been served.
    bool waitIdle(std::chrono::milliseconds timeout) const;
    // Waits (bounded) until at least `count` answers wait for delivery.
    bool waitForAnswers(size_t count, std::chrono::milliseconds timeout) const;

    // What SubmitNetMessage and ParseNetMessage do, with this system's addresses and table.
    std::vector<char> submit(const DATA_PACK& pack, bool* failed) const;
    std::unique_ptr<DATA_PACK> parse(const std::vector<char>& bytes) const;

private:

    void startWorkerLocked();
    void workerLoop();

    std::mutex m_curlMutex;
    bool m_curlInitialised = false;   // so a second Release does not undo someone else's init

    std::array<PackHandlerList, GAME_DATA_PACK_COUNT> m_handlers;
    mutable std::mutex m_handlerMutex;

    mutable std::mutex m_addressMutex;
    KitServiceAddresses m_addresses;

    // The worker state: created by whichever thread sends first.
    mutable std::mutex m_workerMutex;
    std::thread m_worker;
    std::atomic<bool> m_stop{false};

    mutable std::mutex m_requestMutex;
    std::condition_variable m_requestCv;
    std::deque<std::unique_ptr<DATA_PACK>> m_requests;
    bool m_busy = false;
    mutable std::condition_variable m_idleCv;

    mutable std::mutex m_answerMutex;
    mutable std::condition_variable m_answerCv;
    std::deque<std::unique_ptr<DATA_PACK>> m_answers;
};

// Transfer options of every request (time-outs, redirects, POST, certificate checks, abort on stop).
void InitCurl(CURL* handle);
// One blocking POST of the form body; the answer bytes followed by one zero byte. A failed
// transfer (no answer, an HTTP error status, a refused address) gives just the zero byte and
// sets `failed`.
std::vector<char> SynPacket(const std::string& body, const std::string& address, bool* failed = nullptr);
// Address choice, body, POST. The request's bean stays with the packet.
std::vector<char> SubmitNetMessage(const DATA_PACK& pack, bool* failed = nullptr);
// The answer packet of the answer bytes (a zero byte at the end is ignored).
std::unique_ptr<DATA_PACK> ParseNetMessage(const std::vector<char>& bytes);
// Receive callback: appends to the std::vector<char> given as user data.
size_t http_response(void* data, size_t size, size_t count, void* userdata);
// An alternative receive callback into a zero-terminated std::string; not installed anywhere.
size_t Write_data(void* data, size_t size, size_t count, void* userdata);
// A DNS cache shared between transfers for 300 s; not installed anywhere.
void set_share_handle(CURL* handle);

// True for the addresses the kit may send to: https://, or http:// to the loopback host.
bool isAllowedServiceAddress(const std::string& address);

}  // namespace http_net
