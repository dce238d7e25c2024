// The skill-learning panel opened from the main menu's skill item, read from the shipped layouts:
// the cells' states, the details bubble of a touched icon and its learn button's request.
#include <gtest/gtest.h>

#include <algorithm>

#include "HandlerWorld.h"
#include "SelfChange.h"
#include "app/Strings.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/quests/guide/GuideTestSupport.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainMenuPage.h"
#include "resources/ResManager.h"
#include "net/records/AbstractPlayer.h"
#include "roles/Hero.h"
#include "roles/NewSkillView.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/RoleWindows.h"
#include "roles/ShortcutIcon.h"
#include "roles/SkillCenter.h"
#include "ui/widgets/UDButton.h"

// Drives the skill panel from the main menu down to the request its learn button sends. SetUp
// stores a hero record and three skill records, openFromTheMenu() opens the panel over them, and
// the cases then change records, deliver field changes or tap icons, and read the cells and the
// bubble back. The hero, the SkillCenter and the two openedView pointers are shared by the whole
// process, so the records have to be stored before the panel opens, and a pointer taken from
// openedView has to be fetched again after a close or a refresh.
USING_NS_CC;
using handlertest::ShippedHandlerWorld;
using handlertest::kSelfChange;
using handlertest::selfChange;

namespace {

// Request type expected from the learn button, both when its handler is called directly and when
// the guide's tap reaches it.
constexpr uint32_t kLearnSkillReq = 0x00000048u;


class SkillLearningTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so this one has to stop
        // by itself before it uses a world that was not built.
        if (HasFatalFailure()) return;
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(1);
        record->setLevel(30);
        record->setExp(1000);
        record->setGoldcoin(60);
        // The length 6 is given because the third byte is zero: a string built from the bare
        // literal would end after two bytes.
        record->setSkillCurLevels(std::string("\1\1\0\5\1\1", 6));
        Hero::makeInstance(std::move(record));
        // Skill 1 can rise but for 40 more coins, 2 opens at level 40, 3 is full.
        addRecord(50000101, 1, 5, 10, 500, 100);
        addRecord(50000102, 0, 5, 40, 0, 0);
        addRecord(50000103, 5, 5, 10, 0, 0);
    }
    // The nodes go first, so no open panel or bubble outlives the SkillCenter whose records it
    // shows.
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        SkillCenter::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    // Stores one skill record under its id. The needs go to value3 (level), value5 (money) and
    // value6 (experience), the top and current level to byte1 and byte2. Both levels are narrowed
    // to int8_t, so keep them at 127 or below. The last digit of the id makes the name: 50000101
    // becomes "skill1".
    void addRecord(int id, int level, int max, int needLevel, int needExp, int needMoney) {
        auto bean = std::make_unique<SkillPanelInfoBean>();
        bean->skillId = id;
        bean->skillName = "skill" + std::to_string(id % 10);
        bean->value3 = needLevel;
        bean->value5 = needMoney;
        bean->value6 = needExp;
        bean->byte1 = static_cast<int8_t>(max);
        bean->byte2 = static_cast<int8_t>(level);
        SkillCenter::Instance()->setSkillInfo(std::move(bean));
    }
    // Goes through the menu page, not straight to the view, so the menu's own path is tested too.
    // It returns null when there is no menu page or no panel came up, which callers assert before
    // they use it.
    NewSkillView* openFromTheMenu() {
        menu = hud()->getMainMenuPage();
        if (!menu) return nullptr;
        menu->openViewForType(kViewSkill, 0);
        return NewSkillView::openedView;
    }
    ::MainMenuPage* menu = nullptr;
};

