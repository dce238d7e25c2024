/*
 * Downloads one file in parallel byte ranges and can continue after an interruption. An
 * information thread asks for size and time and prepares the local files, range threads fill one
 * preallocated data file, and a saving thread renames it to its final name. The main-thread step,
 * dispatchResponseCallback, moves m_state forward, joins the threads, retries broken ranges and
 * calls the delegate. Worker threads hand over results by writing them first and then storing
 * m_state or a range's ended flag with release order. Resume files beside the data file record how
 * far each range got.
 */
#include "resources/CCBHttpDownloadExp.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/ccMacros.h"
#include "ext/TransferPolicy.h"
#include "resources/DownloadStorage.h"

using cocos2d::CCLog;

namespace {

// libcurl results that mean "the range broke off": worth another attempt.
bool isRetryable(int result) {
    // CURLE_WRITE_ERROR is also what a transfer ends with when onData returns 0, so a refused
    // answer is tried again. CURLE_ABORTED_BY_CALLBACK covers ranges stopped by the stall watch.
    return result == CURLE_PARTIAL_FILE || result == CURLE_WRITE_ERROR || result == CURLE_OPERATION_TIMEDOUT ||
           result == CURLE_ABORTED_BY_CALLBACK;
}

constexpr size_t kMaxLocalName = 128;
constexpr uint32_t kHeaderMagic = 0x4C445856;  // "VXDL"
constexpr uint32_t kMaxHeaderUrl = 16 * 1024;
// Doubles hold every byte count exactly up to 2^53.
constexpr double kMaxExactDouble = 9007199254740992.0;

// The URL without its query, for logs: queries may carry tokens.
std::string urlForLog(const std::string& url) { return url.substr(0, url.find('?')); }

// Ties local files to one URL without keeping the URL on disk: it may carry a token.
std::string urlKey(const std::string& url) {
    // A 64-bit FNV-1a hash as 16 hex digits, a dash and the URL's length. The length tells apart
    // two URLs of different size that happen to share a hash. The key has at most 37 characters,
    // which fits the buffer.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%016llx-%zu", static_cast<unsigned long long>(hash), url.size());
    return text;
}

// pwrite may store fewer bytes than asked, so the loop goes on from where it stopped. The position
// is passed on every call, so the descriptor's own file offset plays no part.
bool writeAllAt(int fd, const void* data, size_t size, int64_t offset) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::pwrite(fd, p, size, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

// Reaching the end of the file before size bytes is a failure; the buffer may then be partly
// filled.
bool readAllAt(int fd, void* data, size_t size, int64_t offset) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = ::pread(fd, p, size, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

// Gives -1 for a missing path and for anything but a regular file, so an empty file (0) can be
// told from none.
int64_t fileSizeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

// The resume header: the file length as a double and the server's time as an int32, both
// native order, then what ties the files to one download (URL key, layout, full time).
struct ResumeHeader {
    double size = 0;
    int32_t modified = 0;
    int32_t threads = 0;
    int64_t modified64 = 0;
    std::string url;
};

// The fixed part takes 32 bytes: size at 0, modified at 8, magic at 12, threads at 16, modified64
// at 20 and the key's length at 28, with the key itself behind it. readHeader uses the same
// offsets, so a change here has to be made there too.
std::string encodeHeader(const ResumeHeader& h) {
    std::string out;
    auto put = [&out](const void* p, size_t n) { out.append(static_cast<const char*>(p), n); };
    uint32_t magic = kHeaderMagic;
    uint32_t urlLength = static_cast<uint32_t>(h.url.size());
    put(&h.size, 8);
    put(&h.modified, 4);
    put(&magic, 4);
    put(&h.threads, 4);
    put(&h.modified64, 8);
    put(&urlLength, 4);
    out += h.url;
    return out;
}

// On failure h may already hold some of the fields, so its content counts only when the result is
// true.
bool readHeader(const std::string& path, ResumeHeader* h) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char fixed[32];
    bool ok = readAllAt(fd, fixed, sizeof fixed, 0);
    uint32_t magic = 0, urlLength = 0;
    if (ok) {
        std::memcpy(&h->size, fixed, 8);
        std::memcpy(&h->modified, fixed + 8, 4);
        std::memcpy(&magic, fixed + 12, 4);
        std::memcpy(&h->threads, fixed + 16, 4);
        std::memcpy(&h->modified64, fixed + 20, 8);
        std::memcpy(&urlLength, fixed + 28, 4);
        // The length comes from the disk; checking it before the resize keeps a damaged header
        // from asking for a huge buffer.
        ok = magic == kHeaderMagic && urlLength <= kMaxHeaderUrl;
    }
    if (ok) {
        h->url.resize(urlLength);
        ok = urlLength == 0 || readAllAt(fd, h->url.data(), urlLength, sizeof fixed);
    }
    ::close(fd);
    return ok;
}

// Written to a temporary name and renamed, so a crash never leaves half a file.
bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::string temporary = path + ".part";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAllAt(fd, bytes.data(), bytes.size(), 0);
    // close stands first in the expression so that it runs even after a failed write. Its result
    // counts because some write errors are reported only there.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// Gives "" for a missing file and for one larger than the limit, never a shortened text. The
// caller compares the result with a key that is not empty, so both cases simply fail to match.
std::string readSmallFile(const std::string& path, size_t limit) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "";
    std::string out;
    char buf[4096];
    ssize_t n;
    while (out.size() <= limit && (n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return out.size() > limit ? "" : out;
}

// Only the line is lowered, so the prefix has to be given in lower case. The line needs no
// terminating zero, which libcurl does not promise for header data.
bool startsWithNoCase(const char* line, size_t length, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (length < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

// One transfer that another thread can abort at once: the progress callback sees the flag, and
// the socket is shut down so a silent peer cannot hold the transfer until its time-out.
struct CCBHttpDownloadExp::Transfer {
    std::mutex mutex;
    std::vector<curl_socket_t> sockets;
    std::atomic<bool> abort{false};

    // The flag is set before the lock is taken, and openSocket looks at it after adding its socket
    // under the same lock. So a socket opened at this very moment is either found in the list here
    // or shut down by openSocket itself.
    void requestAbort() {
        abort.store(true);
        std::lock_guard lock(mutex);
        for (curl_socket_t s : sockets) ::shutdown(s, SHUT_RDWR);
    }

    static curl_socket_t openSocket(void* clientp, curlsocktype, struct curl_sockaddr* address) {
        auto* self = static_cast<Transfer*>(clientp);
        curl_socket_t s = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (s == CURL_SOCKET_BAD) return s;
        std::lock_guard lock(self->mutex);
        self->sockets.push_back(s);
        if (self->abort.load()) ::shutdown(s, SHUT_RDWR);
        return s;
    }

    // Removal and close happen under one lock. Otherwise requestAbort could shut down a descriptor
    // number that the system has already given to another file or socket.
    static int closeSocket(void* clientp, curl_socket_t s) {
        auto* self = static_cast<Transfer*>(clientp);
        std::lock_guard lock(self->mutex);
        self->sockets.erase(std::remove(self->sockets.begin(), self->sockets.end(), s), self->sockets.end());
        return ::close(s);
    }

    // Any value other than 0 makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
    static int progress(void* clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(clientp)->abort.load() ? 1 : 0;
    }

    // The handle keeps plain pointers to this object, and cleaning it up may still call
    // closeSocket. The Transfer must therefore outlive the curl handle.
    void attach(CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &Transfer::openSocket);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &Transfer::closeSocket);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, this);
        // Downloads carry program and resource archives: certificates and host names are always checked.
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // libcurl calls the progress function only when NOPROGRESS is 0.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    }
};

// State of one range, split by thread. The main thread may touch the files and the range-thread
// fields only while no range thread runs, that is before startRange or after the join. written,
// ended, result and the transfer's abort flag are atomic and can be read during the transfer.
struct CCBHttpDownloadExp::RangeTask {
    CCBHttpDownloadExp* owner = nullptr;
    int index = 0;
    int64_t layoutStart = 0;
    int64_t end = -1;  // inclusive
    int dataFd = -1;
    int resumeFd = -1;
    // Bytes of the range on disk, restored ones included; the range thread is the only writer.
    std::atomic<int64_t> written{0};
    // Starts as true because no thread runs yet; startRange clears it just before it creates one.
    std::atomic<bool> ended{true};
    std::atomic<int> result{0};
    Transfer transfer;
    std::thread thread;

    // Main thread only.
    bool complete = false;
    bool running = false;
    bool needsReview = false;
    int retries = 0;
    int64_t lastSeen = -1;
    float stalledTime = 0.f;

    // Range thread only: what the answer says about itself.
    int64_t attemptStart = 0;
    long status = 0;
    bool rangeSeen = false;
    int64_t rangeFirst = -1, rangeLast = -1, rangeTotal = -1;
    bool checked = false;
    bool accepted = false;

    // The end is inclusive, hence the + 1: a range from 3 to 5 has 3 bytes.
    int64_t length() const { return end - layoutStart + 1; }

    static size_t onHeader(char* line, size_t size, size_t count, void* userdata);
    static size_t onData(char* data, size_t size, size_t count, void* userdata);
    // A range's answer is file data only as a 206 for exactly the asked bytes, or as a 200
    // when the range is the whole file; anything else is an error page or a server that
    // ignored the range.
    bool acceptAnswer() const;
};

CCBHttpDownloadExp::CCBHttpDownloadExp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    setThreadCount(kMaxThreads);
}

// The flag is shared with a step that may be on the call stack, so that step can tell that the
// object is gone. cancel then waits for the threads, which use this object through plain pointers.
CCBHttpDownloadExp::~CCBHttpDownloadExp() {
    *m_alive = false;
    cancel();
}

// A count outside 1 to kMaxThreads becomes kMaxThreads. The call resets the whole object, so a
// running download is stopped without a callback.
void CCBHttpDownloadExp::setThreadCount(int count) {
    m_threadCount = (count >= 1 && count <= kMaxThreads) ? count : kMaxThreads;
    initData();
}

void CCBHttpDownloadExp::initData() {
    // The threads have to be joined before anything below changes: they read these fields, and
    // clearing m_ranges would destroy thread objects that are still joinable, which ends the
    // program.
    cancel();
    m_url.clear();
    m_localName.clear();
    m_root.clear();
    m_fileSize = 0;
    m_lastModified = 0;
    m_restoredBytes = 0;
    m_rangeCount = 0;
    m_savedPath.clear();
    m_serverError = false;
    m_state.store(kStateStarted);
    m_errorCode.store(0);
    m_saveFailed.store(false);
    // cancel has just set this flag; left set, it would make the next information thread skip its
    // local files.
    m_cancelled.store(false);
    m_failing = false;
    m_elapsed = 0.f;
    m_ranges.clear();
    // Tasks are made for the maximum count; how many of them are used is known once computeLayout
    // has the file size.
    for (int i = 0; i < kMaxThreads; ++i) {
        auto task = std::make_unique<RangeTask>();
        task->owner = this;
        task->index = i;
        m_ranges.push_back(std::move(task));
    }
}

// "/a/res.zip?v=3" gives "res.zip". A last segment without a query, or with nothing before it,
// gives the fallback name, so different URLs can share one local name. The URL key in the marker
// and in the resume header is what keeps their files apart.
std::string CCBHttpDownloadExp::localNameForUrl(const std::string& url) {
    size_t slash = url.rfind('/');
    if (slash == std::string::npos) return kFallbackName;
    std::string segment = url.substr(slash + 1);
    size_t query = segment.find('?');
    if (query == std::string::npos || query == 0) return kFallbackName;
    std::string name = segment.substr(0, query);
    // The name lands in the resource root: only plain characters, never "." or "..".
    if (name.size() > kMaxLocalName || name == "." || name == "..") return kFallbackName;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '_' || c == '-';
        if (!plain) return kFallbackName;
    }
    return name;
}

std::string CCBHttpDownloadExp::rootFile(const std::string& suffix) const { return m_root + m_localName + suffix; }

// Returns false without any callback when a download is under way, the URL is empty or the thread
// cannot start. After true, the outcome arrives through the delegate, from the step.
bool CCBHttpDownloadExp::getHttpData(const std::string& url) {
    // A download whose step was stopped by hand is abandoned for the new one.
    if ((m_running && m_step.isRunning()) || url.empty()) return false;
    int threads = m_threadCount;
    initData();
    m_threadCount = threads;
    m_url = url;
    m_localName = localNameForUrl(url);
    m_root = DownloadStorage::resourceRoot();
    m_state.store(kStateStarted);
    // Must exist before the thread starts, because requestFileInfo attaches it to its curl handle.
    m_infoTransfer = std::make_unique<Transfer>();
    try {
        m_infoThread = std::thread([this] { infoThreadMain(); });
    } catch (const std::system_error& e) {
        CCLog("failed to start get url data thread (error : %d)", e.code().value());
        return false;
    }
    m_running = true;
    schedule();
    return true;
}

// The step is what takes the download from one state to the next. The threads do their part
// without it, but their results wait until it runs.
void CCBHttpDownloadExp::schedule() {
    m_step.start(m_timings.stepInterval, [this](float dt) { dispatchResponseCallback(dt); });
}

void CCBHttpDownloadExp::unschedule() { m_step.stop(); }

// Stops the step but not the threads. m_running stays set, and getHttpData recognises such a
// download by the stopped step and replaces it.
void CCBHttpDownloadExp::stopDispatchResponseCallback() { unschedule(); }

void CCBHttpDownloadExp::notifyActivity() {
    {
        std::lock_guard lock(m_activityMutex);
        ++m_activity;
    }
    m_activityCv.notify_all();
}

// Compares a counter instead of waiting for a bare signal, so activity that came between two calls
// still wakes the next one at once. Several events since the last call count as one. False means
// the time ran out without news.
bool CCBHttpDownloadExp::waitForActivity(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_activityMutex);
    bool woke = m_activityCv.wait_for(lock, timeout, [this] { return m_activity != m_activitySeen; });
    m_activitySeen = m_activity;
    return woke;
}

