/*
 * Unpacks one top folder of a zip archive into the resource root on a worker thread and reports
 * the outcome from a repeating step. releaseAppResource2Local resets the shared atomics, starts
 * release2Local on the worker and schedules dispatchReleaseCallback. The worker publishes its
 * count and error code, then the finished flag; once the step sees that flag it joins the worker
 * and calls the delegate. The archive path, the root and the package flag are plain members read
 * by the worker without a lock, so a new start goes through cancel() before it changes them.
 */
#include "resources/ResReleaseManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "core/ccMacros.h"
#include "resources/CBFileUtils.h"
#include "resources/DownloadStorage.h"

using cocos2d::CCLog;

namespace {

constexpr size_t kMaxEntryName = 4096;
constexpr size_t kReadChunk = 64 * 1024;
constexpr std::chrono::milliseconds kWakeInterval(15);

// Matches the name anywhere in the path, so "UserDefault.xml.bak" is kept as well.
bool isKeptFile(const std::string& path) { return path.find(ResReleaseManager::kKeptFileName) != std::string::npos; }

// Empties a directory tree without following links; the settings file and `spare` stay.
void emptyDirectory(const std::string& dir, const std::string& spare) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    // The names are gathered and the handle closed before anything is deleted, so the listing is
    // not changed while it is read and the recursion holds no open directories.
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    ::closedir(d);
    for (const std::string& name : names) {
        std::string path = dir + (dir.back() == '/' ? "" : "/") + name;
        struct stat st {};
        // lstat looks at a link itself, so a link to a folder takes the unlink branch and the
        // folder it points to is left alone.
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            emptyDirectory(path, spare);
            ::rmdir(path.c_str());  // stays when it still holds a kept file
        } else if (path == spare || (S_ISREG(st.st_mode) && isKeptFile(path))) {
            continue;
        } else {
            ::unlink(path.c_str());
        }
    }
}

// Creates each missing folder of `relative` under the root (mode 755). An existing link on
// the way is refused: it could lead out of the root.
bool createDirsUnder(const std::string& root, const std::string& relative, std::set<std::string>* made) {
    if (relative.empty() || made->count(relative)) return true;
    size_t from = 0;
    while (from < relative.size()) {
        size_t slash = relative.find('/', from);
        // For "a/b/c" the prefixes are "a", "a/b" and "a/b/c"; in the last round slash is npos and
        // substr takes the whole string.
        std::string prefix = relative.substr(0, slash);
        if (!made->count(prefix)) {
            std::string path = root + prefix;
            struct stat st {};
            if (::lstat(path.c_str(), &st) == 0) {
                if (!S_ISDIR(st.st_mode)) {
                    CCLog("[ERROR] not a folder on the way : %s", path.c_str());
                    return false;
                }
            } else if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
                CCLog("failed to create dir (%s) error : %d", path.c_str(), errno);
                return false;
            } else {
                CCLog("create dir : %s", path.c_str());
            }
            // Remembered for the rest of this release, so later entries in the same folder skip
            // the lstat.
            made->insert(prefix);
        }
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return true;
}

// Streams the open entry into `target` through a temporary file, so a failed entry never
// leaves a cut file over a good one. False on a short read, a bad CRC or a write failure.
bool saveCurrentEntry(unzFile zip, uint64_t declared, const std::string& target, const std::atomic<bool>& cancel,
                      std::vector<char>& buffer) {
    // The temporary file lies beside the target, so the final rename stays in one folder and
    // replaces the old file in a single step.
    const std::string temporary = target + ".~release";
    // O_TRUNC drops the remains of an interrupted run, and O_NOFOLLOW makes the open fail if the
    // temporary name is a link.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        CCLog("[ERROR]can't create real file");
        return false;
    }
    uint64_t total = 0;
    bool ok = true;
    while (ok && !cancel.load()) {
        int n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n == 0) break;
        // Checked before writing, so an entry never puts more than its declared size on disk. With
        // 100000 declared and a first chunk of 65536, the second may bring at most 34464 bytes.
        if (n < 0 || total + static_cast<uint64_t>(n) > declared) {
            ok = false;
            break;
        }
        // write may take fewer bytes than asked: if 40000 of 65536 go out, the next round sends
        // the other 25536. An interrupted call is simply repeated.
        for (int written = 0; written < n;) {
            ssize_t w = ::write(fd, buffer.data() + written, static_cast<size_t>(n - written));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                CCLog("[ERROR]save file failed : %d", errno);
                ok = false;
                break;
            }
            written += static_cast<int>(w);
        }
        total += static_cast<uint64_t>(n);
    }
    // A cancel leaves the read loop with ok still true, so it is turned into a failure here and
    // the partial file is dropped.
    if (cancel.load()) ok = false;
    if (ok && total != declared) {
        CCLog("[ERROR] read unzip file size is wrong : %llu of %llu", static_cast<unsigned long long>(total),
              static_cast<unsigned long long>(declared));
        ok = false;
    }
    // Both closes run whatever ok says, so that the descriptor and the zip entry are given back on
    // the failure path too. Either one can still fail the entry before the rename.
    if (::close(fd) != 0) ok = false;
    if (unzCloseCurrentFile(zip) != UNZ_OK) ok = false;  // a CRC mismatch shows here
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        CCLog("[ERROR]save file failed : %d", errno);
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace

