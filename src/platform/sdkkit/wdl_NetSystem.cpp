/*
 * Sends the kit's requests to the account and billing centres over libcurl and brings the parsed
 * answers back to registered handlers. SendPacket queues a pack and starts a single worker thread
 * on demand; workerLoop takes packs in order, submit posts each one, and parse turns the reply
 * into a pack with a bean and a handler list. Answers wait in m_answers until Tick, so handlers
 * run on the ticking thread, while connection notices go out from the submitting thread. Separate
 * mutexes guard the worker, requests, answers, handlers and addresses, and Release joins the
 * worker before it cleans up libcurl.
 */
#include "platform/sdkkit/wdl_NetSystem.h"

#include <cctype>
#include <cstring>
#include <utility>

#include <curl/curl.h>

#include "app/Global.h"
#include "ext/TransferPolicy.h"
#include "platform/sdkkit/IWendrelPlatform.h"
#include "platform/sdkkit/KitText.h"
#include "platform/sdkkit/WendrelNotify.h"

namespace http_net {

namespace {

using namespace sp_platform;

// Covers the whole transfer, connecting included: a centre that accepts no connection fails after
// 20 seconds, one that accepts and then stays silent after 100.
constexpr long kTransferTimeoutSeconds = 100;
constexpr long kConnectTimeoutSeconds = 20;
constexpr long kDnsCacheSeconds = 300;
// Answers are a few hundred bytes; anything far past that is not the centre talking.
constexpr size_t kMaxAnswerBytes = 1 << 20;

// The paths may end in "?" with nothing behind it, since the parameters travel in the POST body.
constexpr const char* kUserPath = "/user?";
constexpr const char* kOrderPath = "/order?";
constexpr const char* kInquirePath = "/inquire/rechargeDetailList";

std::mutex g_singletonMutex;
std::unique_ptr<wdl_NetSystem> g_singleton;

// Code 3 is the highest that SendWendrelNotify lets through. The platform serves only as the
// sender pointer and can be null. From workerLoop this runs the game's callback on the worker
// thread.
void notifyGame(int type, const char* text) {
    IWendrelPlatform* platform = IWendrelPlatform::GetPlatform();
    SendWendrelNotify(IWendrelPlatform::CreateWendrel_CallBackNotify(type, 3, text), platform);
}

// The progress check of a transfer: a non-zero answer aborts it, so stopping the worker does
// not wait for a silent centre's time-out.
int abortOnStop(void* stopFlag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* stop = static_cast<const std::atomic<bool>*>(stopFlag);
    // A null flag, as SynPacket passes, means the transfer cannot be stopped early.
    return stop && stop->load() ? 1 : 0;
}

// Posts body and blocks until the transfer ends. The result always ends in one NUL; on a refused
// address, a missing handle, a curl error or a status outside 200-299 it is that NUL alone and
// *failed is true.
std::vector<char> synPacket(const std::string& body, const std::string& address, const std::atomic<bool>* stop,
                            bool* failed) {
    std::vector<char> answer;
    bool bad = true;
    if (!isAllowedServiceAddress(address)) {
        kitLog("wdl_NetSystem: refusing address without https: " + address);
    } else if (CURL* handle = curl_easy_init()) {
        // The shared checks first; the kit's own set then narrows redirects to https alone.
        cocos2d::extension::applyTransferPolicy(handle, address);
        InitCurl(handle);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, abortOnStop);
        // The cast only satisfies curl's void* parameter; abortOnStop reads the flag and never
        // writes it.
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(stop));
        curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
        // curl keeps this pointer without copying, so body has to stay alive until
        // curl_easy_perform returns.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, http_response);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
        CURLcode result = curl_easy_perform(handle);
        long status = 0;
        // Read before the cleanup, which frees the handle and its transfer data.
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(handle);
        if (result != CURLE_OK) {
            kitLog(std::string("wdl_NetSystem: transfer failed: ") + curl_easy_strerror(result));
        } else if (status < 200 || status > 299) {
            kitLog("wdl_NetSystem: centre answered HTTP " + std::to_string(status));
        } else {
            bad = false;
        }
    }
    // Drops a partial or error body, so no caller can parse half an answer.
    if (bad) answer.clear();
    answer.push_back('\0');
    if (failed) *failed = bad;
    return answer;
}

}  // namespace

// ---- Free functions ----