TEST_F(SkillLearningTest, TheMenusSkillItemOpensThePanelWithEachSkillsState) {
    NewSkillView* panel = openFromTheMenu();
    ASSERT_NE(panel, nullptr) << "the main menu's skill item opens the panel";
    struct Case {
        int cell;
        const char* line;
        bool red;
        bool arrow;
        bool full;
    };
    // With the hero at level 30, skill 1 shows its level but no arrow, as 60 coins do not cover
    // the 100 it needs. Skill 2 needs level 40 and shows that in red. Skill 3 stands at 5 of 5 and
    // shows the full mark.
    for (const Case& c : {Case{0, "1级", false, false, false}, Case{1, "40级开放", true, false, false},
                          Case{2, "5级", false, false, true}}) {
        SCOPED_TRACE(c.cell);
        NewSkillViewCell* cell = panel->getCell(c.cell);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getLevelDes(), nullptr) << "the cell reads its own layout";
        EXPECT_STREQ(cell->getLevelDes()->getString(), c.line);
        EXPECT_EQ(cell->getLevelDes()->getColor().g == 0, c.red);
        EXPECT_EQ(cell->getUpdateFlag()->isVisible(), c.arrow);
        EXPECT_EQ(cell->getMaxFlag()->isVisible(), c.full);
    }
    EXPECT_EQ(panel->getCell(1)->getSkillIcon()->getColor().r, 166) << "a skill not open is grey";

    // The last 40 coins arrive: the arrow shows once the field change refreshes the panel.
    deliver(kSelfChange, selfChange(4, 40));
    // The 40 coins land in the bill coins, apart from the 60 coins set in SetUp. Both count
    // towards the price: 60 + 40 = 100, exactly what skill 1 needs.
    EXPECT_EQ(Hero::Instance()->getInfo()->getGoldcoinBill(), 40);
    EXPECT_TRUE(panel->getCell(0)->getUpdateFlag()->isVisible());
    EXPECT_GT(panel->getCell(0)->getUpdateFlag()->numberOfRunningActions(), 0u) << "it bobs";
}

TEST_F(SkillLearningTest, ASkillLevelChangeAloneRefreshesTheOpenPanelAndItsBubble) {
    NewSkillView* panel = openFromTheMenu();
    ASSERT_NE(panel, nullptr);
    panel->skillIconTouched(panel->getCell(0)->getSkillIcon());
    ASSERT_NE(NewSkillViewTips::openedView, nullptr);
    ASSERT_STREQ(panel->getCell(0)->getLevelDes()->getString(), "1级");
    // The skill records say level 2 now, for less money; panel and bubble show it when a field
    // change of the skills comes.
    SkillPanelInfoBean* record = SkillCenter::Instance()->getSkillInfo(50000101);
    // The record is changed in place and nothing is announced, so cell and bubble keep the old
    // level and price until a field change arrives.
    record->byte2 = 2;
    record->value5 = 30;
    deliver(kSelfChange, selfChange(2, 5));
    EXPECT_STREQ(panel->getCell(0)->getLevelDes()->getString(), "1级") << "stored coins are no skill change";
    // Kept as a copy of the text, since the refresh below may replace the bubble it was read from.
    const std::string before = NewSkillViewTips::openedView->getInfoMarkup();
    // Only the second byte differs from the levels of SetUp, 1 becoming 2. No coins, level or
    // experience change with it, so the refresh can come from the skill levels alone.
    deliver(kSelfChange, selfChange(93, std::string("\1\2\0\5\1\1", 6)));
    EXPECT_STREQ(panel->getCell(0)->getLevelDes()->getString(), "2级");
    ASSERT_NE(NewSkillViewTips::openedView, nullptr);
    EXPECT_NE(NewSkillViewTips::openedView->getInfoMarkup(), before) << "the bubble is rebuilt";
    EXPECT_NE(NewSkillViewTips::openedView->getInfoMarkup().find("|30>"), std::string::npos);
}

