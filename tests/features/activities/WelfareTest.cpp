// The welfare store, and the package list and claim answers through the real dispatch.
#include "net/handlers/HandlerWorld.h"

#include "features/activities/ActiveMgr.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "hud/MainUIPage.h"
#include "roles/Hero.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/StrokeLabel.h"

namespace handlertest {
namespace {

constexpr uint32_t kWelfareListRes = 0x80000300u;
constexpr uint32_t kWelfareAwardRes = 0x80000301u;
constexpr uint32_t kActiveCodeRes = 0x80000304u;

std::unique_ptr<Welfare> welfare(const std::string& type, const std::string& name, int8_t state)
{
    auto w = std::make_unique<Welfare>();
    w->type = type;
    w->name = name;
    w->setState(state);
    return w;
}

Wire& package(Wire& w, const std::string& type, const std::string& name)
{
    w.str(type).str(name).str(name + " title").i8(0).str("").str("<p>gift</p>").i32(415);
    return w.count(2).i32(7).i32(8).count(2).i32(1).i32(5).count(2).i32(-1).i32(-1);
}

Wire& states(Wire& w, const std::string& bytes)
{
    w.count(static_cast<int32_t>(bytes.size()));
    for (char c : bytes) w.i8(static_cast<int8_t>(c));
    return w;
}

class WelfareTest : public HandlerWorld {
protected:
    void TearDown() override
    {
        WelfareManager::DestoryInstance();
        VIPManager::DestoryInstance();
        ActiveMgr::DestoryInstance();
        TipsCenter::DestoryInstance();
        HandlerWorld::TearDown();
    }
    WelfareManager* store() { return WelfareManager::Instance(); }
};

TEST_F(WelfareTest, StoreFilesByTypeAndNameAndFindsVipPackages)
{
    store()->addWelfares(welfare("vip", "vipWelfareLevel3", 0));
    store()->addWelfares(welfare("vip", "vipWelfareLevel12", 2));
    store()->addWelfares(welfare("daily", "gift", 1));
    store()->addWelfares(welfare("daily", "gift", 2));  // same type and name: replaces
    store()->addWelfares(welfare("weekly", "gift", 0));

    EXPECT_EQ(store()->getWelfaresOfType("daily")->size(), 1u);
    ASSERT_NE(store()->getWelfare("gift"), nullptr);
    EXPECT_EQ(store()->getWelfare("gift")->type, "daily") << "types are searched in key order";
    EXPECT_EQ(store()->getWelfare("gift")->getState(), 2);
    EXPECT_EQ(store()->getWelfare("none"), nullptr);
    EXPECT_EQ(store()->getVipWelfareCount(), 2);
    EXPECT_EQ(store()->getVipWelfare(12)->name, "vipWelfareLevel12");
    EXPECT_EQ(store()->getVipWelfare(0), nullptr);
    EXPECT_TRUE(store()->hasVipWelfareUngained());

    EXPECT_FALSE(store()->hasCurLevelVipWelfareUngained()) << "level 0 has no package";
    VIPManager::Instance()->setCurVipLevel(3);
    EXPECT_TRUE(store()->hasCurLevelVipWelfareUngained());
    VIPManager::Instance()->setCurVipLevel(static_cast<int16_t>(0x10C));
    EXPECT_FALSE(store()->hasCurLevelVipWelfareUngained()) << "low byte 12: claimed";

    store()->clear();
    EXPECT_TRUE(store()->getWelfares().empty());
    EXPECT_EQ(store()->getVipWelfareCount(), 0);
    EXPECT_FALSE(store()->hasVipWelfareUngained());
}

TEST_F(WelfareTest, VipLevelOfName)
{
    struct Case { const char* name; int level; };
    for (const Case& c : {Case{"vipWelfareLevel12", 12}, Case{"vipWelfareLevel0", 0}, Case{"vipWelfareLevel", -1},
                          Case{"vipWelfareLevelx2", -1}, Case{"vipWelfareLevel99999", -1}, Case{"3vipWelfareLevel", 3}}) {
        auto level = WelfareManager::vipLevelOfName(c.name);
        EXPECT_EQ(level ? *level : -1, c.level) << c.name;
    }
}

TEST_F(WelfareTest, ListAnswerGivesEachPackageItsStateAndAddsToTheStore)
{
    store()->addWelfares(welfare("daily", "kept", 0));
    Wire list;
    list.i8(1).count(3);
    package(list, "vip", "vipWelfareLevel1");
    package(list, "daily", "day1");
    package(list, "daily", "day2");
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

    Wire noStates;
    noStates.i8(1).count(1);
    package(noStates, "daily", "day9");
    states(noStates, "");
    deliver(kWelfareListRes, noStates);
    Wire noPackages;
    noPackages.i8(1).count(0);
    states(noPackages, std::string(1, '\0'));
    deliver(kWelfareListRes, noPackages);
    EXPECT_EQ(store()->getWelfare("day9"), nullptr) << "an empty state list changes nothing";
    EXPECT_EQ(store()->getWelfaresOfType("daily")->size(), 3u);
}

TEST_F(WelfareTest, ClaimAnswerSetsTheStateAndTheMenuMarks)
{
    registerLayoutClass<StrokeLabelLoader>("StrokeLabel");
    registerLayoutClass<RatioBarLoader>(RatioBar::kLoaderName);
    useShippedLayout("ccb/ccb/MainUIPage.ccbi");
    Hero::makeInstance();
    MainUIPage* page = MainUIPage::Instance();
    ASSERT_NE(page, nullptr);
    sceneHandler()->addChild(page);

    store()->addWelfares(welfare("vip", "vipWelfareLevel2", 0));
    store()->addWelfares(welfare("daily", "day1", 0));
    constexpr unsigned kVipBit = 1u << (kHUDMenuVipWelfare - 1);

    Wire claim;
    claim.str("day1").i8(2);
    deliver(kWelfareAwardRes, claim);
    EXPECT_EQ(store()->getWelfare("day1")->getState(), 2);
    EXPECT_EQ(page->getHUDNoticeMask() & kVipBit, kVipBit) << "level 2's package is still open";

    Wire vip;
    vip.str("vipWelfareLevel2").i8(2);
    deliver(kWelfareAwardRes, vip);
    EXPECT_EQ(store()->getWelfare("vipWelfareLevel2")->getState(), 2);
    EXPECT_EQ(page->getHUDNoticeMask() & kVipBit, 0u);

    store()->getWelfare("vipWelfareLevel2")->setState(0);
    Wire unknown;
    unknown.str("nobody").i8(2);
    deliver(kWelfareAwardRes, unknown);
    EXPECT_EQ(page->getHUDNoticeMask() & kVipBit, kVipBit) << "an unknown name still recomputes the marks";
    EXPECT_EQ(page->getHUDNoticeMask() & (1u << (kHUDMenuWelfareNotice - 1)), 0u);

    page->removeFromParentAndCleanup(true);
    MainUIPage::purgeInstance();
    Hero::clearInstance();
}

TEST_F(WelfareTest, CodeAnswerShowsTheServersWordsWhateverTheResult)
{
    for (int8_t result : {int8_t{0}, int8_t{1}}) {
        Wire answer;
        answer.i8(result).str(result ? "code accepted" : "code unknown");
        deliver(kActiveCodeRes, answer);
    }
    TipInstance* tips = TipsCenter::Instance()->instant();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->bubbles().size() + tips->queued(), 2u) << "a failed code is shown like an accepted one";
}

} // namespace
} // namespace handlertest
