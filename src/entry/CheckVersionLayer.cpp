#include "entry/CheckVersionLayer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <vector>

#include "app/Global.h"
#include "app/TextFormat.h"
#include "app/Strings.h"
#include "core/CCDictionary.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "core/CCString.h"
#include "entry/ViroraScene.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "net/NetworkLogic.h"
#include "platform/LocalNotifyManager.h"
#include "platform/WendrelSdkInterface.h"
#include "platform/account/HttpReq.h"
#include "platform/account/HttpUCRequests.h"
#include "resources/CBFileUtils.h"
#include "resources/DownloadStorage.h"
#include "resources/ResManager.h"
#include "resources/Sha256.h"
#include "ui/AlertView.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr float kTipsY = 50;
constexpr float kProgressY = 100;
constexpr float kVersionMargin = 5;
const char* const kTipsDots[] = {".  ", ".. ", "..."};

// Shared by every instance, so a new screen goes on with the dots where the last one stopped.
int& tipsCounter() {
    static int counter = 0;
    return counter;
}

bool fileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string libraryDigestPath() {
    return CCFileUtils::sharedFileUtils()->getWritablePath() + CheckVersionLayer::kLibraryDigestFile;
}

std::string recordedLibraryDigest() {
    std::ifstream in(libraryDigestPath());
    std::string digest;
    in >> digest;
    return digest;
}

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

