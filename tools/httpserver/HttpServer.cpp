/*
 * Runs one accept thread plus one thread per connection. acceptLoop hands an accepted socket to
 * serveConnection, which goes through readRequest, answer and writeResponse and then marks the
 * connection done, so that reapFinished can join its thread and close the socket. One mutex guards
 * the routes, files, faults, request log and connection list; it is released before a handler runs
 * or a connection thread is joined, since those threads take it too. Waits for a client are cut
 * into short polls that check m_stopping, which lets stop() end them.
 */
#include "httpserver/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace testpeer {

namespace {

constexpr size_t kMaxHeaderBytes = 64 * 1024;
// A request that announces a longer body is dropped without an answer.
constexpr size_t kMaxBodyBytes = 8 * 1024 * 1024;
// Sending in pieces lets writeResponse check m_stopping between them.
constexpr size_t kSendChunk = 16 * 1024;

// The casts to unsigned char matter: std::tolower is undefined for negative values, which a plain
// char above 127 can be.
bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The result points into the caller's characters, so it must not outlive them. A carriage return
// is stripped at the end but not at the front.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A status outside the list still gets a valid line, for example "HTTP/1.1 418 Status".
const char* reasonFor(int status) {
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 411: return "Length Required";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Accepts plain digits only, so a sign or a space fails. The cap of 18 digits replaces an overflow
// check: the largest value, 999999999999999999, fits in int64_t. *out is untouched on failure.
bool parseInt64(std::string_view s, int64_t* out) {
    if (s.empty() || s.size() > 18) return false;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    *out = v;
    return true;
}

// One "bytes=S-E" / "bytes=S-" / "bytes=-N" range against a size; false when malformed.
// *satisfiable is false when it parses but lies outside the file.
bool parseRange(std::string_view header, int64_t size, int64_t* first, int64_t* last, bool* satisfiable) {
    header = trim(header);
    if (header.substr(0, 6) != "bytes=") return false;
    std::string_view ranges = header.substr(6);
    if (ranges.find(',') != std::string_view::npos) return false;
    size_t dash = ranges.find('-');
    if (dash == std::string_view::npos) return false;
    std::string_view a = trim(ranges.substr(0, dash)), b = trim(ranges.substr(dash + 1));
    int64_t x = 0, y = 0;
    *satisfiable = true;
    // Suffix form. With size 1000, "bytes=-200" gives 800 to 999, and "bytes=-5000" is clamped to
    // 0 to 999. A bare "bytes=-" has no number and counts as malformed.
    if (a.empty()) {
        if (!parseInt64(b, &y)) return false;
        if (y == 0 || size == 0) { *satisfiable = false; return true; }
        *first = std::max<int64_t>(0, size - y);
        *last = size - 1;
        return true;
    }
    if (!parseInt64(a, &x)) return false;
    // An open end runs to the last byte. "bytes=5-2" is malformed, not unsatisfiable, so the
    // caller ignores it instead of answering 416.
    if (b.empty()) {
        y = size - 1;
    } else if (!parseInt64(b, &y) || y < x) {
        return false;
    }
    // This also covers the empty file, where "bytes=0-" has x = 0 and size = 0. Past this check
    // the end is clamped: "bytes=900-2000" of 1000 bytes gives 900 to 999.
    if (x >= size) { *satisfiable = false; return true; }
    *first = x;
    *last = std::min(y, size - 1);
    return true;
}

// send may take just part of the data, so the loop advances until nothing is left. MSG_NOSIGNAL
// turns a write to a closed connection into an error return; without it SIGPIPE would by default
// end the process.
bool sendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// The first match wins when a header is repeated. An empty value and a missing header look the
// same to the caller.
std::string HttpRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (iequals(key, name)) return value;
    return "";
}

std::string HttpRequest::param(std::string_view name) const {
    std::string_view q = query;
    while (!q.empty()) {
        size_t amp = q.find('&');
        std::string_view pair = q.substr(0, amp);
        size_t eq = pair.find('=');
        // Without a "=", eq is npos and substr(0, eq) is the whole pair, so "b" in "a=1&b&c=3" is
        // found with the value "". Just the first "=" splits, so "k=x=y" gives "x=y".
        if (pair.substr(0, eq) == name) return eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        q.remove_prefix(amp + 1);
    }
    return "";
}

HttpResponse HttpResponse::text(int status, std::string body, std::string contentType) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    r.headers.emplace_back("Content-Type", std::move(contentType));
    return r;
}

