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

bool SendQueue::conn_serv()
{
    if (!NetSock::conn_serv()) {
        return false;
    }
    if (ConnectionPtr conn = currentConnection()) {
        m_lastUsed = conn->generation;
    }
    return true;
}

void SendQueue::push(Message* message)
{
    std::unique_ptr<Message> owned(message);
    if (!owned || !is_connected.load() || owned->getData() == nullptr || !owned->getBuffer().good()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(owned.release());
    }
    m_queueCond.notify_all();
}

void SendQueue::reset()
{
    std::deque<Message*> dropped;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        dropped.swap(m_queue);
    }
    for (Message* m : dropped) {
        delete m;
    }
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
        // A connection made behind the queue's back: what was queued belongs to an older one.
        if (conn->generation != m_lastUsed.load()) {
            m_lastUsed = conn->generation;
            reset();
        }
        // Not kept while idle: a dropped connection's descriptor must close now, not at the next request.
        conn.reset();
        std::unique_ptr<Message> message;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_queueCond.wait(lock, [this] { return !m_queue.empty() || m_stopped.load(); });
            if (m_stopped) {
                return;
            }
            // The thread owns the frame while writing it, so a stop or reset cannot free it underneath.
            message.reset(m_queue.front());
            m_queue.pop_front();
        }
        {
            std::unique_lock<std::mutex> lock(net_mutex);
            net_cond.wait(lock, [this] { return is_connected.load() || m_stopped.load(); });
            if (m_stopped) {
                return;
            }
            conn = currentConnection_locked();
        }
        if (!conn || conn->generation != m_lastUsed.load()) {
            // Pushed for a connection that is gone; the next round drops the rest.
            continue;
        }
        int len = message->getLength();
        int sent = send_buf(conn.get(), message->getData(), len);
        netLog("======> send msg: 0x%08x", static_cast<unsigned>(message->getType()));
        if (sent != len) {
            if (dropIfCurrent(conn.get())) {
                netLog("[ERROR] SendQueue sent data length error");
            }
            reset();
        }
    }
}