CCScene* CheckVersionLayer::scene() {
    registerLayoutClass<CheckVersionLayerLoader>(kClassName);
    CheckVersionLayer* layer = createFile(kClassName, kFolder);
    // Without its layout the screen still has work to do: the update must not be skipped.
    if (!layer) {
        CCLog("[ERROR] no layout for %s, the update runs on a bare layer", kClassName);
        layer = create();
    }
    CCScene* scene = CCScene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

CheckVersionLayer::CheckVersionLayer() { m_releaser.setDelegate(this); }

// Once, on the first entry rather than in the constructor: reading a layout (the layout checks do
// that for every shipped file) must not bring up the string table and the file utilities.
void CheckVersionLayer::prepare() {
    if (m_prepared) return;
    m_prepared = true;
    m_resInApk = CBFileUtils::sharedCBFileUtils()->isResInApk();
    m_simpleStrings = CCDictionary::createWithContentsOfFile(kSimpleStringsFile);
    if (m_simpleStrings) m_simpleStrings->retain();
    else CCLog("[ERROR] %s missing or malformed", kSimpleStringsFile);
}

CheckVersionLayer::~CheckVersionLayer() {
    if (m_downloader) {
        m_downloader->setDelegate(nullptr);
        m_downloader->cancel();
        m_downloader->release();
    }
    m_releaser.setDelegate(nullptr);
    m_releaser.cancel();
    CC_SAFE_RELEASE(m_simpleStrings);
}

std::string CheckVersionLayer::simpleText(const char* key) const {
    if (!m_simpleStrings) return "";
    const CCString* text = m_simpleStrings->valueForKey(key);
    return text ? text->getCString() : "";
}

void CheckVersionLayer::onEnter() {
    CCLayer::onEnter();
    prepare();
    Global* global = Global::Instance();
    global->saveNewResVersionNum(Global::getLocalResVersionNumber());

    CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (CCNode* background = getChildByTag(kBackgroundTag)) {
        CCSize size = background->getContentSize();
        if (size.width > 0 && size.height > 0) {
            background->setScale(std::max(win.width / size.width, win.height / size.height));
        }
    }

    int released = global->resHasReleased();
    CCLog("local has resources : %d", released);
    if (!m_tipsLabel) {
        m_tipsLabel = CCLabelTTF::create(released ? simpleText("sync_res_tip").c_str() : "", kFont, kLabelFontSize);
        m_tipsLabel->setPosition(ccp(win.width / 2, kTipsY));
        addChild(m_tipsLabel);
        m_progressLabel = CCLabelTTF::create(simpleText("sync_res_ver_tip").c_str(), kFont, kLabelFontSize);
        m_progressLabel->setPosition(ccp(win.width / 2, kProgressY));
        m_progressLabel->setVisible(false);
        addChild(m_progressLabel);

        if (CCSprite* logo = CCSprite::create(kLogoFile)) {
            logo->setPosition(ccp(win.width / 2, win.height / 2));
            addChild(logo);
        }
        CCLabelTTF* version = CCLabelTTF::create(global->getVersionString().c_str(), kFont, kVersionFontSize);
        version->setAnchorPoint(ccp(0, 1));
        version->setPosition(ccp(kVersionMargin, win.height - kVersionMargin));
        addChild(version);
    }
    startStep();
}

void CheckVersionLayer::onExit() {
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    CCLayer::onExit();
}

// ---- the state step

void CheckVersionLayer::startStep() {
    if (m_stepScheduled) return;
    schedule(schedule_selector(CheckVersionLayer::stateStep), kStepInterval);
    m_stepScheduled = true;
}

void CheckVersionLayer::stopStep() {
    unschedule(schedule_selector(CheckVersionLayer::stateStep));
    m_stepScheduled = false;
}

void CheckVersionLayer::stopAllSchedules() {
    unscheduleAllSelectors();
    m_stepScheduled = false;
    m_tipsScheduled = false;
}

void CheckVersionLayer::stateStep(float dt) {
    switch (m_loadingStatus) {
        case kStateStart:
            CCLog("[LOAD_STAT] get version information");
            sendVersionRequest();
            m_loadingStatus = kStateWaitVersion;
            break;
        case kStateWaitVersion:
            if (m_versionAnswered) m_loadingStatus = kStateCheckLocalRes;
            break;
        case kStateCheckProgram:
            checkMainVersion();
            break;
        case kStateCheckLocalRes:
            CCLog("============== [LOAD_STAT] check local resource=============");
            checkLocalResource();
            break;
        case kStateWaitLocalRes:
            m_loadingStatus = kStateLocalResReady;
            break;
        case kStateLocalResReady:
            if (m_stepDone) {
                CCLog("[LOAD_STAT] sync local resource with server");
                m_loadingStatus = kStateCheckResVersion;
            }
            break;
        case kStateCheckResVersion:
            checkResVersion();
            break;
        case kStateResReleased:
            if (!m_stepDone) break;
            CCLog("[LOAD_STAT_RELEASE_LOADRES] release local resource once .");
            // An archive that does not raise the table's version would be fetched again for ever.
            if (m_fetchingVersion >= 0 && Global::getOldResVersionNum() < m_fetchingVersion) {
                CCLog("[ERROR] archive %d released, but the resources still report version %d", m_fetchingVersion,
                      Global::getOldResVersionNum());
                stopStep();
                showAlert(kAlertReleaseError, "release_error_invalid");
                break;
            }
            Global::Instance()->saveNewResVersionNum(m_fetchingVersion);
            Global::Instance()->saveResReleased(1);
            CCLog("CheckVersionLayer::saveloadownResVersion save released source to local flag");
            m_fetchingVersion = -1;
            checkResVersion();
            m_stepDone = false;
            break;
        case kStateReleaseFailed:
            stopStep();
            showAlert(kAlertReleaseError, "release_error_nospace");
            break;
        case kStateReleaseInvalid:
            stopStep();
            showAlert(kAlertReleaseError, "release_error_invalid");
            break;
        case kStateDone:
            CCLog(" all done go to longin UI");
            stopStep();
            finishLoading();
            break;
        default:
            break;
    }
}

void CheckVersionLayer::finishLoading() {
    reloadResources();
    Global::Instance()->loadConfig();
    CCDirector::sharedDirector()->replaceScene(ViroraScene::scene());
    LocalNotifyManager::Instance()->addDefaultLocalNotification();
}

// ---- the version answer

void CheckVersionLayer::sendVersionRequest() {
    HttpGetAppVersionReq request;
    request.setAppId(Global::Instance()->getAppId());
    HttpReq::sendUCGetReq(&request, this, httpresponse_selector(CheckVersionLayer::onVersionResponse));
}

void CheckVersionLayer::onVersionResponse(CCHttpClient* client, CCHttpResponse* response) {
    std::string text;
    HttpGetAppVersionRes answer;
    bool ok = HttpReq::getHttpRes(response, text);
    if (ok) answer.filterResData(text);
    if (!ok || answer.getCode() != 1) {
        stopStep();
        setTips("");
        showAlert(kAlertCheckVersionError, "checkVerError");
    } else {
        Global* global = Global::Instance();
        global->setRequiredMainVersionNumber(answer.getRequiredMainVersionNumber());
        global->setLatestMainVersionNumber(answer.getLatestMainVersionNumber());
        global->setRequiredResVersionNumber(answer.getRequiredResVersionNumber());
        global->setLatestResVersionNumber(answer.getLatestResVersionNumber());
        global->setNoticeUrl(answer.getNoticeUrl());
        global->setDownloadMainUrl(answer.getDownloadMainUrl());
        global->setDownloadResUrl(answer.getDownloadResUrl());
        global->setUpdateApkMinVersionNumber(answer.getUpdateApkMinVersionNumber());
        global->setDownloadApkUrl(answer.getDownloadApkUrl());
        m_mainArchiveDigest = lowerCase(answer.getDownloadMainSha256());
        CCLog("============== version information response ======================");
        CCLog("minMainNum = %d, maxMainNum = %d", answer.getRequiredMainVersionNumber(),
              answer.getLatestMainVersionNumber());
        CCLog("minResNum = %d, maxResNum = %d", answer.getRequiredResVersionNumber(),
              answer.getLatestResVersionNumber());
        CCLog("dlMainUrl = %s", answer.getDownloadMainUrl().c_str());
        CCLog("dlResUrl = %s", answer.getDownloadResUrl().c_str());
        CCLog("noticeUrl = %s", answer.getNoticeUrl().c_str());
        CCLog("updateApkMinVersionNumber = %d", answer.getUpdateApkMinVersionNumber());
        CCLog("downloadApkUrl = %s", answer.getDownloadApkUrl().c_str());
        CCLog("================ end ============================================");
    }
    m_versionAnswered = true;
}

// ---- resources

void CheckVersionLayer::reloadResources() {
    ResManager::shared()->resetNpkData();
    Strings::shared()->purgeData();
}

void CheckVersionLayer::resetSearchPath() {
    CBFileUtils* files = CBFileUtils::sharedCBFileUtils();
    files->checkAppResourcePath();
    const std::string& root = files->getAppResourcePath();
    if (!root.empty()) CCFileUtils::sharedFileUtils()->setSearchPaths(std::vector<std::string>{root});
}

void CheckVersionLayer::checkLocalResource() {
    m_loadingStatus = kStateWaitLocalRes;
    if (m_resInApk) {
        CCLog("start to released resource to local");
        if (!m_releaser.releaseAppResource2Local(CBFileUtils::sharedCBFileUtils()->getAppPath(), true)) {
            releaseFailed(ResReleaseManager::kErrorBadArchive);
            return;
        }
        startTipsAnimation();
    } else {
        CCLog("have released resource to local before");
        m_stepDone = true;
        reloadResources();
    }
}

void CheckVersionLayer::checkResVersion() {
    CCLog("check resource version");
    m_loadingStatus = kStateCheckProgram;
    m_stepDone = true;
    Global* global = Global::Instance();
    int current = Global::getOldResVersionNum();
    int required = global->getRequiredResVersionNumber();
    CCLog("sdcard has resource = %d ", global->resHasReleased());
    CCLog("cur_res_num = %d , require_res_num = %d", current, required);
    if (current == required) {
        global->saveNewResVersionNum(current);
    } else if (current < required) {
        if (m_progressLabel) m_progressLabel->setVisible(true);
        m_stepDone = false;
        m_loadingStatus = kStateFetchRes;
        m_fetchingVersion = current + 1;
        std::string url = global->getNextDownloadResUrl();
        CCLog("Load next res version url : %s", url.c_str());
        setTips(simpleText("downloadResPackage"));
        if (!startDownload(url, kResDownloadThreads)) downloadFailed(CCBHttpDownloadExp::kErrorNoFileInfo);
    }
}

bool CheckVersionLayer::startDownload(const std::string& url, int threads) {
    if (m_downloader) {
        m_downloader->setDelegate(nullptr);
        m_downloader->cancel();
        m_downloader->release();
    }
    m_downloader = new CCBHttpDownloadExp();
    m_downloader->setDelegate(this);
    m_downloader->setThreadCount(threads);
    return !url.empty() && m_downloader->getHttpData(url);
}

void CheckVersionLayer::releaseDownloaded(const std::string& path) {
    if (!m_releaser.releaseAppResource2Local(path, false)) releaseFailed(ResReleaseManager::kErrorBadArchive);
}

// ---- the program

std::string CheckVersionLayer::programUrl() const {
    Global* global = Global::Instance();
    return global->getIsNeedDownloadApk() ? global->getDownloadApkUrl() : global->getDownloadMainUrl();
}

void CheckVersionLayer::checkMainVersion() {
    m_loadingStatus = kStateDone;
    m_stepDone = false;
    Global* global = Global::Instance();
    int local = global->getPackageMainVersionNumber();
    int required = global->getRequiredMainVersionNumber();
    int latest = global->getLatestMainVersionNumber();
    int minApk = global->getUpdateApkMinVersionNumber();
    CCLog("local_main_ver_num : %d", local);
    CCLog("requirever__num : %d", required);
    CCLog("latest_ver_num : %d", latest);
    CCLog("min_apk_num : %d", minApk);

    bool needApk = local < minApk;
    CCLog("%s", needApk ? "=== we need download the whole apk file" : "=== we need download so file only");
    global->setIsNeedDownloadApk(needApk);

    std::string url = programUrl();
    std::string name = CCBHttpDownloadExp::localNameForUrl(url);
    std::string path = DownloadStorage::resourceRoot() + name;
    CCLog("saved package or so file path = %s", name.c_str());
    CCLog("saved package or so file full path = %s", path.c_str());
    bool exists = fileExists(path);
    CCLog("local package or so file existing : %d", exists ? 1 : 0);

    bool needUpdate = local < required || needApk;
    if (needUpdate && exists) {
        if (needApk) {
            CCLog("local package existing will setup it now");
            NetworkLogic::disconnect_server();
            WendrelSdkInterface::toSetupNewVersion(path);
            endApplication();
        } else if (libraryArchiveTrusted(path, true)) {
            CCLog("local so file existing will release it now");
            m_mainLibraryRelease = true;
            m_loadingStatus = kStateReleaseLibrary;
            releaseDownloaded(path);
        } else {
            refuseLibraryArchive(path);
        }
    } else if (needUpdate) {
        m_loadingStatus = kStateDownloadProgram;
        if (needApk) {
            CCLog("====> must get downlaod the whole apk now");
            showAlert(kAlertMustGetNewVersion, "mustGetNewVersion", true);
        } else {
            stopAllSchedules();
            loadNewMainVersion();
        }
    } else if (exists) {
        CCLog("************delete downloaded package file  ......");
        ::unlink(path.c_str());
        ::unlink(libraryDigestPath().c_str());
    }
}

bool CheckVersionLayer::libraryArchiveTrusted(const std::string& path, bool foundOnDisk) {
    std::string digest = sha256::hexOfFile(path);
    if (digest.empty()) return false;
    if (!m_mainArchiveDigest.empty() && digest != m_mainArchiveDigest) {
        CCLog("[ERROR] library archive digest %s differs from the version answer's", digest.c_str());
        return false;
    }
    if (foundOnDisk) {
        if (digest != recordedLibraryDigest()) {
            CCLog("[ERROR] library archive found on disk was not downloaded by this client");
            return false;
        }
        return true;
    }
    std::ofstream record(libraryDigestPath(), std::ios::trunc);
    record << digest << "\n";
    record.close();
    if (!record) {
        CCLog("[ERROR] cannot record the library archive digest");
        return false;
    }
    return true;
}

void CheckVersionLayer::refuseLibraryArchive(const std::string& path) {
    ::unlink(path.c_str());
    ::unlink(libraryDigestPath().c_str());
    stopAllSchedules();
    m_mainLibraryRelease = false;
    m_loadingStatus = kStateDownloadProgram;
    showAlert(kAlertNewVersionError, "dlNewVersionError");
}

void CheckVersionLayer::loadNewMainVersion() {
    std::string url = programUrl();
    CCLog("download url is : %s", url.c_str());
    if (url.empty()) {
        CCLog("[ERROR] can't download main version");
        NetworkLogic::disconnect_server();
        endApplication();
        return;
    }
    if (WendrelSdkInterface::getSdCardPath().empty()) {
        showAlert(kAlertNoSdCard, "noSdCard_download_by_os");
        return;
    }
    if (!startDownload(url, kProgramDownloadThreads)) {
        showAlert(kAlertNewVersionError, "dlNewVersionError");
        return;
    }
    if (m_progressLabel) m_progressLabel->setVisible(true);
    setTips(simpleText("downloadNewVersion"));
    CCLog("load new main version back...");
}

void CheckVersionLayer::endApplication() { CCDirector::sharedDirector()->end(); }

// ---- alerts

void CheckVersionLayer::showAlert(AlertKind kind, const char* key, bool hasCancel) {
    m_alertKind = kind;
    std::string text = simpleText(key);
    if (text.empty()) text = key;
    AlertView::Instance()->show(text.c_str(), this, hasCancel);
}

void CheckVersionLayer::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    if (button == kAlertBtnSure) {
        switch (m_alertKind) {
            case kAlertMustGetNewVersion:
                CCLog("load new main version Callback exit");
                stopAllSchedules();
                loadNewMainVersion();
                break;
            case kAlertCheckVersionError:
                setTips(simpleText("sync_res_tip"));
                // A fresh answer must come before the flow goes on.
                m_versionAnswered = false;
                sendVersionRequest();
                startStep();
                break;
            case kAlertNoSdCard:
            case kAlertServerBusy:
            case kAlertNewVersionError:
            case kAlertReleaseError:
                NetworkLogic::disconnect_server();
                endApplication();
                break;
            default:
                break;
        }
    } else if (m_alertKind == kAlertMustGetNewVersion) {
        CCLog("user cancle donwload new version notice");
    }
}