void InitCurl(CURL* handle) {
    if (!handle) return;
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    // Redirects may not leave https, and nothing but HTTP is spoken at all.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // Keeps curl from using signals for time-outs, which does not go together with transfers on a
    // worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // curl calls the progress function only when this is 0; without it abortOnStop would never
    // run.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
#ifndef NDEBUG
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
#endif
}

std::vector<char> SynPacket(const std::string& body, const std::string& address, bool* failed) {
    return synPacket(body, address, nullptr, failed);
}

std::vector<char> SubmitNetMessage(const DATA_PACK& pack, bool* failed) {
    return wdl_NetSystem::getSingleton()->submit(pack, failed);
}

std::unique_ptr<DATA_PACK> ParseNetMessage(const std::vector<char>& bytes) {
    return wdl_NetSystem::getSingleton()->parse(bytes);
}

// curl's write callback, called once per chunk. A return value other than the chunk's byte count
// makes curl abort the transfer, so each return 0 here ends up as a failed answer in synPacket.
size_t http_response(void* data, size_t size, size_t count, void* userdata) {
    auto* answer = static_cast<std::vector<char>*>(userdata);
    if (!answer) {
        kitLog("wdl_NetSystem::http_response error! 'userdata' is not a 'std::vector<char>*'");
        return 0;
    }
    size_t bytes = size * count;
    // Catches a product that wrapped around: dividing it by count then no longer gives size.
    if (count != 0 && bytes / count != size) return 0;
    // Written as a subtraction so it cannot overflow; the answer never exceeds the limit because
    // only checked chunks are added. With 1,048,000 of 1,048,576 bytes stored, a chunk of 576 fits
    // and one of 577 is refused.
    if (bytes > kMaxAnswerBytes - answer->size()) {
        kitLog("wdl_NetSystem::http_response: answer too long");
        return 0;
    }
    const char* begin = static_cast<const char*>(data);
    answer->insert(answer->end(), begin, begin + bytes);
    kitLog("write_data:\n" + redactSecrets(std::string_view(answer->data(), answer->size())));
    kitLog("resLenght: " + std::to_string(answer->size()));
    return bytes;
}

size_t Write_data(void* data, size_t size, size_t count, void* userdata) {
    auto* buffer = static_cast<std::string*>(userdata);
    size_t bytes = size * count;
    // The same limits as http_response for a std::string target, which must not already be longer
    // than kMaxAnswerBytes, or the subtraction wraps.
    if (!buffer || (count != 0 && bytes / count != size) || bytes > kMaxAnswerBytes - buffer->size()) return 0;
    buffer->append(static_cast<const char*>(data), bytes);
    kitLog("write_data:\n" + redactSecrets(*buffer));
    return bytes;
}

void set_share_handle(CURL* handle) {
    // One DNS cache for every transfer; transfers may run on several threads, hence the lock.
    static std::mutex shareMutex;
    // Built once, on the first call, even when several threads arrive together. If curl_share_init
    // fails the pointer stays null and transfers simply run without the shared cache.
    static CURLSH* share = [] {
        CURLSH* created = curl_share_init();
        if (!created) return created;
        curl_share_setopt(created, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(created, CURLSHOPT_LOCKFUNC,
                          +[](CURL*, curl_lock_data, curl_lock_access, void*) { shareMutex.lock(); });
        curl_share_setopt(created, CURLSHOPT_UNLOCKFUNC, +[](CURL*, curl_lock_data, void*) { shareMutex.unlock(); });
        return created;
    }();
    if (!handle || !share) return;
    curl_easy_setopt(handle, CURLOPT_SHARE, share);
    curl_easy_setopt(handle, CURLOPT_DNS_CACHE_TIMEOUT, kDnsCacheSeconds);
}

bool isAllowedServiceAddress(const std::string& address) {
    return cocos2d::extension::isSecretSafeAddress(address);
}

// ---- wdl_NetSystem ----

wdl_NetSystem* wdl_NetSystem::getSingleton() {
    std::lock_guard<std::mutex> lock(g_singletonMutex);
    if (!g_singleton) g_singleton = std::make_unique<wdl_NetSystem>();
    return g_singleton.get();
}

void wdl_NetSystem::destroySingleton() {
    // The system is moved out under the lock and destroyed after it. Its destructor joins the
    // worker, and doing that under g_singletonMutex would block each getSingleton caller, and
    // deadlock if the worker's current callback were one of them.
    std::unique_ptr<wdl_NetSystem> gone;
    {
        std::lock_guard<std::mutex> lock(g_singletonMutex);
        gone = std::move(g_singleton);
    }
}

wdl_NetSystem::wdl_NetSystem() = default;

wdl_NetSystem::~wdl_NetSystem() { Release(); }

void wdl_NetSystem::SendPacket(Packet*) {}

// Takes ownership in every case: a refused pack is destroyed on return. True means queued, not
// sent.
bool wdl_NetSystem::SendPacket(std::unique_ptr<DATA_PACK> pack, bool) {
    if (!pack) return false;
    if (pack->packetId >= GAME_DATA_PACK_COUNT) {
        kitLog("wdl_NetSystem::SendPacket: refused packet id " + std::to_string(pack->packetId));
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_workerMutex);
        // joinable() doubles as the "started" flag, so the thread starts with the first accepted
        // pack and again with the first one after stopWorker.
        if (!m_worker.joinable()) startWorkerLocked();
    }
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_requests.push_back(std::move(pack));
    }
    m_requestCv.notify_one();
    return true;
}

