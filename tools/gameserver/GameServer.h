#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "WireCodec.h"

// A scripted game server on 127.0.0.1 for tests. One thread accepts and reads
// client frames (a newer client replaces the older one); the test thread
// sends frames, optionally split into small writes, and injects faults.
class GameServer {
public:
    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on an ephemeral port; returns it (0 on failure).
    int start();
    void stop();
    int port() const { return m_port; }

    // Called on the server thread for every parsed request; may send replies.
    void onRequest(std::function<void(const wire::Request&)> fn);

    // Sends bytes to the current client in writes of at most `chunk` bytes
    // (0: one write). False when there is no client or the write failed.
    bool send(const wire::Bytes& bytes, size_t chunk = 0);
    // Closes the current client's socket.
    void closeClient();

    // Bounded waits; false on time-out. The default ceiling is far above a normal wait, so a
    // loaded machine makes a test slower, never red.
    bool waitForClients(int count, std::chrono::milliseconds limit = std::chrono::seconds(60));
    bool waitForRequests(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(60));
    bool waitForDisconnect(std::chrono::milliseconds limit = std::chrono::seconds(60));

    std::vector<wire::Request> requests();
    void clearRequests();
    int clientsAccepted();
    bool hasClient();
    // Frames the server could not parse.
    int malformedFrames();

private:
    void serve();
    void dropClientLocked();

    int m_listenFd = -1;
    int m_port = 0;
    int m_clientFd = -1;
    int m_wakeFds[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;

    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<wire::Request> m_requests;
    int m_accepted = 0;
    int m_malformed = 0;
    std::function<void(const wire::Request&)> m_onRequest;
    // Serialises writes from the test thread and from onRequest callbacks.
    std::mutex m_sendMutex;
};