// ---- downloader callbacks

std::string CheckVersionLayer::sizeText(double bytes) {
    if (bytes >= 1048576.0) return formatText("%.2fMB", bytes / 1048576.0);
    if (bytes >= 1024.0) return formatText("%.2fKB", bytes / 1024.0);
    return formatText("%dB", static_cast<int>(bytes));
}

std::string CheckVersionLayer::timeLeftText(int seconds) const {
    std::string left = simpleText("download_tips_timeleft");
    if (seconds < 60) return left + std::to_string(std::max(seconds, 0)) + simpleText("download_tips_second");
    if (seconds < 3600) return left + std::to_string(seconds / 60) + simpleText("download_tips_minute");
    if (seconds == 3600) return left + "1" + simpleText("download_tips_hour");
    return left + std::to_string(seconds / 3600) + simpleText("download_tips_hour") +
           std::to_string(seconds % 3600 / 60) + simpleText("download_tips_minute");
}

void CheckVersionLayer::downloadFileSize(double size) {
    m_fileSize = size;
    std::string sizeString = sizeText(size);
    std::string text;
    if (m_loadingStatus == kStateFetchRes) {
        int packed = Global::getLocalResVersionNumber();
        text = formatText("%s %d / %d   %s", simpleText("sync_res_ver_tip").c_str(), std::max(m_fetchingVersion, packed),
                      std::max(Global::Instance()->getRequiredResVersionNumber(), packed), sizeString.c_str());
    } else {
        text = formatText("%s  %s", simpleText("sync_main_ver_tip").c_str(), sizeString.c_str());
    }
    if (m_progressLabel) m_progressLabel->setString(text.c_str());
}

