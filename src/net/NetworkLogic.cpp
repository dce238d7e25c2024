#include "net/NetworkLogic.h"

#include <memory>
#include <mutex>

#include "app/Global.h"
#include "net/EmptyMessageHandler.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"
#include "net/MessageUpdate.h"
#include "net/NetworkEvents.h"
#include "net/RecvQueue.h"
#include "net/SendQueue.h"

namespace {
// The server's time-sync request; answered on the receive thread, never pumped.
constexpr int32_t kTimeSyncReqType = 0;

std::mutex g_queuesMutex;
std::unique_ptr<SendQueue> g_send;
std::unique_ptr<RecvQueue> g_recv;
std::atomic<SendQueue*> g_sendPtr{nullptr};
std::atomic<RecvQueue*> g_recvPtr{nullptr};

std::atomic<float> g_idleTime{0.0f};

EmptyMessageHandler g_defaultHandler;
std::atomic<EmptyMessageHandler*> g_handler{nullptr};
} // namespace

bool NetworkLogic::init()
{
    std::lock_guard<std::mutex> lock(g_queuesMutex);
    if (!g_send) {
        g_send = std::make_unique<SendQueue>();
        g_sendPtr = g_send.get();
    }
    if (!g_recv) {
        g_recv = std::make_unique<RecvQueue>();
        g_recvPtr = g_recv.get();
    }
    return true;
}

bool NetworkLogic::start()
{
    init();
    std::lock_guard<std::mutex> lock(g_queuesMutex);
    return g_send->start() && g_recv->start();
}

int NetworkLogic::connect_server()
{
    return connect_server(NetSock::beginConnect());
}

int NetworkLogic::connect_server(const NetSock::ConnectTicket& ticket)
{
    if (!start()) {
        return 0;
    }
    SendQueue* send = g_sendPtr.load();
    g_recvPtr.load()->init();
    send->init();
    return send->conn_serv(ticket) ? 1 : 0;
}

void NetworkLogic::disconnect_server()
{
    if (SendQueue* send = g_sendPtr.load()) {
        send->close_server();
    }
    MessageUpdate::stopUpdateIfRunning();
}

void NetworkLogic::send_message(Message* message)
{
    std::unique_ptr<Message> owned(message);
    SendQueue* send = g_sendPtr.load();
    // A frame whose buffer could not grow has no header; it must never reach the wire.
    if (!owned || send == nullptr || !owned->getBuffer().good()) {
        return;
    }
    send->push(owned.release());
}

bool NetworkLogic::handle_message()
{
    RecvQueue* recv = g_recvPtr.load();
    if (recv == nullptr) {
        return false;
    }
    NetworkEvents& events = NetworkEvents::current();
    bool handled = false;
    bool awaited = false;
    for (int i = 0; i < kMaxMessagesPerFrame; ++i) {
        std::unique_ptr<Message> message(recv->pop());
        if (!message) {
            break;
        }
        handled = true;
        if (events.checkWaitingMsgBySeqNum(message->getSeqNum())) {
            awaited = true;
        }
        netLog("<------ recv msg: 0x%08x", static_cast<unsigned>(message->getType()));
        GameMessageFactory::handleMessage(message.get(), getHandler());
    }
    if (awaited) {
        events.postNewWaitingMsgNotifi();
    }
    return handled;
}

bool NetworkLogic::needProcessIntime(Message* message)
{
    if (message == nullptr || message->getType() != kTimeSyncReqType) {
        return false;
    }
    int64_t serverTime = message->getBuffer().readInt64();
    // Local minus server time must not overflow: a clock this far out is taken but not answered.
    if (!Global::isPlausibleTime(serverTime)) {
        netLog("[WARNING] time sync out of range: %lld", static_cast<long long>(serverTime));
        return true;
    }
    NetworkEvents& events = NetworkEvents::current();
    int64_t clientTime = events.systemTimeMs();
    int64_t estimate;
    // The game's own delta (0 = not learnt): leaving the world clears it, so the next sync learns again.
    const int64_t delta = events.deltaTime();
    if (delta == 0) {
        events.setDeltaTime(clientTime - serverTime);
        estimate = serverTime;
    } else {
        estimate = clientTime - delta;
    }
    // Reset before the answer leaves, so whoever sees the answer also sees the watchdog reset.
    setNetworkTimeElapse(0.0f);
    send_message(GameMessageFactory::construct_TIME_SYNC_RES(message->getSeqNum(), serverTime, estimate));
    return true;
}

void NetworkLogic::addNetworkTimeElapse(float dt)
{
    float cur = g_idleTime.load();
    while (!g_idleTime.compare_exchange_weak(cur, cur + dt)) {
    }
}

float NetworkLogic::getNetworkTimeElapse()
{
    return g_idleTime.load();
}

void NetworkLogic::setNetworkTimeElapse(float t)
{
    g_idleTime = t;
}

EmptyMessageHandler* NetworkLogic::getHandler()
{
    EmptyMessageHandler* h = g_handler.load();
    return h != nullptr ? h : &g_defaultHandler;
}

void NetworkLogic::setHandler(EmptyMessageHandler* handler)
{
    g_handler = handler;
}

int64_t NetworkLogic::getDeltaTime()
{
    return NetworkEvents::current().deltaTime();
}

bool NetworkLogic::hasDeltaTime()
{
    return getDeltaTime() != 0;
}

bool NetworkLogic::isConnected()
{
    return NetSock::is_connected.load();
}

void NetworkLogic::shutdown()
{
    std::unique_ptr<SendQueue> send;
    std::unique_ptr<RecvQueue> recv;
    {
        std::lock_guard<std::mutex> lock(g_queuesMutex);
        g_sendPtr = nullptr;
        g_recvPtr = nullptr;
        send = std::move(g_send);
        recv = std::move(g_recv);
    }
    // Closing first wakes both threads at once. The receive thread may still be answering a
    // time sync into the send queue, so it ends before the send queue goes.
    if (send) {
        send->close_server();
    }
    if (recv) {
        recv->stop();
        recv->join();
    }
    if (send) {
        send->stop();
        send->join();
    }
}

void NetworkLogic::resetTimeSync()
{
    NetworkEvents::current().setDeltaTime(0);
}

SendQueue* NetworkLogic::sendQueue()
{
    return g_sendPtr.load();
}

RecvQueue* NetworkLogic::recvQueue()
{
    return g_recvPtr.load();
}
