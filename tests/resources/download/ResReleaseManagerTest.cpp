/*
 * Runs ResReleaseManager over real zip files in a temporary folder and checks what lands under the
 * root, which final callback comes and whether the archive survives. A typical test builds an
 * archive next to the root, then hands it to run(), which starts the release, steps the director's
 * virtual clock while the worker unpacks, and insists on a single final callback. The worker and
 * the main thread meet through the manager's entry hook where a test needs exact timing. Managers
 * made through the fixture stay alive until TearDown, so they outlast the recorders that the test
 * bodies own.
 */
#include "resources/ResReleaseManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "DownloadTestSupport.h"
#include "zipbuilder/ZipBuilder.h"

using namespace dltest;
using testpeer::ZipBuilder;

namespace {

// Keeps what the manager reports, in order. Failures are stored as a list of codes, so comparing
// with a one-element vector checks both the code and that it came once.
struct Recorder : ResReleaseManagerDelegate {
    int finished = 0;
    std::vector<int> failed;
    std::vector<std::string> progress;

    void releaseFinished() override { ++finished; }
    void releaseFailed(int code) override { failed.push_back(code); }
    void releaseProgress(const std::string& percent) override { progress.push_back(percent); }
    // Counts successes and failures together, which lets run() catch a release that reports both.
    int finals() const { return finished + static_cast<int>(failed.size()); }
};

class ResRelease : public StorageFixture {
protected:
    // Managers are cancelled and released first, while the director and the folder still exist;
    // the base class then purges the director and deletes the folder. The other way round, a
    // manager still at work could outlive both.
    void TearDown() override {
        for (ResReleaseManager* m : managers) {
            m->cancel();
            m->release();
        }
        managers.clear();
        StorageFixture::TearDown();
    }

    // The fixture keeps the reference that new gives and drops it in TearDown, so a test must not
    // release the manager itself.
    ResReleaseManager* make() {
        auto* m = new ResReleaseManager();
        managers.push_back(m);
        return m;
    }

    // The file goes beside the root, not into it, so filesUnder(root) never lists the archive.
    // EXPECT is used because ASSERT can't return from a function with a result.
    std::string archive(const ZipBuilder& zip, const std::string& name = "pack.zip") {
        const std::string path = (base / name).string();
        EXPECT_TRUE(zip.write(path));
        return path;
    }

    // A failed ASSERT leaves only this function, not the calling test, so the checks after a run()
    // still execute.
    void run(ResReleaseManager* m, Recorder* rec, const std::string& path, bool fromApp = false) {
        m->setDelegate(rec);
        ASSERT_TRUE(m->releaseAppResource2Local(path, fromApp));
        auto wait = [m](std::chrono::milliseconds t) { return m->waitForActivity(t); };
        ASSERT_TRUE(pump([rec] { return rec->finals() > 0; }, wait)) << "no final callback";
        // Half a second more of virtual time gives a second final callback the chance to show up
        // before the count is checked.
        cocos2d::CCDirector::sharedDirector()->advance(0.5);
        EXPECT_EQ(rec->finals(), 1);
    }

    // Every regular file under the folder, relative, sorted.
    static std::vector<std::string> filesUnder(const fs::path& dir) {
        std::vector<std::string> out;
        // Directory iteration has no fixed order, so the list is sorted before it is compared.
        // Links to folders are not entered.
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file()) out.push_back(fs::relative(e.path(), dir).string());
        std::sort(out.begin(), out.end());
        return out;
    }

    std::vector<ResReleaseManager*> managers;
};