void CheckVersionLayer::downloadProgress(float percent, const std::string& speed, double done, int secondsLeft) {
    std::string text = speed + " - " + sizeText(done) + "(" + formatText("%.1f%%", percent) + "),  " +
                       timeLeftText(secondsLeft);
    setTips(text);
}

void CheckVersionLayer::downloadFinished() {
    CCLog("CheckVersionLayer::downloadFinished");
    CCLog("_loadingStatus: %d", m_loadingStatus);
    if (!m_downloader) return;
    std::string path = m_downloader->getSavedLocalFileName();
    if (m_loadingStatus == kStateFetchRes) {
        Global::Instance()->saveOrgResourceDownloadedFlag(true);
        m_stepDone = false;
        releaseDownloaded(path);
        startTipsAnimation();
    } else if (m_loadingStatus == kStateDownloadProgram) {
        if (m_downloader->getDownloadFileSize() >= kMinProgramFileBytes) {
            if (!Global::Instance()->getIsNeedDownloadApk()) {
                if (!libraryArchiveTrusted(path, false)) {
                    refuseLibraryArchive(path);
                    return;
                }
                m_mainLibraryRelease = true;
                m_loadingStatus = kStateReleaseLibrary;
                releaseDownloaded(path);
            } else {
                NetworkLogic::disconnect_server();
                WendrelSdkInterface::toSetupNewVersion(path);
            }
        } else {
            m_downloader->deleteDownloadFile();
            showAlert(kAlertNewVersionError, "dlNewVersionError");
        }
    }
}

