// The modal layer that fetches the second resource package before a server is first entered:
// downloads the archive, releases it into the resource root, marks the package present and tells
// its delegate (the server list) the outcome. Every callback arrives on the main thread.
#pragma once
#include <string>

#include "core/CCLayer.h"
#include "resources/CCBHttpDownloadExp.h"
#include "resources/ResReleaseManager.h"
#include "app/AlertMsg.h"

class Load2ndResLayer;
class LoadingResProgress;

class Load2ndResLayerDelegate {
public:
    virtual ~Load2ndResLayerDelegate() = default;
    // 0: downloaded and released; otherwise the downloader's or the release manager's code.
    virtual void load2ndResResponse(Load2ndResLayer* layer, int result) = 0;
};

class Load2ndResLayer : public cocos2d::CCLayer,
                        public AlertViewDelegate,
                        public CCBHttpDownloadExpDelegate,
                        public ResReleaseManagerDelegate {
public:
    static constexpr int kTouchPriority = -150;
    static constexpr int kDownloadThreads = 5;
    static constexpr float kRemoveDelay = 0.1f;
    static constexpr size_t kMaxSizeTextLength = 19;

    static Load2ndResLayer* create();

    Load2ndResLayer() = default;
    ~Load2ndResLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }

    Load2ndResLayerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(Load2ndResLayerDelegate* delegate) { m_delegate = delegate; }

    void downloadFileSize(double size) override;
    void downloadProgress(float percent, const std::string& speed, double done, int secondsLeft) override;
    void downloadFinished() override;
    void downloadFailed(int code) override;
    void releaseProgress(const std::string& percent) override;
    void releaseFinished() override;
    void releaseFailed(int code) override;
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;

    // "download_tips_timeleft" then hours, minutes or seconds in the string table's words.
    static std::string timeLeftText(int seconds);

    LoadingResProgress* getProgressView() const { return m_progress; }
    CCBHttpDownloadExp* getDownloader() const { return m_downloader; }
    ResReleaseManager& getReleaser() { return m_releaser; }
    bool isQuitFlag() const { return m_quit; }
    double getTotalSize() const { return m_totalSize; }
    const std::string& getTotalSizeText() const { return m_totalSizeText; }

private:
    void removeLater();
    void removeSelf(float dt);
    void showAlert(const char* key);
    void report(int result);

    Load2ndResLayerDelegate* m_delegate = nullptr;
    CCBHttpDownloadExp* m_downloader = nullptr;
    ResReleaseManager m_releaser;
    LoadingResProgress* m_progress = nullptr;
    bool m_quit = false;
    bool m_started = false;
    bool m_removing = false;
    double m_totalSize = 0;
    std::string m_totalSizeText;
};
