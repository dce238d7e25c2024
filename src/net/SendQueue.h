#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "net/NetSock.h"

class Message;

// Request frames waiting for the send thread, which writes each one whole.
class SendQueue : public NetSock {
public:
    SendQueue();
    ~SendQueue() override;

    bool init();
    bool start();
    // Takes ownership; dropped at once when not connected or not a finished frame.
    void push(Message* message);
    void reset();
    // Drops the requests pushed for connection `generation` or older.
    void resetUpTo(uint64_t generation);
    void stop();
    // Waits for the thread to end after stop().
    void join();

    size_t pendingCount();

protected:
    // Takes a new connection as its own, so requests pushed right after the connect (the login)
    // are kept for it.
    void connectedLocked(const Connection& conn) override;

private:
    void send();
    // Ends the write of m_inFlight: frees it when a reset dropped it meanwhile, or, when `done`,
    // takes it off the queue and frees it.
    void finishInFlight(bool done);

    std::thread m_thread;
    // Each request with the connection it was pushed for, so a clean-up after one link
    // fails never takes a request meant for the next.
    struct Pending {
        Message* message;
        uint64_t generation;
    };
    std::deque<Pending> m_queue;
    std::mutex m_queueMutex;
    std::condition_variable m_queueCond;
    std::atomic<uint64_t> m_lastUsed{0};
    // The head request the send thread is writing (under m_queueMutex); a reset that drops it
    // only marks it.
    Message* m_inFlight = nullptr;
    bool m_inFlightDropped = false;
    bool m_initialised = false;
};