// ---- information thread -------------------------------------------------------------------

void CCBHttpDownloadExp::infoThreadMain() {
    int code = requestFileInfo();
    // A cancelled download leaves the local files untouched, even when the server's answer still
    // came in.
    if (code == 0 && !m_cancelled.load()) {
        int64_t free = DownloadStorage::freeSpace(m_root);
        if (free < m_fileSize) {
            CCLog("[ERROR] not enough free space for the download: %" PRId64 " < %" PRId64, free, m_fileSize);
            code = kErrorNoSpace;
        } else {
            code = prepareLocalFiles();
        }
    }
    m_errorCode.store(code);
    // Stored last and with release order: the step loads the state with acquire order and then
    // sees the error code, the layout and the opened files.
    m_state.store(kStateInfoKnown, std::memory_order_release);
    notifyActivity();
}

// Asks for the headers alone and takes size and modification time from them. Both are required:
// the size for the layout, the time to judge whether old resume files still fit. The members are
// set only after every check has passed.
int CCBHttpDownloadExp::requestFileInfo() {
    CURL* curl = curl_easy_init();
    if (!curl) return kErrorNoFileInfo;
    curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    cocos2d::extension::applyTransferPolicy(curl, m_url);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, m_timings.infoTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, m_timings.connectTimeoutSeconds);
    // Keeps libcurl from using signals for its time-outs, which does not work well in a program
    // with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    m_infoTransfer->attach(curl);

    CURLcode rc = curl_easy_perform(curl);
    char* effective = nullptr;
    long redirects = 0;
    curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective);
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_COUNT, &redirects);
    CCLog("redirectURL: %s", effective ? urlForLog(effective).c_str() : "");
    CCLog("redirectCount: %ld", redirects);
    CCLog("curl response : %d", static_cast<int>(rc));

    bool ok = rc == CURLE_OK;
    if (!ok) CCLog("get file information(%s), failed : %d", urlForLog(m_url).c_str(), static_cast<int>(rc));
    long status = 0;
    if (ok) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 500) m_serverError = true;
        ok = status < 400;
        if (!ok) CCLog("get file information(%s), failed : status %ld", urlForLog(m_url).c_str(), status);
    }
    curl_off_t length = -1, modified = -1;
    if (ok) {
        CURLcode got = curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl reports -1 when the server names no length. An empty file is refused as well,
        // which gives computeLayout the at least one byte it needs for its division.
        ok = got == CURLE_OK && length > 0;
        if (ok) CCLog("file size : %f", static_cast<double>(length));
        else CCLog("get file size failed : %d", static_cast<int>(got));
    }
    if (ok) {
        CURLcode got = curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &modified);
        // A negative time means that the server did not tell it.
        ok = got == CURLE_OK && modified >= 0;
        if (ok) CCLog("last modified time : %ld", static_cast<long>(modified));
        else CCLog("get file last modified time failed : %d", static_cast<int>(got));
    }
    curl_easy_cleanup(curl);
    if (!ok) {
        CCLog("can't get download file size, donwload nothing, exit download thread now");
        return kErrorNoFileInfo;
    }
    m_fileSize = static_cast<int64_t>(length);
    m_lastModified = static_cast<int64_t>(modified);
    return 0;
}