TEST_F(ResRelease, ResourcesTreeLandsUnderTheRootAndTheArchiveGoes) {
    ZipBuilder zip;
    zip.addDirectory("Resources/").addDirectory("Resources/a/").add("Resources/a/b.txt", "bee").add("Resources/top.txt",
                                                                                                      "top", false);
    const std::string path = archive(zip);
    Recorder rec;
    run(make(), &rec, path);
    EXPECT_EQ(rec.finished, 1);
    // The leading Resources/ is dropped: Resources/a/b.txt lands as a/b.txt.
    EXPECT_EQ(filesUnder(root), (std::vector<std::string>{"a/b.txt", "top.txt"}));
    EXPECT_EQ(readFile(root / "a/b.txt"), "bee");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ResRelease, ManyMixedEntriesLandByteForByteWithNoTemporaryLeft) {
    // Stored and deflated, empty and larger than one read chunk, in folders that repeat.
    ZipBuilder zip;
    std::map<std::string, std::string> want;
    uint32_t x = 5;
    for (int i = 0; i < 120; ++i) {
        x = x * 1103515245u + 12345u;
        // The test for 17 comes first, so entry 0 is empty although 29 divides it too. Entries 29,
        // 58, 87 and 116 get at least 307200 bytes, the rest fewer than 5000.
        const size_t size = i % 17 == 0 ? 0 : i % 29 == 0 ? 300 * 1024 + x % 1000 : x % 5000;
        std::string bytes(size, '\0');
        for (size_t k = 0; k < size; ++k) bytes[k] = static_cast<char>(i % 3 == 0 ? (x >> (k % 24)) : 'a' + k % 7);
        // The remainders by 6 and by 4 repeat together every 12 entries, so 120 files share 12
        // folders, ten in each. The running number keeps the names distinct.
        const std::string name = "d" + std::to_string(i % 6) + "/s" + std::to_string(i % 4) + "/f" + std::to_string(i);
        zip.add("Resources/" + name, bytes, i % 2 == 0);
        want[name] = bytes;
    }
    const std::string path = archive(zip);
    Recorder rec;
    run(make(), &rec, path);
    EXPECT_EQ(rec.finished, 1);
    std::vector<std::string> names;
    // A map yields its keys in the same string order that filesUnder sorts by, so the two lists
    // can be compared directly.
    for (const auto& [name, bytes] : want) names.push_back(name);
    EXPECT_EQ(filesUnder(root), names);
    for (const auto& [name, bytes] : want) {
        std::ifstream in(root / name, std::ios::binary);
        const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(got == bytes) << name;
    }
}

TEST_F(ResRelease, FilesOutsideTheTopFolderAreSkippedAsHandled) {
    ZipBuilder zip;
    // For an ordinary archive assets/ is as foreign as any other folder; it only counts when the
    // release is marked as coming from the app.
    zip.add("other/x.txt", "x").add("y.txt", "y").add("assets/z.txt", "z");
    const std::string path = archive(zip);
    Recorder rec;
    run(make(), &rec, path);
    EXPECT_EQ(rec.finished, 1);
    EXPECT_TRUE(rec.failed.empty());
    EXPECT_TRUE(filesUnder(root).empty());
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ResRelease, ProgressStepsFollowTheEntries) {
    struct Case { int entries; std::vector<std::string> texts; };
    // Four entries move the text by 100 / 4 = 25 percent each. A single entry is expected to
    // finish without any progress text.
    for (const Case& c : {Case{4, {"0.0%", "25.0%", "50.0%", "75.0%", "100.0%"}}, Case{1, {}}}) {
        SCOPED_TRACE(c.entries);
        ZipBuilder zip;
        for (int i = 0; i < c.entries; ++i) zip.add("Resources/f" + std::to_string(i), std::string(10, 'a'));
        const std::string path = archive(zip);
        // The worker waits after each entry until the main thread has reported it.
        std::mutex mutex;
        std::condition_variable cv;
        int reported = -1;
        auto* m = make();
        // The hook refers to locals of this loop pass while the manager lives on until TearDown,
        // so the release must have ended before the pass does. The five-second limit keeps a lost
        // report from hanging the worker.
        m->setEntryHook([&](int handled) {
            std::unique_lock lock(mutex);
            cv.wait_for(lock, std::chrono::seconds(5), [&] { return reported >= handled; });
        });
        // Publishes the released count under the mutex after each progress text, which lets the
        // worker go on to its next entry. Without this pacing the worker could finish several
        // entries between two frames and steps would be skipped.
        struct Pacer : Recorder {
            std::mutex* mutex;
            std::condition_variable* cv;
            int* reported;
            ResReleaseManager* m;
            void releaseProgress(const std::string& percent) override {
                Recorder::releaseProgress(percent);
                std::lock_guard lock(*mutex);
                *reported = m->getReleasedCount();
                cv->notify_all();
            }
        } rec;
        rec.mutex = &mutex;
        rec.cv = &cv;
        rec.reported = &reported;
        rec.m = m;
        // With one entry no progress text comes, so nothing would raise reported and the hook
        // would sit out its whole five seconds.
        if (c.entries == 1) m->setEntryHook(nullptr);
        run(m, &rec, path);
        EXPECT_EQ(rec.finished, 1);
        std::vector<std::string> texts = rec.progress;
        // The same percentage may be reported in several frames; only the changes matter here.
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        EXPECT_EQ(texts, c.texts);
    }
}

