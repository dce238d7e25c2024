// The welfare store, and the package list and claim answers through the real dispatch.
#include "net/handlers/HandlerWorld.h"

#include "UiFrames.h"

#include "app/Global.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/SignInData.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "features/activities/welfare/WelfarePackage.h"
#include "features/items/BagDataManager.h"
#include "hud/MainUIPage.h"
#include "hud/panels/RoleInfo.h"
#include "hud/panels/TargetInfo.h"
#include "roles/Hero.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDCutNode.h"
#include "ui/widgets/UDMenuItemImage.h"

namespace handlertest {
namespace {

// Delivers welfare, VIP, sign-in and code answers through the dispatch and reads back what the
// managers, the HUD marks and the tips made of them. The store cases also fill WelfareManager
// directly, to check its lookups apart from the packets. The managers are shared singletons, so
// state builds up inside a case and the order of deliveries matters; the fixture destroys them
// between cases. The last case leaves the dispatch out and checks how a package node looks in each
// state.
constexpr uint32_t kWelfareListRes = 0x80000300u;
constexpr uint32_t kWelfareAwardRes = 0x80000301u;
constexpr uint32_t kActiveCodeRes = 0x80000304u;
constexpr uint32_t kSignInDataReq = 0x00000916u;
constexpr uint32_t kSignInDataRes = 0x80000916u;
constexpr uint32_t kSignInRes = 0x80000917u;
constexpr uint32_t kVipInfoRes = 0x80000810u;
// Delivered below as the message that sets the role's standing, although its number lacks the high
// bit of an answer.
constexpr uint32_t kVipLevelReq = 0x00000811u;
constexpr uint32_t kVipFunctionRes = 0x80000812u;

// Writes one level's record, which ends with a list of use counts. The function list names
// vipTeleport with value -1 in each call, while usedKey may name another function, so a caller can
// send a count apart from the level's own functions.
Wire& vipLevel(Wire& w, int16_t level, int32_t ingots, const std::string& usedKey, int16_t used)
{
    w.i16(level).i32(ingots).str("level " + std::to_string(level));
    w.count(1).str("vipTeleport").str("Teleport").i16(-1).str("free teleports");
    return w.count(1).str(usedKey).i16(used);
}

// Makes a store record without a packet. The caller owns it until it is moved into addWelfares;
// the looks case keeps it instead.
std::unique_ptr<Welfare> welfare(const std::string& type, const std::string& name, int8_t state)
{
    auto w = std::make_unique<Welfare>();
    w->type = type;
    w->name = name;
    w->setState(state);
    return w;
}

// Writes a package with three lists of two entries. The first, 7 and 8, is read back as itemIds.
Wire& package(Wire& w, const std::string& type, const std::string& name)
{
    w.str(type).str(name).str(name + " title").i8(0).str("").str("<p>gift</p>").i32(415);
    return w.count(2).i32(7).i32(8).count(2).i32(1).i32(5).count(2).i32(-1).i32(-1);
}

// Writes a count and then one byte per state. The count comes from the string's size, so zero
// bytes are kept if the caller builds the string with an explicit length.
Wire& states(Wire& w, const std::string& bytes)
{
    w.count(static_cast<int32_t>(bytes.size()));
    for (char c : bytes) w.i8(static_cast<int8_t>(c));
    return w;
}

// Makes no hero, so a case that needs one creates and clears it itself.
class WelfareTest : public ShippedHandlerWorld {
protected:
    void TearDown() override
    {
        // Without this the packages, levels and signed days of one case would show up in the next;
        // the base fixture is taken down last.
        WelfareManager::DestoryInstance();
        VIPManager::DestoryInstance();
        ActiveMgr::DestoryInstance();
        SignInData::DestoryInstance();
        TipsCenter::DestoryInstance();
        BagDataManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    WelfareManager* store() { return WelfareManager::Instance(); }
};

// Fills the store with three types, where "gift" exists under two of them, and checks each lookup
// against that.
TEST_F(WelfareTest, StoreFilesByTypeAndNameAndFindsVipPackages)
{
    store()->addWelfares(welfare("vip", "vipWelfareLevel3", 0));
    store()->addWelfares(welfare("vip", "vipWelfareLevel12", 2));
    store()->addWelfares(welfare("daily", "gift", 1));
    store()->addWelfares(welfare("daily", "gift", 2));  // same type and name: replaces
    store()->addWelfares(welfare("weekly", "gift", 0));

    EXPECT_EQ(store()->getWelfaresOfType("daily")->size(), 1u);
    ASSERT_NE(store()->getWelfare("gift"), nullptr);
    // "daily" sorts before "weekly", so the search by name alone stops at the daily one.
    EXPECT_EQ(store()->getWelfare("gift")->type, "daily") << "types are searched in key order";
    // State 2 shows that the later record won; the first one had 1.
    EXPECT_EQ(store()->getWelfare("gift")->getState(), 2);
    EXPECT_EQ(store()->getWelfare("none"), nullptr);
    EXPECT_EQ(store()->getVipWelfareCount(), 2);
    EXPECT_EQ(store()->getVipWelfare(12)->name, "vipWelfareLevel12");
    EXPECT_EQ(store()->getVipWelfare(0), nullptr);
    // Level 3 still has state 0, and one open VIP package is enough.
    EXPECT_TRUE(store()->hasVipWelfareUngained());

    EXPECT_FALSE(store()->hasCurLevelVipWelfareUngained()) << "level 0 has no package";
    // Level 3's package has state 0, so the current level now has something to claim.
    VIPManager::Instance()->setCurVipLevel(3);
    EXPECT_TRUE(store()->hasCurLevelVipWelfareUngained());
    // 0x10C is 256 + 12, so its low byte is 12 and leads to the package added with state 2.
    VIPManager::Instance()->setCurVipLevel(static_cast<int16_t>(0x10C));
    EXPECT_FALSE(store()->hasCurLevelVipWelfareUngained()) << "low byte 12: claimed";

    store()->clear();
    EXPECT_TRUE(store()->getWelfares().empty());
    // Clearing must also empty what the VIP lookups use, not just the records by type.
    EXPECT_EQ(store()->getVipWelfareCount(), 0);
    EXPECT_FALSE(store()->hasVipWelfareUngained());
}

// Reads the level out of a package name. Missing digits, a letter before them and 99999 give no
// level, while digits in front of the text are accepted.
TEST_F(WelfareTest, VipLevelOfName)
{
    struct Case { const char* name; int level; };
    for (const Case& c : {Case{"vipWelfareLevel12", 12}, Case{"vipWelfareLevel0", 0}, Case{"vipWelfareLevel", -1},
                          Case{"vipWelfareLevelx2", -1}, Case{"vipWelfareLevel99999", -1}, Case{"3vipWelfareLevel", 3}}) {
        auto level = WelfareManager::vipLevelOfName(c.name);
        // The result may be empty; -1 stands for that in the table, which keeps it apart from
        // level 0.
        EXPECT_EQ(level ? *level : -1, c.level) << c.name;
    }
}

// Sends three packages but two states, so the third has none to match. The answer adds to the
// store and does not clear it first.
TEST_F(WelfareTest, ListAnswerGivesEachPackageItsStateAndAddsToTheStore)
{
    store()->addWelfares(welfare("daily", "kept", 0));
    Wire list;
    list.i8(1).count(3);
    package(list, "vip", "vipWelfareLevel1");
    package(list, "daily", "day1");
    package(list, "daily", "day2");
    // The length is given because the second byte is zero and would end a plain C string. By
    // position the VIP package gets 2 and day1 gets 0.
    states(list, std::string("\x02\x00", 2));
    deliver(kWelfareListRes, list);

    ASSERT_NE(store()->getWelfare("vipWelfareLevel1"), nullptr);
    const Welfare* day1 = store()->getWelfare("day1");
    ASSERT_NE(day1, nullptr);
    EXPECT_EQ(store()->getWelfare("vipWelfareLevel1")->getState(), 2);
    EXPECT_EQ(day1->getState(), 0);
    EXPECT_EQ(day1->itemIds, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(day1->description, "<p>gift</p>");
    ASSERT_NE(store()->getWelfare("day2"), nullptr) << "a package past the states is still kept";
    EXPECT_EQ(store()->getWelfare("day2")->getState(), 1) << "but not offered for claiming";
    EXPECT_NE(store()->getWelfare("kept"), nullptr);

    // One package with an empty state list: the whole answer is dropped, unlike the one above,
    // where the list was merely too short.
    Wire noStates;
    noStates.i8(1).count(1);
    package(noStates, "daily", "day9");
    states(noStates, "");
    deliver(kWelfareListRes, noStates);
    // The reverse case, a state with no package to go with, must leave the store alone too.
    Wire noPackages;
    noPackages.i8(1).count(0);
    states(noPackages, std::string(1, '\0'));
    deliver(kWelfareListRes, noPackages);
    EXPECT_EQ(store()->getWelfare("day9"), nullptr) << "an empty state list changes nothing";
    // The three are "kept", "day1" and "day2".
    EXPECT_EQ(store()->getWelfaresOfType("daily")->size(), 3u);
}

// A claim answer updates the package and then works out the HUD marks again from the whole store.
TEST_F(WelfareTest, ClaimAnswerSetsTheStateAndTheMenuMarks)
{
    // The hero is made before the claim answers arrive and cleared at the end of the case, as the
    // fixture does not do it.
    Hero::makeInstance();
    MainUIPage* page = hud();
    ASSERT_NE(page, nullptr);

    store()->addWelfares(welfare("vip", "vipWelfareLevel2", 0));
    store()->addWelfares(welfare("daily", "day1", 0));
    // Menu numbers start at 1 and bits at 0, hence the minus one: entry 1 would be bit 0.
    constexpr unsigned kVipBit = 1u << (kHUDMenuVipWelfare - 1);

    Wire claim;
    claim.str("day1").i8(2);
    deliver(kWelfareAwardRes, claim);
    EXPECT_EQ(store()->getWelfare("day1")->getState(), 2);
    // Claiming the daily package raises the VIP mark, because the marks are worked out for the
    // whole store and not just for the package named.
    EXPECT_EQ(page->getHUDNoticeMask() & kVipBit, kVipBit) << "level 2's package is still open";

    Wire vip;
    vip.str("vipWelfareLevel2").i8(2);
    deliver(kWelfareAwardRes, vip);
    EXPECT_EQ(store()->getWelfare("vipWelfareLevel2")->getState(), 2);
    // No VIP package is left with state 0, so the mark goes out.
    EXPECT_EQ(page->getHUDNoticeMask() & kVipBit, 0u);

    // Changed behind the HUD's back: the mask stays as it was until the next answer, which shows
    // that the answer does the recomputing.
    store()->getWelfare("vipWelfareLevel2")->setState(0);
    Wire unknown;
    unknown.str("nobody").i8(2);
    deliver(kWelfareAwardRes, unknown);
    EXPECT_EQ(page->getHUDNoticeMask() & kVipBit, kVipBit) << "an unknown name still recomputes the marks";
    // day1 is claimed, and the reopened VIP package does not raise the general welfare mark.
    EXPECT_EQ(page->getHUDNoticeMask() & (1u << (kHUDMenuWelfareNotice - 1)), 0u);

    Hero::clearInstance();
}

// Sends one failed and one accepted code, each with its own text.
TEST_F(WelfareTest, CodeAnswerShowsTheServersWordsWhateverTheResult)
{
    for (int8_t result : {int8_t{0}, int8_t{1}}) {
        Wire answer;
        answer.i8(result).str(result ? "code accepted" : "code unknown");
        deliver(kActiveCodeRes, answer);
    }
    TipInstance* tips = TipsCenter::Instance()->instant();
    ASSERT_NE(tips, nullptr);
    // Adds what is on screen to what still waits, since two tips sent in a row need not both be
    // showing yet.
    EXPECT_EQ(tips->bubbles().size() + tips->queued(), 2u) << "a failed code is shown like an accepted one";
}

// Runs on the real day, so the expected totals depend on whether today is day 1. Days count from 1
// and the states from 0, so today's state is at today - 1.
TEST_F(WelfareTest, SignInStatesCountTheSignedDaysAndMarkToday)
{
    SignInData* data = SignInData::Instance();
    data->signInForDay(SignInData::kToday);
    EXPECT_EQ(data->getTotalSignInCount(), 0) << "no states: nothing changes";
    EXPECT_TRUE(data->isSignInByToday()) << "states that do not reach today count as signed";

    // No states are held yet, so this has to ask the server for them.
    data->checkData();
    EXPECT_EQ(sentTypes(), (std::vector<uint32_t>{kSignInDataReq}));
    const int today = data->getToday();
    ASSERT_GE(today, 1);
    std::string states(static_cast<size_t>(today), '\x00');
    states[0] = SignInData::kSigned;
    // On day 1 this overwrites the signed state just written at index 0, which leaves no signed
    // day. On other days the first day still counts, so the total is 1.
    states[static_cast<size_t>(today - 1)] = SignInData::kMakeUp;
    Wire answer;
    answer.block(states);
    deliver(kSignInDataRes, answer);
    EXPECT_EQ(data->getTotalSignInCount(), today == 1 ? 0 : 1);
    // The answer now reaches today, and today is not marked signed.
    EXPECT_FALSE(data->isSignInByToday());

    data->checkData();
    EXPECT_TRUE(sentTypes().empty()) << "held states of today are not asked again";

    // Day -1 stands for today. On day 10 the totals run 1, 2, 2, 2, 2: the refusal changes
    // nothing, the success signs today, the repeat does not count twice, and days 0 and 11 lie
    // outside the states.
    struct Case { int8_t day; int8_t result; const char* text; int total; };
    for (const Case& c : {Case{-1, 0, "refused", today == 1 ? 0 : 1}, Case{-1, 1, "signed", today == 1 ? 1 : 2},
                          Case{-1, 1, "", today == 1 ? 1 : 2}, Case{0, 1, "", today == 1 ? 1 : 2},
                          Case{static_cast<int8_t>(today + 1), 1, "", today == 1 ? 1 : 2}}) {
        Wire signIn;
        signIn.i8(c.day).i8(c.result).str(c.text);
        deliver(kSignInRes, signIn);
        EXPECT_EQ(data->getTotalSignInCount(), c.total) << "day " << int(c.day) << " result " << int(c.result);
    }
    EXPECT_TRUE(data->isSignInByToday());
    // The sign-in replaced the make-up state that the answer had given today.
    EXPECT_EQ(data->stateOfDay(today), SignInData::kSigned);
    TipInstance* tips = TipsCenter::Instance()->instant();
    EXPECT_EQ(tips->bubbles().size() + tips->queued(), 2u) << "refused and signed texts; empty ones are not shown";

    // Drops the held states together with the count.
    data->purgeData();
    EXPECT_EQ(data->getTotalSignInCount(), 0);
    EXPECT_TRUE(data->getStates().empty());
}

// Fills the level table first, then the standing, then a single use count. The checks build on one
// another, so a new delivery in between shifts the later numbers.
TEST_F(WelfareTest, VipAnswersFillTheLevelTableTheStandingAndTheUseCounts)
{
    VIPManager* vip = VIPManager::Instance();
    EXPECT_EQ(vip->getCurLevelVipInfo(), nullptr);
    // Current and next level are both 0 here, so comparing them for equality is not enough.
    EXPECT_FALSE(vip->isVipLevelFull()) << "next level 0 is never full";

    // Level 1 gets 100 ingots and a use count of 3, level 2 gets 200 and 4.
    for (int16_t level : {int16_t{1}, int16_t{2}}) {
        Wire info;
        vipLevel(info, level, level * 100, "vipTeleport", static_cast<int16_t>(level + 2));
        deliver(kVipInfoRes, info);
    }
    // Sends level 2 again with another amount and a count for another function.
    Wire again;
    vipLevel(again, 2, 250, "vipRepair", 1);
    deliver(kVipInfoRes, again);
    ASSERT_EQ(vip->getVipInfos().size(), 2u) << "a level's record is replaced";
    EXPECT_EQ(vip->getVipInfoByLevel(2)->getNeededGlodingot(), 250);
    ASSERT_EQ(vip->getVipInfoByLevel(2)->getVipFuncs().size(), 1u);
    EXPECT_EQ(vip->getVipInfoByLevel(2)->getVipFuncs()[0]->value, -1);
    EXPECT_EQ(vip->getCurLevelVipInfo(), vip->getVipInfoByLevel(1)) << "level 1 stands in for no level";
    // The counts are kept per function and not per level: 4 from level 2 replaced 3 from level 1,
    // and the repeated answer, which names vipRepair, left it alone.
    EXPECT_EQ(vip->getUsedTimesForVipFunc("vipTeleport"), 4);
    EXPECT_EQ(vip->getUsedTimesForVipFunc("vipRepair"), 1);
    EXPECT_EQ(vip->getUsedTimesForVipFunc("never"), 0);

    Wire standing;
    // In order: current level, next level, ingots recharged so far, ingots at the next level.
    standing.i16(2).i16(3).i32(180).i32(300);
    deliver(kVipLevelReq, standing);
    EXPECT_EQ(vip->getCurVipLevel(), 2);
    EXPECT_EQ(vip->getNextVipLevel(), 3);
    EXPECT_EQ(vip->getCurRechargeGoldingot(), 180);
    EXPECT_EQ(vip->getNextRechargeGoldingot(), 300);
    EXPECT_EQ(vip->getCurLevelVipInfo(), vip->getVipInfoByLevel(2));
    Wire top;
    // Current and next level are equal and not 0, which is what a full level looks like.
    top.i16(3).i16(3).i32(300).i32(300);
    deliver(kVipLevelReq, top);
    EXPECT_TRUE(vip->isVipLevelFull());

    Wire used;
    used.str("vipTeleport").i16(5);
    deliver(kVipFunctionRes, used);
    // This answer sets the count to 5; it does not add 5 to the 4 already held.
    EXPECT_EQ(vip->getUsedTimesForVipFunc("vipTeleport"), 5);

    // The current level is 3 since the last standing, so level 3's package is the one found.
    store()->addWelfares(welfare("vip", "vipWelfareLevel3", 0));
    EXPECT_EQ(vip->getCurLevelVipWelfare(), store()->getVipWelfare(3));

    // Clears what belongs to the role, its standing and use counts.
    vip->reset();
    EXPECT_EQ(vip->getCurVipLevel(), 0);
    EXPECT_EQ(vip->getNextRechargeGoldingot(), 0);
    EXPECT_EQ(vip->getUsedTimesForVipFunc("vipTeleport"), 0);
    EXPECT_EQ(vip->getVipInfos().size(), 2u) << "the level table is the same for every role";
}

// Puts one package node through the states in turn, so each step also checks that the looks of the
// step before are undone.
TEST_F(WelfareTest, PackageLooksFollowTheState)
{
    using cocos2d::ccColor3B;
    // The shipped program has no item icons yet: the case brings the default one.
    uitest::addPicture(WelfarePackage::kDefaultIcon, 60, 60);
    auto record = welfare("daily", "day1", 0);
    record->title = "Day 1";
    record->iconId = 987654;  // no such picture: the default icon stands in
    // The node gets a plain pointer, so the record must outlive it; the unique_ptr holds it to the
    // end of the case.
    WelfarePackage* package = WelfarePackage::create(record.get());
    ASSERT_NE(package, nullptr);
    ASSERT_NE(package->getIcon(), nullptr);
    EXPECT_EQ(package->getTitle()->getString(), std::string("Day 1"));
    cocos2d::CCSpriteFrameCache* frames = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();

    struct Case { int state; const char* background; ccColor3B icon; ccColor3B title; bool got; };
    const ccColor3B lit{255, 255, 255}, grey{100, 100, 100}, green{0, 255, 0}, gold{255, 212, 120};
    // State 0 alone has the claimable background, lit icon and gold title. State 2 comes twice to
    // show that the mark is not added again, and 1 follows it to show that the mark is taken off.
    for (const Case& c : {Case{0, WelfarePackage::kClaimableBackground, lit, gold, false},
                          Case{2, WelfarePackage::kBackground, grey, green, true},
                          Case{2, WelfarePackage::kBackground, grey, green, true},
                          Case{1, WelfarePackage::kBackground, grey, green, false},
                          Case{3, WelfarePackage::kBackground, grey, green, false}}) {
        package->setState(c.state);
        EXPECT_TRUE(package->isFrameDisplayed(frames->spriteFrameByName(c.background))) << c.state;
        const ccColor3B icon = package->getIcon()->getColor(), title = package->getTitle()->getColor();
        EXPECT_TRUE(icon.r == c.icon.r && icon.g == c.icon.g && icon.b == c.icon.b) << c.state;
        EXPECT_TRUE(title.r == c.title.r && title.g == c.title.g && title.b == c.title.b) << c.state;
        EXPECT_EQ(package->getChildByTag(WelfarePackage::kClaimedTag) != nullptr, c.got) << c.state;
    }
    // The two children are the icon and the title. The background is the package's own frame, so
    // it does not count as a child.
    EXPECT_EQ(package->getChildrenCount(), 2u) << "claimed twice shows one mark, and it goes with the state";
}

} // namespace
} // namespace handlertest
