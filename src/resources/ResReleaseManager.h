// Releases (unpacks) a zip archive into the resource root on a worker thread: a downloaded
// archive's "Resources/" tree, or the app's own package's "assets/" tree, which replaces the
// whole root. Progress and the one final callback reach the delegate from a main-thread step.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/CCObject.h"
#include "resources/MainThreadStep.h"

class ResReleaseManagerDelegate {
public:
    virtual ~ResReleaseManagerDelegate() = default;
    virtual void releaseFinished() = 0;
    virtual void releaseFailed(int code) = 0;
    virtual void releaseProgress(const std::string& percent) {}
};

class ResReleaseManager : public cocos2d::CCObject {
public:
    static constexpr int kErrorNoSpace = -2;
    static constexpr int kErrorIncomplete = -3;
    static constexpr int kErrorBadArchive = -4;

    static constexpr const char* kDownloadTopFolder = "Resources/";
    static constexpr const char* kAppPackageTopFolder = "assets/";
    // The settings store's file survives when the root is emptied.
    static constexpr const char* kKeptFileName = "UserDefault.xml";

    ResReleaseManager() = default;
    ~ResReleaseManager() override;

    void setDelegate(ResReleaseManagerDelegate* delegate) { m_delegate = delegate; }
    ResReleaseManagerDelegate* getDelegate() const { return m_delegate; }
    // Seconds of the engine's clock between steps; before releaseAppResource2Local.
    void setStepInterval(float seconds) { m_stepInterval = seconds; }

    // False when a release is running (unless its step was stopped) or the worker cannot start.
    bool releaseAppResource2Local(const std::string& archivePath, bool fromAppPackage);
    void stopReleaseCallback();
    // Stops the worker between entries and joins it; no callback follows.
    void cancel();

    // The main-thread step, run by the scheduler every step interval.
    void dispatchReleaseCallback(float dt);

    int getReleasedCount() const { return m_releasedCount.load(); }
    int getEntryTotal() const { return m_entryTotal.load(); }
    bool isRunning() const { return m_running; }
    // Waits until the worker handles an entry or ends, or the time-out passes.
    bool waitForActivity(std::chrono::milliseconds timeout);

    // Called on the worker once the entries are counted (0) and after each handled entry;
    // lets tests and benchmarks pace or observe the worker.
    using EntryHook = std::function<void(int handled)>;
    void setEntryHook(EntryHook hook) { m_entryHook = std::move(hook); }

    // The path below the root for the part of an entry name after the top folder; false for
    // anything that could leave the root: absolute, "..", ".", empty parts, "\", a drive
    // letter or control characters.
    static bool safeRelativePath(const std::string& name, std::string* out);

private:
    void release2Local();
    void notifyActivity();
    void schedule();
    void unschedule();

    ResReleaseManagerDelegate* m_delegate = nullptr;
    float m_stepInterval = 0.03f;
    EntryHook m_entryHook;

    // Set on the main thread before the worker starts.
    std::string m_archivePath;
    std::string m_root;
    bool m_fromAppPackage = false;

    std::atomic<int> m_releasedCount{0};
    std::atomic<int> m_errorCode{0};
    std::atomic<int> m_entryTotal{1};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_cancel{false};

    bool m_running = false;
    // Cleared by the destructor, so a step can tell that a callback destroyed its object.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    MainThreadStep m_step;
    std::thread m_worker;

    std::mutex m_activityMutex;
    std::condition_variable m_activityCv;
    uint64_t m_activity = 0;
    uint64_t m_activitySeen = 0;
};