// An app release takes its files from assets/ instead of Resources/ and clears the root
// beforehand, which is why old/file.txt is gone. UserDefault.xml survives in subfolders as well.
TEST_F(ResRelease, AppPackageReplacesTheRootButKeepsSettingsAndItself) {
    writeFile(root / "old/file.txt", "old");
    writeFile(root / "UserDefault.xml", "<settings/>");
    writeFile(root / "sub/UserDefault.xml", "<nested/>");
    ZipBuilder zip;
    zip.add("assets/x.txt", "x").add("assets/d/y.txt", "y").add("Resources/ignored.txt", "no").add("lib/a.so", "so");
    // The installed package may even sit inside the root; it is never deleted.
    const std::string path = (root / "app.apk").string();
    ASSERT_TRUE(zip.write(path));
    Recorder rec;
    run(make(), &rec, path, true);
    EXPECT_EQ(rec.finished, 1);
    EXPECT_EQ(filesUnder(root),
              (std::vector<std::string>{"UserDefault.xml", "app.apk", "d/y.txt", "sub/UserDefault.xml", "x.txt"}));
    EXPECT_EQ(readFile(root / "UserDefault.xml"), "<settings/>");
}

// A refused entry ends the release with kErrorIncomplete: ok.txt, unpacked before it, stays, and
// after.txt is never reached.
TEST_F(ResRelease, EntryLeavingTheRootIsRefused) {
    struct Case { const char* name; };
    int n = 0;
    for (const Case& c : {Case{"Resources/../../escaped.txt"}, Case{"Resources/a/../../../escaped.txt"},
                          Case{"Resources/..\\..\\escaped.txt"}, Case{"Resources//tmp/escaped.txt"},
                          Case{"Resources/C:/escaped.txt"}, Case{"Resources/./escaped.txt"}}) {
        SCOPED_TRACE(c.name);
        ZipBuilder zip;
        zip.add("Resources/ok.txt", "ok").add(c.name, "evil").add("Resources/after.txt", "after");
        const std::string path = archive(zip, "evil" + std::to_string(n++) + ".zip");
        Recorder rec;
        run(make(), &rec, path);
        EXPECT_EQ(rec.failed, std::vector<int>{ResReleaseManager::kErrorIncomplete});
        EXPECT_EQ(filesUnder(root), std::vector<std::string>{"ok.txt"});
        EXPECT_FALSE(fs::exists(base / "escaped.txt"));
        // /tmp is shared, so a file of that name may come from elsewhere; only the text evil
        // counts as an escape.
        EXPECT_FALSE(fs::exists("/tmp/escaped.txt") && readFile("/tmp/escaped.txt") == "evil");
        fs::remove(root / "ok.txt");
    }
}

