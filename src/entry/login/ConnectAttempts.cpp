/*
 * Runs each connect on a worker thread and publishes its outcome through one atomic word, which
 * resultFor() reads without taking the mutex. The mutex guards the worker list; deliver() does not
 * take it, so join() can hold it while it waits for threads to end.
 */
#include "entry/login/ConnectAttempts.h"

ConnectAttempts::ConnectAttempts(Connect connect) : m_connect(std::move(connect)) {}

// The threads capture `this`, so they must end before the members they use are destroyed.
ConnectAttempts::~ConnectAttempts() { join(); }

void ConnectAttempts::join() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Worker& worker : m_workers) {
        if (worker.thread.joinable()) worker.thread.join();
    }
    m_workers.clear();
}

unsigned ConnectAttempts::start() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Threads that have ended are joined at once; one still connecting is left to end.
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if (it->done->load()) {
            // Destroying a thread that is still joinable would terminate the program, so the join
            // comes before the erase.
            it->thread.join();
            it = m_workers.erase(it);
        } else {
            ++it;
        }
    }
    const unsigned attempt = ++m_latest;
    NetSock::ConnectTicket ticket = NetSock::beginConnect();
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_workers.push_back(Worker{std::thread([this, attempt, done, ticket = std::move(ticket)] {
                                   deliver(attempt, m_connect(attempt, ticket) ? kOk : kFailed);
                                   done->store(true);
                               }),
                               done});
    return attempt;
}

void ConnectAttempts::deliver(unsigned attempt, int code) {
    // Attempt 3 with kOk gives 3 << 8 | 1 = 769. Number and code share one word, so a reader
    // cannot pair one attempt's number with another's code.
    const uint64_t mine = static_cast<uint64_t>(attempt) << 8 | static_cast<uint64_t>(code);
    uint64_t held = m_result.load();
    // Never over a newer attempt's result: the older thread may well end last.
    while ((held >> 8) <= attempt && !m_result.compare_exchange_weak(held, mine)) {
    }
}

int ConnectAttempts::resultFor(unsigned attempt) const {
    if (attempt != m_latest.load()) return kNone;
    const uint64_t r = m_result.load();
    return (r >> 8) == attempt && (r & 0xff) ? static_cast<int>(r & 0xff) : kNone;
}

size_t ConnectAttempts::running() {
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t n = 0;
    for (const Worker& worker : m_workers) n += worker.done->load() ? 0 : 1;
    return n;
}
