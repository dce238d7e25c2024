// The second package screen against a loopback HTTP server and real zip archives: the download,
// the release into the root, the persisted mark, the texts the player sees and every failure path.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "entry/Load2ndResLayer.h"
#include "entry/LoadingResProgress.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCUserDefault.h"
#include "httpserver/HttpServer.h"
#include "resources/DownloadStorage.h"
#include "resources/MapResManager.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "zipbuilder/ZipBuilder.h"

namespace {

namespace fs = std::filesystem;
USING_NS_CC;

// Reads in binary mode so the bytes come back unchanged. A file that can't be opened gives an
// empty string, so a missing file shows up as a failed comparison and not as an error here.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Keeps the results in order of arrival, so a test can tell no report, one report and a repeated
// report apart by comparing the whole vector.
struct Recorder : Load2ndResLayerDelegate {
    void load2ndResResponse(Load2ndResLayer* layer, int result) override { results.push_back(result); }
    std::vector<int> results;
};

// Fixture for one layer at a time. The test owns one reference to the layer through makeLayer,
// while the server, the providers and the singletons are set up around it and put back afterwards.
class Load2ndResLayerTest : public uitest::ShippedWorld {
protected:
    // The order matters: resetState destroys Global, so the download address has to be set after
    // it. The root provider holds its own copy of the path because it outlives this function.
    void SetUp() override {
        uitest::ShippedWorld::SetUp();
        resetState();
        const std::string root = resourceRoot();
        DownloadStorage::setRootProvider([root] { return root; });
        // Reports 2^40 bytes free, so the disk of the machine running the tests can't cause a
        // no-space failure.
        DownloadStorage::setFreeSpaceProvider([](const std::string&) { return int64_t(1) << 40; });
        Global::Instance()->setDownloadResUrl(server.url("/pkg"));
    }

    // The layer goes first, while the director and the singletons still exist. The null test
    // covers tests that have already released it. The alert view is destroyed separately because
    // resetState does not touch it.
    void TearDown() override {
        if (layer) layer->release();
        layer = nullptr;
        director()->purgeDirector();
        AlertView::DestoryInstance();
        resetState();
        DownloadStorage::resetProviders();
        uitest::ShippedWorld::TearDown();
    }

    // Runs before and after a test, so neither a package mark nor an address held by these
    // singletons carries over from one test to the next.
    void resetState() {
        Global::DestoryInstance();
        DataCenter::DestoryInstance();
        MapResManager::DestoryInstance();
        CCUserDefault::purgeSharedUserDefault();
    }

    // The archive path the layer will ask for, below the server's base address.
    std::string packagePath() const {
        // Cuts the server's base address off the front, so with version 7 the result is
        // "/pkg/7_x.zip". This needs a download address that begins with that base, as SetUp gives
        // it; the test that clears the address must not call this.
        std::string url = Global::Instance()->getDownload2ndResUrl();
        return url.substr(server.baseUrl().size());
    }

    // Builds the archive through a scratch file and deletes it before returning, so the release
    // later finds nothing of it in the root. The check is an EXPECT because a gtest ASSERT can't
    // be used in a function that returns a value.
    std::string zipOf(const testpeer::ZipBuilder& zip) {
        fs::path scratch = fs::path(resourceRoot()) / "scratch.zip";
        EXPECT_TRUE(zip.write(scratch.string()));
        std::string bytes = readFile(scratch);
        fs::remove(scratch);
        return bytes;
    }

    // A layer held by the test, with the recorder as delegate; on the stage when asked.
    void makeLayer(bool onStage) {
        // The retain keeps the layer alive after it has left the stage, when tests still inspect
        // it. A loop must release it and clear the pointer before calling this again. The delegate
        // is set before addChild, because entering the stage may already have consequences.
        layer = Load2ndResLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->retain();
        layer->setDelegate(&recorder);
        if (onStage) director()->getRunningScene()->addChild(layer);
    }

    // Alternates one frame with short waits on the workers until the condition holds. It is tested
    // before the first frame and once more after the last, so a condition that is already true
    // costs no frame. A layer must exist, since its downloader is used in each round.
    bool pumpUntil(const std::function<bool()>& done, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            stepFrames(1);
            layer->getDownloader()->waitForActivity(std::chrono::milliseconds(5));
            if (layer->getReleaser().isRunning()) layer->getReleaser().waitForActivity(std::chrono::milliseconds(20));
        }
        return done();
    }

