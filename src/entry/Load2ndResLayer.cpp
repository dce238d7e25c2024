/*
 * Drives the second resource package from download to installed files as one chain of callbacks.
 * Entering the stage starts the downloader, whose finish hands the saved archive to the release
 * manager, whose finish marks the package present, and both feed the same progress view. Outcomes
 * go to the delegate through report(), and the layer takes itself off the stage through
 * removeLater(). Failures that the player must acknowledge set m_quit first, so that the alert's
 * sure button ends the program.
 */
#include "entry/Load2ndResLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/Global.h"
#include "app/TextFormat.h"
#include "app/NumberText.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "entry/LoadingResProgress.h"
#include "entry/CheckVersionLayer.h"
#include "resources/MapResManager.h"
#include "ui/AlertView.h"

USING_NS_CC;

namespace {

std::string text(const char* key) { return Strings::shared()->strForKey(key); }
}  // namespace

Load2ndResLayer* Load2ndResLayer::create() {
    auto* layer = new Load2ndResLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Both workers hold this layer as a raw delegate pointer. The pointer is cleared before cancel(),
// so anything raised while cancelling cannot call into a half-destroyed layer. m_downloader is
// still null when init() failed early, hence the check; m_releaser is a plain member and needs no
// release.
Load2ndResLayer::~Load2ndResLayer() {
    if (m_downloader) {
        m_downloader->setDelegate(nullptr);
        m_downloader->cancel();
        m_downloader->release();
    }
    m_releaser.setDelegate(nullptr);
    m_releaser.cancel();
}

bool Load2ndResLayer::init() {
    if (!CCLayer::init()) return false;
    // The loader is registered before createFile() asks for the same class name; the layout's root
    // could not be built as a LoadingResProgress otherwise.
    registerLayoutClass<LoadingResProgressLoader>(LoadingResProgress::kClassName);
    m_progress = LoadingResProgress::createFile(LoadingResProgress::kClassName, LoadingResProgress::kFolder);
    if (m_progress) {
        CCSize win = CCDirector::sharedDirector()->getWinSize();
        m_progress->setPosition(ccp(win.width / 2, win.height / 2));
        m_progress->setProgressTips(text("downloadResPackage"));
        addChild(m_progress);
    } else {
        // The download still has to happen; only the view is missing.
        CCLog("[ERROR] no layout for %s, the package downloads without a view", LoadingResProgress::kClassName);
    }
    // Created with new and not autoreleased, so this layer owns one reference, which the
    // destructor gives back.
    m_downloader = new CCBHttpDownloadExp();
    m_downloader->setDelegate(this);
    m_releaser.setDelegate(this);
    setTouchEnabled(true);
    return true;
}

void Load2ndResLayer::registerWithTouchDispatcher() {
    // Lower priorities are served first, so -150 comes ahead of cocos2d menus at their usual -128.
    // With swallowing on and ccTouchBegan() answering true, touches stop here and nothing beneath
    // the layer reacts while the package loads.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void Load2ndResLayer::onEnter() {
    CCLayer::onEnter();
    // Re-entering the stage (a scene pushed over and popped) must not start a second download.
    if (m_started) return;
    // Set before the attempt, so even a download that failed to start is not tried again by this
    // layer.
    m_started = true;
    std::string url = Global::Instance()->getDownload2ndResUrl();
    CCLog("try to download 2nd res package : %s", url.c_str());
    m_downloader->setThreadCount(kDownloadThreads);
    // An unconfigured address is a download that cannot start, not one to try.
    if (url.empty() || !m_downloader->getHttpData(url)) {
        std::string busy = text("dlServerBusy");
        // No delegate: the alert outlives this layer, which withdraws its own alerts when it goes.
        AlertView::Instance()->show(busy.empty() ? "dlServerBusy" : busy.c_str());
        // The layer is still inside its own onEnter() here, so leaving is postponed instead of
        // removing it from its parent on the spot. The delegate gets no report on this path.
        removeLater();
    }
}

void Load2ndResLayer::onExit() {
    // Alerts raised by showAlert() point back at this layer, so they are withdrawn before it goes.
    // existing() is asked instead of Instance() so that leaving does not create an alert view just
    // to clear it.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    CCLayer::onExit();
}

// ---- downloader

void Load2ndResLayer::downloadFileSize(double size) {
    m_totalSize = size;
    // Kept as text because each progress call prints it after the slash; until a size arrives that
    // part is empty. The cut limits it to 19 characters.
    m_totalSizeText = CheckVersionLayer::sizeText(size).substr(0, kMaxSizeTextLength);
}

// Picks the largest fitting unit and rounds down; negative estimates count as 0. So 59 gives 59
// seconds, 3599 gives 59 minutes, 3600 gives 1 hour with no minutes, and 3725 gives 1 hour 2
// minutes (3725 % 3600 = 125, 125 / 60 = 2).
std::string Load2ndResLayer::timeLeftText(int seconds) {
    std::string left = text("download_tips_timeleft");
    seconds = std::max(seconds, 0);
    if (seconds < 60) return formatText("%s%d%s", left.c_str(), seconds, text("download_tips_second").c_str());
    if (seconds < 3600) return formatText("%s%d%s", left.c_str(), seconds / 60, text("download_tips_minute").c_str());
    if (seconds == 3600) return formatText("%s%d%s", left.c_str(), 1, text("download_tips_hour").c_str());
    return formatText("%s%d%s%d%s", left.c_str(), seconds / 3600, text("download_tips_hour").c_str(), seconds % 3600 / 60,
                  text("download_tips_minute").c_str());
}

// percent runs to 100 while the bar takes a fraction, so 42.5 prints as "42.5%" and fills 0.425 of
// the bar. From 100 on, speed and time left mean nothing any more and the line announces the
// release step instead.
void Load2ndResLayer::downloadProgress(float percent, const std::string& speed, double done, int secondsLeft) {
    if (!m_progress) return;
    m_progress->setAllDataSizeTips(CheckVersionLayer::sizeText(done) + "/" + m_totalSizeText + " - " +
                                   formatText("%.1f%% ", percent));
    if (percent >= 100.f) {
        m_progress->setProgressTips(text("downloadOverForRelease"));
    } else {
        m_progress->setProgressTips(speed + " - " + timeLeftText(secondsLeft));
    }
    m_progress->setProgress(percent / 100.f);
}

void Load2ndResLayer::downloadFinished() {
    if (m_progress) {
        m_progress->hideTips();
        m_progress->setAllDataSizeTips(text("downloadOverTips"));
    }
    std::string path = m_downloader->getSavedLocalFileName();
    CCLog("begin to release (%s) to local now", path.c_str());
    // A release that cannot start would leave this modal layer up for good.
    if (path.empty() || !m_releaser.releaseAppResource2Local(path, false)) {
        releaseFailed(ResReleaseManager::kErrorBadArchive);
    }
}

// The delegate hears the code first, whatever follows. Storage and file-information errors then
// keep the layer up behind an alert with m_quit set; other codes take it away without an alert of
// its own.
void Load2ndResLayer::downloadFailed(int code) {
    CCLog("[ERROR] download 2nd res failed : %d", code);
    report(code);
    switch (code) {
        case CCBHttpDownloadExp::kErrorNoSpace:
        case CCBHttpDownloadExp::kErrorLocalFiles:
        case CCBHttpDownloadExp::kErrorRangeThread:
            m_quit = true;
            showAlert("release_error_nospace");
            break;
        case CCBHttpDownloadExp::kErrorNoFileInfo:
            m_quit = true;
            showAlert("dlNewVersionError");
            break;
        default:
            removeLater();
            break;
    }
}

// ---- release manager

void Load2ndResLayer::releaseProgress(const std::string& percent) {
    if (!m_progress) return;
    m_progress->setProgressTips(text("release_res_tip") + "..." + percent);
    if (percent.empty()) return;
    // The last character is taken to be the percent sign and dropped, so "37%" becomes 37 and
    // fills 0.37 of the bar. The empty check above protects the size() - 1, which would wrap
    // around on an empty string.
    int number = leadingIntOf(std::string_view(percent).substr(0, percent.size() - 1));
    // A result of 0 leaves the bar where it stood, and values above 100 are held at a full bar.
    if (number > 0) m_progress->setProgress(static_cast<float>(std::min(number, 100)) / 100.f);
}

void Load2ndResLayer::releaseFinished() {
    // Marked before report(), so a delegate that asks the map resource manager from inside its
    // callback already finds the package present.
    MapResManager::Instance()->set2ndResInLocal();
    report(0);
    removeLater();
}

void Load2ndResLayer::releaseFailed(int code) {
    report(code);
    CCLog("[ERROR] release 2nd res to local failed : %d", code);
    m_quit = true;
    showAlert(code == ResReleaseManager::kErrorNoSpace ? "release_error_nospace" : "release_error_invalid");
}

// ---- alerts and leaving

void Load2ndResLayer::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    // Each showAlert() call in this class follows m_quit = true, so sure ends the program there,
    // while cancel just removes the layer and lets the program run on.
    if (button == kAlertBtnSure) {
        if (m_quit) CCDirector::sharedDirector()->end();
    } else if (button == kAlertBtnCancel) {
        removeLater();
    }
}

void Load2ndResLayer::showAlert(const char* key) {
    std::string message = text(key);
    // A key missing from the string table is shown as it stands, so the alert never comes up
    // blank. Passing this as delegate brings the button press to alertViewCallback() and lets
    // onExit() find the message again.
    AlertView::Instance()->show(message.empty() ? key : message.c_str(), this, false);
}

void Load2ndResLayer::report(int result) {
    // The delegate may take this layer off the stage; it stays alive to the end of the frame.
    retain();
    autorelease();
    if (m_delegate) m_delegate->load2ndResResponse(this, result);
}

// May be asked for several times, for example by a failure and then a cancel press; the flag lets
// the first request win. The short delay lets the downloader, release manager or alert callback
// that asked return before the layer, and the downloader it owns, can be destroyed.
void Load2ndResLayer::removeLater() {
    if (m_removing) return;
    m_removing = true;
    scheduleOnce(schedule_selector(Load2ndResLayer::removeSelf), kRemoveDelay);
}

void Load2ndResLayer::removeSelf(float dt) { removeFromParentAndCleanup(true); }
