#include "VersionTestSupport.h"
#include "gfx/CCLabelTTF.h"
#include "resources/Sha256.h"

#include <cctype>

using namespace vtest;
USING_NS_CC;

namespace {

class CheckVersionTest : public VersionTest {
protected:
    size_t gets(const std::string& path) const { return server.requestCount("GET", path); }
};

std::string lowerToUpper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TEST_F(CheckVersionTest, ArchivesComeOneVersionAtATimeWithOneThreadEach) {
    prepareRoot(7, 5);
    serveVersion(versionAnswer(5, 9));
    server.serveFile("/res/8.zip", resourceArchive(8), 1000);
    const std::string archive9 = resourceArchive(9);
    server.serveFile("/res/9.zip", archive9, 1000);
    start();
    ASSERT_TRUE(pumpUntil([&] { return logins > 0 || alertShown(); })) << layer->getLoadingState();
    EXPECT_FALSE(alertShown()) << alertText();
    EXPECT_EQ(logins, 1);

    EXPECT_EQ(gets("/res/8.zip"), 1u) << "one ranged request: one thread";
    EXPECT_EQ(gets("/res/9.zip"), 1u);
    std::vector<testpeer::HttpRequestRecord> requests = server.requests();
    auto first = [&](const std::string& path) {
        for (size_t i = 0; i < requests.size(); ++i)
            if (requests[i].path == path) return i;
        return requests.size();
    };
    EXPECT_LT(first("/getAppVersion"), first("/res/8.zip"));
    EXPECT_LT(first("/res/8.zip"), first("/res/9.zip"));
    EXPECT_EQ(readFile(fs::path(root) / "v8.txt"), "archive 8");
    EXPECT_EQ(readFile(fs::path(root) / "v9.txt"), "archive 9");
    EXPECT_EQ(Global::getOldResVersionNum(), 9);
    EXPECT_EQ(Global::Instance()->getCurResVersionNumber(), 9);
    EXPECT_EQ(Global::Instance()->resHasReleased(), 1);
    EXPECT_TRUE(Global::Instance()->isOrgResourceDownloaded());
    EXPECT_EQ(Global::Instance()->getRequiredResVersionNumber(), 9);
    EXPECT_EQ(Global::Instance()->getDownloadResUrl(), server.url("/res/"));
    EXPECT_EQ(layer->getLoadingState(), CheckVersionLayer::kStateDone);
    EXPECT_FALSE(fs::exists(fs::path(root) / "downloadTemp")) << "released archives are removed";
    EXPECT_EQ(std::string(layer->getProgressLabel()->getString()),
              simple("sync_res_ver_tip") + " 9 / 9   " + CheckVersionLayer::sizeText(double(archive9.size())));
    EXPECT_TRUE(layer->getProgressLabel()->isVisible());
}

TEST_F(CheckVersionTest, ResourcesAtOrAboveTheRequiredVersionFetchNothing) {
    struct Case {
        int local, required;
    };
    for (const Case& c : {Case{9, 9}, Case{9, 4}}) {
        SCOPED_TRACE(std::to_string(c.local) + " vs " + std::to_string(c.required));
        TearDown();
        SetUp();
        prepareRoot(c.local, 5);
        serveVersion(versionAnswer(5, c.required));
        start();
        ASSERT_TRUE(pumpUntil([&] { return logins > 0 || alertShown(); }));
        EXPECT_EQ(logins, 1);
        EXPECT_EQ(server.requests().size(), 1u) << "only the version question";
        EXPECT_EQ(Global::Instance()->getCurResVersionNumber(), 9);
        // The packed resources were not newer: nothing was emptied or released.
        EXPECT_TRUE(fs::exists(fs::path(root) / "data/config.cmd"));
    }
}

TEST_F(CheckVersionTest, FirstStartReleasesTheAppPackageIntoAnEmptiedRoot) {
    prepareRoot(1, 1);  // older than the installed app (version code 5)
    writeFile(fs::path(root) / "stale.txt", "left from an old install");
    testpeer::ZipBuilder apk;
    apk.add("assets/data/config.cmd", configPackage(3, 5));
    apk.add("assets/data/config/simpleStrings.plist",
            readFile(fs::path(CLIENT_SOURCE_DIR) / "res" / CheckVersionLayer::kSimpleStringsFile));
    apk.add("assets/png/a.txt", "asset");
    apk.add("lib/armeabi/libgame.so", "code");
    const fs::path apkPath = base / "game.apk";
    ASSERT_TRUE(apk.write(apkPath.string()));
    shell::DesktopShellSettings settings;
    settings.apkPath = apkPath.string();
    shell::DesktopShell::shared().setSettings(settings);
    serveVersion(versionAnswer(5, 3));
    start();
    ASSERT_TRUE(pumpUntil([&] { return logins > 0 || alertShown(); }));
    EXPECT_FALSE(alertShown()) << alertText();
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(fs::exists(fs::path(root) / "stale.txt"));
    EXPECT_EQ(readFile(fs::path(root) / "png/a.txt"), "asset");
    EXPECT_FALSE(fs::exists(fs::path(root) / "lib"));
    EXPECT_TRUE(fs::exists(apkPath)) << "the app's own package is never deleted";
    EXPECT_EQ(Global::getOldResVersionNum(), 3);
    EXPECT_EQ(Global::Instance()->resHasReleased(), 1);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(CheckVersionTest, MainLibraryUpdateIsReleasedHandedToTheShellAndRestarts) {
    prepareRoot(5, 5);
    shell::DesktopShellSettings settings;
    settings.sdcardPath = "/nonexistent-card";  // present, but not usable as the root
    shell::DesktopShell::shared().setSettings(settings);
    testpeer::ZipBuilder library;
    library.add("Resources/version.so", std::string(1200 * 1024, 'L'), false);
    server.serveFile("/main/lib.zip", zipBytes(library, base / "lib.zip"), 1000);
    // Package 5, required 6, package updates from 5 on: only the library.
    serveVersion(versionAnswer(6, 5, 5));
    start();
    ASSERT_TRUE(pumpUntil([&] { return shellCalls("restartApplication") > 0 || alertShown(); }));
    EXPECT_FALSE(alertShown()) << alertText();
    EXPECT_FALSE(Global::Instance()->getIsNeedDownloadApk());
    EXPECT_EQ(gets("/main/lib.zip"), 5u) << "five ranged requests";
    std::vector<shell::ShellCall> copies = shell::DesktopShell::shared().callsOf("copyGameLibrary");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].args, (std::vector<std::string>{root, "libgame.so", "version.so"}));
    EXPECT_EQ(fs::file_size(fs::path(root) / "version.so"), 1200u * 1024);
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(shell::DesktopShell::shared().callsOf("toGetMessage").empty());
}

