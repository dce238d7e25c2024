#include "net/SendQueue.h"

#include <memory>

#include "net/Message.h"

SendQueue::SendQueue() = default;

SendQueue::~SendQueue()
{
    stop();
    join();
}

bool SendQueue::init()
{
    m_initialised = true;
    return true;
}

bool SendQueue::start()
{
    if (!init()) {
        return false;
    }
    if (m_thread.joinable()) {
        return true;
    }
    m_stopped = false;
    m_thread = std::thread([this] { send(); });
    return true;
}

void SendQueue::connectedLocked(const Connection& conn)
{
    // Taken before the send thread can wake on the new connection, so it never mistakes
    // its own connect for a foreign one and drops the login pushed right after.
    m_lastUsed = conn.generation;
}

void SendQueue::push(Message* message)
{
    std::unique_ptr<Message> owned(message);
    if (!owned || !is_connected.load() || owned->getData() == nullptr || !owned->getBuffer().good()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(Pending{owned.release(), m_lastUsed.load()});
    }
    m_queueCond.notify_all();
}

void SendQueue::reset()
{
    resetUpTo(UINT64_MAX);
}

void SendQueue::resetUpTo(uint64_t generation)
{
    std::deque<Pending> dropped;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        std::deque<Pending> kept;
        for (const Pending& p : m_queue) {
            (p.generation <= generation ? dropped : kept).push_back(p);
        }
        m_queue.swap(kept);
        // The frame being written is the send thread's to free once its write returns.
        for (Pending& p : dropped) {
            if (p.message == m_inFlight) {
                m_inFlightDropped = true;
                p.message = nullptr;
            }
        }
    }
    for (const Pending& p : dropped) {
        delete p.message;
    }
}

void SendQueue::finishInFlight(bool done)
{
    Message* doomed = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_inFlightDropped) {
            doomed = m_inFlight;
        } else if (done && !m_queue.empty() && m_queue.front().message == m_inFlight) {
            doomed = m_inFlight;
            m_queue.pop_front();
        }
        m_inFlight = nullptr;
        m_inFlightDropped = false;
    }
    delete doomed;
}

void SendQueue::stop()
{
    m_stopped = true;
    reset();
    {
        std::lock_guard<std::mutex> lock(net_mutex);
        net_cond.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queueCond.notify_all();
    }
}

void SendQueue::join()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

size_t SendQueue::pendingCount()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue.size();
}

void SendQueue::send()
{
    for (;;) {
        ConnectionPtr conn;
        bool foreign = false;
        {
            std::unique_lock<std::mutex> lock(net_mutex);
            net_cond.wait(lock, [this] { return is_connected.load() || m_stopped.load(); });
            if (m_stopped) {
                return;
            }
            conn = currentConnection_locked();
            // A connection made behind the queue's back: what was queued belongs to an older one.
            if (conn && conn->generation != m_lastUsed.load()) {
                m_lastUsed = conn->generation;
                foreign = true;
            }
        }
        if (!conn) {
            continue;
        }
        if (foreign) {
            resetUpTo(conn->generation - 1);
        }
        // Not kept while idle: a dropped connection's descriptor must close now, not at the next request.
        conn.reset();
        Pending next{};
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_queueCond.wait(lock, [this] { return !m_queue.empty() || m_stopped.load(); });
            if (m_stopped) {
                return;
            }
            // Left at the queue's head until written: a link that drops now keeps it counted as
            // unsent, and a reset meanwhile leaves the freeing to this thread.
            next = m_queue.front();
            m_inFlight = next.message;
        }
        {
            std::unique_lock<std::mutex> lock(net_mutex);
            net_cond.wait(lock, [this] { return is_connected.load() || m_stopped.load(); });
            if (!m_stopped) {
                conn = currentConnection_locked();
            }
        }
        if (m_stopped) {
            finishInFlight(false);
            return;
        }
        if (!conn) {
            finishInFlight(false);
            continue;
        }
        if (conn->generation != next.generation) {
            // Pushed for a link that is gone: it never goes out on a newer one ahead of that one's
            // login. A foreign connection is cleared by the next round.
            finishInFlight(false);
            if (conn->generation == m_lastUsed.load()) {
                resetUpTo(conn->generation - 1);
            }
            continue;
        }
        int len = next.message->getLength();
        int sent = send_buf(conn.get(), next.message->getData(), len);
        netLog("======> send msg: 0x%08x", static_cast<unsigned>(next.message->getType()));
        finishInFlight(true);
        if (sent != len) {
            // Every request of the failed link goes; those pushed for a newer one stay.
            resetUpTo(conn->generation);
            if (dropIfCurrent(conn.get())) {
                netLog("[ERROR] SendQueue sent data length error");
            }
        }
    }
}
