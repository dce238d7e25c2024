#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

// Connection diagnostics ("[ERROR] ...", "======> send msg: ...") as one line each on the device log.
void netLog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The game-server connection state shared by the send and receive threads,
// and the socket calls both use. One connection at a time, process-wide.
class NetSock {
public:
    // One TCP connection. The descriptor is closed when the last holder lets
    // go, so a worker still inside poll/recv never sees its number reused by a
    // newer connection; the generation tells connections apart.
    struct Connection {
        Connection(int fd, uint64_t generation) : fd(fd), generation(generation) {}
        ~Connection();
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        const int fd;
        const uint64_t generation;
    };
    using ConnectionPtr = std::shared_ptr<Connection>;

    NetSock();
    virtual ~NetSock();
    NetSock(const NetSock&) = delete;
    NetSock& operator=(const NetSock&) = delete;

    // One connect as it was asked for: the target at that moment and its place among connects.
    // A newer ticket or a close_server cancels it, whenever its connect runs.
    struct ConnectTicket {
        std::string host;
        int port = -1;
        uint64_t epoch = 0;
    };
    // Drops the live connection, takes the target and cancels any connect still waiting. Taken on
    // the thread that asks, so connects are ordered by asking, not by when their threads run.
    static ConnectTicket beginConnect();

    // Connects to the ticket's target. Blocks up to the connect time-out, without holding
    // net_mutex, so a close_server or a newer ticket meanwhile is quick and cancels it; a
    // cancelled ticket fails at once and leaves a newer connection alone.
    bool conn_serv(const ConnectTicket& ticket);
    bool conn_serv() { return conn_serv(beginConnect()); }
    void close_server();

    // Sets the target under the mutex (host must be dotted IPv4).
    static void setTarget(const std::string& host, int port);

    static std::string host;
    static int port;
    static int sockfd;
    static std::atomic<bool> is_connected;
    static int nclient;
    static std::mutex net_mutex;
    static std::condition_variable net_cond;

    // The live connection, or null.
    static ConnectionPtr currentConnection();
    // Connections made since start (the latest generation).
    static uint64_t connectionCount();
    // True while a connect waits for the peer.
    static bool connecting() { return s_connecting.load() > 0; }

protected:
    // Reads exactly len bytes if it can; returns the count read, -1 for a null buffer or no connection.
    int recv_buf(const Connection* conn, char* buf, int len);
    int send_buf(const Connection* conn, const char* buf, int len);

    // Called under net_mutex as a connect made through this object goes live, before anyone is woken.
    virtual void connectedLocked(const Connection& conn) {}
    // The live connection; the caller holds net_mutex.
    static ConnectionPtr currentConnection_locked() { return s_current; }
    // Marks `conn` down if it is still the live one (host and port kept).
    static bool dropIfCurrent(const Connection* conn);

    // Lets a worker's waits end early.
    std::atomic<bool> m_stopped{false};

    const int m_connectTimeoutMs = 10000;
    const int m_recvTimeoutMs = 6000;
    const int m_sendTimeoutMs = 6000;
    const int m_timeoutLimit = 5;

private:
    // Waits for `events` on fd up to timeoutMs in short slices, so a stop is
    // seen quickly; returns poll's result (0 on time-out, -1 on error).
    int pollFor(int fd, short events, int timeoutMs, const std::atomic<uint64_t>* cancelEpoch, uint64_t epoch);
    int do_connect(const std::string& host, int port, uint64_t epoch);
    static void dropLocked();

    static ConnectionPtr s_current;
    static uint64_t s_generation;
    // Bumped by close_server and every new connect, so a connect in progress knows it was cancelled.
    static std::atomic<uint64_t> s_connectEpoch;
    static std::atomic<int> s_connecting;
};
