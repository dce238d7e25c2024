/*
 * Runs queued HTTP jobs one at a time on a background thread through libcurl. submit() queues a
 * job and wakes run(), which performs it without holding the lock and queues the outcome for
 * takeResults(). mutex_ guards both queues and busy_, while stopping_ is atomic because curl's
 * progress callback polls it in mid-transfer without the lock. After stop(), new jobs are dropped
 * and the thread is not started again.
 */
#include "ext/HttpWorker.h"

#include "ext/TransferPolicy.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace cocos2d {
namespace extension {
namespace {

struct Sink {
    std::vector<char>* out;
    size_t limit;
    bool overflow = false;
};

size_t writeTo(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // A limit of 0 means no limit. A chunk that would pass the limit is refused whole: with a
    // limit of 10 and 8 bytes held, 2 more fit, but 3 would make 11 and none of them is stored.
    if (sink->limit && sink->out->size() + n > sink->limit) {
        sink->overflow = true;
        return 0;  // makes curl stop with a write error
    }
    sink->out->insert(sink->out->end(), data, data + n);
    return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return makes curl abort the transfer, so stop() need not wait for the time-out.
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

void initCurlOnce() {
    // The function-local static runs the global set-up once however many workers are built, before
    // the first worker thread uses curl.
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ok;
}

}  // namespace

HttpWorker::HttpWorker() {
    initCurlOnce();
    thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() { stop(); }

void HttpWorker::submit(HttpJob job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<HttpResult> HttpWorker::takeResults() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<HttpResult> out;
    out.swap(results_);
    return out;
}

bool HttpWorker::idle() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.empty() && !busy_;
}

bool HttpWorker::waitForResult(int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    return done_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !results_.empty(); });
}

bool HttpWorker::waitUntilIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    return done_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return jobs_.empty() && !busy_; });
}

void HttpWorker::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // After the first join the thread is no longer joinable, so the destructor can call stop()
    // again.
    if (thread_.joinable()) thread_.join();
}

void HttpWorker::run() {
    for (;;) {
        HttpJob job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            // Taking the job and setting busy_ under one lock leaves no moment when idle() sees an
            // empty queue while a job is still pending.
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        HttpResult result = perform(job);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            busy_ = false;
            // A transfer that ends after stop() leaves no result; results queued earlier can still
            // be taken.
            if (stopping_) return;
            results_.push_back(std::move(result));
        }
        done_.notify_all();
    }
}

HttpResult HttpWorker::perform(const HttpJob& job) {
    HttpResult result;
    result.id = job.id;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        result.error = "cannot create a transfer";
        return result;
    }
    CURL* c = curl.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Sink bodySink{&result.body, job.maxResponseBytes};
    Sink headerSink{&result.header, 1u << 20};
    curl_easy_setopt(c, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, job.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, job.readTimeoutSeconds);
    applyTransferPolicy(c, job.url);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeTo);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &bodySink);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, writeTo);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &headerSink);
    // The progress callback is off by default; without this line stopping_ would not be polled
    // during a transfer.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &stopping_);

    curl_slist* headers = nullptr;
    for (const std::string& h : job.headers) headers = curl_slist_append(headers, h.c_str());
    // curl keeps only a pointer to the list, so the list must live until curl_easy_perform
    // returns.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList(headers, curl_slist_free_all);
    if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);

    switch (job.method) {
    case HttpJob::Method::get:
        break;
    case HttpJob::Method::post:
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // curl does not copy the body; job outlives the transfer, which keeps the pointer valid.
        // The explicit size lets the body contain zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, job.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        break;
    case HttpJob::Method::put:
        // POSTFIELDS makes curl send a POST; the custom request replaces just the method word.
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, job.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        break;
    case HttpJob::Method::del:
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    }

    CURLcode rc = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.code);
    if (rc != CURLE_OK) {
        // A refused chunk shows up as an ordinary write error, so this flag is what identifies the
        // size limit.
        if (bodySink.overflow)
            result.error = "response larger than " + std::to_string(job.maxResponseBytes) + " bytes";
        else
            result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
        // A partial body is discarded, while the header and the code keep what had arrived.
        result.body.clear();
        return result;
    }
    // Like the engine's client: a transfer succeeds when it completed with a 2xx answer.
    result.succeed = result.code >= 200 && result.code < 300;
    if (!result.succeed) result.error = "HTTP status " + std::to_string(result.code);
    return result;
}

}  // namespace extension
}  // namespace cocos2d