std::string httpDate(int64_t seconds) {
    time_t t = static_cast<time_t>(seconds);
    struct tm tm {};
    // gmtime_r fills the local struct, whereas gmtime shares one static buffer that connection
    // threads would overwrite for one another. The result is UTC, which is why "GMT" can be
    // literal text in the format.
    gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return buf;
}

HttpServer::HttpServer() : HttpServer(0) {}

HttpServer::HttpServer(uint16_t port) {
    // Set before the accept thread starts, so a request that matches nothing finds a handler from
    // the beginning.
    m_fallback = [](const HttpRequest&) { return HttpResponse::text(404, "not found"); };
    // The destructor does not run for a constructor that throws: close what is open first.
    auto fail = [this, port](const char* what) {
        // Saved first, because building the string or closing a descriptor may change errno.
        const int error = errno;
        std::string message = std::string(what) + " 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(error);
        if (m_listenFd >= 0) ::close(m_listenFd);
        if (m_wakePipe[0] >= 0) ::close(m_wakePipe[0]);
        if (m_wakePipe[1] >= 0) ::close(m_wakePipe[1]);
        throw std::runtime_error(message);
    };
    // Non-blocking on both ends: acceptLoop reads until the pipe is empty and would otherwise hang
    // there, and a wake-up write must not block on a full pipe.
    if (::pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) fail("pipe failed");
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0) fail("socket failed");
    // SO_REUSEADDR lets a fixed port be bound again while old connections on it are still in
    // TIME_WAIT.
    int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        fail("cannot bind");
    if (::listen(m_listenFd, 64) != 0) fail("listen failed");
    // With port 0 the kernel picks the port at bind, so the real number has to be read back before
    // baseUrl() can use it.
    socklen_t len = sizeof addr;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    // Started last: the thread uses the sockets set up above, and an exception thrown while it was
    // running would destroy a joinable std::thread and terminate the program.
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

HttpServer::~HttpServer() {
    // Joins the threads before the wake pipe goes away, as acceptLoop polls it. stop() leaves
    // m_listenFd at -1, so the check below does not close it twice.
    stop();
    if (m_listenFd >= 0) ::close(m_listenFd);
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
}

std::string HttpServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

std::string HttpServer::url(std::string_view pathAndQuery) const {
    std::string u = baseUrl();
    // Both "a?x=1" and "/a?x=1" give the same URL, and an empty argument gives the root "/".
    if (pathAndQuery.empty() || pathAndQuery.front() != '/') u += '/';
    u += pathAndQuery;
    return u;
}

// Replaces an earlier handler for the path. A request already being answered keeps the copy it
// took in answer().
void HttpServer::route(const std::string& path, HttpHandler handler) {
    std::lock_guard lock(m_mutex);
    m_routes[path] = std::move(handler);
}

void HttpServer::setFallback(HttpHandler handler) {
    std::lock_guard lock(m_mutex);
    m_fallback = std::move(handler);
}

void HttpServer::serveFile(const std::string& path, std::string content, int64_t lastModified) {
    std::lock_guard lock(m_mutex);
    m_files[path] = File{std::move(content), lastModified};
}

// An unknown path is ignored and creates no file.
void HttpServer::setFileModified(const std::string& path, int64_t lastModified) {
    std::lock_guard lock(m_mutex);
    auto it = m_files.find(path);
    if (it != m_files.end()) it->second.lastModified = lastModified;
}

void HttpServer::removeFile(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_files.erase(path);
}

// Several faults may be queued for one path. takeFault scans from the front, so the order of these
// calls decides which one hits first.
void HttpServer::addFault(const std::string& path, FileFault fault) {
    std::lock_guard lock(m_mutex);
    m_faults.emplace_back(path, fault);
}