TEST_F(CheckVersionTest, PackageUpdateWaitsForTheConfirmButton) {
    prepareRoot(5, 5);
    shell::DesktopShellSettings settings;
    settings.sdcardPath = "/nonexistent-card";
    shell::DesktopShell::shared().setSettings(settings);
    server.serveFile("/apk/game.apk", std::string(1100 * 1024, 'A'), 1000);
    // Package 5 is below the package-update minimum 6.
    serveVersion(versionAnswer(5, 5, 6));
    start();
    ASSERT_TRUE(pumpUntil([&] { return alertShown(); }));
    EXPECT_EQ(alertText(), simple("mustGetNewVersion"));
    EXPECT_EQ(layer->getAlertKind(), CheckVersionLayer::kAlertMustGetNewVersion);
    pumpUntil([] { return false; }, 20);
    EXPECT_EQ(gets("/apk/game.apk"), 0u) << "nothing before the player agrees";
    answerAlert(kAlertBtnSure);
    ASSERT_TRUE(pumpUntil([&] { return shellCalls("toGetMessage") > 0 || alertShown(); }));
    EXPECT_FALSE(alertShown()) << alertText();
    EXPECT_EQ(gets("/apk/game.apk"), 5u);
    std::string message = shell::DesktopShell::shared().callsOf("toGetMessage")[0].args[0];
    EXPECT_NE(message.find("1003"), std::string::npos) << message;
    EXPECT_NE(message.find(root + "downloadTemp"), std::string::npos) << message;
}