void CheckVersionLayer::downloadFailed(int code) {
    CCLog("CheckVersionLayer::downloadFailed : %d", code);
    if (m_loadingStatus == kStateDownloadProgram || m_loadingStatus == kStateFetchRes) {
        showAlert(kAlertServerBusy, "dlServerBusy");
    }
}

// ---- unpacker callbacks

void CheckVersionLayer::setTips(const std::string& text) {
    if (m_tipsLabel) m_tipsLabel->setString(text.c_str());
}

void CheckVersionLayer::startTipsAnimation() {
    setTips(m_tipText + ".   " + m_progressText);
    if (m_tipsScheduled) return;
    schedule(schedule_selector(CheckVersionLayer::tipsStep), kTipsInterval);
    m_tipsScheduled = true;
}

void CheckVersionLayer::stopTipsAnimation() {
    unschedule(schedule_selector(CheckVersionLayer::tipsStep));
    m_tipsScheduled = false;
}

void CheckVersionLayer::tipsStep(float dt) {
    int& counter = tipsCounter();
    m_tipText = simpleText("release_res_tip") + kTipsDots[counter % 3];
    counter = (counter + 1) % 3;
    setTips(m_tipText + m_progressText);
}

void CheckVersionLayer::releaseProgress(const std::string& percent) {
    m_progressText = percent;
    setTips(m_tipText + percent);
    CCLog("released percent : %s", percent.c_str());
}

void CheckVersionLayer::releaseFinished() {
    CCLog("CheckVersionLayer::releaseFinished");
    if (m_mainLibraryRelease) {
        m_mainLibraryRelease = false;
        CCLog(" released latest so file to local finished successfully");
        WendrelSdkInterface::toUpdateMainLibrary(DownloadStorage::resourceRoot());
        NetworkLogic::disconnect_server();
        WendrelSdkInterface::restartApplication();
        return;
    }
    stopTipsAnimation();
    CCLog(" released to local finished successfully");
    m_stepDone = true;
    Global* global = Global::Instance();
    global->saveNewResVersionNum(Global::getLocalResVersionNumber());
    global->saveResReleased(1);
    resetSearchPath();
    reloadResources();
    m_loadingStatus = kStateResReleased;
}

void CheckVersionLayer::releaseFailed(int code) {
    stopTipsAnimation();
    CCLog("release file to local failed : %d", code);
    m_mainLibraryRelease = false;
    m_loadingStatus = code == ResReleaseManager::kErrorBadArchive ? kStateReleaseInvalid : kStateReleaseFailed;
    // A library release runs with the step stopped; the failure still has to be shown.
    startStep();
}