void HttpServer::clearFaults() {
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

// Returns a copy made under the lock, so the caller can walk it while connection threads go on
// recording.
std::vector<HttpRequestRecord> HttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

size_t HttpServer::requestCount(std::string_view method, std::string_view path) const {
    std::lock_guard lock(m_mutex);
    return static_cast<size_t>(std::count_if(m_requests.begin(), m_requests.end(), [&](const HttpRequestRecord& r) {
        return r.method == method && r.path == path;
    }));
}

void HttpServer::clearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

// The flag stays set, so later stalls end at once too. Stalled threads poll it and notice within
// about 50 ms. A silent response is released as well, but its connection then closes with nothing
// sent.
void HttpServer::releaseStalls() {
    {
        std::lock_guard lock(m_mutex);
        m_stallsReleased = true;
    }
    m_stallCv.notify_all();
    char c = 's';
    (void)!::write(m_wakePipe[1], &c, 1);
}

void HttpServer::stop() {
    // The exchange makes a second call return at once, so calling stop() by hand and then
    // destroying the server is fine.
    if (m_stopping.exchange(true)) return;
    char c = 'q';
    (void)!::write(m_wakePipe[1], &c, 1);
    m_stallCv.notify_all();
    // Joined before the connection list is taken below, so no new connection can be added to it
    // afterwards.
    if (m_acceptThread.joinable()) m_acceptThread.join();
    // Closed at once, so clients of a stopped server are refused rather than left waiting.
    ::close(m_listenFd);
    m_listenFd = -1;
    std::vector<std::unique_ptr<Connection>> conns;
    {
        std::lock_guard lock(m_mutex);
        // The list is moved out so that the joins run without the lock; a connection thread may be
        // waiting for m_mutex in answer(), and joining it with the lock held would deadlock.
        conns.swap(m_connections);
        // Shutdown wakes a thread blocked on the socket but keeps the descriptor number reserved.
        // Closing waits until after the join, so the thread cannot touch a number that was reused.
        for (auto& conn : conns) ::shutdown(conn->fd, SHUT_RDWR);
    }
    for (auto& conn : conns) {
        if (conn->thread.joinable()) conn->thread.join();
        ::close(conn->fd);
    }
}

void HttpServer::reapFinished() {
    std::vector<std::unique_ptr<Connection>> finished;
    {
        std::lock_guard lock(m_mutex);
        // Running connections move to the front and finished ones to the back, where they are
        // moved out and erased. The joins below are short, since setting done is the last thing a
        // connection thread does.
        auto it = std::partition(m_connections.begin(), m_connections.end(),
                                 [](const std::unique_ptr<Connection>& c) { return !c->done.load(); });
        for (auto f = it; f != m_connections.end(); ++f) finished.push_back(std::move(*f));
        m_connections.erase(it, m_connections.end());
    }
    for (auto& conn : finished) {
        conn->thread.join();
        ::close(conn->fd);
    }
}

void HttpServer::acceptLoop() {
    while (!m_stopping.load()) {
        pollfd fds[2] = {{m_listenFd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        // The 200 ms timeout keeps the loop turning without traffic, so finished connections are
        // still reaped and m_stopping is checked.
        int rc = ::poll(fds, 2, 200);
        reapFinished();
        if (rc <= 0) continue;
        if (fds[1].revents) {
            char buf[16];
            // The pipe must be emptied, or it would stay readable and each following poll would
            // return at once.
            while (::read(m_wakePipe[0], buf, sizeof buf) > 0) {
            }
        }
        if (!(fds[0].revents & POLLIN)) continue;
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        auto conn = std::make_unique<Connection>();
        conn->fd = fd;
        // The raw pointer stays valid when the vector grows or is swapped, because the Connection
        // itself lives on the heap.
        Connection* raw = conn.get();
        std::lock_guard lock(m_mutex);
        // stop() may have begun since the poll. Connection does not close its descriptor on
        // destruction, so it is closed by hand here.
        if (m_stopping.load()) {
            ::close(fd);
            break;
        }
        conn->thread = std::thread([this, raw] { serveConnection(raw); });
        m_connections.push_back(std::move(conn));
    }
}

// Polls in 100 ms slices and has no overall limit: a quiet client holds its thread until it sends,
// leaves or the server stops. A hang-up also counts as readable, and the recv that follows reports
// it.
bool HttpServer::waitReadable(int fd) {
    while (!m_stopping.load()) {
        pollfd p{fd, POLLIN, 0};
        int rc = ::poll(&p, 1, 100);
        if (rc > 0) return true;
        if (rc < 0 && errno != EINTR) return false;
    }
    return false;
}

bool HttpServer::readRequest(int fd, HttpRequest* out) {
    std::string data;
    size_t headerEnd = std::string::npos;
    char buf[4096];
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        // The size is checked before a read, so the buffer can pass the limit by at most one
        // 4096-byte read.
        if (data.size() > kMaxHeaderBytes || !waitReadable(fd)) return false;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        data.append(buf, static_cast<size_t>(n));
    }
    std::string_view head(data.data(), headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    size_t sp1 = requestLine.find(' ');
    // Passing npos on unchanged keeps the second search failing too; npos + 1 would wrap to 0 and
    // search from the start.
    size_t sp2 = requestLine.find(' ', sp1 == std::string_view::npos ? sp1 : sp1 + 1);
    if (sp1 == std::string_view::npos || sp2 == std::string_view::npos) return false;
    out->method = std::string(requestLine.substr(0, sp1));
    out->target = std::string(requestLine.substr(sp1 + 1, sp2 - sp1 - 1));
    // For "GET /a?b=1 HTTP/1.1" the target is "/a?b=1", the path "/a" and the query "b=1". Without
    // a "?", substr(0, npos) keeps the whole target as the path.
    size_t q = out->target.find('?');
    out->path = out->target.substr(0, q);
    out->query = q == std::string::npos ? "" : out->target.substr(q + 1);
    std::string_view rest = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);
    while (!rest.empty()) {
        size_t e = rest.find("\r\n");
        std::string_view line = rest.substr(0, e);
        size_t colon = line.find(':');
        // A line without a colon is skipped and does not fail the request.
        if (colon != std::string_view::npos)
            out->headers.emplace_back(std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1))));
        if (e == std::string_view::npos) break;
        rest.remove_prefix(e + 2);
    }
    // The reads above may already have picked up the start of the body, so whatever follows the
    // blank line is kept.
    std::string body = data.substr(headerEnd + 4);
    int64_t length = 0;
    std::string lengthText = out->header("Content-Length");
    if (!lengthText.empty() && (!parseInt64(lengthText, &length) || length > static_cast<int64_t>(kMaxBodyBytes)))
        return false;
    while (body.size() < static_cast<size_t>(length)) {
        if (!waitReadable(fd)) return false;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        body.append(buf, static_cast<size_t>(n));
    }
    // Drops bytes beyond the announced length. Without a Content-Length the length is 0 and the
    // body ends up empty.
    body.resize(static_cast<size_t>(length));
    out->body = std::move(body);
    return true;
}

