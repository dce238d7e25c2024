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

// Messages with no reaction yet, each with the work that gives it one. Shrinks as that work lands.
const std::map<std::string, std::string> kNoReactionYet = {
    {"RESET_ISNTANCE_INFO_RES", "roles and HUD"},
    {"GET_NPC_QUEST_LIST_RES", "none: the client does not use this answer"},
    {"SUBMIT_ITEM_RES", "none: the client does not use this answer"},
    {"SHOW_FlOWER_RES", "none: the client does not use this answer"},
    {"ALL_PERSONAL_RANK_RES", "none: the client does not use this answer"},
    {"INSTANCE_TEAM_LIST_RES", "team board"},
    {"GET_AROUND_PLAYERS_RES", "player lists"},
    {"QUERY_OUTFIT_CURRENT_RES", "forging"},
    {"QUERY_OUTFIT_PREVIEW_RES", "forging"},
    {"OUTFIT_SCORE_OPENHOLE_VIEW_RES", "forging"},
    {"MORAL_SHOP_CARGO_LIST_RES", "shops and trade"},
    {"ADD_TRANSACTION_ITEM_RES", "shops and trade"},
    {"DEL_TRANSACTION_ITEM_RES", "shops and trade"},
    {"CHANGE_TRANSACTION_STATE_RES", "shops and trade"},
    {"TRANSACTION_RESULT_NOTIFY", "shops and trade"},
    {"GET_ALL_BOURSE_ORDER_RES", "shops and trade"},
    {"GET_MY_ORDER_RES", "shops and trade"},
    {"GET_SELL_ORDER_RES", "shops and trade"},
    {"SUPER_EXCHANGE_INFO_RES", "shops and trade"},
    {"SUPER_EXCHANGE_INFO_NOTIFY_REQ", "shops and trade"},
    {"PLAYER_STALL_STATE_NOTIFY_REQ", "player shops and stalls"},
    {"CHECK_PLAYER_STALL_ITEMS_RES", "player shops and stalls"},
    {"PLAYER_SHOP_GET_CARGO_LIST_RES", "player shops and stalls"},
    {"PLAYER_SHOP_LIST_RES", "player shops and stalls"},
    {"MY_SHOP_LIST_RES", "player shops and stalls"},
    {"CREATE_SHOP_RES", "player shops and stalls"},
    {"MY_SHOP_VIEW_RES", "player shops and stalls"},
    {"PLAYER_SHOP_COMMODITY_UPDATE_RES", "player shops and stalls"},
    {"ORGANIZATION_REMOVE_MEMBER_REQ", "gangs, arena and battlefields"},
    {"BATTLE_FILED_LIST_RES", "gangs, arena and battlefields"},
    {"BATTLE_FILED_QXLJ_RANK_LIST_RES", "gangs, arena and battlefields"},
    {"TQHJ_LIST_RES", "gangs, arena and battlefields"},
    {"SEND_GANG_BATTLE_DETAIL_LIST_REQ", "gangs, arena and battlefields"},
    {"QUERY_COMPETITION_INFO_RES", "gangs, arena and battlefields"},
    {"QUERY_MY_COMPETITION_INFO_RES", "gangs, arena and battlefields"},
    {"ADD_COMPETITION_COUNT_RES", "gangs, arena and battlefields"},
    {"CLEAR_COMPETITION_COOLTIME_RES", "gangs, arena and battlefields"},
    {"QUERY_COMPETITION_RANK_RES", "gangs, arena and battlefields"},
    {"GET_GANG1_DETAIL_INFO_RES", "gangs, arena and battlefields"},
    {"GANG1_INTO_MODIFY_RES", "gangs, arena and battlefields"},
    {"GET_GANG_BUTTON_STATE_RES", "gangs, arena and battlefields"},
    {"GET_DESC_RES", "gangs, arena and battlefields"},
    {"GANG1_BATTLE_SIGNUP_LIST_REQ", "gangs, arena and battlefields"},
    {"GANG1_BATTLE_SCORE_LIST_REQ", "gangs, arena and battlefields"},
    {"DARTCAR_STATE_CHANGE_NOTIFY_REQ", "gangs, arena and battlefields"},
    {"DARTCAR_WIN_INFO_RES", "gangs, arena and battlefields"},
    {"DARTCAR_RESULT_NOTIFY_REQ", "gangs, arena and battlefields"},
    {"SHOW_BATTLE_AWARD_REQ", "gangs, arena and battlefields"},
    {"INSTANCE_SIGN_UP_RES", "activity windows"},
    {"GET_ACTIVE_RES_TYPE_DATA_RES", "activity windows"},
    {"BUY_POWER_RES", "none: the client does not use this answer"},
    {"GET_ACTIVE_TYPE_NAMES_RES", "activity windows"},
    {"GET_ACTIVE_RECHARGE_TYPE_RES", "welfare and recharge"},
    {"GET_WORSHIP_DATA_RES", "welfare and recharge"},
    {"WORSHIP_RES", "welfare and recharge"},
    {"GET_ACTIVE_CODE_AWARD_RES", "welfare and recharge"},
    {"GET_AMASS_EXP_RES", "welfare and recharge"},
    {"GET_VALID_ACTIVE_TYPE_RES", "welfare and recharge"},
    {"BREAK_EGG_INFO_RES", "welfare and recharge"},
    {"BREAK_EGG_OPERATION_RES", "welfare and recharge"},
};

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
    static std::unique_ptr<char[]> inflate(new char[downlink::kMaxRawLength]);
    wire::Bytes frame = wire::xorFrame(0x5A, wire::message(type, 9, wire::Bytes(64, 0)));
    std::vector<char> body(frame.begin() + downlink::kHeadSize, frame.end());
    downlink::FrameError error =
        downlink::decodeBody(frame[0], body.data(), uint32_t(body.size()), inflate.get(), [&](Message* raw) {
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
    for (const auto& [name, area] : kNoReactionYet) {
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
