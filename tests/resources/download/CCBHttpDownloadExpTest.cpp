/*
 * Runs CCBHttpDownloadExp against a local server and checks the files it leaves, the callbacks it
 * makes and the ranges it asks for. getHttpData starts a download that first asks for the file's
 * size and then fetches it in ranges on several threads; the callbacks arrive while the test pumps
 * the director. Until a download is complete, its data and resume files lie beside the final name
 * with the suffixes .down, .temp and .temp.N, and a later object continues from them. Faults set
 * on the server per path cut, stall or falsify its answers, and have to be in place before the
 * download starts.
 */
#include "resources/CCBHttpDownloadExp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <cmath>
#include <vector>

#include "DownloadTestSupport.h"
#include "ext/TransferPolicy.h"
#include "httpserver/HttpServer.h"
#include "support/TlsServer.h"

using namespace dltest;
using testpeer::FileFault;
using testpeer::HttpServer;

namespace {

// Keeps what the delegate is told, in order of arrival. finals() counts both outcomes, so a finish
// followed by a failure shows up as well as a repeated finish.
struct Recorder : CCBHttpDownloadExpDelegate {
    int finished = 0;
    std::vector<int> failed;
    std::vector<double> sizes;
    std::vector<float> percents;
    std::vector<double> done;

    void downloadFinished() override { ++finished; }
    void downloadFailed(int code) override { failed.push_back(code); }
    void downloadFileSize(double size) override { sizes.push_back(size); }
    void downloadProgress(float percent, const std::string&, double bytes, int) override {
        percents.push_back(percent);
        done.push_back(bytes);
    }
    int finals() const { return finished + static_cast<int>(failed.size()); }
};

// The modification time the server gives for its files. Resuming depends on it: a later time on
// the server makes saved ranges worthless.
constexpr int64_t kModified = 1700000000;

// Owns the server and the downloaders from make(). The downloaders are cancelled and released
// before the server stops, so none of them is still transferring when it goes away.
class HttpDownload : public StorageFixture {
protected:
    void TearDown() override {
        for (CCBHttpDownloadExp* d : downloaders) {
            // The recorders live on the stack of the tests and are gone by now, so cancelling must
            // not call the delegate.
            d->cancel();
            d->release();
        }
        downloaders.clear();
        server.stop();
        StorageFixture::TearDown();
    }

    // The fixture holds the reference from new and drops it in TearDown, so a test must not
    // release the result itself.
    CCBHttpDownloadExp* make(int threads, CCBHttpDownloadExp::Timings timings = {}) {
        auto* d = new CCBHttpDownloadExp();
        d->setThreadCount(threads);
        d->setTimings(timings);
        downloaders.push_back(d);
        return d;
    }

    // Runs the download to its final callback and a few steps beyond, to catch a second one.
    void run(CCBHttpDownloadExp* d, Recorder* rec, const std::string& url) {
        d->setDelegate(rec);
        // A failed ASSERT leaves only run(), so callers still check the recorder for the outcome
        // they expect.
        ASSERT_TRUE(d->getHttpData(url));
        auto wait = [d](std::chrono::milliseconds t) { return d->waitForActivity(t); };
        ASSERT_TRUE(pump([rec] { return rec->finals() > 0; }, wait)) << "no final callback";
        cocos2d::CCDirector::sharedDirector()->advance(1.0);
        EXPECT_EQ(rec->finals(), 1);
    }

    std::vector<std::string> rangesAsked(const std::string& path) const {
        std::vector<std::string> out;
        // Only GET requests count, which leaves out the HEAD request for the size. A range that is
        // retried appears once for each attempt.
        for (const auto& r : server.requests())
            if (r.method == "GET" && r.path == path) out.push_back(r.range);
        // The threads reach the server in no fixed order.
        std::sort(out.begin(), out.end());
        return out;
    }

    bool leftovers(const std::string& name) const {
        // The numbers 0 to 4 cover the largest thread count, five.
        for (const char* suffix : {".down", ".temp", ".temp.0", ".temp.1", ".temp.2", ".temp.3", ".temp.4"})
            if (fs::exists(root / (name + suffix))) return true;
        return false;
    }