// The caller must hold m_mutex, as answer() does, because this changes m_faults.
std::optional<FileFault> HttpServer::takeFault(const std::string& path, bool head, std::optional<int64_t> rangeStart) {
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        FileFault& f = it->second;
        if (it->first != path || f.onHead != head) continue;
        // A fault with a range start needs a request starting exactly there; one without a start
        // matches ranged and whole requests alike.
        if (f.rangeStart && (!rangeStart || *f.rangeStart != *rangeStart)) continue;
        // Copied before the erase, which destroys the entry f refers to. With times = 2 the first
        // hit leaves 1 and the second removes the fault; a negative count is never lowered.
        FileFault taken = f;
        if (f.times > 0 && --f.times == 0) m_faults.erase(it);
        return taken;
    }
    return std::nullopt;
}

HttpResponse HttpServer::answerFile(const HttpRequest& request, const File& file, std::optional<FileFault> fault) {
    const int64_t size = static_cast<int64_t>(file.content.size());
    HttpResponse r;
    r.headers.emplace_back("Content-Type", "application/octet-stream");
    r.headers.emplace_back("Last-Modified", httpDate(file.lastModified));
    r.headers.emplace_back("Accept-Ranges", "bytes");
    using Kind = FileFault::Kind;
    if (fault && fault->kind == Kind::Status) return HttpResponse::text(fault->status, "error page");
    if (fault && fault->kind == Kind::Silent) {
        r.silent = true;
        return r;
    }
    int64_t first = 0, last = size - 1;
    bool ranged = false;
    std::string rangeHeader = request.header("Range");
    if (!rangeHeader.empty()) {
        bool satisfiable = true;
        // A malformed range is ignored: parseRange leaves first and last alone, and the answer is
        // the whole file with 200.
        if (parseRange(rangeHeader, size, &first, &last, &satisfiable)) {
            if (!satisfiable) {
                HttpResponse bad = HttpResponse::text(416, "");
                bad.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
                return bad;
            }
            ranged = true;
        }
    }
    if (fault && fault->kind == Kind::WholeFile200) {
        first = 0;
        last = size - 1;
        ranged = false;
    }
    // Range200 skips this block but keeps first and last, so the client gets the slice under
    // status 200 with no Content-Range.
    if (ranged && !(fault && fault->kind == Kind::Range200)) {
        // For "bytes=100-199" of 1000 bytes, WrongRange announces "bytes 101-199/1000" while the
        // body still starts at byte 100.
        int64_t shownFirst = first + (fault && fault->kind == Kind::WrongRange ? 1 : 0);
        r.status = 206;
        r.headers.emplace_back("Content-Range", "bytes " + std::to_string(shownFirst) + "-" + std::to_string(last) +
                                                    "/" + std::to_string(size));
    }
    if (size > 0) r.body = file.content.substr(static_cast<size_t>(first), static_cast<size_t>(last - first + 1));
    if (fault) {
        switch (fault->kind) {
        case Kind::CutAfter: r.closeAfter = fault->bytes; break;
        case Kind::StallAfter: r.stallAfter = fault->bytes; break;
        case Kind::WrongLength: r.contentLength = fault->length; break;
        case Kind::Slow:
            // At least 1, because writeResponse reads a slowChunk of 0 as "not slow" and would
            // drop the delay.
            r.slowChunk = std::max<size_t>(1, fault->bytes);
            r.slowDelay = fault->delay;
            break;
        default: break;
        }
    }
    return r;
}

