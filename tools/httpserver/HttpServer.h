// A small HTTP/1.1 server on 127.0.0.1 for tests: routes, static files with HEAD and ranged GET,
// and scripted faults (cut or stalled bodies, silence, wrong lengths, error statuses).
// Every connection is answered once and closed, so each request is its own connection.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testpeer {

struct HttpRequest {
    std::string method;
    std::string target;   // as sent: path and query
    std::string path;     // before the "?"
    std::string query;    // after the "?", "" when none
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Case-insensitive; "" when missing.
    std::string header(std::string_view name) const;
    // The value of one query parameter (not decoded); "" when missing.
    std::string param(std::string_view name) const;
};

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Faults. The announced Content-Length when it must differ from the body (a lying server).
    std::optional<int64_t> contentLength;
    // Send this many body bytes, then close the connection.
    std::optional<size_t> closeAfter;
    // Send this many body bytes, then go silent until the client leaves, releaseStalls() or stop().
    std::optional<size_t> stallAfter;
    // Read the request and never answer.
    bool silent = false;
    // A slow body: `slowChunk` bytes at a time with `slowDelay` between them.
    size_t slowChunk = 0;
    std::chrono::milliseconds slowDelay{0};

    static HttpResponse text(int status, std::string body, std::string contentType = "text/plain");
};

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

// A fault for the static files, matched against incoming requests in the order added.
struct FileFault {
    enum class Kind {
        CutAfter,      // send `bytes` of the answer's body, then close
        StallAfter,    // send `bytes`, then stall
        Silent,        // never answer
        Status,        // answer `status` with a short error page
        WholeFile200,  // ignore the range: 200 with the whole file
        Range200,      // 200 with only the range's bytes (a broken proxy)
        WrongLength,   // announce `length` as Content-Length (the body stays the real one)
        WrongRange,    // 206 whose Content-Range starts one byte later than asked
        Slow,          // `bytes` at a time with `delay` between them
    };
    Kind kind = Kind::Status;
    size_t bytes = 0;
    int status = 404;
    int64_t length = 0;
    std::chrono::milliseconds delay{0};
    bool onHead = false;                 // HEAD requests instead of GETs
    std::optional<int64_t> rangeStart;   // only GETs whose range begins here
    int times = 1;                       // matching requests it hits; negative: every one

    static FileFault cutAfter(size_t bytes) { return make(Kind::CutAfter).withBytes(bytes); }
    static FileFault stallAfter(size_t bytes) { return make(Kind::StallAfter).withBytes(bytes); }
    static FileFault silent() { return make(Kind::Silent); }
    static FileFault answer(int status) { FileFault f = make(Kind::Status); f.status = status; return f; }
    static FileFault wholeFile200() { return make(Kind::WholeFile200); }
    static FileFault range200() { return make(Kind::Range200); }
    static FileFault wrongLength(int64_t length) { FileFault f = make(Kind::WrongLength); f.length = length; return f; }
    static FileFault wrongRange() { return make(Kind::WrongRange); }
    static FileFault slow(size_t chunk, std::chrono::milliseconds delay) {
        FileFault f = make(Kind::Slow).withBytes(chunk);
        f.delay = delay;
        return f;
    }

    FileFault& forHead() { onHead = true; return *this; }
    FileFault& forRangeStart(int64_t start) { rangeStart = start; return *this; }
    FileFault& repeat(int n) { times = n; return *this; }
    FileFault& always() { times = -1; return *this; }

private:
    static FileFault make(Kind kind) { FileFault f; f.kind = kind; return f; }
    FileFault& withBytes(size_t n) { bytes = n; return *this; }
};

struct HttpRequestRecord {
    std::string method;
    std::string path;
    std::string range;   // the Range header, "" when none
};

class HttpServer {
public:
    // Binds 127.0.0.1 on a free port and serves from its own thread at once.
    HttpServer();
    // Binds 127.0.0.1:port (0: a free one); throws std::runtime_error when the port is taken.
    explicit HttpServer(uint16_t port);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    uint16_t port() const { return m_port; }
    std::string baseUrl() const;
    std::string url(std::string_view pathAndQuery) const;

    // Exact path match (query ignored); a route wins over a file of the same path.
    void route(const std::string& path, HttpHandler handler);
    // Answers everything no route or file takes (default: 404).
    void setFallback(HttpHandler handler);

    // A static file served with Content-Length, Last-Modified (seconds since the epoch),
    // Accept-Ranges, HEAD and single ranges (206 with Content-Range, 416 when unsatisfiable).
    void serveFile(const std::string& path, std::string content, int64_t lastModified);
    void setFileModified(const std::string& path, int64_t lastModified);
    void removeFile(const std::string& path);
    void addFault(const std::string& path, FileFault fault);
    void clearFaults();

    std::vector<HttpRequestRecord> requests() const;
    size_t requestCount(std::string_view method, std::string_view path) const;
    void clearRequests();

    // Lets every stalled body go on (and new stalls pass) until the next stop.
    void releaseStalls();
    // Closes every connection and joins every thread; called by the destructor.
    void stop();

private:
    struct File {
        std::string content;
        int64_t lastModified = 0;
    };
    struct Connection {
        int fd = -1;
        std::thread thread;
        std::atomic<bool> done{false};
    };

    void acceptLoop();
    void serveConnection(Connection* conn);
    bool readRequest(int fd, HttpRequest* out);
    HttpResponse answer(const HttpRequest& request);
    HttpResponse answerFile(const HttpRequest& request, const File& file, std::optional<FileFault> fault);
    std::optional<FileFault> takeFault(const std::string& path, bool head, std::optional<int64_t> rangeStart);
    void writeResponse(int fd, const HttpRequest& request, const HttpResponse& response);
    // Waits for the client to leave or the server to stop (or stalls to be released).
    void waitWhileStalled(int fd);
    bool waitReadable(int fd);
    void reapFinished();

    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1};
    uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptThread;

    mutable std::mutex m_mutex;
    std::condition_variable m_stallCv;
    bool m_stallsReleased = false;
    std::map<std::string, HttpHandler> m_routes;
    HttpHandler m_fallback;
    std::map<std::string, File> m_files;
    std::vector<std::pair<std::string, FileFault>> m_faults;
    std::vector<HttpRequestRecord> m_requests;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

// "Thu, 01 Jan 1970 00:00:00 GMT" for seconds since the epoch.
std::string httpDate(int64_t seconds);

}  // namespace testpeer