// A null bean is accepted: submit then uses command 0 and posts "{}" to the account centre's user
// path.
bool wdl_NetSystem::SendNetMessage(std::unique_ptr<sp_platform::BaseDataModel> bean, GAME_DATA_PACK id) {
    auto pack = std::make_unique<DATA_PACK>();
    pack->packetId = id;
    pack->bean = std::move(bean);
    return SendPacket(std::move(pack), false);
}

void wdl_NetSystem::RegisterDataPack(unsigned id, PackHandler handler, void* user) {
    if (!handler || id >= GAME_DATA_PACK_COUNT) return;
    std::lock_guard<std::mutex> lock(m_handlerMutex);
    m_handlers[id].push_back(PackHandlerEntry{handler, user});
}

// Call this before user is destroyed. It removes the user's entries for all packet ids, but a list
// that ProcessDataPack has already copied still runs to its end.
void wdl_NetSystem::UnregisterUser(const void* user) {
    std::lock_guard<std::mutex> lock(m_handlerMutex);
    for (PackHandlerList& list : m_handlers) {
        std::erase_if(list, [&](const PackHandlerEntry& entry) { return entry.user == user; });
    }
}

const PackHandlerList* wdl_NetSystem::handlersFor(unsigned id) const {
    // Only the address is taken, so no lock is needed here; reading the list through it needs
    // m_handlerMutex, as ProcessDataPack does.
    return id < GAME_DATA_PACK_COUNT ? &m_handlers[id] : nullptr;
}

// Delivers at most one answer per call, so three waiting answers take three ticks. The pack stays
// owned here and dies on return; a handler must not keep the pointer.
void wdl_NetSystem::ProcessDataPack() {
    std::unique_ptr<DATA_PACK> pack;
    {
        std::lock_guard<std::mutex> lock(m_answerMutex);
        if (m_answers.empty()) return;
        pack = std::move(m_answers.front());
        m_answers.pop_front();
    }
    // A copy: a handler may register another one while the list runs.
    PackHandlerList handlers;
    {
        std::lock_guard<std::mutex> lock(m_handlerMutex);
        if (pack->handlers) handlers = *pack->handlers;
    }
    // No lock is held here, so a handler may send, register or unregister.
    for (const PackHandlerEntry& entry : handlers) entry.handler(pack.get(), entry.user);
}

void wdl_NetSystem::ConnectToServer(const char*, int) {}

void wdl_NetSystem::Initial() {
    {
        std::lock_guard<std::mutex> lock(m_curlMutex);
        // The flag pairs each successful init with one cleanup in Release; after a failed init the
        // next Initial tries again.
        if (!m_curlInitialised) m_curlInitialised = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    }
    // The centres come from the game's configuration unless given already: the account centre is
    // its "server" entry (also the default address), the billing centre its "billing" entry, else
    // the account centre.
    const Global* global = Global::existing();
    if (!global) return;
    std::lock_guard<std::mutex> lock(m_addressMutex);
    // Only empty entries are filled, so addresses set before Initial win over the configuration.
    if (m_addresses.accountCentre.empty()) m_addresses.accountCentre = global->getAccountCenterUrl();
    if (m_addresses.billingCentre.empty()) {
        m_addresses.billingCentre =
            global->getBillingCenterUrl().empty() ? m_addresses.accountCentre : global->getBillingCenterUrl();
    }
}

