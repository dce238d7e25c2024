// The attribute panel over the hero's record: rows, the level-up button's enabling, refreshes on
// record changes, the level-up confirmation, the attached-pet button and the one tip bubble.
#include <gtest/gtest.h>

#include "PanelFixtures.h"
#include "RolesWorld.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/AttachedInfoView.h"
#include "features/quests/guide/GuideTestSupport.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "hud/panels/PropertyPanel.h"
#include "hud/panels/PropertyTips.h"
#include "net/records/AbstractPlayer.h"
#include "ui/AlertView.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/UDButton.h"

// Opens the attribute page the way a player does, by a tap on the hero's head, and compares its
// labels, bars and buttons with the hero's record. Writing to the record does not redraw the rows;
// they follow the "propertyChanged" notification, which changed() posts by hand with the number of
// the member. The hero's record must be filled before the hud is rebuilt, and anything the panel
// reads on opening, such as the attached pet, must be set before open(). Cases that look at what
// was drawn first let the window finish popping in.
USING_NS_CC;
using namespace rolestest;

namespace {

// The role window's first page as a tap on the hero's head opens it, from the shipped layout and texts.
class PropertyPanelTest : public RolesWorldOn<uitest::ShippedWorld> {
protected:
    void SetUp() override {
        RolesWorldOn<uitest::ShippedWorld>::SetUp();
        if (HasFatalFailure()) return;
        // The values sit on the edges the cases need: experience one short of the next level, a
        // mana maximum of zero, and no critical value, which therefore reads 0.
        hero = heroAt(CCPoint(200, 200));
        PlayerBattleAgent* r = hero->getInfo();
        r->setName("Lan");
        r->setCareer(1);
        r->setLevel(30);
        r->setHp(40);
        r->setTotalHP(80);
        r->setMp(7);
        r->setTotalMP(0);
        r->setExp(999);
        r->setNextLevelExp(1000);
        r->setPhyAtkLow(10);
        r->setPhyAtkHigh(20);
        r->setStrength(33);
        rebuildHud();  // the page built once the hero is known shows the hero's head
    }
    // The window and the nodes go before AlertView and PetDataManager, so that a panel still open
    // can withdraw its question while they exist.
    void TearDown() override {
        UIHandle::Instance()->closeViews();
        root()->removeAllChildrenWithCleanup(true);
        AlertView::DestoryInstance();
        PetDataManager::DestoryInstance();
        RolesWorldOn<uitest::ShippedWorld>::TearDown();
    }
    // Returns null when no window came up or when another page is in front, so callers assert the
    // result first.
    PropertyPanel* open() {
        touch().tap(panelstest::roleWindowTapOn(hud()));
        stepFrames(1);
        UDTabBar* window = panelstest::roleWindow();
        return window ? dynamic_cast<PropertyPanel*>(window->getCurNode()) : nullptr;
    }
    // Labels come in two classes without a common text getter, so both are tried. A name that is
    // missing or belongs to another kind of node gives "?", which makes the comparison fail
    // instead of following a null pointer.
    std::string text(PropertyPanel* panel, const char* name) {
        CCNode* node = panel->labelNamed(name);
        if (auto* ttf = dynamic_cast<CCLabelTTF*>(node)) return ttf->getString();
        if (auto* bm = dynamic_cast<CCLabelBMFont*>(node)) return bm->getString();
        return "?";
    }
    // Hands the world's draw log to the shared helper, which also accepts a node of which only a
    // part was drawn.
    bool shows(CCNode* node) {
        return panelstest::shows(node, [this](const CCNode* n) { return drawn(n); });
    }
    // Stands in for the sender of the notification: the panel learns from the number which member
    // to read again from the record.
    void changed(int member) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification("propertyChanged", CCInteger::create(member));
    }
    Hero* hero = nullptr;
};

}  // namespace