void CCBHttpDownloadExp::computeLayout() {
    // Never more ranges than bytes, so no range is empty.
    m_rangeCount = static_cast<int>(std::min<int64_t>(m_threadCount, m_fileSize));
    // The division rounds down and the last range takes the rest. 10 bytes in 3 ranges give 0-2,
    // 3-5 and 6-9; 2 bytes with 4 threads give just two ranges of one byte.
    int64_t length = m_fileSize / m_rangeCount;
    for (int i = 0; i < m_rangeCount; ++i) {
        RangeTask& task = *m_ranges[i];
        task.layoutStart = i * length;
        task.end = (i == m_rangeCount - 1) ? m_fileSize - 1 : i * length + length - 1;
    }
}

std::vector<std::pair<int64_t, int64_t>> CCBHttpDownloadExp::getRanges() const {
    std::vector<std::pair<int64_t, int64_t>> out;
    for (int i = 0; i < m_rangeCount; ++i) out.emplace_back(m_ranges[i]->layoutStart, m_ranges[i]->end);
    return out;
}

// Decides between three cases: the finished file is already there, an earlier attempt can go on,
// or everything starts anew. Returns 0 when the ranges are ready to start, kAlreadyComplete or an
// error code. Runs on the information thread, before any range thread exists.
int CCBHttpDownloadExp::prepareLocalFiles() {
    computeLayout();
    std::error_code ignored;
    std::filesystem::create_directories(m_root, ignored);
    const std::string finished = rootFile("");
    const std::string marker = rootFile(".url");
    int64_t existing = fileSizeOf(finished);
    if (existing >= 0) {
        // The finished file counts only when it came from this very URL.
        if (existing == m_fileSize && readSmallFile(marker, kMaxHeaderUrl) == urlKey(m_url)) {
            m_savedPath = finished;
            return kAlreadyComplete;
        }
        ::unlink(finished.c_str());
        ::unlink(marker.c_str());
    }

    const std::string headerPath = rootFile(".temp");
    ResumeHeader stored;
    // Resume files fit only the layout they were written for, so size, URL key and range count
    // must all match. The server's time may be equal or older but not newer. The data file must
    // have its full length, which layoutNewRanges gives it from the start.
    bool resumable = readHeader(headerPath, &stored) && stored.size == static_cast<double>(m_fileSize) &&
                     stored.url == urlKey(m_url) && stored.threads == m_rangeCount && m_lastModified <= stored.modified64 &&
                     fileSizeOf(rootFile(".down")) == m_fileSize;
    if (resumable) {
        for (int i = 0; i < m_rangeCount; ++i) {
            if (!resumeRange(*m_ranges[i], "")) return kErrorLocalFiles;
            // Bytes from an earlier attempt are summed up so that stepProgress can leave them out
            // of the speed.
            m_restoredBytes += m_ranges[i]->written.load();
        }
        return 0;
    }

    // Covers every possible index, because the earlier attempt may have used more ranges than this
    // one.
    for (int i = 0; i < kMaxThreads; ++i) ::unlink(rootFile(".temp." + std::to_string(i)).c_str());
    ::unlink(rootFile(".down").c_str());
    ::unlink(headerPath.c_str());
    if (!layoutNewRanges()) return kErrorLocalFiles;
    ResumeHeader header;
    header.size = static_cast<double>(m_fileSize);
    header.modified = static_cast<int32_t>(m_lastModified);
    header.threads = m_rangeCount;
    header.modified64 = m_lastModified;
    header.url = urlKey(m_url);
    // Written last: a header on disk means the data file and resume files exist.
    if (!writeFileAtomically(headerPath, encodeHeader(header))) {
        CCLog("[ERROR] can't create download header file : %s", headerPath.c_str());
        return kErrorLocalFiles;
    }
    return 0;
}

