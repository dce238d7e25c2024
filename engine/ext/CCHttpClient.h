// The engine's HTTP client: requests run on one worker thread (libcurl); answers come back on the
// main thread, inside the frame loop, through the scheduler.
#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "ext/CCHttpRequest.h"
#include "ext/CCHttpResponse.h"

NS_CC_BEGIN
namespace extension {

class HttpWorker;

class CCHttpClient : public CCObject {
public:
    static CCHttpClient* getInstance();
    // Stops and joins the worker; requests not yet answered are dropped without a callback.
    static void destroyInstance();

    // Retains the request until its answer has been delivered.
    void send(CCHttpRequest* request);

    void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
    int getTimeoutForConnect() const { return connectTimeout_; }
    void setTimeoutForRead(int seconds) { readTimeout_ = seconds; }
    int getTimeoutForRead() const { return readTimeout_; }
    // Answers larger than this fail instead of filling memory.
    void setMaxResponseSize(size_t bytes) { maxResponseBytes_ = bytes; }

    size_t pendingCount() const { return pending_.size(); }
    // Delivers finished answers; the scheduler calls it every frame while requests are pending.
    void dispatchResponseCallbacks(float dt);
    // Bounded wait until the worker has an answer ready (tests; never called by the game).
    bool waitForResponse(int timeoutMs);
    // Bounded wait until every request sent has its answer ready (headless runs on the virtual clock).
    bool waitForAllResponses(int timeoutMs);

    ~CCHttpClient() override;

private:
    CCHttpClient();
    void updateSchedule();
    void shutdown();

    std::unique_ptr<HttpWorker> worker_;
    std::map<uint64_t, CCHttpRequest*> pending_;
    uint64_t nextId_ = 1;
    int connectTimeout_ = 30;
    int readTimeout_ = 60;
    size_t maxResponseBytes_ = 64u << 20;
    bool scheduled_ = false;
    bool stopped_ = false;
};

}  // namespace extension
NS_CC_END