// Looks everything up under the lock but works on copies after releasing it. A handler may
// therefore call back into the server, which would deadlock on the non-recursive mutex otherwise,
// and a slow one does not hold up other connections.
HttpResponse HttpServer::answer(const HttpRequest& request) {
    HttpHandler handler;
    std::optional<File> file;
    std::optional<FileFault> fault;
    {
        std::lock_guard lock(m_mutex);
        // Logged before answering, so requests that end in silence or a cut body are counted too.
        m_requests.push_back({request.method, request.path, request.header("Range")});
        if (auto it = m_routes.find(request.path); it != m_routes.end()) {
            handler = it->second;
        } else if (auto f = m_files.find(request.path); f != m_files.end() &&
                                                       (request.method == "GET" || request.method == "HEAD")) {
            file = f->second;
            // This is the resolved start: "bytes=-200" on a 1000-byte file matches a fault set for
            // 800. A malformed or unsatisfiable range leaves it empty.
            std::optional<int64_t> rangeStart;
            std::string range = request.header("Range");
            int64_t first = 0, last = 0;
            bool satisfiable = true;
            if (!range.empty() &&
                parseRange(range, static_cast<int64_t>(file->content.size()), &first, &last, &satisfiable) && satisfiable)
                rangeStart = first;
            fault = takeFault(request.path, request.method == "HEAD", rangeStart);
        } else {
            handler = m_fallback;
        }
    }
    if (file) return answerFile(request, *file, fault);
    return handler(request);
}

