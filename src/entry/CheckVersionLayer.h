// The screen between the splash and the start scene: asks the update service for the required
// versions, brings the resource root up to date (the app's own packed resources first, then one
// downloaded archive per missing version), replaces the program when the service asks for a newer
// one, and finally opens the start scene. A 0.1 s step runs the states; the downloader and the
// unpacker report through their delegates.
#pragma once
#include <string>

#include "core/CCLayer.h"
#include "ext/CCHttpClient.h"
#include "ext/CCStandardLoaders.h"
#include "resources/CCBHttpDownloadExp.h"
#include "resources/ResReleaseManager.h"
#include "app/AlertMsg.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCDictionary;
class CCLabelTTF;
class CCScene;
}  // namespace cocos2d

class CheckVersionLayer : public ccbClass<CheckVersionLayer, cocos2d::CCLayer>,
                          public AlertViewDelegate,
                          public CCBHttpDownloadExpDelegate,
                          public ResReleaseManagerDelegate {
public:
    static constexpr const char* kClassName = "CheckVersionLayer";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kSimpleStringsFile = "data/config/simpleStrings.plist";
    static constexpr const char* kLogoFile = "logo.pvr.ccz";
    static constexpr const char* kFont = "Arial";
    static constexpr float kLabelFontSize = 20;
    static constexpr float kVersionFontSize = 22;
    static constexpr float kStepInterval = 0.1f;
    static constexpr float kTipsInterval = 1.0f;
    static constexpr int kBackgroundTag = 10;
    static constexpr int kResDownloadThreads = 1;
    static constexpr int kProgramDownloadThreads = 5;
    // A program file below this is an error page or a cut download, never a real program.
    static constexpr long long kMinProgramFileBytes = 1048576;
    // In the writable folder (app-private): the SHA-256 of the library archive this client downloaded.
    static constexpr const char* kLibraryDigestFile = "mainLibrary.sha256";

    enum LoadingState {
        kStateStart = 0,
        kStateWaitVersion = 1,
        kStateCheckProgram = 2,
        kStateDownloadProgram = 3,
        kStateReleaseLibrary = 4,
        kStateCheckLocalRes = 5,
        kStateWaitLocalRes = 6,
        kStateLocalResReady = 7,
        kStateCheckResVersion = 8,
        kStateFetchRes = 9,
        kStateResReleased = 11,
        kStateReleaseFailed = 13,
        kStateDone = 14,
        kStateReleaseInvalid = -4,
    };

    // What the alert's confirm button does (alertViewCallback).
    enum AlertKind {
        kAlertNone = -1,
        kAlertMustGetNewVersion = 0,
        kAlertNoSdCard = 1,
        kAlertServerBusy = 2,
        kAlertNewVersionError = 3,
        kAlertReleaseError = 4,
        kAlertCheckVersionError = 5,
    };

    // Registers the loader, reads the layout and returns a scene holding the layer.
    static cocos2d::CCScene* scene();

    CheckVersionLayer();
    ~CheckVersionLayer() override;

    void onEnter() override;
    void onExit() override;

    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    void downloadFinished() override;
    void downloadFailed(int code) override;
    void downloadFileSize(double size) override;
    void downloadProgress(float percent, const std::string& speed, double done, int secondsLeft) override;
    void releaseFinished() override;
    void releaseFailed(int code) override;
    void releaseProgress(const std::string& percent) override;

    void stateStep(float dt);
    void tipsStep(float dt);
    void onVersionResponse(cocos2d::extension::CCHttpClient* client, cocos2d::extension::CCHttpResponse* response);

    // "%.2fMB" from 1 MiB, "%.2fKB" from 1 KiB, else "%dB".
    static std::string sizeText(double bytes);
    // The time-left words of the progress tip, texts from the simple strings.
    std::string timeLeftText(int seconds) const;

    int getLoadingState() const { return m_loadingStatus; }
    int getAlertKind() const { return m_alertKind; }
    int getFetchingVersion() const { return m_fetchingVersion; }
    bool isVersionAnswered() const { return m_versionAnswered; }
    bool isStepScheduled() const { return m_stepScheduled; }
    CCBHttpDownloadExp* getDownloader() const { return m_downloader; }
    ResReleaseManager& getReleaser() { return m_releaser; }
    cocos2d::CCLabelTTF* getTipsLabel() const { return m_tipsLabel; }
    cocos2d::CCLabelTTF* getProgressLabel() const { return m_progressLabel; }
    // A text of the simple strings; "" when missing.
    std::string simpleText(const char* key) const;

private:
    void prepare();
    void sendVersionRequest();
    void checkLocalResource();
    void checkResVersion();
    void checkMainVersion();
    void loadNewMainVersion();
    void finishLoading();
    bool startDownload(const std::string& url, int threads);
    void releaseDownloaded(const std::string& path);
    void showAlert(AlertKind kind, const char* key, bool hasCancel = false);
    void endApplication();
    void startStep();
    void stopStep();
    void stopAllSchedules();
    void startTipsAnimation();
    void stopTipsAnimation();
    void reloadResources();
    void resetSearchPath();
    std::string programUrl() const;
    // The library archive at `path` may be released: its SHA-256 matches the version answer's when
    // that carries one, and, for a file found on disk (`foundOnDisk`), the digest this client
    // recorded when it downloaded the file itself. A downloaded file that passes is recorded.
    bool libraryArchiveTrusted(const std::string& path, bool foundOnDisk);
    // Deletes the archive and its record and shows the update failure; nothing is installed.
    void refuseLibraryArchive(const std::string& path);
    void setTips(const std::string& text);

    CCBHttpDownloadExp* m_downloader = nullptr;
    ResReleaseManager m_releaser;
    int m_loadingStatus = kStateStart;
    int m_fetchingVersion = -1;
    bool m_stepDone = false;
    bool m_versionAnswered = false;
    bool m_prepared = false;
    bool m_resInApk = false;
    double m_fileSize = 0;
    cocos2d::CCLabelTTF* m_tipsLabel = nullptr;
    cocos2d::CCLabelTTF* m_progressLabel = nullptr;
    std::string m_tipText;
    std::string m_progressText;
    int m_alertKind = kAlertNone;
    bool m_mainLibraryRelease = false;
    std::string m_mainArchiveDigest;
    bool m_stepScheduled = false;
    bool m_tipsScheduled = false;
    cocos2d::CCDictionary* m_simpleStrings = nullptr;
};

class CheckVersionLayerLoader
    : public ccbClassLoader<CheckVersionLayer, CheckVersionLayerLoader, cocos2d::extension::CCLayerLoader> {};
