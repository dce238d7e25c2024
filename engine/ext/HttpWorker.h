// The HTTP client's transfer thread: takes jobs from a queue, runs them through libcurl and
// queues the results for the main thread. Owns no engine objects, so nothing reference-counted
// ever crosses the thread.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cocos2d {
namespace extension {

struct HttpJob {
    uint64_t id = 0;
    enum class Method { get, post, put, del } method = Method::get;
    std::string url;
    std::vector<std::string> headers;
    std::vector<char> body;
    long connectTimeoutSeconds = 30;
    long readTimeoutSeconds = 60;
    size_t maxResponseBytes = 0;
};

struct HttpResult {
    uint64_t id = 0;
    bool succeed = false;
    long code = 0;
    std::vector<char> body;
    std::vector<char> header;
    std::string error;
};

class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();  // stops and joins
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(HttpJob job);
    // Takes every finished result (main thread).
    std::vector<HttpResult> takeResults();
    // Aborts the transfer in progress, drops queued jobs and joins the thread.
    void stop();
    bool idle() const;
    // Waits (bounded) until a result is ready; for tests and shutdown paths.
    bool waitForResult(int timeoutMs);
    // Waits (bounded) until every submitted job has its result; false on time-out.
    bool waitUntilIdle(int timeoutMs);

private:
    void run();
    HttpResult perform(const HttpJob& job);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<HttpJob> jobs_;
    std::vector<HttpResult> results_;
    bool busy_ = false;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace extension
}  // namespace cocos2d