// Creates the data file and one resume file per range. On failure some descriptors may stay open
// in the tasks; the step closes them when it reports the error.
bool CCBHttpDownloadExp::layoutNewRanges() {
    const std::string dataPath = rootFile(".down");
    int fd = ::open(dataPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        CCLog("[ERROR] can't create download data file : %s", dataPath.c_str());
        return false;
    }
    // Gives the file its full length at once, so each range can write at its own position in any
    // order.
    bool sized = ::ftruncate(fd, static_cast<off_t>(m_fileSize)) == 0;
    ::close(fd);
    if (!sized) return false;
    for (int i = 0; i < m_rangeCount; ++i) {
        RangeTask& task = *m_ranges[i];
        // Each range gets its own descriptor, so a range thread can close its files while the
        // others go on writing.
        task.dataFd = ::open(dataPath.c_str(), O_RDWR | O_CLOEXEC);
        const std::string resumePath = rootFile(".temp." + std::to_string(i));
        task.resumeFd = ::open(resumePath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        task.written.store(0);
        task.complete = false;
        if (task.dataFd < 0 || task.resumeFd < 0) {
            CCLog("[ERROR] can't open local temp file(%s)", resumePath.c_str());
            return false;
        }
    }
    return true;
}

// Reopens a range's files and sets written from the count on disk, for an earlier attempt as well
// as for a retry. In the range 3-5 a stored count of 2 makes the next request start at byte 5. A
// missing or unusable count means starting the range from its first byte. False is returned only
// when a file cannot be opened.
bool CCBHttpDownloadExp::resumeRange(RangeTask& task, const char* logPrefix) {
    const std::string resumePath = rootFile(".temp." + std::to_string(task.index));
    closeRangeFiles(task);
    task.dataFd = ::open(rootFile(".down").c_str(), O_RDWR | O_CLOEXEC);
    task.resumeFd = ::open(resumePath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (task.dataFd < 0 || task.resumeFd < 0) {
        CCLog("%s[ERROR] can't open local temp file(%s)", logPrefix, resumePath.c_str());
        closeRangeFiles(task);
        return false;
    }
    double count = 0;
    int64_t have = 0;
    const int64_t length = task.length();
    task.complete = false;
    // The count is checked as a double before the cast, because converting NaN or a value too
    // large for int64_t is undefined. Fractions and negative values are turned down too.
    if (readAllAt(task.resumeFd, &count, sizeof count, 0) && std::isfinite(count) && count >= 0 &&
        count <= kMaxExactDouble && count == std::floor(count)) {
        int64_t c = static_cast<int64_t>(count);
        if (c == length) {
            CCLog("%s[WARNING] local temp file(%s) has been done successfully before", logPrefix, resumePath.c_str());
            task.complete = true;
            have = c;
        } else if (c > length) {
            // have stays 0 here, so a count beyond the range leads to a fresh start instead of an
            // error.
            CCLog("%s[ERROR] local temp file(%s) size wrong", logPrefix, resumePath.c_str());
        } else {
            CCLog("%sgot file size : %" PRId64 " , for thread index : %d", logPrefix, c, task.index);
            have = c;
        }
    }
    task.written.store(have);
    // No thread will be started for a finished range, so nobody else would close its files soon.
    if (task.complete) closeRangeFiles(task);
    return true;
}

// Setting -1 allows repeated calls. That is needed because the range thread closes its files
// itself and joinAll goes over all tasks again.
void CCBHttpDownloadExp::closeRangeFiles(RangeTask& task) {
    if (task.dataFd >= 0) ::close(task.dataFd);
    if (task.resumeFd >= 0) ::close(task.resumeFd);
    task.dataFd = -1;
    task.resumeFd = -1;
}

// ---- range threads ------------------------------------------------------------------------

size_t CCBHttpDownloadExp::RangeTask::onHeader(char* line, size_t size, size_t count, void* userdata) {
    auto* t = static_cast<RangeTask*>(userdata);
    size_t length = size * count;
    if (startsWithNoCase(line, length, "http/")) {
        // Every answer (a redirect's too) starts afresh.
        t->status = 0;
        t->rangeSeen = false;
        const void* space = std::memchr(line, ' ', length);
        if (space) {
            const char* from = static_cast<const char*>(space) + 1;
            std::string code(from, static_cast<size_t>(line + length - from));
            t->status = std::strtol(code.c_str(), nullptr, 10);
        }
    } else if (startsWithNoCase(line, length, "content-range:")) {
        std::string value(line + 14, length - 14);
        long long first = -1, last = -1, total = -1;
        // All three numbers are needed. A total given as "*" stops the scan after two, and
        // acceptAnswer then refuses the 206.
        if (std::sscanf(value.c_str(), " bytes %lld-%lld/%lld", &first, &last, &total) == 3) {
            t->rangeSeen = true;
            t->rangeFirst = first;
            t->rangeLast = last;
            t->rangeTotal = total;
        }
    }
    // A different return value would make libcurl break off the transfer.
    return length;
}

bool CCBHttpDownloadExp::RangeTask::acceptAnswer() const {
    const int64_t fileSize = owner->m_fileSize;
    if (status == 206)
        return rangeSeen && rangeFirst == attemptStart && rangeLast == end && rangeTotal == fileSize;
    // Holds only for a download with a single range that starts at byte 0. After a partial attempt
    // a 200 would bring the file from its beginning again, while the bytes are expected from
    // attemptStart on.
    if (status == 200) return attemptStart == 0 && end == fileSize - 1;
    return false;
}

size_t CCBHttpDownloadExp::RangeTask::onData(char* data, size_t size, size_t count, void* userdata) {
    auto* t = static_cast<RangeTask*>(userdata);
    const size_t bytes = size * count;
    // libcurl calls this many times per answer. The headers are complete by the first call, so the
    // answer is judged once and the result is kept.
    if (!t->checked) {
        t->checked = true;
        t->accepted = t->acceptAnswer();
        if (!t->accepted)
            CCLog("[ERROR] range answer refused for thread %d: status %ld", t->index, t->status);
    }
    // A return value other than the number of bytes given makes libcurl stop with
    // CURLE_WRITE_ERROR.
    if (!t->accepted) return 0;
    const int64_t done = t->written.load(std::memory_order_relaxed);
    // With layoutStart 3 and 2 bytes done the data goes to position 5. If end is 5, one more byte
    // fits and a block of two is refused, so a range cannot write into its neighbour.
    const int64_t position = t->layoutStart + done;
    // More than the range asked for: the answer is not the file we lay out.
    if (static_cast<int64_t>(bytes) > t->end + 1 - position) return 0;
    if (!writeAllAt(t->dataFd, data, bytes, position)) return 0;
    const int64_t now = done + static_cast<int64_t>(bytes);
    // The count goes to disk only after the bytes it covers.
    const double stored = static_cast<double>(now);
    // When this write fails the data bytes are already in the file but not counted, so the next
    // attempt fetches and writes them again.
    if (!writeAllAt(t->resumeFd, &stored, sizeof stored, 0)) return 0;
    t->written.store(now, std::memory_order_relaxed);
    t->owner->notifyActivity();
    return bytes;
}

// Runs one attempt for a range and leaves a libcurl code or kErrorRangeHandle in result, with 0
// for a filled range. It does not retry; that is decided on the main thread in stepRetries.
void CCBHttpDownloadExp::rangeThreadMain(RangeTask* task) {
    int result = 0;
    CURL* curl = curl_easy_init();
    if (!curl) {
        CCLog("getHttpDataThread - initial socket error");
        result = kErrorRangeHandle;
    } else {
        // Continues behind the bytes already stored. The fields of the last attempt are cleared,
        // because its status or Content-Range must not vouch for this answer.
        task->attemptStart = task->layoutStart + task->written.load();
        task->status = 0;
        task->rangeSeen = false;
        task->checked = false;
        task->accepted = false;
        char range[64];
        std::snprintf(range, sizeof range, "%" PRId64 "-%" PRId64, task->attemptStart, task->end);
        CCLog("download range : %s for thread index : %d", range, task->index);
        curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
        curl_easy_setopt(curl, CURLOPT_RANGE, range);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, m_timings.connectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
        cocos2d::extension::applyTransferPolicy(curl, m_url);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &RangeTask::onHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, task);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &RangeTask::onData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, task);
        task->transfer.attach(curl);
        CURLcode rc = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        result = static_cast<int>(rc);
        // The socket shutdown can surface as various libcurl errors. Mapping them to one code
        // makes a stalled range count as retryable.
        if (rc != CURLE_OK && task->transfer.abort.load()) result = CURLE_ABORTED_BY_CALLBACK;
        // A clean end that did not fill the range (a short body announced as whole) broke off too.
        if (rc == CURLE_OK && task->written.load() != task->length()) result = CURLE_PARTIAL_FILE;
        if (result == CURLE_OK) CCLog("download finished successfully for thread : %d", task->index);
        else CCLog("try to get url (%s) data error : %d", urlForLog(m_url).c_str(), result);
    }
    // The files are closed before ended is set, because after the join the main thread may open
    // them again for a retry.
    closeRangeFiles(*task);
    task->result.store(result);
    task->ended.store(true, std::memory_order_release);
    notifyActivity();
}

