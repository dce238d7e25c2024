/*
 * Runs a receive thread that turns frames from the current connection into messages and keeps them
 * until another thread takes them with pop(). In each round recv() waits for a link, polls its
 * socket, reads the head and then the body, and has the body decoded, with processMessage() as the
 * callback that queues the result. m_queueMutex guards the queue, while net_mutex and net_cond
 * cover the connection state. A frame that can't be read or decoded empties the queue and gives up
 * the link through resetConnect().
 */
#include "net/RecvQueue.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <poll.h>

#include "net/DownlinkFrame.h"
#include "net/Message.h"
#include "net/NetworkLogic.h"

namespace {
// A stop or a disconnect is noticed within this time.
constexpr int kIdlePollMs = 500;
}

RecvQueue::RecvQueue()
    : m_body(new char[downlink::kMaxBodyLength]())
{
}

RecvQueue::~RecvQueue()
{
    // stop() has to come first: recv() leaves its loop only once m_stopped is set, so join() alone
    // could wait forever. Both must finish before the members go, because the thread uses them.
    stop();
    join();
}

bool RecvQueue::init()
{
    m_initialised = true;
    return true;
}

bool RecvQueue::start()
{
    if (!init()) {
        return false;
    }
    // A thread that has ended stays joinable until join(), so a restart after stop() needs join()
    // first.
    if (m_thread.joinable()) {
        return true;
    }
    m_stopped = false;
    m_thread = std::thread([this] { recv(); });
    return true;
}

Message* RecvQueue::pop()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (m_queue.empty()) {
        return nullptr;
    }
    Message* m = m_queue.front();
    m_queue.pop_front();
    return m;
}

bool RecvQueue::processPackages(char* block, int len)
{
    // A negative length must not reach the cast below, where -1 would become 4294967295.
    if (block == nullptr || len < 0) {
        return false;
    }
    auto error = downlink::splitBlock(block, static_cast<uint32_t>(len), [this](Message* m) { processMessage(m); });
    return error == downlink::FrameError::None;
}

void RecvQueue::processMessage(Message* message)
{
    // Owned until queued: a failed allocation on the way must not leak it.
    std::unique_ptr<Message> owned(message);
    // True means the message needs no place in the queue; it is freed on return.
    if (NetworkLogic::needProcessIntime(owned.get())) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(owned.get());
        owned.release();
    }
    // Wakes every waiter, since callers of waitForPending() may be waiting for different counts.
    m_queued.notify_all();
}

void RecvQueue::reset()
{
    std::deque<Message*> dropped;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Swapping keeps the lock short; the messages are deleted after it is released.
        dropped.swap(m_queue);
    }
    for (Message* m : dropped) {
        delete m;
    }
    std::memset(m_body.get(), 0, downlink::kMaxBodyLength);
}

void RecvQueue::resetConnect(const Connection* conn)
{
    // Cleared before the link is marked down, so whoever sees it down finds nothing stale queued.
    reset();
    if (dropIfCurrent(conn)) {
        netLog("[ERROR] RecvQueue recevied message head error");
    }
}

void RecvQueue::stop()
{
    m_stopped = true;
    // Only the queue is emptied here, not m_body, which the receive thread may still be filling.
    std::deque<Message*> dropped;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        dropped.swap(m_queue);
    }
    for (Message* m : dropped) {
        delete m;
    }
    // m_stopped is set without this mutex. Taking it before notifying means recv() has either not
    // yet tested its condition or is already waiting, so the wake-up can't fall between the two.
    std::lock_guard<std::mutex> lock(net_mutex);
    net_cond.notify_all();
}

void RecvQueue::join()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

size_t RecvQueue::pendingCount()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue.size();
}

bool RecvQueue::waitForPending(size_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    // Returns at once if enough messages are already queued; on timeout the result is the
    // condition's value at that moment.
    return m_queued.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_queue.size() >= count; });
}

void RecvQueue::recv()
{
    while (!m_stopped) {
        ConnectionPtr conn;
        {
            std::unique_lock<std::mutex> lock(net_mutex);
            net_cond.wait(lock, [this] { return is_connected.load() || m_stopped.load(); });
            if (m_stopped) {
                return;
            }
            conn = currentConnection_locked();
        }
        if (!conn) {
            continue;
        }
        if (conn->generation != m_inUse) {
            // A new connection: nothing of the old one may reach the pump.
            m_inUse = conn->generation;
            reset();
        }
        pollfd pfd{conn->fd, POLLIN, 0};
        // A timeout (0) and an error (-1) both lead back to the top, where the stop flag and the
        // current connection are looked at again. A hang-up counts as an event, so it goes on to
        // the read below.
        if (::poll(&pfd, 1, kIdlePollMs) <= 0) {
            continue;
        }
        unsigned char head[downlink::kHeadSize];
        if (recv_buf(conn.get(), reinterpret_cast<char*>(head), sizeof head) != static_cast<int>(sizeof head)) {
            resetConnect(conn.get());
            continue;
        }
        downlink::Head h = downlink::parseHead(head);
        // Tested before the read because m_body holds exactly kMaxBodyLength bytes; a body of just
        // that length still fits.
        if (h.bodyLength > downlink::kMaxBodyLength) {
            netLog("[ERROR] package length invalid body len = %u", h.bodyLength);
            resetConnect(conn.get());
            continue;
        }
        int bodyLen = static_cast<int>(h.bodyLength);
        if (bodyLen > 0 && recv_buf(conn.get(), m_body.get(), bodyLen) != bodyLen) {
            resetConnect(conn.get());
            continue;
        }
        int inflateCode = 0;
        auto error = downlink::FrameError::None;
        try {
            error = downlink::decodeBody(
                h.flag, m_body.get(), h.bodyLength, [this](Message* m) { processMessage(m); }, &inflateCode);
        } catch (const std::bad_alloc&) {
            // Nothing above this thread would catch it; the link goes down instead.
            error = downlink::FrameError::OutOfMemory;
        }
        if (error == downlink::FrameError::Inflate) {
            netLog("[ERROR] Failed to uncompress package data( errno : %d)", inflateCode);
        } else if (error != downlink::FrameError::None) {
            netLog("[ERROR] package dropped : %s", downlink::describe(error));
        }
        if (error != downlink::FrameError::None) {
            // Messages already queued from the failed frame are dropped with the rest of the
            // queue.
            resetConnect(conn.get());
        }
    }
}