void wdl_NetSystem::Release() {
    // Must come first: curl_global_cleanup may not run while the worker is in a transfer. A second
    // Release, such as the destructor's, finds no worker and a cleared flag and does nothing.
    stopWorker();
    std::lock_guard<std::mutex> lock(m_curlMutex);
    if (!m_curlInitialised) return;
    curl_global_cleanup();
    m_curlInitialised = false;
}

void wdl_NetSystem::Tick() { ProcessDataPack(); }

void wdl_NetSystem::setServiceAddresses(KitServiceAddresses addresses) {
    std::lock_guard<std::mutex> lock(m_addressMutex);
    m_addresses = std::move(addresses);
}

KitServiceAddresses wdl_NetSystem::getServiceAddresses() const {
    std::lock_guard<std::mutex> lock(m_addressMutex);
    return m_addresses;
}

std::string wdl_NetSystem::addressFor(int64_t commandId) const {
    KitServiceAddresses addresses = getServiceAddresses();
    // A configured base may end with "/" and every path begins with one.
    auto join = [](std::string base, const char* path) {
        while (!base.empty() && base.back() == '/') base.pop_back();
        // The loop has removed all trailing slashes, so "base//" with "/order?" gives
        // "base/order?".
        return base + path;
    };
    switch (commandId) {
    case kCmdCreateOrder: return join(addresses.billingCentre, kOrderPath);
    case kCmdQueryOrder: return join(addresses.billingCentre, kInquirePath);
    default: return join(addresses.accountCentre, kUserPath);   // 0x1001-0x1004 and the default address
    }
}

// Runs on the calling thread and blocks for the whole transfer; the worker uses it, and
// SubmitNetMessage calls it directly.
std::vector<char> wdl_NetSystem::submit(const DATA_PACK& pack, bool* failed) const {
    int64_t commandId = pack.bean ? pack.bean->getCommandId() : 0;
    std::string address = addressFor(commandId);
    std::string json = pack.bean ? pack.bean->toJsonString() : std::string("{}");
    // The whole text is one form value, so "&", "=" or "+" in a name cannot make or bend fields.
    std::string body = "key=" + formEncode(json);
    kitLog("wdl_NetSystem::SubmitNetMessage request::" + address + "key=" + redactSecrets(json));
    notifyGame(WENDREL_NOTIFY_TYPE_CONNECTION_CREATE, "create Connection !");
    return synPacket(body, address, &m_stop, failed);
}

std::unique_ptr<DATA_PACK> wdl_NetSystem::parse(const std::vector<char>& bytes) const {
    auto pack = std::make_unique<DATA_PACK>();
    size_t length = bytes.size();
    // Takes off the NUL that synPacket appends, which is not part of the JSON text.
    if (length > 0 && bytes[length - 1] == '\0') --length;
    Json::Value answer = BaseDataModel::parsepStringToJson(std::string_view(bytes.data(), length));
    if (!answer.isObject() || !answer.isMember("commandId")) return pack;

    const Json::Value& idValue = answer["commandId"];
    // Unsigned: answer ids are above INT_MAX.
    bool numeric = idValue.isUInt64();
    uint64_t id = numeric ? idValue.asUInt64() : 0;
    // Id 0 is the centre's error answer and is reported to both the game and Java. A missing or
    // non-numeric id does not count as 0 and brings no notice.
    if (numeric && id == 0) {
        notifyGame(WENDREL_NOTIFY_TYPE_CONNECTION_TIMEOUT, "Connection server error!");
        AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_CONNECTION_TIMEOUT, -1);
        return pack;
    }
    // A non-numeric id becomes 1, which matches no case and so falls to the default, where it is
    // logged.
    switch (numeric ? id : 1) {
    case kCmdAnswerBit | kCmdLoginCheck:
        pack->packetId = GAME_LOGIN_CHECK_RESP;
        pack->bean = LoginCheckDataHandle::CreateBeanForJson(answer);
        break;
    case kCmdAnswerBit | kCmdRegist:
        // Registration and login answers are read by the same bean reader; only the packet id, and
        // so the handler list, tells them apart.
        pack->packetId = GAME_REGIST_RESP;
        pack->bean = LoginCheckDataHandle::CreateBeanForJson(answer);
        break;
    case kCmdAnswerBit | kCmdCreateOrder:
        pack->packetId = GAME_CREATE_ORDER_RESP;
        pack->bean = BillingCheckDataHandle::CreateBeanForJson(answer);
        break;
    case kCmdAnswerBit | kCmdQueryOrder:
        kitLog("~~~~~~~COM_ORDER_INQUIRE_RESP~~~~~~~~~~~~~");
        pack->packetId = GAME_QUERY_ORDER_RESP;
        pack->bean = QueryResultOrderHandle::CreateBeanForJson(answer);
        break;
    case kCmdAnswerBit | kCmdUser3:
    case kCmdAnswerBit | kCmdUser4:
        // Known answers that nobody handles: without bean and handlers the worker drops them, and
        // no error is logged.
        return pack;
    default:
        kitLog("kNetSystem ParseNetMessage error!");
        return pack;
    }
    pack->handlers = handlersFor(pack->packetId);
    return pack;
}