// Checks the name without changing it; *out is written only on success. A name ending in '/' is
// refused, because its last part is empty.
bool ResReleaseManager::safeRelativePath(const std::string& name, std::string* out) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    // The unsigned type matters: as signed chars, UTF-8 bytes from 0x80 up would be negative, fall
    // below 0x20 and be refused.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == ':') return false;
    size_t from = 0;
    while (true) {
        size_t slash = name.find('/', from);
        // "ui/a.png" yields "ui" and "a.png" and passes; "a//b" yields an empty second part and
        // "a/../b" yields "..", and both are refused.
        std::string part = name.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    *out = name;
    return true;
}

ResReleaseManager::~ResReleaseManager() {
    *m_alive = false;
    // The join inside is required: destroying a std::thread that is still joinable ends the
    // process.
    cancel();
}

bool ResReleaseManager::releaseAppResource2Local(const std::string& archivePath, bool fromAppPackage) {
    // A release whose step was stopped by hand is abandoned for the new one.
    if (m_running && m_step.isRunning()) return false;
    // Joins any earlier worker first. It reads the members set below, and assigning to a joinable
    // std::thread would end the process.
    cancel();
    CCLog("will release : %s to local", archivePath.c_str());
    m_archivePath = archivePath;
    m_fromAppPackage = fromAppPackage;
    m_root = DownloadStorage::resourceRoot();
    m_releasedCount.store(0);
    m_errorCode.store(0);
    // One is a placeholder until the worker has counted the entries. The step reports progress
    // only for totals above 1, so a one-entry archive gets just its final callback.
    m_entryTotal.store(1);
    m_finished.store(false);
    // Must come after cancel(), which sets the flag; left set, it would stop the new worker before
    // its first entry.
    m_cancel.store(false);
    try {
        m_worker = std::thread([this] { release2Local(); });
    } catch (const std::system_error&) {
        CCLog("failed to create release resource to local thread");
        // m_running is still false from cancel() and no step was scheduled, so the delegate hears
        // nothing about this attempt.
        return false;
    }
    m_running = true;
    schedule();
    return true;
}

void ResReleaseManager::schedule() {
    m_step.start(m_stepInterval, [this](float dt) { dispatchReleaseCallback(dt); });
}

void ResReleaseManager::unschedule() { m_step.stop(); }

// Stops the reports but not the worker. m_running stays true, yet releaseAppResource2Local accepts
// a new start because the step no longer runs.
void ResReleaseManager::stopReleaseCallback() { unschedule(); }

// The flag goes up before the join, which then blocks until the worker next tests it, between
// entries or between chunks. It must not be called from the entry hook, as a thread cannot join
// itself. Files already released stay on disk.
void ResReleaseManager::cancel() {
    m_cancel.store(true);
    if (m_worker.joinable()) m_worker.join();
    unschedule();
    m_running = false;
}

void ResReleaseManager::notifyActivity() {
    {
        // The counter changes under the mutex, so a waiter cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard lock(m_activityMutex);
        ++m_activity;
    }
    m_activityCv.notify_all();
}

