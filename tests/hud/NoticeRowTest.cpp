// The notice row on the main page as the game fills it: the mail store's notice seen when the row
// comes on stage after the mail, and the forging mark from the bag's contents, both through the real
// dispatch on the shipped page.
#include <gtest/gtest.h>

#include <algorithm>

#include "HandlerWorld.h"
#include "features/items/BagDataManager.h"
#include "features/items/forging/ForgingDataManager.h"
#include "features/social/MailData.h"
#include "hud/DynamicMenu.h"
#include "ui/widgets/ButtonSounds.h"

USING_NS_CC;

namespace handlertest {
namespace {

constexpr uint32_t kMailListRes = 0x80000251u;
constexpr uint32_t kQueryEnhanceDataRes = 0x80000210u;
constexpr uint32_t kQueryKnapsackRes = 0x80000033u;
constexpr int kForgingBit = 4;

// The shipped page's own notice row, with the start-up's checks installed.
class NoticeRowTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        if (HasFatalFailure()) return;
        ButtonSounds::setEffectPlayer([this](int type) { sounds.push_back(type); });
        row = hud()->getDynamicMenu();
        ASSERT_NE(row, nullptr);
    }
    void TearDown() override {
        ButtonSounds::setEffectPlayer(nullptr);
        MailData::DestoryInstance();
        ForgingDataManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    // The row leaves the stage and comes back.
    void reenter() {
        row->retain();
        row->removeFromParent();
        EXPECT_FALSE(row->hasButton(kDynamicMenuMail)) << "leaving the stage forgets every button";
        hud()->addChild(row);
        row->release();
    }
    void mails(std::initializer_list<int> readFlags) {
        Wire body;
        body.i8(0).count(static_cast<int64_t>(readFlags.size()));
        int n = 0;
        for (int read : readFlags) {
            ++n;
            body.str("m" + std::to_string(n)).str("Hello").str("Ann").i8(read).i8(0).str("2026-12-0" + std::to_string(n) + " 10:00").str("");
        }
        deliver(kMailListRes, body);
    }
    void knapsack(int8_t container, const std::vector<int64_t>& ids) {
        Wire body;
        body.i8(container).count(static_cast<int64_t>(ids.size()));
        for (int64_t id : ids) body.i64(id);
        deliver(kQueryKnapsackRes, body);
    }

    DynamicMenu* row = nullptr;
    std::vector<int> sounds;
};

}  // namespace

TEST_F(NoticeRowTest, UnreadMailIsNoticedWhenTheRowEntersTheStage) {
    row->retain();
    row->removeFromParent();
    mails({0, 1});  // the mail list comes while the world loads, before the main page shows
    hud()->addChild(row);
    row->release();
    EXPECT_TRUE(row->hasButton(kDynamicMenuMail)) << "noticed once the row is on stage";
    reenter();
    EXPECT_TRUE(row->hasButton(kDynamicMenuMail)) << "the unread mail still waits";

    MailData::shared()->mailAlreadyRead(MailData::shared()->getMail("m1"));
    EXPECT_FALSE(row->hasButton(kDynamicMenuMail));
    reenter();
    EXPECT_FALSE(row->hasButton(kDynamicMenuMail)) << "nothing unread, no notice";
}

TEST_F(NoticeRowTest, TheForgingMarkFollowsTheBagAndTheWornEquipment) {
    BagDataManager* bag = BagDataManager::Instance();
    Article stone;
    stone.setId(500);
    bag->addNormalArticle(stone);
    EquipArticle sword;
    sword.setId(900);
    sword.setType(kArticleEquipable);
    bag->addEquipArticle(sword);
    auto* worn = new EquipItem();
    worn->itemId = 10;
    worn->articleId = 900;
    bag->addItem(worn);
    auto* held = new Item();
    held->itemId = 20;
    held->articleId = 500;
    held->count = 1;
    bag->addItem(held);
    // One enhance step: level 1 takes article 500.
    deliver(kQueryEnhanceDataRes, Wire().count(1).i8(1).i16(7).i16(8).i32(500).count(0).count(0));
    sent();

    struct Step {
        int8_t container;
        std::vector<int64_t> ids;
        bool marked;
        const char* what;
    };
    const Step steps[] = {
        {2, {10}, false, "the sword is worn but its material is not in the bag"},
        {0, {20}, true, "the material arrives in the bag"},
        {1, {}, true, "a change of the depot decides nothing"},
        {2, {-1}, false, "the sword is taken off"},
        {2, {10}, true, "worn again"},
        {0, {-1}, false, "the material is gone"},
    };
    for (const Step& step : steps) {
        sounds.clear();
        knapsack(step.container, step.ids);
        EXPECT_EQ(row->hasShortGuideBit(kForgingBit), step.marked) << step.what;
        if (step.marked && step.container != 1) {
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), DynamicMenu::kNoticeSound), sounds.end()) << step.what;
        }
    }
}

}  // namespace handlertest