void HttpServer::waitWhileStalled(int fd) {
    // A stalled body holds the connection open; the client's close or a release ends it.
    while (!m_stopping.load()) {
        {
            std::unique_lock lock(m_mutex);
            if (m_stallsReleased) return;
        }
        pollfd p{fd, POLLIN, 0};
        int rc = ::poll(&p, 1, 50);
        if (rc > 0) {
            char buf[256];
            // Bytes the client sends meanwhile are read and dropped, since unread data would hide
            // its close. A result of 0 means the client has closed its sending side.
            ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return;
        }
    }
}

void HttpServer::writeResponse(int fd, const HttpRequest& request, const HttpResponse& response) {
    if (response.silent) {
        waitWhileStalled(fd);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + reasonFor(response.status) + "\r\n";
    bool hasLength = false;
    for (const auto& [key, value] : response.headers) {
        // A Content-Length set by the handler takes precedence over both contentLength and the
        // real body size.
        if (iequals(key, "Content-Length")) hasLength = true;
        head += key + ": " + value + "\r\n";
    }
    if (!hasLength) {
        int64_t length = response.contentLength.value_or(static_cast<int64_t>(response.body.size()));
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    // HEAD ends here with the length of the body it would have had, so the cut, stall and slow
    // settings below do not affect it.
    if (!sendAll(fd, head.data(), head.size()) || request.method == "HEAD") return;

    // The smaller setting wins: closeAfter 10 with stallAfter 50 sends 10 bytes and closes without
    // stalling.
    size_t limit = response.body.size();
    if (response.closeAfter) limit = std::min(limit, *response.closeAfter);
    if (response.stallAfter) limit = std::min(limit, *response.stallAfter);
    size_t sent = 0;
    const size_t chunk = response.slowChunk > 0 ? response.slowChunk : kSendChunk;
    while (sent < limit && !m_stopping.load()) {
        size_t n = std::min(chunk, limit - sent);
        if (!sendAll(fd, response.body.data() + sent, n)) return;
        sent += n;
        // No pause follows the last piece: 2500 bytes in chunks of 1000 go out as 1000, 1000 and
        // 500 with two delays. wait_for gives up m_mutex while it sleeps, so other connections
        // carry on.
        if (response.slowChunk > 0 && sent < limit) {
            std::unique_lock lock(m_mutex);
            m_stallCv.wait_for(lock, response.slowDelay, [this] { return m_stopping.load(); });
        }
    }
    // The last comparison tells a real stall from a body that ended or was cut earlier: 1000 bytes
    // with stallAfter 2000 are sent whole and never stall.
    if (response.stallAfter && sent == limit && limit == *response.stallAfter) {
        waitWhileStalled(fd);
        // waitWhileStalled does not say why it returned, so the flag is read again; the rest is
        // sent just after a release. With stallAfter 300 and closeAfter 800, that is 500 more
        // bytes.
        bool released = false;
        {
            std::lock_guard lock(m_mutex);
            released = m_stallsReleased;
        }
        if (!released || m_stopping.load()) return;
        size_t end = response.body.size();
        if (response.closeAfter) end = std::min(end, *response.closeAfter);
        if (end > sent) sendAll(fd, response.body.data() + sent, end - sent);
    }
}

void HttpServer::serveConnection(Connection* conn) {
    HttpRequest request;
    if (readRequest(conn->fd, &request)) {
        HttpResponse response = answer(request);
        writeResponse(conn->fd, request, response);
        ::shutdown(conn->fd, SHUT_WR);
        // Give the client the chance to read everything before the socket goes away.
        char buf[256];
        // At most 20 rounds of up to 50 ms, so about one second. Closing with unread input can
        // make TCP reset the connection and lose data the client has not read yet, hence the
        // draining.
        for (int i = 0; i < 20 && !m_stopping.load(); ++i) {
            pollfd p{conn->fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            if (::recv(conn->fd, buf, sizeof buf, MSG_DONTWAIT) <= 0) break;
        }
    }
    // Must stay the last use of conn, because reapFinished may then pick it up, join this thread
    // and free it. The socket is closed by whoever joins, not here.
    conn->done.store(true);
}

}  // namespace testpeer
