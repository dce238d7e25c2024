/*
 * Turns requests into jobs for the worker and hands the finished results back to their callbacks
 * from a scheduler timer. send() files a retained request in pending_ under a job id, and
 * dispatchResponseCallbacks() finds it again by that id. updateSchedule() keeps the timer in step
 * with whether pending_ has entries. Once shutdown() has run, send() ignores further requests, and
 * the next getInstance() after destroyInstance() builds a new client.
 */
#include "ext/CCHttpClient.h"

#include "core/CCDirector.h"
#include "core/CCScheduler.h"
#include "ext/HttpWorker.h"

NS_CC_BEGIN
namespace extension {
namespace {
CCHttpClient* g_client = nullptr;
}

CCHttpRequest::~CCHttpRequest() {
    if (target_) target_->release();
}

void CCHttpRequest::setRequestData(const char* buffer, unsigned int len) {
    // A null buffer counts as an empty body whatever len says.
    if (!buffer) len = 0;
    data_.assign(buffer, buffer + len);
}

void CCHttpRequest::setResponseCallback(CCObject* target, SEL_HttpResponse selector) {
    // The new target is retained before the old one is released: if both are the same object and
    // this is its last reference, the other order would destroy it.
    if (target) target->retain();
    if (target_) target_->release();
    target_ = target;
    selector_ = selector;
}

CCHttpResponse::CCHttpResponse(CCHttpRequest* request) : request_(request) {
    if (request_) request_->retain();
}

CCHttpResponse::~CCHttpResponse() {
    if (request_) request_->release();
}

CCHttpClient* CCHttpClient::getInstance() {
    if (!g_client) g_client = new CCHttpClient();
    return g_client;
}

void CCHttpClient::destroyInstance() {
    if (!g_client) return;
    CCHttpClient* client = g_client;
    // Cleared before shutdown(), so a getInstance() reached from a destructor meanwhile does not
    // return the client being taken down.
    g_client = nullptr;
    client->shutdown();
    client->release();
}

CCHttpClient::CCHttpClient() : worker_(std::make_unique<HttpWorker>()) {}

CCHttpClient::~CCHttpClient() { shutdown(); }

// Can run twice on one client, from destroyInstance() and again from the destructor, so each step
// must bear repeating.
void CCHttpClient::shutdown() {
    stopped_ = true;
    worker_->stop();
    // The scheduler may hold a reference to us; let go of it before the last release.
    scheduled_ = false;
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(CCHttpClient::dispatchResponseCallbacks), this);
    // Releasing a request may run destructors that reach this client, so the loop walks a local
    // map while pending_ is already empty.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [id, request] : pending) request->release();
}

void CCHttpClient::send(CCHttpRequest* request) {
    if (!request || stopped_) return;
    HttpJob job;
    switch (request->getRequestType()) {
    case CCHttpRequest::kHttpGet: job.method = HttpJob::Method::get; break;
    case CCHttpRequest::kHttpPost: job.method = HttpJob::Method::post; break;
    case CCHttpRequest::kHttpPut: job.method = HttpJob::Method::put; break;
    case CCHttpRequest::kHttpDelete: job.method = HttpJob::Method::del; break;
    // A request whose type was never set is kHttpUnkown and goes out as GET.
    default: job.method = HttpJob::Method::get; break;
    }
    job.id = nextId_++;
    job.url = request->getUrl();
    job.headers = request->getHeaders();
    if (request->getRequestDataSize() > 0)
        job.body.assign(request->getRequestData(), request->getRequestData() + request->getRequestDataSize());
    job.connectTimeoutSeconds = connectTimeout_;
    job.readTimeoutSeconds = readTimeout_;
    job.maxResponseBytes = maxResponseBytes_;
    // Balanced by the release in dispatchResponseCallbacks(), or in shutdown() if no answer is
    // delivered.
    request->retain();
    pending_[job.id] = request;
    worker_->submit(std::move(job));
    updateSchedule();
}

void CCHttpClient::updateSchedule() {
    bool want = !pending_.empty();
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    // Asked of the scheduler itself: a purged director forgets its timers.
    scheduled_ = scheduler->isScheduled(schedule_selector(CCHttpClient::dispatchResponseCallbacks), this);
    if (want == scheduled_) return;
    if (want)
        scheduler->scheduleSelector(schedule_selector(CCHttpClient::dispatchResponseCallbacks), this, 0, false);
    else
        scheduler->unscheduleSelector(schedule_selector(CCHttpClient::dispatchResponseCallbacks), this);
    scheduled_ = want;
}

void CCHttpClient::dispatchResponseCallbacks(float) {
    // A callback may send another request or destroy the client; keep this alive meanwhile.
    retain();
    for (HttpResult& result : worker_->takeResults()) {
        auto it = pending_.find(result.id);
        // If the first of two callbacks destroys the client, shutdown() empties pending_, so the
        // second result finds no entry and is dropped.
        if (it == pending_.end()) continue;
        CCHttpRequest* request = it->second;
        // Erased before the callbacks run, so a shutdown() inside one cannot release this request
        // a second time.
        pending_.erase(it);
        auto* response = new CCHttpResponse(request);
        response->setSucceed(result.succeed);
        response->setResponseCode(static_cast<int>(result.code));
        response->setResponseData(std::move(result.body));
        response->setResponseHeader(std::move(result.header));
        response->setErrorBuffer(result.error.c_str());
        if (CCObject* target = request->getTarget(); target && request->getSelector())
            (target->*request->getSelector())(this, response);
        if (request->getCallback()) request->getCallback()(this, response);
        // A callback that needs the response after it returns must retain it.
        response->release();
        request->release();
    }
    updateSchedule();
    release();
}

bool CCHttpClient::waitForResponse(int timeoutMs) { return worker_->waitForResult(timeoutMs); }

bool CCHttpClient::waitForAllResponses(int timeoutMs) { return worker_->waitUntilIdle(timeoutMs); }

}  // namespace extension
NS_CC_END
