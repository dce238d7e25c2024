#pragma once

#include <atomic>
#include <cstdint>

#include "net/NetSock.h"

class EmptyMessageHandler;
class Message;
class RecvQueue;
class SendQueue;

// The game's one point of contact with the connection: owns the two queues
// and their threads, connects, sends, pumps received messages once a frame and
// answers the server's time sync on the receive thread.
class NetworkLogic {
public:
    NetworkLogic() = delete;

    // Messages handed to the handler per frame; the rest wait in order.
    static constexpr int kMaxMessagesPerFrame = 30;

    static bool init();
    static bool start();
    // Blocks up to the connect time-out; 1 when connected, else 0.
    static int connect_server();
    // The same for a connect asked for earlier (NetSock::beginConnect), typically on another thread.
    static int connect_server(const NetSock::ConnectTicket& ticket);
    static void disconnect_server();
    // Takes the message; deleted unsent when not connected or not a good frame.
    static void send_message(Message* message);

    static bool handle_message();
    // Answers TIME_SYNC_REQ on the receive thread; true when it did.
    static bool needProcessIntime(Message* message);

    static void addNetworkTimeElapse(float dt);
    static float getNetworkTimeElapse();
    static void setNetworkTimeElapse(float t);

    static EmptyMessageHandler* getHandler();
    // The game's handler (MessageHandler); nullptr restores the default warnings.
    static void setHandler(EmptyMessageHandler* handler);

    // Client time minus server time, learnt at the first time sync.
    static int64_t getDeltaTime();
    static bool hasDeltaTime();

    static bool isConnected();

    // Stops and joins both threads and frees the queues, for a clean process
    // exit; start() may be called again afterwards.
    static void shutdown();
    // Forgets the learnt time delta (a fresh session in tests).
    static void resetTimeSync();

    static SendQueue* sendQueue();
    static RecvQueue* recvQueue();
};
