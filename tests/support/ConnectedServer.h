// The scripted game server with the client's connection up, for tests that check what a screen sends.
#pragma once

#include "GameServer.h"
#include "net/NetSock.h"
#include "net/NetworkLogic.h"

struct ConnectedServer {
    GameServer server;

    // Starts the server, the client's threads and the connection; false when any of them fails.
    bool start() {
        if (server.start() == 0 || !NetworkLogic::start()) return false;
        NetSock::setTarget("127.0.0.1", server.port());
        return NetworkLogic::connect_server() == 1 && server.waitForClients(1);
    }

    // Stops and joins the client's threads before the server goes, so no thread outlives the test.
    void stop() {
        NetworkLogic::shutdown();
        server.stop();
    }
};