// The abort flag of the last attempt has to be cleared before the thread starts, or the progress
// callback would end the retry at once. False means that no thread exists; closing the files is
// then left to the caller.
bool CCBHttpDownloadExp::startRange(RangeTask& task) {
    task.transfer.abort.store(false);
    task.result.store(0);
    task.ended.store(false);
    // Bytes already there are not new activity; the stall time starts from here.
    task.lastSeen = task.written.load();
    task.stalledTime = 0.f;
    task.needsReview = false;
    try {
        task.thread = std::thread([this, t = &task] { rangeThreadMain(t); });
    } catch (const std::system_error&) {
        task.ended.store(true);
        return false;
    }
    task.running = true;
    return true;
}

// ---- saving thread ------------------------------------------------------------------------

void CCBHttpDownloadExp::saveThreadMain() {
    if (m_url.empty() || m_localName.empty()) {
        CCLog("[ERROR] - no downloaded file name,save nothing");
        m_saveFailed.store(true);
    } else {
        const std::string finished = rootFile("");
        const std::string data = rootFile(".down");
        // The marker ties the finished file to its URL for the next "already complete" check.
        bool ok = writeFileAtomically(rootFile(".url"), urlKey(m_url));
        // Both names are in the same folder, so this moves the file without copying its bytes.
        if (ok && ::rename(data.c_str(), finished.c_str()) != 0) {
            CCLog("[ERROR] rename (%s) to (%s) failed : %d", data.c_str(), finished.c_str(), errno);
            ok = false;
        }
        if (ok) {
            m_savedPath = finished;
            ::unlink(rootFile(".temp").c_str());
            // The resume files go only after the rename has worked. After a failure they stay,
            // together with the data file, for another attempt.
            for (int i = 0; i < kMaxThreads; ++i) ::unlink(rootFile(".temp." + std::to_string(i)).c_str());
        } else {
            ::unlink(rootFile(".url").c_str());
            m_saveFailed.store(true);
        }
    }
    m_state.store(kStateSaved, std::memory_order_release);
    notifyActivity();
}