TEST_F(ResRelease, FolderLinkLeadingOutOfTheRootIsNotFollowed) {
    fs::create_directories(base / "outside");
    fs::create_directory_symlink(base / "outside", root / "link");
    ZipBuilder zip;
    // The name is as plain as a/b.png in the table of SafeRelativePathTable, so checking the text
    // can't catch this one; the link on disk has to be noticed.
    zip.add("Resources/link/x.txt", "evil");
    const std::string path = archive(zip);
    Recorder rec;
    run(make(), &rec, path);
    EXPECT_EQ(rec.failed, std::vector<int>{ResReleaseManager::kErrorIncomplete});
    EXPECT_TRUE(fs::is_empty(base / "outside"));
}

TEST_F(ResRelease, OneManagerReleasesArchiveAfterArchive) {
    auto* m = make();
    ZipBuilder v1, v2, v3;
    v1.add("Resources/a.txt", "1").add("Resources/b.txt", "1");
    v2.add("Resources/a.txt", "2");
    v3.add("Resources/c.txt", "3");
    Recorder rec1;
    run(m, &rec1, archive(v1, "1.zip"));
    Recorder rec2;
    run(m, &rec2, archive(v2, "2.zip"));
    EXPECT_EQ(rec1.finished, 1);
    EXPECT_EQ(rec2.finished, 1);
    EXPECT_EQ(readFile(root / "a.txt"), "2");
    // An ordinary release adds and overwrites but doesn't clear the root, so b.txt from the first
    // archive is still there.
    EXPECT_EQ(readFile(root / "b.txt"), "1");

    // A release whose step was stopped by hand gives way to the next one, which alone reports.
    Recorder rec3;
    m->setDelegate(&rec3);
    ASSERT_TRUE(m->releaseAppResource2Local(archive(v1, "again.zip"), false));
    // Refused while the first release is under way, yet archive() has already written 3.zip, which
    // run() picks up below. Both releases share rec3, so a late report from the stopped one would
    // break the count of one.
    EXPECT_FALSE(m->releaseAppResource2Local(archive(v3, "3.zip"), false));
    m->stopReleaseCallback();
    run(m, &rec3, (base / "3.zip").string());
    EXPECT_EQ(rec3.finished, 1);
    EXPECT_EQ(readFile(root / "c.txt"), "3");
}

TEST_F(ResRelease, SafeRelativePathTable) {
    struct Case { const char* name; bool ok; };
    // Only a whole component of two dots is refused, so a..b passes. A trailing slash, an empty
    // name and a control character are refused too.
    for (const Case& c : {Case{"a/b.png", true}, Case{"x", true}, Case{"a..b/c", true}, Case{"../x", false},
                          Case{"a/../x", false}, Case{"/etc/x", false}, Case{"a\\b", false}, Case{"C:x", false},
                          Case{"a//b", false}, Case{"a/./b", false}, Case{"a/", false}, Case{"", false},
                          Case{"a\nb", false}}) {
        std::string out;
        EXPECT_EQ(ResReleaseManager::safeRelativePath(c.name, &out), c.ok) << c.name;
    }
}

TEST_F(ResRelease, BrokenArchivesFailWithoutLosingReleasedFiles) {
    ZipBuilder good;
    // Pseudo-random bytes hardly compress, so the first entry's data is long enough to cover the
    // range damaged below.
    good.add("Resources/a.txt", patternBytes(20000, 1)).add("Resources/b.txt", patternBytes(20000, 2));
    const std::string goodPath = archive(good, "good.zip");
    const std::string bytes = readFile(goodPath);
    fs::remove(goodPath);
    // Damage the first entry's compressed data, past its 30-byte local header and name.
    std::string damaged = bytes;
    // The header and the 15-byte name end at byte 45, well before 200. The directory at the end of
    // the zip stays whole, so this archive opens and fails only while unpacking; the one cut in
    // half has lost that directory.
    for (size_t i = 200; i < 400; ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    struct Case { const char* name; std::string bytes; int code; };
    const std::vector<Case> cases = {
        {"garbage", std::string(500, 'q'), ResReleaseManager::kErrorBadArchive},
        {"cut in half", bytes.substr(0, bytes.size() / 2), ResReleaseManager::kErrorBadArchive},
        {"empty file", "", ResReleaseManager::kErrorBadArchive},
        {"damaged entry data", damaged, ResReleaseManager::kErrorIncomplete},
    };
    ZipBuilder empty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first entry of the damaged archive has this same name, so the old text proves that a
        // failing entry doesn't replace the file already there.
        writeFile(root / "a.txt", "released before");
        const std::string path = (base / "broken.zip").string();
        writeFile(path, c.bytes);
        Recorder rec;
        run(make(), &rec, path);
        EXPECT_EQ(rec.failed, std::vector<int>{c.code});
        EXPECT_EQ(readFile(root / "a.txt"), "released before");
        // Also shows that no half-written temporary is left and that b.txt is not unpacked after
        // the failure.
        EXPECT_EQ(filesUnder(root), std::vector<std::string>{"a.txt"});
        // Only an archive that cannot be opened is thrown away.
        EXPECT_EQ(fs::exists(path), c.code != ResReleaseManager::kErrorBadArchive);
    }
    const std::string emptyPath = archive(empty, "empty.zip");
    Recorder rec;
    run(make(), &rec, emptyPath);
    EXPECT_EQ(rec.failed, std::vector<int>{ResReleaseManager::kErrorBadArchive});
}

