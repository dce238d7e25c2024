#pragma once

#include <cstdint>

class MessageUpdate;

// What the connection and the pump need of the rest of the game: the clock,
// the device's network switch, the global state's map and awaited replies,
// and the offline path. The game plugs its own in at start-up; the defaults
// keep the transport usable on its own (real clock, online, no map).
class NetworkEvents {
public:
    virtual ~NetworkEvents() = default;

    // Milliseconds since the epoch; called on the receive thread too.
    virtual int64_t systemTimeMs();
    virtual bool isNetworkOnline() { return true; }
    // Local clock minus server clock, learnt at the first time sync; 0 while not learnt. Read and
    // written on the receive thread, cleared by the game on leaving the world.
    virtual int64_t deltaTime();
    virtual void setDeltaTime(int64_t delta);
    // True while the player is in the game scene (the global state has a map).
    virtual bool hasMap() { return false; }
    // True when seqNum answers a request the game waits for.
    virtual bool checkWaitingMsgBySeqNum(int32_t seqNum) { return false; }
    // Posts "recvWaitingMsg".
    virtual void postNewWaitingMsgNotifi() {}
    // Connection lost or silent in the game: clear the server-driven buttons
    // and show the "offline" alert with `delegate` as its delegate.
    virtual void showOffline(MessageUpdate* delegate) {}
    // The offline alert was confirmed.
    virtual void goBackLoginScene() {}

    // The events in use; never null. Set before the threads start.
    static NetworkEvents& current();
    // nullptr restores the defaults. The object must outlive its use.
    static void install(NetworkEvents* events);
};