    HttpServer server;
    std::vector<CCBHttpDownloadExp*> downloaders;
};

TEST_F(HttpDownload, LocalNameComesOnlyFromASafeSegmentWithAQuery) {
    struct Case { const char* url; const char* name; };
    // Without a query the name is downloadTemp, even for 8.zip. With one, the last path segment is
    // used unless it is empty, a dot name, or has an escape or a space. The name becomes a file
    // under the storage root, and a segment such as .. or an encoded slash could lead out of it.
    for (const Case& c : {Case{"http://h/res/8.zip", "downloadTemp"},
                          Case{"http://h/res/pkg_1.zip?v=3", "pkg_1.zip"},
                          Case{"http://h/res/?v=3", "downloadTemp"},
                          Case{"http://h/res/..?v=3", "downloadTemp"},
                          Case{"http://h/res/.?v=3", "downloadTemp"},
                          Case{"http://h/res/a%2Fb?v=3", "downloadTemp"},
                          Case{"http://h/res/a b?v=3", "downloadTemp"},
                          Case{"no-slash?v=1", "downloadTemp"}})
        EXPECT_EQ(CCBHttpDownloadExp::localNameForUrl(c.url), c.name) << c.url;
}

TEST_F(HttpDownload, ThreadCountOutsideOneToFiveGivesFive) {
    struct Case { int asked; int kept; };
    for (const Case& c : {Case{0, 5}, Case{9, 5}, Case{-1, 5}, Case{1, 1}, Case{5, 5}, Case{3, 3}})
        EXPECT_EQ(make(c.asked)->getThreadCount(), c.kept) << c.asked;
}

TEST_F(HttpDownload, RangesSplitTheFileAndNeverOutnumberItsBytes) {
    struct Case {
        size_t size;
        int threads;
        std::vector<std::pair<int64_t, int64_t>> ranges;
    };
    // Each range gets the size divided by the threads, and the last one also takes the remainder:
    // 10 bytes on 3 threads give 3, 3 and 4. Both ends are inclusive, so 0-0 is one byte. With 3
    // bytes and 5 threads only three ranges are made, since an empty one cannot be asked for.
    for (const Case& c : {Case{10, 3, {{0, 2}, {3, 5}, {6, 9}}},
                          Case{3, 5, {{0, 0}, {1, 1}, {2, 2}}},
                          Case{1, 5, {{0, 0}}},
                          Case{7, 1, {{0, 6}}}}) {
        const std::string content = patternBytes(c.size, static_cast<uint32_t>(c.size));
        // A path of its own for each case keeps the request counts apart.
        const std::string path = "/f" + std::to_string(c.size) + "_" + std::to_string(c.threads);
        server.serveFile(path, content, kModified);
        auto* d = make(c.threads);
        Recorder rec;
        run(d, &rec, server.url(path));
        EXPECT_EQ(d->getRanges(), c.ranges);
        ASSERT_EQ(rec.finished, 1);
        EXPECT_EQ(readFile(d->getSavedLocalFileName()), content);
        EXPECT_EQ(rangesAsked(path).size(), c.ranges.size());
        // These URLs have no query, so the cases all save as downloadTemp; the file must go before
        // the next one.
        d->deleteDownloadFile();
    }
    EXPECT_EQ(rangesAsked("/f10_3"), (std::vector<std::string>{"bytes=0-2", "bytes=3-5", "bytes=6-9"}));
}

TEST_F(HttpDownload, WholeFileWithOneAndWithFiveRanges) {
    for (int threads : {1, 5}) {
        SCOPED_TRACE(threads);
        // 614407 bytes do not divide evenly by five: four ranges have 122881 bytes and the last
        // has 122883.
        const std::string content = patternBytes(600 * 1024 + 7, static_cast<uint32_t>(threads));
        server.serveFile("/pkg.zip", content, kModified);
        auto* d = make(threads);
        Recorder rec;
        run(d, &rec, server.url("/pkg.zip?t=" + std::to_string(threads)));
        ASSERT_EQ(rec.finished, 1);
        ASSERT_TRUE(rec.failed.empty());
        EXPECT_EQ(d->getSavedLocalFileName(), root.string() + "/pkg.zip");
        EXPECT_EQ(readFile(root / "pkg.zip"), content);
        EXPECT_EQ(d->getDownloadFileSize(), static_cast<long long>(content.size()));
        // The size is reported exactly once, however many ranges there are.
        EXPECT_EQ(rec.sizes, std::vector<double>{static_cast<double>(content.size())});
        EXPECT_EQ(rangesAsked("/pkg.zip").size(), static_cast<size_t>(threads));
        // The ranges advance on different threads, yet the reported percentage must never step
        // back.
        EXPECT_TRUE(std::is_sorted(rec.percents.begin(), rec.percents.end()));
        ASSERT_FALSE(rec.percents.empty());
        EXPECT_LE(rec.percents.back(), 100.f);
        EXPECT_FALSE(leftovers("pkg.zip"));
        d->deleteDownloadFile();
        EXPECT_FALSE(fs::exists(root / "pkg.zip"));
        server.clearRequests();
    }
}

TEST_F(HttpDownload, InterruptedDownloadResumesInANewObjectUnlessTheFileChanged) {
    struct Case { const char* name; bool newerOnServer; std::vector<std::string> secondRun; };
    // With the same file, range 0 is complete and not asked for again, range 1 goes on at 1000 +
    // 100 = 1100, and range 2 starts from its beginning. With a newer file, all three start over.
    for (const Case& c : {Case{"same file", false, {"bytes=1100-1999", "bytes=2000-2999"}},
                          Case{"newer file", true, {"bytes=0-999", "bytes=1000-1999", "bytes=2000-2999"}}}) {
        SCOPED_TRACE(c.name);
        const std::string content = patternBytes(3000, 99);
        server.serveFile("/res.zip", content, kModified);
        // The first run ends with range 0 complete, range 1 after 100 bytes, range 2 with none.
        server.addFault("/res.zip", FileFault::cutAfter(100).forRangeStart(1000));
        // A fault without always() is used up by one request, so each of the two ranges fails
        // once.
        server.addFault("/res.zip", FileFault::cutAfter(0).forRangeStart(2000));
        CCBHttpDownloadExp::Timings noRetry;
        // With retries allowed, the second attempt would complete the ranges and leave nothing to
        // resume.
        noRetry.maxRetries = 0;
        auto* first = make(3, noRetry);
        Recorder rec1;
        run(first, &rec1, server.url("/res.zip"));
        // A broken range fails the download; nothing is reported finished.
        EXPECT_EQ(rec1.finished, 0);
        EXPECT_EQ(rec1.failed, std::vector<int>{18});
        EXPECT_FALSE(fs::exists(root / "downloadTemp"));
        EXPECT_TRUE(fs::exists(root / "downloadTemp.temp.1"));

        server.clearRequests();
        server.clearFaults();
        // Only the time changes, not the content, so the time alone must make the saved ranges
        // invalid.
        if (c.newerOnServer) server.setFileModified("/res.zip", kModified + 60);
        // A new object knows nothing of the first run except what lies on disk.
        auto* second = make(3);
        Recorder rec2;
        run(second, &rec2, server.url("/res.zip"));
        ASSERT_EQ(rec2.finished, 1);
        EXPECT_EQ(rangesAsked("/res.zip"), c.secondRun);
        EXPECT_EQ(readFile(root / "downloadTemp"), content);
        // Progress starts from the restored bytes.
        ASSERT_FALSE(rec2.done.empty());
        // 1000 bytes of range 0 and 100 of range 1 were restored.
        EXPECT_GE(rec2.done.front(), c.newerOnServer ? 0.0 : 1100.0);
        EXPECT_FALSE(leftovers("downloadTemp"));
        second->deleteDownloadFile();
        server.clearRequests();
    }
}

TEST_F(HttpDownload, DamagedResumeFilesStartTheirRangeOver) {
    // A numbered resume file holds the count of bytes done as a raw double, so these cases can
    // write any value in that form.
    auto asDouble = [](double v) { return std::string(reinterpret_cast<const char*>(&v), sizeof v); };
    struct Case {
        const char* name;
        std::string file;  // written over a resume file or the header
        std::string bytes;
        std::vector<std::string> secondRun;
    };
    // Damage to the count of range 1 costs only that range, while a damaged header costs all
    // three. Range 2 had no bytes, so it is asked for in every case. The count 5000 exceeds the
    // 1000 bytes of its range, and NaN makes ordinary comparisons false, so checking it for being
    // too small or too large does not catch it.
    const std::vector<Case> cases = {
        {"short count", "downloadTemp.temp.1", "abc", {"bytes=1000-1999", "bytes=2000-2999"}},
        {"count past the range", "downloadTemp.temp.1", asDouble(5000), {"bytes=1000-1999", "bytes=2000-2999"}},
        {"not a number", "downloadTemp.temp.1", asDouble(std::nan("")), {"bytes=1000-1999", "bytes=2000-2999"}},
        {"fraction", "downloadTemp.temp.1", asDouble(0.5), {"bytes=1000-1999", "bytes=2000-2999"}},
        {"header cut short", "downloadTemp.temp", "\x01\x02", {"bytes=0-999", "bytes=1000-1999", "bytes=2000-2999"}},
    };
    const std::string content = patternBytes(3000, 42);
    server.serveFile("/res.zip", content, kModified);
    CCBHttpDownloadExp::Timings noRetry;
    noRetry.maxRetries = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.addFault("/res.zip", FileFault::cutAfter(100).forRangeStart(1000));
        server.addFault("/res.zip", FileFault::cutAfter(0).forRangeStart(2000));
        Recorder rec1;
        run(make(3, noRetry), &rec1, server.url("/res.zip"));
        ASSERT_EQ(rec1.failed, std::vector<int>{18});
        // The damage is done after the failed run, so the other resume files are the ones the
        // downloader wrote itself.
        writeFile(root / c.file, c.bytes);
        server.clearRequests();
        server.clearFaults();
        Recorder rec2;
        auto* d = make(3);
        run(d, &rec2, server.url("/res.zip"));
        ASSERT_EQ(rec2.finished, 1);
        EXPECT_EQ(rangesAsked("/res.zip"), c.secondRun);
        EXPECT_EQ(readFile(root / "downloadTemp"), content);
        d->deleteDownloadFile();
        server.clearRequests();
    }
}