// ---- main-thread step ---------------------------------------------------------------------

void CCBHttpDownloadExp::joinEndedRanges() {
    for (int i = 0; i < m_rangeCount; ++i) {
        RangeTask& task = *m_ranges[i];
        // Waiting for ended first keeps the join short: the thread has only its last notification
        // left to do, so the main thread does not block.
        if (task.running && task.ended.load(std::memory_order_acquire)) {
            task.thread.join();
            task.running = false;
            // Makes stepRetries judge each finished attempt exactly once.
            task.needsReview = true;
        }
    }
}

void CCBHttpDownloadExp::abortAll() {
    // From here on no range is retried and no progress is reported. The threads end on their own
    // time, and later steps join them.
    m_failing = true;
    for (auto& task : m_ranges)
        if (task->running) task->transfer.requestAbort();
}

// Has to run after joinEndedRanges: a retry creates a new thread in the same task, which is
// possible only once the old one is joined.
void CCBHttpDownloadExp::stepRetries() {
    for (int i = 0; i < m_rangeCount; ++i) {
        RangeTask& task = *m_ranges[i];
        if (!task.needsReview) continue;
        task.needsReview = false;
        const int result = task.result.load();
        if (result == 0) {
            task.complete = true;
            continue;
        }
        // The download fails anyway, so the range is left as it is, and the error code that was
        // stored first is kept.
        if (m_failing) continue;
        if (!isRetryable(result) || task.retries >= m_timings.maxRetries) {
            // Never a partial file reported as finished: the download fails, resume files stay.
            // The other ranges run on, so their bytes are kept for the next attempt.
            CCLog("[ERROR] range %d failed for good : %d", task.index, result);
            m_errorCode.store(result);
            m_failing = true;
            continue;
        }
        // Counts over the whole download; bytes received between two failures do not reset it.
        ++task.retries;
        CCLog("download again for thread : %d times: %d , errorcode: %d", task.index, task.retries, result);
        if (!resumeRange(task, "[AGAIN]")) {
            m_errorCode.store(kErrorLocalFiles);
            abortAll();
            continue;
        }
        // The broken attempt may still have stored the last byte of the range, so that nothing is
        // left to ask for.
        if (task.complete) continue;
        if (!startRange(task)) {
            CCLog("failed to start get url data thread again (error : %d) for index : %d", result, task.index);
            closeRangeFiles(task);
            m_errorCode.store(result);
            abortAll();
        }
    }
}

