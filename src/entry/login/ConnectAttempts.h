// The server list's connects, each on a thread of its own, numbered by attempt. A player may tap
// another server while a connect still hangs, so the threads can finish in any order: only the
// newest attempt's result is ever handed over, and a late one of an older attempt is dropped.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "net/NetSock.h"

class ConnectAttempts {
public:
    // Results; kNone while the attempt's connect is still on its way (or was superseded).
    static constexpr int kNone = -1;
    static constexpr int kOk = 1;
    static constexpr int kFailed = 2;

    // `connect` runs on the attempt's thread with the attempt's number and the ticket it took;
    // true when connected.
    using Connect = std::function<bool(unsigned attempt, const NetSock::ConnectTicket&)>;
    explicit ConnectAttempts(Connect connect);
    ~ConnectAttempts();
    ConnectAttempts(const ConnectAttempts&) = delete;
    ConnectAttempts& operator=(const ConnectAttempts&) = delete;

    // Takes the connect's ticket here, on the caller's thread, which cancels an older attempt's
    // wait at once; never waits for an older thread. Returns the attempt's number.
    unsigned start();
    // The attempt's result once its connect ended, kNone before, and always kNone for an attempt
    // a newer one replaced.
    int resultFor(unsigned attempt) const;
    // Waits for every thread (tests, shutdown).
    void join();
    // Threads still connecting.
    size_t running();

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void deliver(unsigned attempt, int code);

    Connect m_connect;
    std::mutex m_mutex;
    std::vector<Worker> m_workers;
    std::atomic<uint64_t> m_result{0};  // attempt << 8 | code
    std::atomic<unsigned> m_latest{0};
};