// Aborts the running transfer, joins the worker and drops the requests still queued. Answers
// already received stay for later ticks. The join happens with m_workerMutex held, so code running
// on the worker must not wait for that mutex or call this.
void wdl_NetSystem::stopWorker() {
    std::lock_guard<std::mutex> workerLock(m_workerMutex);
    if (!m_worker.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        // Set under m_requestMutex although it is atomic: otherwise the worker could test the
        // flag, miss the notify and then sleep for good, and the join would hang.
        m_stop = true;
    }
    m_requestCv.notify_all();
    m_worker.join();
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        // Left in place, these would be sent by the next worker and would keep waitIdle from
        // succeeding.
        m_requests.clear();
        m_busy = false;
    }
    m_idleCv.notify_all();
}

bool wdl_NetSystem::isWorkerStarted() const {
    std::lock_guard<std::mutex> lock(m_workerMutex);
    return m_worker.joinable();
}

size_t wdl_NetSystem::pendingAnswers() const {
    std::lock_guard<std::mutex> lock(m_answerMutex);
    return m_answers.size();
}

bool wdl_NetSystem::waitIdle(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_requestMutex);
    // True also means the last request's answer is already in m_answers, since the worker clears
    // m_busy after queuing it.
    return m_idleCv.wait_for(lock, timeout, [&] { return m_requests.empty() && !m_busy; });
}

bool wdl_NetSystem::waitForAnswers(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_answerMutex);
    return m_answerCv.wait_for(lock, timeout, [&] { return m_answers.size() >= count; });
}

void wdl_NetSystem::startWorkerLocked() {
    // Reset before the thread exists, or a restarted worker would leave its loop at once. The
    // caller holds m_workerMutex.
    m_stop = false;
    m_worker = std::thread(&wdl_NetSystem::workerLoop, this);
}

void wdl_NetSystem::workerLoop() {
    for (;;) {
        std::unique_ptr<DATA_PACK> request;
        {
            std::unique_lock<std::mutex> lock(m_requestMutex);
            m_requestCv.wait(lock, [&] { return m_stop.load() || !m_requests.empty(); });
            // Stop wins over waiting requests; stopWorker clears them after the join.
            if (m_stop) break;
            request = std::move(m_requests.front());
            m_requests.pop_front();
            // Set under the same lock as the pop, so waitIdle never sees an empty queue while a
            // request is still in hand.
            m_busy = true;
        }
        bool failed = false;
        std::vector<char> bytes = submit(*request, &failed);
        request.reset();
        if (failed) {
            // Without this the game would wait for an answer that never comes.
            if (!m_stop) {
                notifyGame(WENDREL_NOTIFY_TYPE_CONNECTION_TIMEOUT, "Connection failed!");
                AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_CONNECTION_TIMEOUT, -1);
            }
        } else {
            std::unique_ptr<DATA_PACK> answer = parse(bytes);
            // Packs that parse returned early are missing one of these and end here, so
            // ProcessDataPack gets only packs with a bean and a list, which may be empty.
            if (answer->handlers && answer->bean) {
                {
                    std::lock_guard<std::mutex> lock(m_answerMutex);
                    m_answers.push_back(std::move(answer));
                }
                m_answerCv.notify_all();
            }
        }
        {
            std::lock_guard<std::mutex> lock(m_requestMutex);
            // Also reached after failures and dropped answers, so a waitIdle caller is always
            // released.
            m_busy = false;
        }
        m_idleCv.notify_all();
    }
}

}  // namespace http_net