void CCBHttpDownloadExp::stepStallWatch(float dt) {
    // Nothing written for the stall time counts as stalled, a silent peer included.
    for (int i = 0; i < m_rangeCount; ++i) {
        RangeTask& task = *m_ranges[i];
        // A range that was already told to stop may need a few steps to end; it is not aborted and
        // logged again meanwhile.
        if (!task.running || task.transfer.abort.load()) continue;
        const int64_t written = task.written.load();
        if (written != task.lastSeen) {
            task.lastSeen = written;
            task.stalledTime = 0.f;
            continue;
        }
        task.stalledTime += dt;
        if (task.stalledTime > m_timings.stallSeconds) {
            CCLog("[WARNING] range %d stalled for %.1f s, aborting it", task.index, task.stalledTime);
            // The aborted range ends with a retryable code, so stepRetries continues it from its
            // stored count.
            task.transfer.requestAbort();
        }
    }
}

void CCBHttpDownloadExp::stepProgress() {
    if (!m_delegate) return;
    int64_t done = 0;
    for (int i = 0; i < m_rangeCount; ++i) done += m_ranges[i]->written.load();
    // Restored bytes count for the percentage but not for the speed. A retry can find a smaller
    // count on disk than was restored, which would make the difference negative without the max.
    const int64_t received = std::max<int64_t>(0, done - m_restoredBytes);
    const int64_t elapsed = std::max<int64_t>(1, static_cast<int64_t>(m_elapsed));
    double speed = static_cast<double>(received) / static_cast<double>(elapsed);
    // Until bytes arrive, 1 MB/s is assumed, which also avoids a division by zero below. Example:
    // a 10 MB file with 4 MB restored and 2 MB received in 4 seconds shows 60 percent,
    // "512.00KB/s" and 8 seconds left.
    if (speed <= 0) speed = 1048576.0;
    float percent = 0.f;
    if (m_fileSize > 0)
        percent = std::min(100.f, static_cast<float>(static_cast<double>(done) / static_cast<double>(m_fileSize) * 100.0));
    char text[64];
    if (speed >= 1048576.0) std::snprintf(text, sizeof text, "%.2fMB/s", speed / 1048576.0);
    else if (speed >= 1024.0) std::snprintf(text, sizeof text, "%.2fKB/s", speed / 1024.0);
    else std::snprintf(text, sizeof text, "%dB/s", static_cast<int>(speed));
    const int secondsLeft = static_cast<int>(static_cast<double>(m_fileSize - done) / speed);
    m_delegate->downloadProgress(percent, text, static_cast<double>(done), secondsLeft);
}

