// Gang pages into the gang store, the hero's gang standing and the arena's answers.
#include "HandlerWorld.h"

#include "features/gangs/GangDataManager.h"
#include "roles/Hero.h"
#include "resources/ResManager.h"
#include "net/records/PlayerBattleAgent.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"

namespace handlertest {
namespace {

constexpr uint32_t kGangListRes = 0x80000950u;
constexpr uint32_t kMemberListRes = 0x80000952u;
constexpr uint32_t kApplyJoinRes = 0x80000954u;
constexpr uint32_t kApplyListRes = 0x80000955u;
constexpr uint32_t kMemberInfoRes = 0x80000962u;
constexpr uint32_t kWantFightRes = 0x80000932u;
constexpr uint32_t kRecordRes = 0x80000936u;
constexpr int32_t kHeroId = 500;

class GangHandlersTest : public ShippedHandlerWorld {
protected:
    void SetUp() override
    {
        ShippedHandlerWorld::SetUp();
        if (HasFatalFailure()) return;
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        Hero::makeInstance(std::move(record));
    }
    void TearDown() override
    {
        AlertView::Instance()->closeViewAndClearAllData();
        GangDataManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    GangDataManager* gangs() { return GangDataManager::Instance(); }
};

TEST_F(GangHandlersTest, GangPagesGoToTheStore)
{
    Wire list;
    list.i32(1).i32(4).count(2);
    list.i32(31).str("Wolves").str("w").i32(3).i32(10).i32(30).str("Howl");
    list.i32(32).str("Cranes").str("c").i32(2).i32(12).i32(30).str("Fly");
    list.block(std::string("\x00", 1));  // one flag for two gangs
    deliver(kGangListRes, list);
    ASSERT_EQ(gangs()->getGangList().size(), 2u);
    EXPECT_EQ(gangs()->getGangList()[1]->getName(), "Cranes");
    EXPECT_EQ(gangs()->getGangListTotalPage(), 4);

    // Accepted applications mark their gang; a gang past the flags is not written.
    deliver(kApplyJoinRes, Wire().str("Wolves").i8(1));
    deliver(kApplyJoinRes, Wire().str("Cranes").i8(1));
    EXPECT_EQ(gangs()->getApplyStatus(), (std::vector<int8_t>{1}));
    deliver(kApplyJoinRes, Wire().str("Wolves").i8(0));
    EXPECT_EQ(gangs()->getApplyStatus(), (std::vector<int8_t>{1})) << "other states leave the marks";

    deliver(kMemberListRes, Wire().i32(1).i32(2).count(1).i32(77).str("Lin").i8(1).i16(30).i32(500).i32(0).i64(0).i8(1).i8(0).i8(0));
    ASSERT_EQ(gangs()->getGangMemberList().size(), 1u);
    EXPECT_EQ(gangs()->getMemberListTotalPage(), 2);

    Wire applies;
    applies.i8(0).i32(1).i32(3).count(1).i32(78).str("Mo").i8(2).i16(12).str("let me in");
    deliver(kApplyListRes, applies);
    ASSERT_EQ(gangs()->getGangApplyList().size(), 1u);
    EXPECT_EQ(gangs()->getApplyListTotalPage(), 3);
    Wire refresh;
    refresh.i8(1).i32(1).i32(9).count(0);
    deliver(kApplyListRes, refresh);
    EXPECT_EQ(gangs()->getApplyListTotalPage(), 3) << "only operation 0 writes the store";
}

TEST_F(GangHandlersTest, TheHerosGangStandingFollowsItsMemberInfo)
{
    Hero* hero = Hero::Instance();
    struct Case { const char* name; int8_t operation; int32_t player; int build; int post; };
    for (const Case& c : {Case{"set", 0, kHeroId, 10, 2}, Case{"changed", 1, kHeroId, 20, 3},
                          Case{"opening the window", 2, kHeroId, 20, 3}, Case{"another member", 1, 77, 20, 3}}) {
        SCOPED_TRACE(c.name);
        deliver(kMemberInfoRes, Wire().i8(c.operation).i32(c.player).i32(c.build + 5).i32(c.build + 1).i32(c.post + 4));
        if (c.operation == 2 || c.player != kHeroId) continue;
        EXPECT_EQ(hero->getGangBuild(), c.build + 5);
        EXPECT_EQ(hero->getGangHelptribute(), c.build + 1);
        EXPECT_EQ(hero->getGangPost(), c.post + 4);
    }
    EXPECT_EQ(hero->getGangBuild(), 25) << "the last two changed nothing";
}

TEST_F(GangHandlersTest, ArenaAnswers)
{
    deliver(kWantFightRes, Wire().i8(0).str("Cooling down"));
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    EXPECT_EQ(AlertView::Instance()->queue().front().text, "Cooling down");
    AlertView::Instance()->closeViewAndClearAllData();
    deliver(kWantFightRes, Wire().i8(0).str(""));
    EXPECT_TRUE(AlertView::Instance()->queue().empty());

    cocos2d::CCNode* oldResult = cocos2d::CCNode::create();
    UIHandle::Instance()->addChild(oldResult, 0, 48);
    deliver(kRecordRes, Wire().i8(1).count(0));
    EXPECT_EQ(UIHandle::Instance()->getChildByTag(48), oldResult) << "an empty record list does nothing";
    deliver(kRecordRes, Wire().i8(1).count(1).str("Lin").i8(1).i8(0).i32(3).i32(4).i64(5));
    cocos2d::CCNode* shown = UIHandle::Instance()->getChildByTag(48);
    EXPECT_NE(shown, oldResult) << "the last fight's result goes";
    EXPECT_NE(shown, nullptr) << "this fight's result shows";
}

} // namespace
} // namespace handlertest
