// A small HTTP/1.1 server on 127.0.0.1 for tests: one thread, one connection at a time,
// answers from a handler, records every request it saw.
#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SeenRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct CannedReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

class LocalHttpServer {
public:
    using Handler = std::function<CannedReply(const SeenRequest&)>;
    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    std::vector<SeenRequest> requests() const;

private:
    void serve();
    void handle(int fd);

    Handler handler_;
    int listenFd_ = -1;
    int wakePipe_[2] = {-1, -1};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<SeenRequest> seen_;
    std::thread thread_;
};