TEST_F(PropertyPanelTest, RowsShowTheHeroAndFollowRecordChanges) {
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "roleName"), "Lan");
    EXPECT_EQ(text(panel, "master"), "御剑");  // the second of the shipped careers
    EXPECT_EQ(text(panel, "level"), "30");
    EXPECT_EQ(text(panel, "qixue"), "40/80");
    EXPECT_EQ(text(panel, "fali"), "7/0");  // no maximum: the row is full
    EXPECT_EQ(text(panel, "phyAtk"), "10-20");
    EXPECT_EQ(text(panel, "carrerLevel"), "御剑30" + shippedText("level"));
    EXPECT_FALSE(panel->getUplevelSpr()->isEnabled());  // one short of the next level
    // The checks of what was drawn need the window at rest, so the opening animation is run out
    // first.
    stepFrames(45);  // popped in
    for (const char* name : {"master", "level", "qixue", "fali", "jinlian"}) EXPECT_TRUE(shows(panel->labelNamed(name))) << name;
    for (CCNode* button : {panel->getUplevelSpr(), panel->getAttachedBtn(), panel->getCloseBtn()}) EXPECT_TRUE(shows(button));
    // Only direct children of the panel are counted, so a bar nested deeper would not be found
    // here.
    int bars = 0;
    CCArray* children = panel->getChildren();
    for (unsigned i = 0; i < children->count(); ++i) {
        if (auto* bar = dynamic_cast<RatioBar*>(children->objectAtIndex(i))) {
            ++bars;
            EXPECT_TRUE(shows(bar)) << "bar " << bars;
        }
    }
    EXPECT_EQ(bars, 3) << "health, mana and experience";
    CCNode* tips = nullptr;  // the node holding the tip buttons
    for (unsigned i = 0; i < children->count(); ++i) {
        auto* node = static_cast<CCNode*>(children->objectAtIndex(i));
        // The tip buttons carry tags from 1 up. A node whose child with tag 1 is a UDButton is
        // taken as their holder; the cast gives null for a missing child as well.
        if (dynamic_cast<UDButton*>(node->getChildByTag(1))) tips = node;
    }
    ASSERT_NE(tips, nullptr);
    for (int tag = 1; tag <= PropertyPanel::kTipButtonCount; ++tag) EXPECT_TRUE(shows(tips->getChildByTag(tag))) << "tip button " << tag;

    PlayerBattleAgent* r = hero->getInfo();
    r->setExp(1000);
    r->setStrength(50);
    r->setPhyAtkHigh(25);
    r->setPhyCrit(9);  // written only when the panel opens
    // The critical value is announced like the others, and its row still has to stay at 0, because
    // no refresh covers it.
    for (int member : {kPlayerMem_Exp, kPlayerMem_Strength, kPlayerMem_PhyAtkHigh, kPlayerMem_PhyCrit}) changed(member);
    // Experience now equals the need, 1000 of 1000, and that is already enough for the button.
    EXPECT_TRUE(panel->getUplevelSpr()->isEnabled());
    EXPECT_EQ(text(panel, "jinlian"), "1000/1000");
    EXPECT_EQ(text(panel, "strength"), "50");
    EXPECT_EQ(text(panel, "phyAtk"), "10-25");
    EXPECT_EQ(text(panel, "phyCri"), "0");
    // There is nothing to compare afterwards: the case holds as long as the panel does not use the
    // missing number.
    CCNotificationCenter::sharedNotificationCenter()->postNotification("propertyChanged", nullptr);  // not a number: ignored
}

TEST_F(PropertyPanelTest, ZeroMaximumGivesAFullBar) {
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    auto* bar = RatioBar::create("hud_bar_hp.png");
    auto* label = CCLabelBMFont::create("0", "font/font_label.fnt");
    panel->addChild(bar);
    panel->addChild(label);
    // Uses a bar and a label of its own, so the result does not depend on any row. The text keeps
    // the zero, while the ratio is set to 1 instead of being divided out.
    panel->ScaleSetShow(bar, label, 12, 0);
    EXPECT_STREQ(label->getString(), "12/0");
    EXPECT_FLOAT_EQ(bar->getRatio(), 1.0f);
}

TEST_F(PropertyPanelTest, LevelUpAsksFirstAndLeavingWithdrawsTheQuestion) {
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // The call levels nothing up by itself; it puts a question in the shared queue. That queue
    // outlives the panel, so the panel has to take its question back when it leaves.
    panel->uplevelCallback();
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    EXPECT_EQ(AlertView::shared()->queue().front().text, shippedText("sureUpleve"));
    panel->removeFromParentAndCleanup(true);  // leaving withdraws the question
    EXPECT_TRUE(AlertView::shared()->queue().empty());
}

TEST_F(PropertyPanelTest, WithoutAnAttachedPetTheButtonIsOffAndTheCallOnlyTells) {
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getAttachedBtn()->isEnabled());
    // Counted before the call, so that any view added by it would show as a difference.
    const unsigned children = panel->getChildrenCount();
    panel->showAttachedInfo();
    EXPECT_EQ(panel->getChildrenCount(), children);
}