// Activity since the previous call makes this return at once, and several notifications merge: if
// the counter went from 3 to 6, one call consumes all three. The seen mark is shared, so this
// suits a single waiter.
bool ResReleaseManager::waitForActivity(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_activityMutex);
    bool woke = m_activityCv.wait_for(lock, timeout, [this] { return m_activity != m_activitySeen; });
    m_activitySeen = m_activity;
    return woke;
}

void ResReleaseManager::release2Local() {
    auto finish = [this](int error, int released) {
        m_releasedCount.store(released);
        m_errorCode.store(error);
        // Stored after the other two with release order; the acquire load in
        // dispatchReleaseCallback then guarantees that the final count and error are visible.
        m_finished.store(true, std::memory_order_release);
        notifyActivity();
    };

    std::error_code ignored;
    std::filesystem::create_directories(m_root, ignored);
    // A package release starts from an emptied root, while a download is laid over what is there.
    // The archive is spared in case it lies inside the root.
    if (m_fromAppPackage) emptyDirectory(m_root, m_archivePath);

    // One opening of the archive serves the size sum, the count and the release.
    unzFile zip = unzOpen64(m_archivePath.c_str());
    if (!zip) {
        CCLog("[ERROR] can't open zip file : %s", m_archivePath.c_str());
        finish(kErrorBadArchive, 0);
        return;
    }
    const int64_t uncompressed = CBFileUtils::getUncompressedSizeInOpenZip(zip);
    const int64_t free = DownloadStorage::freeSpace(m_root);
    CCLog("uncompressedSize: %lld", static_cast<long long>(uncompressed));
    // Equality is refused too: 500 bytes needed with 500 free ends as kErrorNoSpace.
    if (uncompressed >= free) {
        CCLog("[ERROR] no more space for released files ");
        unzClose(zip);
        finish(kErrorNoSpace, 0);
        return;
    }
    unz_global_info64 global{};
    // The counters are ints, so a larger entry number is clamped to INT_MAX. Unreadable archive
    // information becomes 0 and is reported like an empty archive.
    const int total = unzGetGlobalInfo64(zip, &global) != UNZ_OK ? 0
                      : global.number_entry > static_cast<ZPOS64_T>(INT_MAX) ? INT_MAX
                                                                            : static_cast<int>(global.number_entry);
    if (total == 0) {
        CCLog("[WARNING] zip file is empty!!!");
        unzClose(zip);
        finish(kErrorBadArchive, 0);
        return;
    }
    m_entryTotal.store(total);
    CCLog("zip file number : %d", total);
    CCLog("zip file path = %s", m_archivePath.c_str());
    CCLog("appPath: %s", m_root.c_str());
    if (m_entryHook) m_entryHook(0);

    const std::string top = m_fromAppPackage ? kAppPackageTopFolder : kDownloadTopFolder;
    CCLog(m_fromAppPackage ? "find the 'assets'folder" : "find the 'Resources'folder");
    std::set<std::string> madeDirs;
    std::vector<char> name(kMaxEntryName);
    std::vector<char> buffer(kReadChunk);
    // counted includes the entry in hand, while handled follows only once that entry has
    // succeeded. Folder entries and entries outside the top folder count as well, because the
    // result is compared with the archive's full entry number.
    int counted = 0;
    int handled = 0;
    auto lastWake = std::chrono::steady_clock::now();
    bool walking = unzGoToFirstFile(zip) == UNZ_OK;
    while (walking && counted < total && !m_cancel.load()) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0) !=
            UNZ_OK)
            break;
        ++counted;
        bool entryOk = true;
        const std::string entryName(name.data(), strnlen(name.data(), name.size()));
        // A name that fills the buffer may lack its terminator, so 4096 bytes or more are refused.
        // The second test catches an embedded zero byte: "a", zero, "b" has length 3 in the
        // archive but measures 1 here.
        if (info.size_filename >= name.size() || entryName.size() != info.size_filename) {
            CCLog("[ERROR] refused zip entry with a bad name");
            entryOk = false;
        } else if (entryName.compare(0, top.size(), top) != 0) {
            CCLog(" the folder 'Resources' or 'assets' is not in download file");
        } else if (entryName.back() != '/') {
            // Entries ending in '/' never get here: folders are made on demand for the files in
            // them, so an empty folder in the archive is not created.
            std::string relative;
            if (!safeRelativePath(entryName.substr(top.size()), &relative)) {
                // An archive that tries to write outside the root is refused as a whole.
                CCLog("[ERROR] refused zip entry outside the resource root : %s", entryName.c_str());
                entryOk = false;
            } else {
                // "ui/menu/a.png" needs the folder "ui/menu"; "a.png" gives an empty folder, which
                // createDirsUnder accepts at once.
                size_t slash = relative.rfind('/');
                std::string folder = slash == std::string::npos ? "" : relative.substr(0, slash);
                // Joined without a separator, so the root has to end in '/'.
                const std::string target = m_root + relative;
                if (!createDirsUnder(m_root, folder, &madeDirs)) {
                    entryOk = false;
                } else if (unzOpenCurrentFile(zip) != UNZ_OK) {
                    // Passed over uncounted, as an entry that was not handled.
                    CCLog("[ERROR] can't open zip entry : %s", entryName.c_str());
                    // The walk goes on, but the total can no longer be reached: with 5 entries and
                    // one that will not open, handled ends at 4 and the release reports
                    // kErrorIncomplete.
                    --counted;
                } else {
                    CCLog("real resource with path is : %s", target.c_str());
                    entryOk = saveCurrentEntry(zip, info.uncompressed_size, target, m_cancel, buffer);
                    if (entryOk) CCLog("[OK]save real file successfully");
                }
            }
        }
        // Leaves before handled is raised, so a refused or failed entry also ends as
        // kErrorIncomplete. Files written earlier stay.
        if (!entryOk) break;
        handled = counted;
        m_releasedCount.store(handled);
        if (m_entryHook) m_entryHook(handled);
        // The main thread shows progress once a frame: waking it for every small entry costs
        // the worker its core for nothing.
        const auto now = std::chrono::steady_clock::now();
        if (now - lastWake >= kWakeInterval) {
            lastWake = now;
            // Skipping a wake-up loses nothing: the count is already stored, and finish() notifies
            // in any case.
            notifyActivity();
        }
        if (unzGoToNextFile(zip) != UNZ_OK) walking = false;
    }
    unzClose(zip);
    CCLog("eventually released file num : %d", handled);
    finish(handled != total ? kErrorIncomplete : 0, handled);
}