TEST_F(ResRelease, BrokenAppPackageIsNeverDeleted) {
    const std::string path = (base / "app.apk").string();
    writeFile(path, std::string(300, 'z'));
    Recorder rec;
    run(make(), &rec, path, true);
    // Same code as for a broken download, but a release from the app keeps the file.
    EXPECT_EQ(rec.failed, std::vector<int>{ResReleaseManager::kErrorBadArchive});
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(ResRelease, TooLittleFreeSpaceWritesNothing) {
    ZipBuilder zip;
    zip.add("Resources/a.txt", std::string(1000, 'a')).add("Resources/b.txt", std::string(1000, 'b'));
    const std::string path = archive(zip);
    // Exactly the 2 * 1000 unpacked bytes, and still refused: the manager asks for more than the
    // bare sum. The check comes before any writing, and the archive is kept.
    freeSpace = 2000;
    Recorder rec;
    run(make(), &rec, path);
    EXPECT_EQ(rec.failed, std::vector<int>{ResReleaseManager::kErrorNoSpace});
    EXPECT_TRUE(filesUnder(root).empty());
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(ResRelease, MemberManagerDestroyedMidwayStopsItsWorkerAndStep) {
    ZipBuilder zip;
    for (int i = 0; i < 8; ++i) zip.add("Resources/f" + std::to_string(i), std::string(100, 'x'));
    const std::string path = archive(zip);
    Recorder rec;
    std::mutex mutex;
    std::condition_variable cv;
    int seen = 0;
    bool go = false;
    {
        // Owned by value, as a layer's member is; the worker is held after its second entry.
        ResReleaseManager member;
        member.setDelegate(&rec);
        // Tells the test how far the worker is, then holds it after the second of eight entries,
        // so the manager is certain to be destroyed midway. Waiting frees the mutex, which lets
        // the test read seen.
        member.setEntryHook([&](int handled) {
            std::unique_lock lock(mutex);
            seen = handled;
            cv.notify_all();
            if (handled == 2) cv.wait_for(lock, std::chrono::seconds(5), [&] { return go; });
        });
        ASSERT_TRUE(member.releaseAppResource2Local(path, false));
        {
            std::unique_lock lock(mutex);
            ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return seen == 2; }));
        }
        cocos2d::CCDirector::sharedDirector()->advance(0.2);
        // Locals die in reverse order, so this guard unlocks before the destructor of member runs.
        // The woken worker needs the mutex to leave its wait; holding it through the destructor
        // could block both.
        std::lock_guard lock(mutex);
        go = true;
        cv.notify_all();
    }
    // A step still scheduled for the destroyed manager would run now. No final callback may come,
    // and the archive of an interrupted release stays.
    cocos2d::CCDirector::sharedDirector()->advance(0.5);
    EXPECT_EQ(rec.finals(), 0);
    EXPECT_TRUE(fs::exists(path));
}

}  // namespace
