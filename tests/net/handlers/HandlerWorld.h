// What the handler tests share: the UI test world with the game's MessageHandler behind the real
// dispatch, and the scripted game server on the other end of a real connection, so a test feeds
// encoded messages and reads back the requests the reactions sent.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameServer.h"
#include "UiWorld.h"
#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "support/ConnectedServer.h"

namespace handlertest {

// Every request the client sent since the last call, in order. A marker request follows them
// down the same queue, so once it arrives nothing sent before it is still on the way.
std::vector<wire::Request> sentRequests(ConnectedServer& link);
std::vector<uint32_t> typesOf(const std::vector<wire::Request>& requests);
// The layout the client ships (under res/), as text.
std::string shippedFile(const std::string& path);

// The stores, the string table and the resource manager the reactions fill, dropped.
void dropHandlerStores();

// The handler world over a UI world: UiWorld (files of the test's own) or ShippedWorld (the
// program's start-up over the shipped res, ShippedHandlerWorld.h).
template <class World>
class HandlerWorldOn : public World {
protected:
    void SetUp() override
    {
        World::SetUp();
        ASSERT_TRUE(link.start());
    }
    void TearDown() override
    {
        link.stop();
        dropStores();
        World::TearDown();
    }
    // ShippedWorld drops the stores itself, after the sheets the resource manager preloaded.
    virtual void dropStores() {}

    // One message through GameMessageFactory's dispatch into the handler under test.
    void deliver(uint32_t type, const Wire& body) { dispatch(handler, type, body.bytes()); }
    std::vector<wire::Request> sent() { return sentRequests(link); }
    std::vector<uint32_t> sentTypes() { return typesOf(sent()); }

    MessageHandler handler;
    ConnectedServer link;
};

class HandlerWorld : public HandlerWorldOn<uitest::UiWorld> {
protected:
    void dropStores() override { dropHandlerStores(); }
    // Puts the layout the client ships (under res/) into the test's resource root.
    void useShippedLayout(const std::string& path);
};

} // namespace handlertest