// Handles one state per call, on the main thread. kStateStarted and kStateSaving fall to the
// default branch, because there the step just waits for a thread to store the next state.
void CCBHttpDownloadExp::dispatchResponseCallback(float dt) {
    if (!m_running) return;
    // A delegate may destroy this object from inside a callback: a final callback is the last
    // thing the step does, and after any other one the step checks that it still exists.
    CCBHttpDownloadExpDelegate* delegate = m_delegate;
    // A copy of the shared pointer, so the flag itself outlives the object and can be read after a
    // callback that destroyed it.
    const std::shared_ptr<bool> alive = m_alive;
    switch (m_state.load(std::memory_order_acquire)) {
    case kStateInfoKnown: {
        if (m_infoThread.joinable()) m_infoThread.join();
        const int code = m_errorCode.load();
        if (code == kAlreadyComplete) {
            // Cleared before the callbacks, as in the other final branches, so that the delegate
            // can start a new download from inside them.
            m_running = false;
            unschedule();
            if (delegate) delegate->downloadFileSize(static_cast<double>(m_fileSize));
            if (delegate && *alive) delegate->downloadFinished();
            return;
        }
        if (code != 0) {
            m_running = false;
            unschedule();
            // Preparing may have failed halfway with some files open, and no range thread will run
            // to close them.
            for (auto& task : m_ranges) closeRangeFiles(*task);
            if (delegate) delegate->downloadFailed(code);
            return;
        }
        if (delegate) delegate->downloadFileSize(static_cast<double>(m_fileSize));
        if (!*alive) return;
        for (int i = 0; i < m_rangeCount; ++i) {
            RangeTask& task = *m_ranges[i];
            // Such a range was restored in full and its files are closed. If this holds for every
            // range, no thread starts and the next step finds none running.
            if (task.complete) continue;
            // Once one start has failed, the ranges after it are not started and only their files
            // are closed.
            if (m_failing || !startRange(task)) {
                if (!m_failing) {
                    CCLog("failed to start get url data thread (error : %d) for index : %d", -1, i);
                    m_errorCode.store(kErrorRangeThread);
                    // Started threads are stopped before the files they use go away.
                    abortAll();
                }
                closeRangeFiles(task);
            }
        }
        // Time spent on the information request does not count for the speed.
        m_elapsed = 0.f;
        m_state.store(kStateDownloading);
        break;
    }
    case kStateDownloading: {
        joinEndedRanges();
        stepRetries();
        stepStallWatch(dt);
        bool anyRunning = false;
        // Looked at after stepRetries, so a range that was just started again keeps the download
        // in this state.
        for (int i = 0; i < m_rangeCount; ++i) anyRunning = anyRunning || m_ranges[i]->running;
        if (!anyRunning) m_state.store(kStateRangesEnded);
        m_elapsed += dt;
        // Last: the delegate may destroy this object from inside.
        if (!m_failing) stepProgress();
        break;
    }
    case kStateRangesEnded: {
        const int code = m_errorCode.load();
        // The data file, header and resume files are left alone, so the next request for this URL
        // can continue from them.
        if (code != 0) {
            m_running = false;
            unschedule();
            if (delegate) delegate->downloadFailed(code);
            return;
        }
        CCLog("download file (%s) finished successfully", urlForLog(m_url).c_str());
        // Stored before the thread is created. In the other order a quick thread could store
        // kStateSaved first and have it overwritten, and the step would wait forever.
        m_state.store(kStateSaving);
        try {
            m_saveThread = std::thread([this] { saveThreadMain(); });
        } catch (const std::system_error&) {
            CCLog("failed to create save file thread");
            m_running = false;
            unschedule();
            if (delegate) delegate->downloadFailed(kErrorSaveThread);
            return;
        }
        break;
    }
    case kStateSaved: {
        if (m_saveThread.joinable()) m_saveThread.join();
        m_running = false;
        unschedule();
        if (m_saveFailed.load()) {
            if (delegate) delegate->downloadFailed(kErrorLocalFiles);
        } else if (delegate) {
            delegate->downloadFinished();
        }
        return;
    }
    default:
        break;
    }
}

// ---- stopping -----------------------------------------------------------------------------

void CCBHttpDownloadExp::joinAll() {
    if (m_infoThread.joinable()) m_infoThread.join();
    for (auto& task : m_ranges) {
        if (task->thread.joinable()) task->thread.join();
        task->running = false;
        closeRangeFiles(*task);
    }
    if (m_saveThread.joinable()) m_saveThread.join();
}

// Every transfer is told to stop before the first join, so they wind down side by side. The saving
// thread cannot be interrupted and is waited for. The delegate is not called, and resume files
// stay on disk for a later getHttpData.
void CCBHttpDownloadExp::cancel() {
    m_cancelled.store(true);
    if (m_infoTransfer) m_infoTransfer->requestAbort();
    for (auto& task : m_ranges) task->transfer.requestAbort();
    joinAll();
    unschedule();
    m_running = false;
}

// ---- the saved file -----------------------------------------------------------------------

long long CCBHttpDownloadExp::getDownloadFileSize() const {
    CCLog("will read local file at : %s", m_savedPath.c_str());
    // Before a file is saved the path is empty and the size comes back as -1, which is given to
    // the caller as 0, like a file that has gone.
    int64_t size = fileSizeOf(m_savedPath);
    if (size < 0) return 0;
    CCLog("opened file  at : %s", m_savedPath.c_str());
    CCLog("got file size : %lld", static_cast<long long>(size));
    return size;
}

void CCBHttpDownloadExp::deleteDownloadFile() {
    // Without this check the second unlink would be aimed at a bare ".url". The marker goes
    // together with the file, and m_savedPath is kept, so getDownloadFileSize gives 0 afterwards.
    if (m_savedPath.empty()) return;
    ::unlink(m_savedPath.c_str());
    ::unlink((m_savedPath + ".url").c_str());
}