TEST_F(SkillLearningTest, TheBubbleOfATouchedIconLearnsOrSaysTheSkillIsFull) {
    // Lifts the coins to 60 + 40 = 100 before the panel opens, so that the learn button of skill 1
    // is enabled.
    Hero::Instance()->getInfo()->setGoldcoinBill(40);
    NewSkillView* panel = openFromTheMenu();
    ASSERT_NE(panel, nullptr);
    panel->skillIconTouched(panel->getCell(2)->getSkillIcon());
    NewSkillViewTips* tips = NewSkillViewTips::openedView;
    ASSERT_NE(tips, nullptr);
    EXPECT_NE(tips->getInfoMarkup().find("已满级"), std::string::npos);
    EXPECT_FALSE(tips->getBtnFunc()->isEnabled()) << "a full skill cannot rise";
    tips->closeTips();
    EXPECT_EQ(NewSkillViewTips::openedView, nullptr);

    panel->skillIconTouched(panel->getCell(0)->getSkillIcon());
    // Closing the first bubble cleared openedView, so the old pointer is spent and the new bubble
    // is fetched here.
    tips = NewSkillViewTips::openedView;
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->getBtnFunc()->isEnabled());
    EXPECT_NE(tips->getInfoMarkup().find("需要铜钱："), std::string::npos);
    tips->funcBtnClicked();
    // The local name hides the fixture's sent() even inside its own initializer, hence the
    // explicit this.
    const std::vector<wire::Request> sent = this->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, kLearnSkillReq);
    EXPECT_EQ(sent[0].body, (wire::Bytes{0, 0, 0, 1})) << "kind 0, skill index 1";
}

// The tutorial's first skill guide in the real panel (the menu opening is walked in the tutorial's
// own tests): the first skill's cell, the bubble's learn button, the panel's close button.
TEST_F(SkillLearningTest, TheSkillGuideLearnsTheFirstSkillThroughTheHoleAndEndsWhenThePanelCloses) {
    Hero::Instance()->getInfo()->setGoldcoinBill(40);
    // The guide starts at step 3 before the panel exists; opening the panel is what takes it on to
    // step 4.
    NewGuideManager* guides = guidetest::startAt(0, 3);
    NewSkillView* panel = openFromTheMenu();
    ASSERT_NE(panel, nullptr);
    // Waits before it reads the hole, so that the tap goes to where the hole has come to rest, and
    // reads it anew on each call because every step moves it. The two frames after the tap let the
    // guide go on to its next step.
    auto tapHole = [&]() {
        stepFrames(30);
        const CCRect hole = guidetest::hole();
        touch().tap(CCPoint(hole.getMidX(), hole.getMidY()));
        stepFrames(2);
    };
    stepFrames(30);  // the panel pops in
    ASSERT_EQ(guides->getCurStep(), 4);
    EXPECT_FLOAT_EQ(guidetest::hole().origin.x, GuideView::targetRectOf(panel->getSkillCell(0)).origin.x);

    tapHole();
    NewSkillViewTips* tips = NewSkillViewTips::openedView;
    ASSERT_NE(tips, nullptr) << "the cell's bubble";
    ASSERT_EQ(guides->getCurStep(), 5);
    EXPECT_FLOAT_EQ(guidetest::hole().origin.x, GuideView::targetRectOf(tips->getLearnBtn()).origin.x);
    sent();
    tapHole();
    const std::vector<uint32_t> asked = sentTypes();  // the step report goes out too
    // Counts the learn requests and not the whole list, as the guide sends requests of its own.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), kLearnSkillReq), 1);
    ASSERT_EQ(guides->getCurStep(), 6);
    EXPECT_FLOAT_EQ(guidetest::hole().origin.x, GuideView::targetRectOf(panel->getCloseBtn()).origin.x);

    tapHole();
    EXPECT_EQ(NewSkillView::openedView, nullptr);
    stepFrames(2);
    ASSERT_EQ(guides->getCurStep(), 7) << "the menu is asked to close";
    stepFrames(1);
    EXPECT_FALSE(guides->isGuideing());
    EXPECT_TRUE(guides->isGuideFinish(0));
    guidetest::dropGuides();
}

}  // namespace