TEST_F(CheckVersionTest, FailuresShowTheirAlertAndTheConfirmEndsTheApplication) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* key;
        int kind;
    };
    const Case cases[] = {
        {"archive missing on the server",
         [this] {
             prepareRoot(7, 5);
             serveVersion(versionAnswer(5, 8));
         },
         "dlServerBusy", CheckVersionLayer::kAlertServerBusy},
        {"archive that is no zip",
         [this] {
             prepareRoot(7, 5);
             serveVersion(versionAnswer(5, 8));
             server.serveFile("/res/8.zip", std::string(3000, 'x'), 1000);
         },
         "release_error_invalid", CheckVersionLayer::kAlertReleaseError},
        {"archive that does not raise the version",
         [this] {
             prepareRoot(7, 5);
             serveVersion(versionAnswer(5, 9));
             server.serveFile("/res/8.zip", resourceArchive(8, 7), 1000);
         },
         "release_error_invalid", CheckVersionLayer::kAlertReleaseError},
        {"no storage card for a program download",
         [this] {
             prepareRoot(5, 5);
             serveVersion(versionAnswer(6, 5));
         },
         "noSdCard_download_by_os", CheckVersionLayer::kAlertNoSdCard},
        {"program file too small",
         [this] {
             prepareRoot(5, 5);
             shell::DesktopShellSettings settings;
             settings.sdcardPath = "/nonexistent-card";
             shell::DesktopShell::shared().setSettings(settings);
             server.serveFile("/main/lib.zip", std::string(4000, 'z'), 1000);
             serveVersion(versionAnswer(6, 5));
         },
         "dlNewVersionError", CheckVersionLayer::kAlertNewVersionError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange();
        start();
        ASSERT_TRUE(pumpUntil([&] { return alertShown(); })) << layer->getLoadingState();
        EXPECT_EQ(alertText(), simple(c.key));
        EXPECT_EQ(layer->getAlertKind(), c.kind);
        EXPECT_FALSE(CCDirector::sharedDirector()->isEndRequested());
        answerAlert(kAlertBtnSure);
        EXPECT_TRUE(CCDirector::sharedDirector()->isEndRequested());
        EXPECT_EQ(logins, 0);
        EXPECT_LE(gets("/res/8.zip"), 2u) << "never fetched over and over";
        EXPECT_EQ(gets("/res/9.zip"), 0u);
        EXPECT_FALSE(fs::exists(fs::path(root) / "downloadTemp")) << "a bad file is not kept";
    }
}

TEST_F(CheckVersionTest, BadVersionAnswersAlertAndTheRetryWaitsForAFreshAnswer) {
    for (const char* bad : {"", "<html>busy</html>", "{\"code\":\"0\"}", "{\"minResNum\":\"1\"}"}) {
        SCOPED_TRACE(bad);
        TearDown();
        SetUp();
        prepareRoot(5, 5);
        int asked = 0;
        std::string badText = bad;
        server.route("/getAppVersion", [&asked, badText, this](const testpeer::HttpRequest&) {
            if (asked++ == 0) {
                return badText.empty() ? testpeer::HttpResponse::text(500, "down")
                                       : testpeer::HttpResponse::text(200, badText);
            }
            return testpeer::HttpResponse::text(200, versionAnswer(5, 5));
        });
        std::string config = "{\"server\": \"" + server.url("/") + "\"}";
        ASSERT_TRUE(Global::Instance()->applyConfig(config.data(), config.size()));
        start();
        ASSERT_TRUE(pumpUntil([&] { return alertShown(); }));
        EXPECT_EQ(alertText(), simple("checkVerError"));
        EXPECT_FALSE(layer->isStepScheduled());
        EXPECT_EQ(layer->getLoadingState(), CheckVersionLayer::kStateWaitVersion);
        answerAlert(kAlertBtnSure);
        EXPECT_FALSE(layer->isVersionAnswered()) << "the failed answer does not count for the retry";
        EXPECT_TRUE(layer->isStepScheduled());
        EXPECT_EQ(std::string(layer->getTipsLabel()->getString()), simple("sync_res_tip"));
        ASSERT_TRUE(pumpUntil([&] { return logins > 0 || alertShown(); }));
        EXPECT_EQ(logins, 1);
        EXPECT_EQ(asked, 2);
    }
}

TEST_F(CheckVersionTest, LeftoverProgramFileIsDeletedWhenNoUpdateIsNeeded) {
    prepareRoot(5, 5);
    writeFile(fs::path(root) / "downloadTemp", "old program");
    serveVersion(versionAnswer(5, 5));
    start();
    ASSERT_TRUE(pumpUntil([&] { return logins > 0 || alertShown(); }));
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(fs::exists(fs::path(root) / "downloadTemp"));
    EXPECT_TRUE(shell::DesktopShell::shared().callsOf("toGetMessage").empty());
}

