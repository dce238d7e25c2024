// Downloads one large file into the resource root over one to five ranged HTTP requests, with
// resume files so an interrupted download continues where it stopped (also after a restart).
// Workers only write atomics and their own files; the delegate is called from a step the
// engine's scheduler runs on the main thread.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/CCObject.h"
#include "resources/MainThreadStep.h"

class CCBHttpDownloadExpDelegate {
public:
    virtual ~CCBHttpDownloadExpDelegate() = default;
    virtual void downloadFinished() = 0;
    virtual void downloadFailed(int code) = 0;
    virtual void downloadFileSize(double size) {}
    virtual void downloadProgress(float percent, const std::string& speed, double done, int secondsLeft) {}
};

class CCBHttpDownloadExp : public cocos2d::CCObject {
public:
    // Codes given to downloadFailed besides libcurl's own result codes.
    static constexpr int kErrorRangeHandle = -1;
    static constexpr int kErrorNoFileInfo = -2;
    static constexpr int kErrorNoSpace = -4;
    static constexpr int kErrorLocalFiles = -6;
    static constexpr int kErrorRangeThread = -7;
    static constexpr int kErrorSaveThread = -8;
    // Not a failure: the finished file is already on disk.
    static constexpr int kAlreadyComplete = -9;

    enum State {
        kStateStarted = 0,
        kStateInfoKnown = 1,
        kStateDownloading = 3,
        kStateRangesEnded = 4,
        kStateSaving = 5,
        kStateSaved = 6,
    };

    static constexpr int kMaxThreads = 5;
    static constexpr const char* kFallbackName = "downloadTemp";

    // Time-outs and limits, in seconds of the engine's clock for the step and the stall watch.
    struct Timings {
        float stepInterval = 0.1f;
        float stallSeconds = 30.f;
        long connectTimeoutSeconds = 45;
        long infoTimeoutSeconds = 60;
        int maxRetries = 4;
    };

    CCBHttpDownloadExp();
    ~CCBHttpDownloadExp() override;

    void setDelegate(CCBHttpDownloadExpDelegate* delegate) { m_delegate = delegate; }
    CCBHttpDownloadExpDelegate* getDelegate() const { return m_delegate; }

    // 1 to 5 is kept, anything else gives 5; resets the download's data.
    void setThreadCount(int count);
    int getThreadCount() const { return m_threadCount; }
    void initData();
    void setTimings(const Timings& timings) { m_timings = timings; }

    // Starts the download; false when one is already running (unless its step was stopped)
    // or the information thread cannot be started.
    bool getHttpData(const std::string& url);

    std::string getSavedLocalFileName() const { return m_savedPath; }
    // Size on disk of the saved file; 0 when it cannot be read.
    long long getDownloadFileSize() const;
    void deleteDownloadFile();
    void stopDispatchResponseCallback();
    // Stops every worker and joins it; the resume files stay for a later attempt and no
    // callback follows.
    void cancel();

    // The main-thread step, run by the scheduler every stepInterval.
    void dispatchResponseCallback(float dt);

    int getState() const { return m_state.load(std::memory_order_acquire); }
    const std::string& getLocalName() const { return m_localName; }
    // The inclusive byte ranges of the current layout, valid once the size is known.
    std::vector<std::pair<int64_t, int64_t>> getRanges() const;
    // Waits until a worker reports something (bytes written, a thread ended, a state change)
    // or the time-out passes; lets a frame loop avoid spinning while the network works.
    bool waitForActivity(std::chrono::milliseconds timeout);

    // The local name for a URL: the last path segment's text before its "?" when it has a
    // query and is a safe file name, otherwise "downloadTemp".
    static std::string localNameForUrl(const std::string& url);

private:
    struct Transfer;
    struct RangeTask;

    void infoThreadMain();
    int requestFileInfo();
    int prepareLocalFiles();
    bool layoutNewRanges();
    bool resumeRange(RangeTask& task, const char* logPrefix);
    void computeLayout();
    void rangeThreadMain(RangeTask* task);
    void saveThreadMain();

    bool startRange(RangeTask& task);
    void joinEndedRanges();
    void stepProgress();
    void stepRetries();
    void stepStallWatch(float dt);
    void abortAll();
    void joinAll();
    void closeRangeFiles(RangeTask& task);
    void notifyActivity();
    void schedule();
    void unschedule();
    std::string rootFile(const std::string& suffix) const;

    CCBHttpDownloadExpDelegate* m_delegate = nullptr;
    Timings m_timings;
    int m_threadCount = kMaxThreads;

    // Set on the main thread before any worker starts.
    std::string m_url;
    std::string m_localName;
    std::string m_root;

    // Written by the information thread before it stores state 1; read by the main thread after.
    int64_t m_fileSize = 0;
    int64_t m_lastModified = 0;
    int64_t m_restoredBytes = 0;
    int m_rangeCount = 0;
    std::string m_savedPath;
    bool m_serverError = false;

    std::atomic<int> m_state{kStateStarted};
    std::atomic<int> m_errorCode{0};
    std::atomic<bool> m_saveFailed{false};
    std::atomic<bool> m_cancelled{false};

    // Main-thread only.
    bool m_running = false;
    MainThreadStep m_step;
    bool m_failing = false;
    float m_elapsed = 0.f;
    // Cleared by the destructor, so a step can tell that a callback destroyed its object.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    std::unique_ptr<Transfer> m_infoTransfer;
    std::thread m_infoThread;
    std::thread m_saveThread;
    std::vector<std::unique_ptr<RangeTask>> m_ranges;

    std::mutex m_activityMutex;
    std::condition_variable m_activityCv;
    uint64_t m_activity = 0;
    uint64_t m_activitySeen = 0;
};
