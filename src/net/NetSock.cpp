#include "net/NetSock.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

void netLog(const char* fmt, ...)
{
    // One write per line: the send and receive threads log at the same time.
    char line[1024];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(line, sizeof line - 1, fmt, args);
    va_end(args);
    if (n < 0) {
        return;
    }
    size_t len = static_cast<size_t>(n) < sizeof line - 2 ? static_cast<size_t>(n) : sizeof line - 2;
    line[len] = '\n';
    std::fwrite(line, 1, len + 1, stderr);
}

namespace {
// Short poll slices keep stops and cancels prompt without busy waiting.
constexpr int kPollSliceMs = 100;
}

std::string NetSock::host;
int NetSock::port = -1;
int NetSock::sockfd = -1;
std::atomic<bool> NetSock::is_connected{false};
int NetSock::nclient = 0;
std::mutex NetSock::net_mutex;
std::condition_variable NetSock::net_cond;
NetSock::ConnectionPtr NetSock::s_current;
uint64_t NetSock::s_generation = 0;
std::atomic<uint64_t> NetSock::s_connectEpoch{0};
std::atomic<int> NetSock::s_connecting{0};

NetSock::Connection::~Connection()
{
    ::close(fd);
}

NetSock::NetSock()
{
    std::lock_guard<std::mutex> lock(net_mutex);
    ++nclient;
}

NetSock::~NetSock()
{
    std::lock_guard<std::mutex> lock(net_mutex);
    if (--nclient == 0) {
        dropLocked();
        net_cond.notify_all();
    }
}

void NetSock::setTarget(const std::string& h, int p)
{
    std::lock_guard<std::mutex> lock(net_mutex);
    host = h;
    port = p;
}

NetSock::ConnectionPtr NetSock::currentConnection()
{
    std::lock_guard<std::mutex> lock(net_mutex);
    return s_current;
}

uint64_t NetSock::connectionCount()
{
    std::lock_guard<std::mutex> lock(net_mutex);
    return s_generation;
}

void NetSock::dropLocked()
{
    if (s_current) {
        // Wakes any worker blocked on it; the descriptor closes with the last holder.
        ::shutdown(s_current->fd, SHUT_RDWR);
        s_current.reset();
    }
    sockfd = -1;
    is_connected = false;
}

bool NetSock::dropIfCurrent(const Connection* conn)
{
    std::lock_guard<std::mutex> lock(net_mutex);
    if (!s_current || s_current.get() != conn) {
        return false;
    }
    dropLocked();
    net_cond.notify_all();
    return true;
}

NetSock::ConnectTicket NetSock::beginConnect()
{
    std::lock_guard<std::mutex> lock(net_mutex);
    dropLocked();
    ConnectTicket ticket{host, port, ++s_connectEpoch};
    net_cond.notify_all();
    return ticket;
}

bool NetSock::conn_serv(const ConnectTicket& ticket)
{
    if (s_connectEpoch.load() != ticket.epoch) {
        return false;
    }
    int fd = do_connect(ticket.host, ticket.port, ticket.epoch);
    if (fd < 0) {
        return false;
    }
    std::lock_guard<std::mutex> lock(net_mutex);
    if (s_connectEpoch.load() != ticket.epoch) {
        // A close_server or a newer connect came in meanwhile.
        ::close(fd);
        return false;
    }
    s_current = std::make_shared<Connection>(fd, ++s_generation);
    sockfd = fd;
    is_connected = true;
    connectedLocked(*s_current);
    net_cond.notify_all();
    return true;
}

int NetSock::do_connect(const std::string& h, int p, uint64_t epoch)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Dotted IPv4 only: no name resolution, so a bad address fails before any traffic.
    if (p <= 0 || p > 65535 || inet_pton(AF_INET, h.c_str(), &addr.sin_addr) != 1) {
        return -1;
    }
    addr.sin_port = htons(static_cast<uint16_t>(p));
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        ::close(fd);
        return -1;
    }
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0 || errno == EISCONN) {
        return fd;
    }
    // EALREADY: a connect retried after EINTR is still on its way.
    if (errno != EINPROGRESS && errno != EALREADY) {
        ::close(fd);
        return -1;
    }
    ++s_connecting;
    int ready = pollFor(fd, POLLOUT, m_connectTimeoutMs, &s_connectEpoch, epoch);
    --s_connecting;
    if (ready <= 0) {
        ::close(fd);
        return -1;
    }
    int soError = 0;
    socklen_t soLen = sizeof soError;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &soLen) != 0 || soError != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void NetSock::close_server()
{
    std::lock_guard<std::mutex> lock(net_mutex);
    dropLocked();
    host.clear();
    port = -1;
    ++s_connectEpoch;
    net_cond.notify_all();
}

int NetSock::pollFor(int fd, short events, int timeoutMs, const std::atomic<uint64_t>* cancelEpoch, uint64_t epoch)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (m_stopped.load() || (cancelEpoch != nullptr && cancelEpoch->load() != epoch)) {
            return -1;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return 0;
        }
        pollfd pfd{fd, events, 0};
        int rc = ::poll(&pfd, 1, static_cast<int>(left < kPollSliceMs ? left : kPollSliceMs));
        if (rc < 0 && errno == EINTR) {
            continue;
        }
        if (rc != 0) {
            return rc;
        }
    }
}

int NetSock::recv_buf(const Connection* conn, char* buf, int len)
{
    if (buf == nullptr || conn == nullptr) {
        return -1;
    }
    int got = 0;
    int timeouts = 0;
    while (got < len && timeouts < m_timeoutLimit) {
        int rc = pollFor(conn->fd, POLLIN, m_recvTimeoutMs, nullptr, 0);
        if (rc < 0) {
            break;
        }
        if (rc == 0) {
            ++timeouts;
            netLog("[ERROR] recv time out times : %d", timeouts);
            continue;
        }
        ssize_t n = ::recv(conn->fd, buf + got, static_cast<size_t>(len - got), 0);
        if (n > 0) {
            got += static_cast<int>(n);
        } else if (n == 0) {
            netLog("[ERROR] NetSock::recv_buf error : socket shutdown by peer ");
            break;
        } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            break;
        }
    }
    return got;
}

int NetSock::send_buf(const Connection* conn, const char* buf, int len)
{
    if (buf == nullptr || conn == nullptr) {
        return -1;
    }
    int sent = 0;
    int timeouts = 0;
    while (sent < len && timeouts < m_timeoutLimit) {
        int rc = pollFor(conn->fd, POLLOUT, m_sendTimeoutMs, nullptr, 0);
        if (rc < 0) {
            break;
        }
        if (rc == 0) {
            ++timeouts;
            continue;
        }
        // MSG_NOSIGNAL: a peer that went away must not raise SIGPIPE and end the process.
        ssize_t n = ::send(conn->fd, buf + sent, static_cast<size_t>(len - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<int>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            break;
        }
    }
    return sent;
}