TEST_F(CheckVersionTest, SizeAndTimeLeftTexts) {
    prepareRoot(5, 5);
    start();
    // On stage (labels made) before the first state step.
    CCDirector::sharedDirector()->step(kFrame);
    ASSERT_NE(layer->getTipsLabel(), nullptr);
    struct Size {
        double bytes;
        const char* text;
    };
    for (const Size& s : {Size{0, "0B"}, Size{1023, "1023B"}, Size{1024, "1.00KB"}, Size{1048575, "1024.00KB"},
                          Size{1048576, "1.00MB"}, Size{5.5 * 1048576, "5.50MB"}}) {
        EXPECT_EQ(CheckVersionLayer::sizeText(s.bytes), s.text) << s.bytes;
    }
    const std::string left = simple("download_tips_timeleft");
    const std::string sec = simple("download_tips_second");
    const std::string min = simple("download_tips_minute");
    const std::string hour = simple("download_tips_hour");
    struct Left {
        int seconds;
        std::string text;
    };
    for (const Left& l : {Left{59, left + "59" + sec}, Left{60, left + "1" + min}, Left{3599, left + "59" + min},
                          Left{3600, left + "1" + hour}, Left{3660, left + "1" + hour + "1" + min},
                          Left{7325, left + "2" + hour + "2" + min}}) {
        EXPECT_EQ(layer->timeLeftText(l.seconds), l.text) << l.seconds;
    }
    layer->downloadProgress(12.34f, "1.00KB/s", 2048, 59);
    EXPECT_EQ(std::string(layer->getTipsLabel()->getString()), "1.00KB/s - 2.00KB(12.3%),  " + left + "59" + sec);
    layer->downloadFileSize(2 * 1048576);
    EXPECT_EQ(std::string(layer->getProgressLabel()->getString()), simple("sync_main_ver_tip") + "  2.00MB");
}

// A library archive is installed only when its SHA-256 matches the version answer's (when it sends
// one) and, for a file found on disk, the record this client kept of the archive it downloaded;
// otherwise the file goes, the update failure shows and the shell is never asked to install it.
TEST_F(CheckVersionTest, LibraryArchivesAreInstalledOnlyWhenTheirDigestMatches) {
    testpeer::ZipBuilder library;
    library.add("Resources/version.so", std::string(1200 * 1024, 'L'), false);
    const std::string archive = zipBytes(library, base / "lib.zip");
    const std::string digest = sha256::hexOf(archive.data(), archive.size());
    const std::string other = sha256::hexOf("x", 1);
    const std::string digestRecord = (base / "writable" / CheckVersionLayer::kLibraryDigestFile).string();
    struct Case {
        const char* name;
        std::string answerDigest;  // "" sends none
        bool onDisk;
        std::string record;  // "" keeps none
        bool installed;
    };
    const Case cases[] = {
        {"downloaded, the answer's digest matches (upper case)", lowerToUpper(digest), false, "", true},
        {"downloaded, the answer sends no digest", "", false, "", true},
        {"downloaded, the answer's digest differs", other, false, "", false},
        {"on disk, recorded by this client", "", true, digest, true},
        {"on disk, recorded, the answer's digest differs", other, true, digest, false},
        {"on disk, never recorded", "", true, "", false},
        {"on disk, another file's record", digest, true, other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        prepareRoot(5, 5);
        shell::DesktopShellSettings settings;
        settings.sdcardPath = "/nonexistent-card";
        shell::DesktopShell::shared().setSettings(settings);
        server.serveFile("/main/lib.zip", archive, 1000);
        if (c.onDisk) writeFile(fs::path(root) / "downloadTemp", archive);
        if (!c.record.empty()) writeFile(digestRecord, c.record + "\n");
        serveVersion(versionAnswer(6, 5, 5, c.answerDigest.empty() ? "" : ",\"dlMainSha256\":\"" + c.answerDigest + "\""));
        start();
        ASSERT_TRUE(pumpUntil([&] { return shellCalls("restartApplication") > 0 || alertShown(); }));
        EXPECT_EQ(gets("/main/lib.zip"), c.onDisk ? 0u : 5u);
        const size_t copies = shell::DesktopShell::shared().callsOf("copyGameLibrary").size();
        if (c.installed) {
            EXPECT_FALSE(alertShown()) << alertText();
            EXPECT_EQ(copies, 1u);
            EXPECT_EQ(readFile(digestRecord), digest + "\n");
        } else {
            EXPECT_EQ(alertText(), simple("dlNewVersionError"));
            EXPECT_EQ(copies, 0u);
            EXPECT_EQ(shellCalls("restartApplication"), 0u);
            EXPECT_FALSE(fs::exists(fs::path(root) / "downloadTemp"));
            EXPECT_FALSE(fs::exists(digestRecord));
            answerAlert(kAlertBtnSure);
            EXPECT_TRUE(CCDirector::sharedDirector()->isEndRequested());
        }
        EXPECT_EQ(logins, 0);
    }
}

TEST(LibraryDigest, Sha256OfKnownTexts) {
    const std::string million(1000000, 'a');
    struct Case {
        std::string text;
        const char* hex;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {million, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) EXPECT_EQ(sha256::hexOf(c.text.data(), c.text.size()), c.hex) << c.text.size();
    EXPECT_EQ(sha256::hexOfFile("/nonexistent/file"), "");
}
