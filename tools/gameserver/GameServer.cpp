/*
 * Runs a one-client TCP server on the loopback interface: a background thread polls, accepts,
 * reads and parses, while other threads send, wait and inspect. Received bytes gather in a buffer
 * until whole frames parse; each request is stored, waiters are woken, and the handler then runs
 * on that same thread. m_mutex guards the records and the handler, m_sendMutex guards writes, and
 * the client descriptor changes only under both, taken in that order. stop wakes the thread
 * through a pipe and joins it before closing what it polls.
 */
#include "GameServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

GameServer::GameServer() = default;

GameServer::~GameServer()
{
    stop();
}

int GameServer::start()
{
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0) {
        return 0;
    }
    int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname writes back into addr below.
    addr.sin_port = 0;
    socklen_t alen = sizeof addr;
    // The pipe comes last, so a failure anywhere in this chain leaves only the listening socket to
    // close. Once listen succeeds, a client may connect before the thread runs; it waits in the
    // backlog.
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listenFd, 16) != 0 ||
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &alen) != 0 ||
        ::pipe2(m_wakeFds, O_CLOEXEC) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return 0;
    }
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { serve(); });
    return m_port;
}

void GameServer::stop()
{
    // Covers a server never started or already stopped, so the destructor may follow an explicit
    // stop.
    if (!m_thread.joinable()) {
        return;
    }
    m_stop = true;
    char c = 'x';
    (void)!::write(m_wakeFds[1], &c, 1);
    // The join comes before the closes so that nothing still polls these descriptors. A request
    // handler must not call stop, since the thread cannot join itself.
    m_thread.join();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropClientLocked();
    }
    ::close(m_listenFd);
    ::close(m_wakeFds[0]);
    ::close(m_wakeFds[1]);
    m_listenFd = m_wakeFds[0] = m_wakeFds[1] = -1;
}

void GameServer::onRequest(std::function<void(const wire::Request&)> fn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onRequest = std::move(fn);
}

// The caller holds m_mutex. Taking m_sendMutex inside it lets a send in progress finish before its
// descriptor is closed; code holding m_sendMutex must not ask for m_mutex, or the two orders could
// deadlock.
void GameServer::dropClientLocked()
{
    if (m_clientFd >= 0) {
        std::lock_guard<std::mutex> sendLock(m_sendMutex);
        ::close(m_clientFd);
        m_clientFd = -1;
    }
    m_cond.notify_all();
}

bool GameServer::send(const wire::Bytes& bytes, size_t chunk)
{
    std::lock_guard<std::mutex> sendLock(m_sendMutex);
    int fd;
    {
        // m_clientFd changes only under both locks, so reading it under the send lock is enough.
        fd = m_clientFd;
    }
    if (fd < 0) {
        return false;
    }
    size_t off = 0;
    // The socket may take fewer bytes than offered, so off advances by what it took. Ten bytes
    // with a chunk of 4 go out as 4, 4 and 2 when each write is taken whole.
    while (off < bytes.size()) {
        size_t n = bytes.size() - off;
        if (chunk > 0 && n > chunk) {
            n = chunk;
        }
        // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
        // SIGPIPE, which would end the process.
        ssize_t w = ::send(fd, bytes.data() + off, n, MSG_NOSIGNAL);
        if (w < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        off += size_t(w);
    }
    return true;
}

void GameServer::closeClient()
{
    // Only the server thread closes the descriptor: closing it here while that thread
    // polls it would let the client (same process) be handed the same number.
    std::lock_guard<std::mutex> sendLock(m_sendMutex);
    if (m_clientFd >= 0) {
        ::shutdown(m_clientFd, SHUT_RDWR);
    }
}

bool GameServer::waitForClients(int count, std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // m_accepted counts every connection so far, so a count of 2 waits for a reconnect; a client
    // must also be connected now.
    return m_cond.wait_for(lock, limit, [&] { return m_accepted >= count && m_clientFd >= 0; });
}

bool GameServer::waitForRequests(size_t count, std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, limit, [&] { return m_requests.size() >= count; });
}

// Returns true at once when no client has connected yet, so wait for the client first.
bool GameServer::waitForDisconnect(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, limit, [&] { return m_clientFd < 0; });
}

std::vector<wire::Request> GameServer::requests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// This also restarts the count waitForRequests compares with; the accepted and malformed totals
// stay.
void GameServer::clearRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

int GameServer::clientsAccepted()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}

bool GameServer::hasClient()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clientFd >= 0;
}

int GameServer::malformedFrames()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_malformed;
}

void GameServer::serve()
{
    wire::Bytes pending;
    while (!m_stop) {
        int client;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            client = m_clientFd;
        }
        pollfd fds[3] = {{m_wakeFds[0], POLLIN, 0}, {m_listenFd, POLLIN, 0}, {client, POLLIN, 0}};
        // Without a client the third entry is left out. The one-second limit brings the loop back
        // to its m_stop check even when nothing arrives.
        int rc = ::poll(fds, client >= 0 ? 3 : 2, 1000);
        if (rc < 0 && errno != EINTR) {
            break;
        }
        if (rc <= 0) {
            continue;
        }
        if (fds[0].revents != 0) {
            break;
        }
        if (fds[1].revents & POLLIN) {
            int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                std::lock_guard<std::mutex> lock(m_mutex);
                // One client at a time, as the game has: a reconnect replaces the old one.
                dropClientLocked();
                std::lock_guard<std::mutex> sendLock(m_sendMutex);
                m_clientFd = fd;
                ++m_accepted;
                pending.clear();
                m_cond.notify_all();
            }
            // Poll again: the third entry still describes the client that was just replaced.
            continue;
        }
        if (client >= 0 && fds[2].revents != 0) {
            uint8_t buf[4096];
            ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) {
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_clientFd == client) {
                    dropClientLocked();
                }
                // Half a frame from this client must not be joined to the next client's bytes.
                pending.clear();
                continue;
            }
            pending.insert(pending.end(), buf, buf + n);
            // One read can hold several frames or part of one: a whole 13-byte frame plus 5 bytes
            // of the next gives one request and leaves 5 bytes pending.
            for (;;) {
                wire::Request req;
                long used = wire::parseRequest(pending.data(), pending.size(), req);
                if (used == 0) {
                    break;
                }
                std::function<void(const wire::Request&)> fn;
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    if (used < 0) {
                        ++m_malformed;
                        // With a bad length there is no telling where the next frame starts, so
                        // everything buffered goes; the connection stays open.
                        pending.clear();
                        m_cond.notify_all();
                        break;
                    }
                    m_requests.push_back(req);
                    // The handler is copied under the lock and called after it is released, so it
                    // may call requests() or onRequest() itself. Waiters are woken before it runs,
                    // so waitForRequests can return before the reply is sent.
                    fn = m_onRequest;
                    m_cond.notify_all();
                }
                pending.erase(pending.begin(), pending.begin() + used);
                if (fn) {
                    fn(req);
                }
            }
        }
    }
}