void ResReleaseManager::dispatchReleaseCallback(float dt) {
    if (!m_running) return;
    // Finished first: once it is seen, the counts the worker wrote before it are final.
    const bool finished = m_finished.load(std::memory_order_acquire);
    // The step that sees the finish still reports progress first, so a full release of several
    // entries sends "100.0%" before releaseFinished.
    const int released = m_releasedCount.load();
    const int total = m_entryTotal.load();
    if (m_delegate && total > 1) {
        // The cast comes before the division to avoid integer division: 1 of 3 gives "33.3%".
        double percent = std::min(100.0, static_cast<double>(released) / total * 100.0);
        char text[32];
        std::snprintf(text, sizeof text, "%.1f%%", percent);
        CCLog("released file : %d, all file : %d , percent : %s", released, total, text);
        const std::shared_ptr<bool> alive = m_alive;
        m_delegate->releaseProgress(text);
        // The delegate may have destroyed this object.
        if (!*alive) return;
    }
    if (!finished) return;
    CCLog("ResReleaseManager::dispatchReleaseCallback finished");
    // The flag is set shortly before the worker ends, so this wait is brief. It has to precede the
    // callbacks, which may start another release or destroy this object.
    if (m_worker.joinable()) m_worker.join();
    m_running = false;
    unschedule();
    // Copied to a local, and the running state is cleared above, so the delegate may start a new
    // release or destroy this object from its callback. No member is touched after that call.
    ResReleaseManagerDelegate* delegate = m_delegate;
    const int error = m_errorCode.load();
    // Only a downloaded archive is ever deleted; the app's own package stays.
    if (error != 0) {
        // Lack of space or an incomplete release leaves the archive in place, so the same file can
        // be released again.
        if (error == kErrorBadArchive && !m_fromAppPackage) ::unlink(m_archivePath.c_str());
        if (delegate) delegate->releaseFailed(error);
        return;
    }
    if (released > 0 && !m_fromAppPackage) ::unlink(m_archivePath.c_str());
    m_finished.store(false);
    // Reset before the callback, so getReleasedCount() reads 0 inside releaseFinished. After a
    // failure the count stays until the next start.
    m_releasedCount.store(0);
    if (delegate) delegate->releaseFinished();
}