TEST_F(PropertyPanelTest, TheAttachedPetViewOpensOnceOverThePanel) {
    // Set before the panel opens, since the button takes its state from it there.
    PetDataManager::shared()->setPossessionPetID(7);
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getAttachedBtn()->isEnabled());
    // Counts anew on each call; each child adds 1 if it is an AttachedInfoView and 0 otherwise.
    auto views = [panel] {
        int count = 0;
        CCArray* children = panel->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) count += dynamic_cast<AttachedInfoView*>(children->objectAtIndex(i)) != nullptr;
        return count;
    };
    panel->showAttachedInfo();
    EXPECT_EQ(views(), 1);
    panel->showAttachedInfo();
    EXPECT_EQ(views(), 1) << "a second press while it shows opens no second view";
}

TEST_F(PropertyPanelTest, SecondTipButtonMovesTheSameBubbleAndAnyTouchFadesIt) {
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // A null sender has no tag to choose a text by, so the handler has to return before it creates
    // a bubble.
    panel->menuCallBack(nullptr);  // no sender: nothing
    EXPECT_EQ(panel->getTips(), nullptr);
    CCNode* row = nullptr;
    CCArray* children = panel->getChildren();
    // The loop stops at the first node that holds the buttons. The tag is tested before the cast,
    // though the cast alone would also refuse a missing child.
    for (unsigned i = 0; i < children->count() && !row; ++i) {
        auto* node = static_cast<CCNode*>(children->objectAtIndex(i));
        if (node->getChildByTag(1) && dynamic_cast<UDButton*>(node->getChildByTag(1))) row = node;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(static_cast<UDButton*>(row->getChildByTag(3))->getZoomDelta(), 0.35f);
    panel->menuCallBack(row->getChildByTag(1));
    PropertyTips* tip = panel->getTips();
    ASSERT_NE(tip, nullptr);
    // The bubble takes its place from the button: the first gives y 484 and the ninth y 323, both
    // at x 218.
    EXPECT_TRUE(tip->getPosition().equals(CCPoint(218, 484)));
    panel->menuCallBack(row->getChildByTag(9));
    EXPECT_EQ(panel->getTips(), tip);
    EXPECT_TRUE(tip->getPosition().equals(CCPoint(218, 323)));
    // The bubble remembers its button while it shows and forgets it once it has faded, as the last
    // check of the case confirms.
    ASSERT_NE(tip->gettagNode(), nullptr);
    stepFrames(45);  // faded in and holding
    EXPECT_TRUE(tip->isVisible());
    // A corner away from the bubble, to show that the touch need not land on it. The frames that
    // follow cover the fading.
    touch().tap(CCPoint(5, 5));
    stepFrames(20);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(tip->gettagNode(), nullptr);
}

// The tutorial's hand levelling finds the panel as the role window shows it: the level-up button,
// then at level 51 the close button, and it ends once the panel is gone.
TEST_F(PropertyPanelTest, TheHandLevellingGuidePointsAtTheLevelUpButtonThenTheCloseButton) {
    // One level below 51, where the guide moves on, so that a single rise is enough to trigger the
    // step.
    hero->getInfo()->setLevel(50);
    NewGuideManager* guides = guidetest::startAt(16, 2);  // the hero head was used
    stepFrames(2);
    EXPECT_EQ(guides->getCurStep(), 2) << "waits for the panel";

    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(guides->getCurStep(), 2) << "waits while the window pops in";
    stepFrames(45);
    ASSERT_EQ(guides->getCurStep(), 3);
    EXPECT_FLOAT_EQ(guidetest::hole().origin.y, GuideView::targetRectOf(panel->getUplevelSpr()).origin.y);
    stepFrames(2);
    EXPECT_EQ(guides->getCurStep(), 3) << "still level 50";
    // No notification is posted here: the guide looks at the hero's level by itself in the next
    // frame.
    hero->getInfo()->setLevel(51);
    stepFrames(1);
    ASSERT_EQ(guides->getCurStep(), 4);
    EXPECT_FLOAT_EQ(guidetest::hole().origin.y, GuideView::targetRectOf(panel->getCloseBtn()).origin.y);
    // The panel is removed directly, without a tap on the close button, because the guide ends on
    // the panel being gone and not on the press.
    panel->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_FALSE(guides->isGuideing());
    EXPECT_TRUE(guides->isGuideFinish(16));
    guidetest::dropGuides();
}
