// Every message the server can send, well formed (every count zero, every text empty) and built
// with the scripted server's codec, goes down the client's frame decoder and GameMessageFactory's
// dispatch into the game's MessageHandler in a running world. A message that reaches the default
// not-implemented warning has no reaction; only the list below may.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HandlerWorld.h"
#include "WireCodec.h"
#include "core/CCScene.h"
#include "ext/CCHttpClient.h"
#include "features/activities/RedPacketDataManager.h"
#include "features/gangs/GangDynamicMenuManager.h"
#include "features/items/RandomPickupManager.h"
#include "features/pets/PetDataManager.h"
#include "features/quests/MovieHouse.h"
#include "features/quests/ui/InstanceConfig.h"
#include "features/social/TalkingRecordeManager.h"
#include "features/trade/mall/FastStore.h"
#include "net/DownlinkFrame.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"
#include "net/NetworkLogic.h"
#include "net/support/IncomingRows.h"
#include "platform/AccessPlatform.h"
#include "resources/CBAnimationManager.h"
#include "resources/ResTextureCache.h"
#include "roles/SkillCenter.h"
#include "ui/AlertView.h"
#include "world/MoveManager.h"

namespace handlertest {
namespace {

using incoming::kRows;
using incoming::Row;

// The messages Reactions.def leaves without a reaction, as {why, name}.
#define REACTS_YES(NAME)
#define REACTS_NO(why) {why, REACTS_NAME
#define REACTS_NAME(NAME) #NAME},
#define R(NAME, REACTS, PARAMETERS) REACTS_##REACTS(NAME)
const std::pair<const char*, const char*> kWhyAndName[] = {
#include "net/Reactions.def"
};
#undef R
#undef REACTS_NAME
#undef REACTS_NO
#undef REACTS_YES

std::map<std::string, std::string> noReactionList()
{
    std::map<std::string, std::string> list;
    for (const auto& [why, name] : kWhyAndName) list.emplace(name, why);
    return list;
}

// Every store a reaction may bring up goes with the world.
class ReactionTable : public HandlerWorld {
protected:
    void TearDown() override
    {
        // The screens a reaction opened leave the stage first: leaving, they reach the stores below.
        if (cocos2d::CCScene* scene = director()->getRunningScene()) scene->removeAllChildrenWithCleanup(true);
        AccessPlatform::purge();
        director()->purgeDirector();
        MoveManager::clearTopology();
        GameAlert::DestoryInstance();
        CBAnimationManager::purgeAnimationManager();
        ResTextureCache::purgeShared();
        ResFrameCache::purgeShared();
        cocos2d::extension::CCHttpClient::destroyInstance();
        MovieHouse::DestoryInstance();
        TalkingRecordeManager::DestoryInstance();
        RandomPickupManager::DestoryInstance();
        RedPacketDataManager::DestoryInstance();
        FastStore::DestoryInstance();
        InstanceConfig::DestoryInstance();
        PetDataManager::DestoryInstance();
        GangDynamicMenuManager::DestoryInstance();
        SkillCenter::DestoryInstance();
        HandlerWorld::TearDown();
    }
};

// The message as the server sends it: one frame holding one message whose body is all zeros.
void sendThroughTheDecoder(EmptyMessageHandler& handler, uint32_t type)
{
    wire::Bytes frame = wire::xorFrame(0x5A, wire::message(type, 9, wire::Bytes(64, 0)));
    std::vector<char> body(frame.begin() + downlink::kHeadSize, frame.end());
    downlink::FrameError error =
        downlink::decodeBody(frame[0], body.data(), uint32_t(body.size()), [&](Message* raw) {
            std::unique_ptr<Message> message(raw);
            GameMessageFactory::handleMessage(message.get(), &handler);
        });
    EXPECT_EQ(error, downlink::FrameError::None);
}

} // namespace

TEST_F(ReactionTable, EveryMessageHasAReactionButTheListedOnes)
{
    expectLogLines();
    std::set<std::string> names;
    for (const Row& r : kRows) names.insert(r.name);
    const std::map<std::string, std::string> kNoReactionYet = noReactionList();
    for (const auto& [name, why] : kNoReactionYet) {
        EXPECT_TRUE(names.count(name)) << name << " is listed but the client receives no such message";
    }
    for (const Row& r : kRows) {
        testing::internal::CaptureStderr();
        sendThroughTheDecoder(handler, r.type);
        stepFrames(1);
        const std::string printed = testing::internal::GetCapturedStderr();
        const bool warned =
            printed.find(std::string("客户端没有实现协议 ") + r.protocol + " 的处理函数") != std::string::npos;
        auto listed = kNoReactionYet.find(r.name);
        if (listed == kNoReactionYet.end()) {
            EXPECT_FALSE(warned) << r.name << " reaches the default warning";
        } else {
            EXPECT_TRUE(warned) << r.name << " has a reaction now (" << listed->second
                                << "): take it off the list";
        }
    }
}

} // namespace handlertest
