#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "net/NetSock.h"

class Message;

// Received messages waiting for the main thread's pump. The receive thread
// reads frames, unscrambles or inflates them and splits them into messages.
class RecvQueue : public NetSock {
public:
    RecvQueue();
    ~RecvQueue() override;

    bool init();
    bool start();

    // The oldest received message (the caller owns it), or null.
    Message* pop();
    // Splits a message block; false when its message lengths are malformed.
    bool processPackages(char* block, int len);
    void processMessage(Message* message);
    void reset();
    void stop();
    void join();

    size_t pendingCount();
    // Waits (bounded) until at least `count` messages are queued.
    bool waitForPending(size_t count, int timeoutMs);

private:
    void recv();
    void resetConnect(const Connection* conn);

    std::thread m_thread;
    std::deque<Message*> m_queue;
    std::mutex m_queueMutex;
    std::condition_variable m_queued;
    uint64_t m_inUse = 0;
    bool m_initialised = false;
    // Sized for the largest body the protocol allows, allocated once; each frame's messages
    // get a block of their own.
    std::unique_ptr<char[]> m_body;
};