    static std::string label(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
    std::string sizeLine() const { return label(layer->getProgressView()->getAllDataSize()); }
    std::string progressLine() const { return label(layer->getProgressView()->getDownloadTips()); }
    // Both values are raw X scales. The fill spans the bar at fullScale(), so a test expects a
    // fraction times that value, not the fraction itself.
    float fillScale() const { return layer->getProgressView()->getFill()->getScaleX(); }
    float fullScale() const { return layer->getProgressView()->getFullScale(); }
    // The alert view may not exist, which counts as no alert. alertText relies on this check,
    // because taking the front of an empty queue is undefined.
    bool alertShown() const { return AlertView::existing() && !AlertView::existing()->queue().empty(); }
    std::string alertText() const { return alertShown() ? AlertView::existing()->queue().front().text : ""; }

    testpeer::HttpServer server;
    Load2ndResLayer* layer = nullptr;
    Recorder recorder;
};

TEST_F(Load2ndResLayerTest, DownloadsReleasesMarksAndLeaves) {
    EXPECT_EQ(Global::Instance()->getDownload2ndResUrl(),
              server.url("/pkg/") + std::to_string(Global::Instance()->getCurResVersionNumber()) + "_x.zip");
    testpeer::ZipBuilder zip;
    // The archive paths begin with "Resources/", but the released file is looked up below as
    // "second/marker.txt" in the root, so the release drops that leading folder.
    zip.add("Resources/second/marker.txt", "second package");
    zip.add("Resources/second/big.bin", std::string(300000, 'x'));
    server.serveFile(packagePath(), zipOf(zip), 1700000000);
    // Shows that the mark is absent beforehand, so finding it later proves that this run set it.
    ASSERT_FALSE(MapResManager::Instance()->is2ndResInLocal());

    makeLayer(true);
    EXPECT_EQ(layer->getDownloader()->getThreadCount(), Load2ndResLayer::kDownloadThreads);
    EXPECT_EQ(progressLine(), shippedText("downloadResPackage"));
    ASSERT_TRUE(pumpUntil([&] { return !recorder.results.empty(); }));
    // Comparing the whole vector checks two things: the result is 0, and it was reported once.
    EXPECT_EQ(recorder.results, std::vector<int>{0});
    EXPECT_EQ(readFile(fs::path(resourceRoot()) / "second/marker.txt"), "second package");
    EXPECT_TRUE(MapResManager::Instance()->is2ndResInLocal());
    EXPECT_EQ(DataCenter::Instance()->getValueForKey(MapResManager::k2ndResPackageKey, 0), MapResManager::kInLocal);
    // The mark is in the settings file, so the next entry to a server finds the package present.
    DataCenter::DestoryInstance();
    MapResManager::DestoryInstance();
    // The settings object is dropped as well. Otherwise the value could come from memory and the
    // check would say nothing about the file.
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_TRUE(MapResManager::Instance()->is2ndResInLocal());
    EXPECT_FALSE(layer->getProgressView()->getTitleTips()->isVisible());
    EXPECT_EQ(sizeLine(), shippedText("downloadOverTips"));
    EXPECT_NE(progressLine().find(shippedText("release_res_tip") + "..."), std::string::npos) << progressLine();
    EXPECT_FALSE(alertShown());

    CCSize win = director()->getWinSize();
    EXPECT_FLOAT_EQ(layer->getProgressView()->getPosition().x, win.width / 2);
    EXPECT_FLOAT_EQ(layer->getProgressView()->getPosition().y, win.height / 2);
    // The layer is still on the stage when the result has been reported and is gone after 0.15 s
    // of director time, so reporting and leaving are separate steps in that order.
    ASSERT_NE(layer->getParent(), nullptr);
    director()->advance(0.15);
    EXPECT_EQ(layer->getParent(), nullptr);
}

// Taps at two distant points leave the scene's count at 0. The last tap, after the layer has left,
// raises it to 1, which proves that the scene does take touches and that the layer was holding
// them back.
TEST_F(Load2ndResLayerTest, SwallowsEveryTouchWhileUp) {
    makeLayer(true);
    touch().tap(ccp(10, 10));
    touch().tap(ccp(900, 600));
    EXPECT_EQ(sceneHandler()->began, 0);
    layer->removeFromParentAndCleanup(true);
    touch().tap(ccp(480, 320));  // the middle, where the HUD leaves the touch to the scene
    EXPECT_EQ(sceneHandler()->began, 1);
}

// The layer stays off the stage and its download callbacks are called by hand, so the texts and
// the bar depend on the given numbers alone.
TEST_F(Load2ndResLayerTest, SizeAndProgressTexts) {
    makeLayer(false);
    struct SizeCase { double total; const char* text; };
    // The unit is chosen before rounding: 1048575 is one byte short of a megabyte, stays in KB and
    // rounds to "1024.00KB", while 1048576 becomes "1.00MB".
    for (const SizeCase& c : {SizeCase{1023, "1023B"}, SizeCase{1024, "1.00KB"}, SizeCase{1048575, "1024.00KB"},
                              SizeCase{1048576, "1.00MB"}, SizeCase{5.5 * 1048576, "5.50MB"}}) {
        layer->downloadFileSize(c.total);
        EXPECT_EQ(layer->getTotalSizeText(), c.text) << c.total;
    }

    // The layer remembers this total, and it appears as "/2.00MB" in the size lines of the cases
    // below, so it has to be set before them.
    layer->downloadFileSize(2 * 1048576.0);
    const std::string left = "9KB/s - " + shippedText("download_tips_timeleft");
    const std::string h = shippedText("download_tips_hour"), m = shippedText("download_tips_minute"),
                      sec = shippedText("download_tips_second");
    struct ProgressCase { float percent; double done; int left; const char* size; std::string progress; };
    for (const ProgressCase& c : {
             // The percentage is rounded to one decimal, so 0.04 shows 0.0 and 0.05 shows 0.1. The
             // time left drops its smaller parts: 3599 s gives 59 minutes, 3600 s gives 1 hour
             // without minutes, and 7322 s gives 2 hours 2 minutes without the 2 seconds. A
             // negative time shows 0 seconds, and at 100 percent the release text replaces speed
             // and time.
             ProgressCase{0.04f, 1023, 59, "1023B/2.00MB - 0.0% ", left + "59" + sec},
             ProgressCase{0.05f, 1024, 60, "1.00KB/2.00MB - 0.1% ", left + "1" + m},
             ProgressCase{50, 1048576, 3599, "1.00MB/2.00MB - 50.0% ", left + "59" + m},
             ProgressCase{60, 1258291, 3600, "1.20MB/2.00MB - 60.0% ", left + "1" + h},
             ProgressCase{70, 1468006, 3660, "1.40MB/2.00MB - 70.0% ", left + "1" + h + "1" + m},
             ProgressCase{80, 1677721, 7322, "1.60MB/2.00MB - 80.0% ", left + "2" + h + "2" + m},
             ProgressCase{90, 1887436, -5, "1.80MB/2.00MB - 90.0% ", left + "0" + sec},
             ProgressCase{100, 2097152, 0, "2.00MB/2.00MB - 100.0% ", shippedText("downloadOverForRelease")},
         }) {
        layer->downloadProgress(c.percent, "9KB/s", c.done, c.left);
        EXPECT_EQ(sizeLine(), c.size) << c.percent;
        EXPECT_EQ(progressLine(), c.progress) << c.percent;
        // The bar follows the percentage, not the byte count: 50 gives half of the full scale.
        EXPECT_FLOAT_EQ(fillScale(), c.percent / 100.f * fullScale()) << c.percent;
    }
}

TEST_F(Load2ndResLayerTest, BarFillsFromTheLeftAndFollowsTheRelease) {
    makeLayer(false);
    LoadingResProgress* view = layer->getProgressView();
    ASSERT_NE(view->getFill(), nullptr);
    // Full, the fill spans the bar.
    EXPECT_FLOAT_EQ(fullScale() * view->getFill()->getContentSize().width, view->getDownloadBar()->getContentSize().width);
    // Before any progress the bar already shows its start fraction and is not empty.
    EXPECT_FLOAT_EQ(fillScale(), LoadingResProgress::kStartFraction * fullScale());
    // With the anchor at x = 0 the left edge stays put while the X scale grows, so the fill
    // extends to the right.
    EXPECT_FLOAT_EQ(view->getFill()->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(view->getFill()->getPosition().y, view->getDownloadBar()->getContentSize().height * 0.5f);

    struct Case { const char* text; float expect; };
    // The order of the cases matters. "45%" sets the bar, and the next four texts, zero or without
    // a number, must leave it there. The eleven-digit percentage doesn't fit a 32-bit int and must
    // still end at a full bar.
    for (const Case& c : {Case{"45%", 0.45f}, Case{"0%", 0.45f}, Case{"", 0.45f}, Case{"%", 0.45f},
                          Case{"abc%", 0.45f}, Case{"100%", 1.f}, Case{"99999999999%", 1.f}}) {
        layer->releaseProgress(c.text);
        // The text is shown as it came, even where the bar ignores it.
        EXPECT_EQ(progressLine(), shippedText("release_res_tip") + "..." + c.text);
        EXPECT_FLOAT_EQ(fillScale(), c.expect * fullScale()) << c.text;
    }
}

TEST_F(Load2ndResLayerTest, DownloadFailuresReportAndAlertByCode) {
    const std::string noSpace = shippedText("release_error_nospace");
    struct Case { int code; std::string alert; };
    // The code reaches the delegate unchanged in all six cases. An empty alert text means that no
    // alert may appear; those two codes also leave the quit flag unset, and the layer goes by
    // itself.
    for (const Case& c : {Case{-4, noSpace}, Case{-6, noSpace}, Case{-7, noSpace}, Case{-2, shippedText("dlNewVersionError")},
                          Case{-1, ""}, Case{7, ""}}) {
        SCOPED_TRACE(c.code);
        // The recorder is shared by the cases, so the previous result has to go before this one is
        // compared.
        recorder.results.clear();
        makeLayer(true);
        layer->downloadFailed(c.code);
        EXPECT_EQ(recorder.results, std::vector<int>{c.code});
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(layer->isQuitFlag(), !c.alert.empty());
        director()->advance(0.15);
        // A quitting alert keeps the layer up until the player confirms; the rest just leave.
        EXPECT_EQ(layer->getParent() != nullptr, !c.alert.empty());
        if (alertShown()) {
            AlertView::existing()->alert_view_sprite_callback(kAlertBtnSure);
            EXPECT_TRUE(director()->isEndRequested());
        }
        EXPECT_FALSE(MapResManager::Instance()->is2ndResInLocal());
        // The layers without an alert have already left by now; cocos2d-x does nothing when a node
        // without a parent is removed.
        layer->removeFromParentAndCleanup(true);
        layer->release();
        // Clearing the pointer keeps TearDown from releasing the layer a second time.
        layer = nullptr;
    }
}

TEST_F(Load2ndResLayerTest, ReleaseFailuresReportAndAlertWithQuit) {
    const std::string invalid = shippedText("release_error_invalid");
    struct Case { int code; std::string alert; };
    // Unlike download failures, each of these codes brings an alert and sets the quit flag. An
    // incomplete release and a bad archive share one text, so only the reported code tells them
    // apart.
    for (const Case& c : {Case{ResReleaseManager::kErrorNoSpace, shippedText("release_error_nospace")},
                          Case{ResReleaseManager::kErrorIncomplete, invalid},
                          Case{ResReleaseManager::kErrorBadArchive, invalid}}) {
        SCOPED_TRACE(c.code);
        recorder.results.clear();
        makeLayer(true);
        layer->releaseFailed(c.code);
        EXPECT_EQ(recorder.results, std::vector<int>{c.code});
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_TRUE(layer->isQuitFlag());
        // Leaving the stage withdraws the layer's own alerts.
        layer->removeFromParentAndCleanup(true);
        EXPECT_FALSE(alertShown());
        layer->release();
        layer = nullptr;
    }
}

// Calls the finish callback with no archive downloaded. With no release running, no later event
// could end the screen, so the failure has to be reported within this call; no frame is stepped
// before the checks.
TEST_F(Load2ndResLayerTest, FinishedDownloadWithNothingToReleaseFailsInsteadOfHanging) {
    makeLayer(false);
    layer->downloadFinished();
    EXPECT_FALSE(layer->getProgressView()->getTitleTips()->isVisible());
    EXPECT_EQ(recorder.results, std::vector<int>{ResReleaseManager::kErrorBadArchive});
    EXPECT_EQ(alertText(), shippedText("release_error_invalid"));
    EXPECT_TRUE(layer->isQuitFlag());
    EXPECT_FALSE(MapResManager::Instance()->is2ndResInLocal());
}

TEST_F(Load2ndResLayerTest, LeavingMidDownloadStopsTheWorkersQuietly) {
    server.serveFile(packagePath(), std::string(200000, 'q'), 1700000000);
    // The connection stalls after 1000 of the 200000 bytes, on repeated requests too, so the
    // download is still unfinished when the layer leaves.
    server.addFault(packagePath(), testpeer::FileFault::stallAfter(1000).always());
    makeLayer(true);
    // Compares by order, so a state past downloading also ends the wait.
    ASSERT_TRUE(pumpUntil([&] { return layer->getDownloader()->getState() >= CCBHttpDownloadExp::kStateDownloading; }));
    EXPECT_EQ(layer->getDownloader()->getRanges().size(), 5u);
    layer->removeFromParentAndCleanup(true);
    // The test gives up its reference while the server still holds the responses back. The stalls
    // end only afterwards, and one second of director time then gives a late callback the chance
    // to show itself in the recorder.
    layer->release();
    layer = nullptr;
    server.releaseStalls();
    director()->advance(1.0);
    EXPECT_TRUE(recorder.results.empty());
    EXPECT_FALSE(MapResManager::Instance()->is2ndResInLocal());
}

TEST_F(Load2ndResLayerTest, CancelButtonRemovesWithoutQuitting) {
    makeLayer(true);
    AlertMsg msg;
    // Calls the alert's answer directly, with a message that was never queued. Cancel takes the
    // layer off after the usual delay, but unlike the confirm button it does not ask the director
    // to end.
    layer->alertViewCallback(msg, kAlertBtnCancel);
    director()->advance(0.15);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_FALSE(director()->isEndRequested());
}

TEST_F(Load2ndResLayerTest, NoAddressShowsServerBusyAndLeaves) {
    // The address is cleared before the layer is made, because the alert is expected as soon as
    // makeLayer returns. This path reports no result to the delegate.
    Global::Instance()->setDownloadResUrl("");
    makeLayer(true);
    EXPECT_EQ(alertText(), shippedText("dlServerBusy"));
    director()->advance(0.15);
    EXPECT_EQ(layer->getParent(), nullptr);
    // The alert is not the layer's: it stays for the player to read.
    EXPECT_EQ(alertText(), shippedText("dlServerBusy"));
    EXPECT_TRUE(recorder.results.empty());
    EXPECT_FALSE(MapResManager::Instance()->is2ndResInLocal());
}

TEST_F(Load2ndResLayerTest, UnreachableOrBrokenPackageIsNotMarked) {
    struct Case { const char* name; bool serve; std::string bytes; std::string alert; };
    // The two cases fail at different stages: the first has nothing to download, while the 5000
    // bytes of the second arrive but can't be opened as an archive.
    for (const Case& c : {Case{"missing on the server", false, "", ""},
                          Case{"not a zip", true, std::string(5000, 'z'), shippedText("release_error_invalid")}}) {
        SCOPED_TRACE(c.name);
        recorder.results.clear();
        server.removeFile(packagePath());
        if (c.serve) server.serveFile(packagePath(), c.bytes, 1700000000);
        makeLayer(true);
        ASSERT_TRUE(pumpUntil([&] { return !recorder.results.empty(); }));
        ASSERT_EQ(recorder.results.size(), 1u);
        EXPECT_NE(recorder.results[0], 0);
        EXPECT_FALSE(MapResManager::Instance()->is2ndResInLocal());
        // An empty text here means that the alert is not compared, not that none may appear.
        if (!c.alert.empty()) {
            EXPECT_EQ(alertText(), c.alert);
        }
        director()->advance(0.15);
        if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsFor(nullptr, nullptr);
        layer->removeFromParentAndCleanup(true);
        layer->release();
        layer = nullptr;
        // Removes the alert view between cases, so the text read in one case can't come from the
        // case before.
        AlertView::DestoryInstance();
    }
}

}  // namespace
