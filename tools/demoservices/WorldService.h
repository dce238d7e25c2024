// The account centre and the game server as the demo plays them, on loopback: "sdkLogin" checks
// the desktop account for real and hands out a session password, "getServerList" lists the one
// game server, and the game server plays the main road (login, roles, world entry, a few NPCs
// and monsters, movement, chat echo) and keeps the link alive with time syncs as the game's
// server does. Its codec is tools/gameserver's, never the client's.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "ShopAnswers.h"
#include "httpserver/HttpServer.h"

namespace demo {

struct WorldAccount {
    std::string userId;
    std::string token;
};

// What the world looks like to the hero.
struct WorldPlan {
    std::string mapName = "demo";
    std::string mapShowName = "Demo Vale";
    int32_t heroX = 260;
    int32_t heroY = 260;
    int16_t heroSpeed = 160;
    // A role the account already has; empty: the player creates one first.
    std::string existingRole;
};

class WorldService {
public:
    // Prints through `log` (one line each, never a token or password).
    WorldService(WorldAccount account, WorldPlan plan, std::function<void(const std::string&)> log);
    ~WorldService();
    WorldService(const WorldService&) = delete;
    WorldService& operator=(const WorldService&) = delete;

    // The game server's clock sync, as often as the game's server sends it: the client's 30 s
    // silence watchdog never fires while a player plays, however long.
    static constexpr std::chrono::seconds kTimeSyncPeriod{10};

    // Starts the game server on a free loopback port; false when it cannot listen.
    bool start();
    // Runs the service's clock in real time on a thread of its own until stop().
    void runClock();
    void stop();
    // Moves the service's clock on; a logged-in player gets a time sync at every full period.
    // Returns the syncs sent.
    int passTime(std::chrono::milliseconds elapsed);
    int gamePort() const { return m_game.port(); }

    // Routes "/user/sdkLogin" and "/app/getServerList" on the account centre.
    void serveAccountCentre(testpeer::HttpServer& centre);

    // Counts of requests of one type the game server has seen, and the requests it could not
    // parse or did not expect.
    int seen(uint32_t type);
    int unexpected();

    // Sends a message of the server's own accord (the window tour asks for the windows a server
    // message opens); false before the client is connected.
    bool push(uint32_t type, const wire::Bytes& payload);
    // A time sync after what was pushed; the client handles messages in order, so once its answer
    // is back (answeredSync() reaches the returned number) it has handled everything before it.
    // 0 when there is no client to send it to.
    int32_t pushSync();
    int32_t answeredSync();

private:
    struct Role {
        int32_t id = 0;
        std::string name;
        int8_t career = 0;
        int8_t sex = 0;
        int16_t level = 1;
        ShopState shop;  // the hero's money and what it bought
    };
    void onRequest(const wire::Request& request);
    void reply(uint32_t type, int32_t seq, const wire::Bytes& payload);
    wire::Bytes roleList();
    wire::Bytes heroRecord(const Role& role);
    // The hero's record and the choice's answer (under the lock).
    void heroChosen(int32_t seq);
    wire::Bytes worldEntry();
    wire::Bytes npcsOnEntry();
    wire::Bytes monstersAround();
    void note(const std::string& line);
    void sendTimeSync();  // under the lock

    WorldAccount m_account;
    WorldPlan m_plan;
    std::function<void(const std::string&)> m_log;
    GameServer m_game;

    std::mutex m_mutex;
    std::string m_sessionPassword;  // handed out by the last good "sdkLogin"
    bool m_loggedIn = false;
    std::deque<Role> m_roles;  // stable addresses: m_hero points in
    Role* m_hero = nullptr;
    int32_t m_nextRoleId = 1001;
    std::map<uint32_t, int> m_seen;
    int m_unexpected = 0;
    int m_malformedSeen = 0;
    int32_t m_serverSeq = 1;
    int32_t m_answeredSync = 0;  // the sequence number of the last time sync the client answered
    std::chrono::milliseconds m_clock{0};
    std::chrono::milliseconds m_nextSync{kTimeSyncPeriod};

    std::thread m_clockThread;
    std::mutex m_clockMutex;
    std::condition_variable m_clockCond;
    bool m_clockStopped = false;
};

}  // namespace demo
