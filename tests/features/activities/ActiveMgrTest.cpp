/*
 * Checks the activity store by feeding it records, states and claims, first through direct calls
 * and at the end through dispatched server messages. What comes back is read in three ways: the
 * store's lookups, the events it posts and the mark calls it makes. The store is a singleton, so
 * the fixture gives it a sink and destroys it after each test. Several activity types share one
 * menu button, which is why many checks concern when a mark may be taken away again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "ActiveRecords.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "resources/ResManager.h"
#include "ui/TipsCenter.h"
#include "ui/WaitingLayer.h"

namespace {

constexpr uint32_t kActiveResDataReq = 0x00000911u;
constexpr uint32_t kActiveAwardDataReq = 0x00000912u;
// An answer has the number of its request with the top bit set: 0x911 is answered by 0x80000911.
// The state update has that bit clear.
constexpr uint32_t kActiveResDataRes = 0x80000911u;
constexpr uint32_t kGainActiveAwardRes = 0x80000913u;
constexpr uint32_t kActiveStateUpdate = 0x00000923u;

// Writes each call as mark, sign and button, so "flag+1" means that the flag was set on button 1.
struct Marks : HUDMarkSink {
    std::vector<std::string> log;
    void addNoticeFlagForHUDMenuItem(int kind) override { log.push_back("flag+" + std::to_string(kind)); }
    void removeNoticeFlagForHUDMenuItem(int kind) override { log.push_back("flag-" + std::to_string(kind)); }
    void addOutsideLightForHUDMenuItem(int kind) override { log.push_back("light+" + std::to_string(kind)); }
    void removeOutsideLightForHUDMenuItem(int kind) override { log.push_back("light-" + std::to_string(kind)); }
};

using activetest::records;

// The store's records, states and marks with a sink of the test's own: it keeps every mark call in
// order (a flag set twice, a light against a flag), which the HUD page's mask cannot show. The
// claims' tip, the HUD's own mark and the requests' waiting layer are in ActiveMgrWindowsTest.
class ActiveMgrTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        Global::Instance();
        UiWorld::SetUp();
        for (const char* name : {ActiveMgr::kRecvActTypeData, ActiveMgr::kRecvActData, ActiveMgr::kActStateChg,
                                 ActiveMgr::kAwardGained, ActiveMgr::kRechargeItemChange}) {
            notes().listen(name);
        }
        // The store calls this sink through a pointer. TearDown destroys the store while the
        // fixture and its member still exist, so the pointer does not outlive the sink.
        mgr()->setHUDMarks(&m_marks);
    }
    void TearDown() override {
        ActiveMgr::DestoryInstance();
        WaitingLayer::purgeInstance();
        TipsCenter::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    static ActiveMgr* mgr() { return ActiveMgr::Instance(); }
    // The values posted under the name, in order.
    std::vector<int> valuesOf(const std::string& name) {
        std::vector<int> out;
        for (const auto& e : notes().events()) {
            if (e.name == name) out.push_back(e.value);
        }
        return out;
    }
    Marks m_marks;
};

TEST(ActiveMgrButtons, ActivityTypesMapToMenuButtons) {
    struct Case { int32_t type; int button; };
    // Button 0 stands for no button. Types 20001 to 20003 share button 1, and 29999 and 30000 show
    // the border from which types lead to button 11.
    for (const Case& c : {Case{20001, 1}, Case{20002, 1}, Case{20003, 1}, Case{20004, 0}, Case{20005, 2},
                          Case{20006, 8}, Case{20007, 0}, Case{20014, 0}, Case{20015, 2}, Case{29999, 0},
                          Case{30000, 11}, Case{40001, 11}, Case{1, 0}}) {
        EXPECT_EQ(ActiveMgr::getHUDBtnTypeForActiveType(c.type), c.button) << c.type;
    }
}

TEST_F(ActiveMgrTest, TypeRecordsAreFilledFromTheParallelListsAndLookedUp) {
    ActiveMgr::Records list = records({7, 8, 9});
    // Shorter state and claims lists than records: the last record keeps its defaults.
    mgr()->receiveTypeData(20015, list, {"1/3", "2/3", "3/3"}, std::string("\x01\x02", 2), std::string("\x05", 1));
    // The store takes the records over and leaves the caller's list empty.
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(mgr()->getActiveCountForType(20015), 3);
    EXPECT_EQ(mgr()->getActiveDataForTypeAtIdx(20015, 1)->getProcess(), "2/3");
    EXPECT_EQ(mgr()->getActiveState(8), 2);
    EXPECT_EQ(mgr()->getActiveState(9), 0);
    EXPECT_EQ(mgr()->getActiveDataForId(7)->getLeftCount(), 5);
    EXPECT_EQ(mgr()->getActiveDataForId(9)->getActiveTypeId(), 20015);
    EXPECT_EQ(mgr()->getActiveTypeByActiveId(9), 20015);
    EXPECT_EQ(mgr()->getActiveTypeByActiveId(99), -1);
    // Three records have the indices 0 to 2, so 3 and -1 both give null. An unknown id gives null
    // or, when its type is asked for, -1.
    EXPECT_EQ(mgr()->getActiveDataForTypeAtIdx(20015, 3), nullptr);
    EXPECT_EQ(mgr()->getActiveDataForTypeAtIdx(20015, -1), nullptr);
    // Id 7 exists, but under type 20015; the lookup needs both to match.
    EXPECT_EQ(mgr()->getActiveDataForTypeAndId(20004, 7), nullptr);
    EXPECT_EQ(mgr()->getActiveCountForType(20004), 0);
    EXPECT_EQ(valuesOf(ActiveMgr::kRecvActTypeData), (std::vector<int>{20015}));

    // Award details land on the record and stay until it is replaced.
    std::vector<std::unique_ptr<ClientTradeItem>> first;
    first.push_back(std::make_unique<ClientTradeItem>());
    std::vector<std::unique_ptr<ClientTradeItem>> second;
    mgr()->receiveAwardData(8, first, second, 3, 2);
    EXPECT_EQ(mgr()->getAwardCountForActiveId(8), 1);
    EXPECT_NE(mgr()->getAwardItemAtIdx(8, 0), nullptr);
    EXPECT_EQ(mgr()->getAwardItemAtIdx(8, 1), nullptr);
    EXPECT_EQ(mgr()->getActiveDataForId(8)->getVipLevel(), 3);
    // No record has id 99, so the details are dropped and no event is posted: the list of events
    // still holds just 8.
    mgr()->receiveAwardData(99, first, second, 3, 2);
    EXPECT_EQ(valuesOf(ActiveMgr::kRecvActData), (std::vector<int>{8}));

    list = records({1});
    // Setting a type's data replaces its whole list, so id 8 is gone although the new list does
    // not mention it.
    mgr()->setActiveData(20015, list);
    EXPECT_EQ(mgr()->getActiveDataForId(8), nullptr);
    mgr()->removeDataForType(20015);
    // A removed type gives null, not an empty list.
    EXPECT_EQ(mgr()->getActiveDatasForType(20015), nullptr);
}

TEST_F(ActiveMgrTest, StateNoticesKeepUngainedIdsAndButtonMarks) {
    ActiveMgr::Records list = records({5});
    mgr()->setActiveData(20004, list);
    // Kind 0: the record changes, no list and no button.
    mgr()->notifyStateUpdate(20004, 5, 1);
    EXPECT_EQ(mgr()->getActiveState(5), 1);
    EXPECT_FALSE(mgr()->hasActiveForTypeUngained(ActiveMgr::kAnyType));
    EXPECT_TRUE(m_marks.log.empty());
    EXPECT_EQ(valuesOf(ActiveMgr::kActStateChg), (std::vector<int>{5}));

    // Twice claimable is listed once; the hub question sees any type.
    mgr()->notifyStateUpdate(20001, 11, 1);
    mgr()->notifyStateUpdate(20001, 11, 1);
    mgr()->notifyStateUpdate(20002, 12, 1);
    mgr()->notifyStateUpdate(20006, 13, 1);
    // The second notice for id 11 neither lists it again nor marks the button again.
    EXPECT_EQ(mgr()->getUngainedIds().at(20001), (std::vector<int32_t>{11}));
    EXPECT_TRUE(mgr()->hasActiveForTypeUngained(ActiveMgr::kAnyType));
    EXPECT_TRUE(mgr()->willAddExclamationToHUDBtn(1));
    EXPECT_FALSE(mgr()->willAddExclamationToHUDBtn(2));
    // The flag is set twice because types 20001 and 20002 each got their first id and both lead to
    // button 1. Button 8 gets a light instead of a flag.
    EXPECT_EQ(m_marks.log, (std::vector<std::string>{"flag+1", "flag+1", "light+8"}));
    m_marks.log.clear();

    // Sign-in's last id goes but level packages still wait: button 1 keeps its flag.
    mgr()->notifyStateUpdate(20001, 11, 2);
    EXPECT_TRUE(m_marks.log.empty());
    mgr()->notifyStateUpdate(20002, 12, 2);
    mgr()->notifyStateUpdate(20006, 13, 2);
    EXPECT_EQ(m_marks.log, (std::vector<std::string>{"flag-1", "light-8"}));
    EXPECT_EQ(valuesOf(ActiveMgr::kActStateChg), (std::vector<int>{5})) << "no records of those types";

    // Recharge items in states 0 and 2 only tell the recharge centre.
    mgr()->notifyStateUpdate(20013, 40, 2);
    mgr()->notifyStateUpdate(20013, 41, 0);
    EXPECT_EQ(valuesOf(ActiveMgr::kRechargeItemChange), (std::vector<int>{40, 41}));

    // Marks a type as waiting without naming an id. purgeData must clear this along with the
    // records.
    mgr()->setUngained(20003, true);
    EXPECT_TRUE(mgr()->hasUngained());
    mgr()->purgeData();
    EXPECT_FALSE(mgr()->hasUngained());
    EXPECT_EQ(mgr()->getActiveCountForType(20004), 0);
}

TEST_F(ActiveMgrTest, TheWelfareButtonAlsoFollowsTheCurrentVipLevelsPackage) {
    std::vector<std::unique_ptr<Welfare>> welfares;
    for (const char* name : {"vipWelfareLevel0", "vipWelfareLevel3"}) {
        welfares.push_back(std::make_unique<Welfare>());
        welfares.back()->type = WelfareManager::kVipType;
        welfares.back()->name = name;
        welfares.back()->state = 2;
    }
    // back() is the package made last, for level 3; the one for level 0 keeps state 2 and is not
    // claimable.
    welfares.back()->state = WelfareManager::kClaimable;
    WelfareManager::Instance()->setWelfares(welfares);
    struct Case { int16_t level; bool mark; };
    // Level 4 has no package and gives no mark. Level 259 counts as 3, as if only its low byte
    // were used: 259 - 256 = 3.
    for (const Case& c : {Case{0, false}, Case{3, true}, Case{4, false}, Case{256 + 3, true}}) {
        VIPManager::Instance()->setCurVipLevel(c.level);
        EXPECT_EQ(mgr()->willAddExclamationToHUDBtn(1), c.mark) << c.level;
        EXPECT_FALSE(mgr()->willAddExclamationToHUDBtn(2));
    }
    // The package keeps button 1's flag when sign-in's last id goes.
    VIPManager::Instance()->setCurVipLevel(3);
    mgr()->addUngainedActiveId(20001, 1);
    // This empties the list of type 20001, which would normally take the flag off. The log must
    // hold no "flag-1", since the level 3 package is still claimable.
    mgr()->setUngainedActiveGained(1);
    EXPECT_EQ(m_marks.log, (std::vector<std::string>{"flag+1"}));
    // The fixture's TearDown does not destroy these two managers, so the test does it, or their
    // package and level would reach the next test.
    WelfareManager::DestoryInstance();
    VIPManager::DestoryInstance();
}

TEST_F(ActiveMgrTest, TheServersListsStatesAndClaimsArriveThroughTheReactions) {
    MessageHandler& handler = *MessageHandler::shared();
    // Two activities of type 20015 with their progress, states and claims left.
    Wire list;
    list.i32(20015).count(2);
    // Each activity is its id, a text and two empty lists. Progress, states and claims follow
    // after the last activity as three lists matched by position.
    for (int32_t id : {1, 2}) list.i32(id).str("a" + std::to_string(id)).i32s({}).strs({});
    // The lengths are given because the state bytes begin with a zero, which would otherwise end
    // the string. Activity 1 gets state 0 and one claim, activity 2 gets state 1 and two claims.
    list.strs({"1/3", "3/3"}).block(std::string("\x00\x01", 2)).block(std::string("\x01\x02", 2));
    dispatch(handler, kActiveResDataRes, list.bytes());
    ASSERT_EQ(mgr()->getActiveCountForType(20015), 2);
    EXPECT_EQ(mgr()->getActiveDataForId(1)->getProcess(), "1/3");
    EXPECT_EQ(mgr()->getActiveState(2), 1);

    dispatch(handler, kActiveStateUpdate, Wire().i32(20015).i32(1).i8(1).bytes());
    EXPECT_EQ(mgr()->getActiveState(1), 1);
    EXPECT_TRUE(mgr()->hasActiveForTypeUngained(20015));
    // A granted claim takes activity 2 from two claims to one, so it stays in state 1.
    dispatch(handler, kGainActiveAwardRes, Wire().i32(2).i8(1).str("").bytes());
    EXPECT_EQ(mgr()->getActiveState(2), 1) << "two claims were left";
    EXPECT_EQ(mgr()->getActiveDataForId(2)->getLeftCount(), 1);
}

}  // namespace