TEST_F(HttpDownload, RedirectsAreFollowedForTheSizeAndTheRanges) {
    const std::string content = patternBytes(9000, 8);
    server.serveFile("/real.zip", content, kModified);
    server.route("/moved.zip", [](const testpeer::HttpRequest&) {
        testpeer::HttpResponse r = testpeer::HttpResponse::text(302, "moved");
        // The target is given without a host and has to be resolved against the address of the
        // server.
        r.headers.emplace_back("Location", "/real.zip");
        return r;
    });
    Recorder rec;
    auto* d = make(3);
    run(d, &rec, server.url("/moved.zip?v=1"));
    ASSERT_EQ(rec.finished, 1);
    // The local name comes from the URL that was asked for, not from the one it leads to.
    EXPECT_EQ(d->getSavedLocalFileName(), root.string() + "/moved.zip");
    EXPECT_EQ(readFile(root / "moved.zip"), content);
    EXPECT_EQ(rangesAsked("/real.zip").size(), 3u);
}

TEST_F(HttpDownload, ADownloadStartedOnHttpsNeverFollowsARedirectToHttp) {
    const std::string content = patternBytes(3000, 5);
    server.serveFile("/real.zip", content, kModified);
    // The handler holds this by reference, so each case can set a new target while the server
    // keeps running.
    std::string redirectTo;
    testpeer::TlsServer tls((root / "tls.pem").string(), [&](const testpeer::TlsServer::Seen& seen) {
        if (seen.path.rfind("/moved.zip", 0) == 0) {
            testpeer::HttpResponse r = testpeer::HttpResponse::text(302, "moved");
            r.headers.emplace_back("Location", redirectTo);
            return r;
        }
        testpeer::HttpResponse r;
        r.headers.emplace_back("Last-Modified", "Tue, 14 Nov 2023 22:13:20 GMT");
        r.body = content;
        if (seen.method == "GET") {
            r.status = 206;
            // This answer is fixed to the whole file, which fits only because the download runs on
            // one thread and so asks for a single range.
            r.headers.emplace_back("Content-Range", "bytes 0-2999/3000");
        }
        return r;
    });
    // Without trust in this certificate the first case would fail at the connection, and its
    // expected failure would prove nothing about the redirect.
    cocos2d::extension::setTrustedCertificates(tls.certFile());
    struct Case {
        const char* name;
        std::string target;
        bool finishes;
    };
    const std::vector<Case> cases = {
        {"https to http", server.url("/real.zip"), false},
        {"https to https", tls.url("/real.zip"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        redirectTo = c.target;
        // A file left from another case must not pass for the result of this one.
        fs::remove(root / "moved.zip");
        Recorder rec;
        run(make(1), &rec, tls.url("/moved.zip?v=1"));
        EXPECT_EQ(rec.finished, c.finishes ? 1 : 0);
        if (c.finishes) EXPECT_EQ(readFile(root / "moved.zip"), content);
        else EXPECT_EQ(rec.failed, std::vector<int>{CCBHttpDownloadExp::kErrorNoFileInfo});
    }
    cocos2d::extension::setTrustedCertificates("");
    // No request of any method may have arrived, so the redirect was refused before anything was
    // sent in the clear.
    EXPECT_TRUE(server.requests().empty()) << "the plain service was reached";
}

TEST_F(HttpDownload, FinishedFileIsReportedWithoutTransferOnlyForItsOwnUrl) {
    const std::string content = patternBytes(5000, 5);
    server.serveFile("/a/8.zip", content, kModified);
    // Size and modification time equal those of the first archive, so only the URL can tell the
    // two apart.
    server.serveFile("/b/8.zip", patternBytes(5000, 6), kModified);
    Recorder rec1;
    run(make(2), &rec1, server.url("/a/8.zip"));
    ASSERT_EQ(rec1.finished, 1);
    server.clearRequests();

    Recorder rec2;
    run(make(2), &rec2, server.url("/a/8.zip"));
    EXPECT_EQ(rec2.finished, 1);
    // The size is still reported, although no range is fetched.
    EXPECT_EQ(rec2.sizes, std::vector<double>{5000.0});
    EXPECT_TRUE(rangesAsked("/a/8.zip").empty());

    // Another archive of the same size lands on the same local name; it is not taken for it.
    Recorder rec3;
    run(make(2), &rec3, server.url("/b/8.zip"));
    EXPECT_EQ(rec3.finished, 1);
    EXPECT_EQ(rangesAsked("/b/8.zip").size(), 2u);
    EXPECT_EQ(readFile(root / "downloadTemp"), patternBytes(5000, 6));
}

TEST_F(HttpDownload, StalledOrSilentRangeIsRetriedAndFailsAfterTheLastRetry) {
    struct Case {
        const char* name;
        FileFault fault;
        int finished;
        std::vector<int> failed;
        size_t gets;
        float stallSeconds = 1.f;
    };
    int n = 0;
    // One thread means one range, so the number of GETs is the number of attempts. A single fault
    // costs one retry, 2 in all. A permanent stall ends after the first attempt and four retries,
    // 5 in all, with code 42. An answer that is slow but keeps moving must not be retried.
    for (const Case& c : {Case{"stall once", FileFault::stallAfter(10), 1, {}, 2},
                          Case{"silent once", FileFault::silent(), 1, {}, 2},
                          Case{"stall always", FileFault::stallAfter(10).always(), 0, {42}, 5},
                          Case{"slow but steady", FileFault::slow(512, std::chrono::milliseconds(5)), 1, {}, 1}}) {
        SCOPED_TRACE(c.name);
        const std::string path = "/stall" + std::to_string(n++);
        const std::string content = patternBytes(4096, 7);
        server.serveFile(path, content, kModified);
        server.addFault(path, c.fault);
        CCBHttpDownloadExp::Timings fast;
        fast.stallSeconds = c.stallSeconds;
        auto* d = make(1, fast);
        Recorder rec;
        run(d, &rec, server.url(path));
        EXPECT_EQ(rec.finished, c.finished);
        EXPECT_EQ(rec.failed, c.failed);
        EXPECT_EQ(rangesAsked(path).size(), c.gets);
        if (c.finished) {
            EXPECT_EQ(readFile(d->getSavedLocalFileName()), content);
        } else {
            // Bytes of a failed download must not appear under the final name.
            EXPECT_FALSE(fs::exists(root / "downloadTemp"));
        }
        d->deleteDownloadFile();
        server.clearFaults();
    }
}

TEST_F(HttpDownload, RangeAnswerMustBeTheAskedBytes) {
    struct Case {
        const char* name;
        FileFault fault;
        int threads;
        int finished;
        std::vector<int> failed;
    };
    // A 200 answer carries the file from its first byte, so it is accepted only when the single
    // range is the whole file. For the second of two ranges it would put the wrong bytes in place.
    // A wrong answer ends with 23, and a body that is cut on every attempt with 18.
    const std::vector<Case> cases = {
        {"200 with part of the file", FileFault::range200().always(), 2, 0, {23}},
        {"200 with the whole file for a part", FileFault::wholeFile200().always(), 2, 0, {23}},
        {"200 with the whole file for the whole file", FileFault::wholeFile200().always(), 1, 1, {}},
        {"404 error page", FileFault::answer(404).always(), 2, 0, {23}},
        {"range shifted by one", FileFault::wrongRange().always(), 2, 0, {23}},
        {"cut every time", FileFault::cutAfter(50).always(), 1, 0, {18}},
        {"cut once", FileFault::cutAfter(50), 1, 1, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/answer" + std::to_string(n++);
        const std::string content = patternBytes(2000, 11);
        server.serveFile(path, content, kModified);
        server.addFault(path, c.fault);
        auto* d = make(c.threads);
        Recorder rec;
        run(d, &rec, server.url(path));
        EXPECT_EQ(rec.finished, c.finished);
        EXPECT_EQ(rec.failed, c.failed);
        if (c.finished) {
            EXPECT_EQ(readFile(d->getSavedLocalFileName()), content);
        } else {
            EXPECT_FALSE(fs::exists(root / "downloadTemp"));
        }
        d->deleteDownloadFile();
        server.clearFaults();
    }
}

TEST_F(HttpDownload, InformationFailuresAndLyingLengths) {
    struct Case {
        const char* name;
        std::optional<FileFault> headFault;
        std::string path;
        std::vector<int> failed;
    };
    // The file has 2000 bytes. When 3000 are announced, part of the asked ranges does not exist.
    // When 1000 are announced, both ranges lie inside the real file, so counting bytes alone would
    // pass a file cut in half as complete.
    const std::vector<Case> cases = {
        {"404", FileFault::answer(404).forHead(), "/file", {-2}},
        {"500", FileFault::answer(500).forHead(), "/file", {-2}},
        {"no such file", std::nullopt, "/missing", {-2}},
        {"announces more bytes", FileFault::wrongLength(3000).forHead(), "/file", {23}},
        {"announces fewer bytes", FileFault::wrongLength(1000).forHead(), "/file", {23}},
    };
    server.serveFile("/file", patternBytes(2000, 3), kModified);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the HEAD answer is falsified; GET requests are served as usual.
        if (c.headFault) server.addFault("/file", *c.headFault);
        Recorder rec;
        run(make(2), &rec, server.url(c.path));
        EXPECT_EQ(rec.finished, 0);
        EXPECT_EQ(rec.failed, c.failed);
        EXPECT_FALSE(fs::exists(root / "downloadTemp"));
        server.clearFaults();
    }
}

TEST_F(HttpDownload, UnreachableServerFailsTheInformationRequest) {
    // The address is taken while the server is still running.
    const std::string url = server.url("/file");
    server.stop();
    Recorder rec;
    run(make(1), &rec, url);
    EXPECT_EQ(rec.failed, std::vector<int>{-2});
}

TEST_F(HttpDownload, TooLittleFreeSpaceFails) {
    server.serveFile("/big", patternBytes(4000, 1), kModified);
    // One byte less than the file needs. The check comes before the transfer, so no range is asked
    // for.
    freeSpace = 3999;
    Recorder rec;
    run(make(2), &rec, server.url("/big"));
    EXPECT_EQ(rec.failed, std::vector<int>{-4});
    EXPECT_TRUE(rangesAsked("/big").empty());
}

TEST_F(HttpDownload, CancelMidwayJoinsAndKeepsTheResumeFiles) {
    server.serveFile("/slow", patternBytes(8000, 2), kModified);
    // The stall is permanent, so a retry cannot complete a range before the cancel.
    server.addFault("/slow", FileFault::stallAfter(100).always());
    auto* d = make(2);
    Recorder rec;
    d->setDelegate(&rec);
    ASSERT_TRUE(d->getHttpData(server.url("/slow")));
    auto wait = [d](std::chrono::milliseconds t) { return d->waitForActivity(t); };
    ASSERT_TRUE(pump([d] { return d->getState() == CCBHttpDownloadExp::kStateDownloading; }, wait));
    // Both requests have reached the server here, so the cancel meets two threads in the middle of
    // a transfer.
    ASSERT_TRUE(pump([this] { return rangesAsked("/slow").size() == 2; }, wait));
    d->cancel();
    // A callback still queued at the cancel would arrive during this second.
    cocos2d::CCDirector::sharedDirector()->advance(1.0);
    EXPECT_EQ(rec.finals(), 0);
    // A cancel is not a failure to clean up after: the files stay so that a later download can
    // resume.
    EXPECT_TRUE(fs::exists(root / "downloadTemp.temp"));
    EXPECT_TRUE(fs::exists(root / "downloadTemp.down"));
}

TEST_F(HttpDownload, MemberDownloaderDestroyedMidwayStopsItsThreadsAndStep) {
    server.serveFile("/slow", patternBytes(8000, 2), kModified);
    server.addFault("/slow", FileFault::stallAfter(100).always());
    // Declared outside the block so that it outlives the downloader and could still record a late
    // callback.
    Recorder rec;
    auto* director = cocos2d::CCDirector::sharedDirector();
    {
        // Owned by value, as a layer's member is: the scheduler must not keep it.
        CCBHttpDownloadExp member;
        member.setThreadCount(3);
        member.setDelegate(&rec);
        ASSERT_TRUE(member.getHttpData(server.url("/slow")));
        auto wait = [&member](std::chrono::milliseconds t) { return member.waitForActivity(t); };
        // The block is left with three transfers under way, so the destructor has to end the
        // threads itself.
        ASSERT_TRUE(pump([this] { return rangesAsked("/slow").size() == 3; }, wait));
    }
    // If the destroyed object were still scheduled, this would step it.
    director->advance(1.0);
    EXPECT_EQ(rec.finals(), 0);
}

TEST_F(HttpDownload, DelegateMayDestroyTheDownloaderInsideACallback) {
    // The three moments lie before, during and after the transfer, so the downloader is destroyed
    // with its threads in different states.
    enum When { kOnSize, kOnProgress, kOnFinished };
    struct Destroyer : Recorder {
        When when;
        CCBHttpDownloadExp* target = nullptr;
        void drop(When now) {
            // The pointer is cleared before the release, so a callback made during the destruction
            // cannot release a second time. The cleared pointer is also the sign the pump below
            // waits for.
            if (now == when && target) std::exchange(target, nullptr)->release();
        }
        void downloadFileSize(double size) override { Recorder::downloadFileSize(size); drop(kOnSize); }
        void downloadProgress(float p, const std::string& s, double d, int l) override {
            Recorder::downloadProgress(p, s, d, l);
            drop(kOnProgress);
        }
        void downloadFinished() override { Recorder::downloadFinished(); drop(kOnFinished); }
    };
    server.serveFile("/f", patternBytes(300 * 1024, 4), kModified);
    for (When when : {kOnSize, kOnProgress, kOnFinished}) {
        SCOPED_TRACE(when);
        Destroyer rec;
        rec.when = when;
        // Not taken from make(), whose downloaders are released again in TearDown; this one is
        // gone by then.
        auto* d = new CCBHttpDownloadExp();
        d->setThreadCount(3);
        d->setDelegate(&rec);
        rec.target = d;
        ASSERT_TRUE(d->getHttpData(server.url("/f")));
        // Waits on the downloader only while it still exists.
        ASSERT_TRUE(pump([&rec] { return rec.target == nullptr; },
                         [&rec, d](std::chrono::milliseconds t) { return rec.target ? d->waitForActivity(t) : true; }));
        cocos2d::CCDirector::sharedDirector()->advance(1.0);
        // Destruction may come before any final callback, so none is acceptable too, but never
        // two.
        EXPECT_LE(rec.finals(), 1);
        std::error_code ignored;
        fs::remove(root / "downloadTemp", ignored);
    }
}

}  // namespace
