// What the handler tests share: the UI test world with the game's MessageHandler behind the real
// dispatch, and the scripted game server on the other end of a real connection, so a test feeds
// encoded messages and reads back the requests the reactions sent. ShippedHandlerWorld is the
// same over the shipped program (ShippedWorld.h), for reactions that open or fill windows.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "GameServer.h"
#include "GameStores.h"
#include "ShippedWorld.h"
#include "UiWorld.h"
#include "app/Strings.h"
#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "resources/ResManager.h"
#include "support/ConnectedServer.h"

namespace handlertest {

// Every request the client sent since the last call, in order. A marker request follows them
// down the same queue, so once it arrives nothing sent before it is still on the way.
std::vector<wire::Request> sentRequests(ConnectedServer& link);
std::vector<uint32_t> typesOf(const std::vector<wire::Request>& requests);

template <class World>
class HandlerWorldOn : public World {
protected:
    void SetUp() override {
        World::SetUp();
        ASSERT_TRUE(link.start());
    }
    void TearDown() override {
        link.stop();
        gamestores::dropAll();
        // The shipped world drops its preloaded sheets with the resource manager itself.
        if constexpr (!std::is_base_of_v<uitest::ShippedWorld, World>) {
            Strings::purgeShared();
            ResManager::purgeShared();
        }
        World::TearDown();
    }

    // One message through GameMessageFactory's dispatch into the handler under test.
    void deliver(uint32_t type, const Wire& body) { dispatch(handler, type, body.bytes()); }
    std::vector<wire::Request> sent() { return sentRequests(link); }
    std::vector<uint32_t> sentTypes() { return typesOf(sent()); }

    MessageHandler handler;
    ConnectedServer link;
};

class HandlerWorld : public HandlerWorldOn<uitest::UiWorld> {};
class ShippedHandlerWorld : public HandlerWorldOn<uitest::ShippedWorld> {};

} // namespace handlertest
