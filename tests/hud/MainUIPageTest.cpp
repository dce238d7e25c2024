// The HUD page's behaviour on the page the program ships (MainUIPage::Instance() from the shipped
// layout): its flags, switches, slides and notes, with the shipped sizes and texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ShippedWorld.h"
#include "app/Global.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCMenuItem.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/CountDownNumbers.h"
#include "hud/DynamicMenu.h"
#include "hud/FeatureLinks.h"
#include "hud/MainMutualMenu.h"
#include "hud/MainUIPage.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDCutNode.h"

USING_NS_CC;

namespace {

// Works on the HUD page of the shipped world. The hero is made after the page, so a case that
// depends on the hero's level or team sets it and then calls the page again.
class MainUIPageTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        if (HasFatalFailure()) return;
        page = hud();
        // A fatal failure in SetUp makes gtest skip the case's body, so the cases can use the page
        // and its layout members without asking for null again.
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->getMenuOnTop(), nullptr) << "built from its layout";
        hero = Hero::makeInstance();
    }
    CCNode* flagOf(CCNode* node) { return node->getChildByTag(Global::kNoticeFlagTag); }

    Hero* hero = nullptr;
    MainUIPage* page = nullptr;
};

// The page the game holds is the one every road reaches: a page made later (a layout read on its
// own, as the layout lint does, or a bare one) neither takes its place nor is reached.
TEST_F(MainUIPageTest, ThePageTheGameHoldsStaysTheOneReachedWhenAnotherIsMade) {
    EXPECT_EQ(MainUIPage::Instance(), page);
    EXPECT_EQ(MainUIPage::existing(), page);
    // One page is read from the layout and one is bare. No frame is stepped before the checks
    // below, so both autoreleased pages are still there when their visibility is read.
    MainUIPage* read = MainUIPage::createFile(MainUIPage::kLayoutName, MainUIPage::kLayoutFolder);
    ASSERT_NE(read, nullptr);
    MainUIPage* bare = MainUIPage::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(MainUIPage::existing(), page);
    EXPECT_EQ(MainUIPage::Instance(), page);

    // A window hiding the HUD hides the shown page, not the last one made.
    UIHandle::companions.showMainPage(false);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(read->isVisible());
    EXPECT_TRUE(bare->isVisible());
    UIHandle::companions.showMainPage(true);
    EXPECT_TRUE(page->isVisible());

    // Once the game lets go of its page there is none, even while others exist.
    MainUIPage::purgeInstance();  // the scene still shows it, as a map scene does while it leaves
    EXPECT_EQ(MainUIPage::existing(), nullptr);
    // The rebuild makes and registers a new page, so the held page and hud() are the same again.
    // The fixture's own pointer still means the old page and is not used after this.
    rebuildHud();
    EXPECT_EQ(MainUIPage::existing(), hud());
}

// Before the features' stores are made and their calls installed, the page shows no mark, no pet and
// no dungeon block, and its shop opens nothing.
TEST_F(MainUIPageTest, WithoutTheFeaturesThePageShowsAndOpensNothing) {
    // The links are shared by the whole program, so they are copied, emptied and put back at the
    // end. The checks between are EXPECTs: a failed ASSERT would leave the case before its last
    // line and pass the empty links on to the next one.
    const FeatureLinks installed = featureLinks;
    featureLinks = {};
    rebuildHud();  // built without them
    page = hud();
    // Counted after the rebuild, so that only windows opened by the calls below would change the
    // number.
    const unsigned windows = root()->getChildrenCount();
    page->open_npc_shop(3, "smith");
    page->showNewItemsAni({11, 12});
    page->showInstanceTips(true);
    page->showInstanceTips(false);
    page->showPetBar();
    page->changePetAction(1);
    EXPECT_EQ(root()->getChildrenCount(), windows);
    EXPECT_FALSE(page->isPetWar());
    EXPECT_FALSE(page->isHUDMenuItemHaveNoticeFlag());
    featureLinks = installed;
}

TEST_F(MainUIPageTest, InstanceBuildsTheHudWithItsParts) {
    EXPECT_NE(page->getMsgBox(), nullptr) << "the chat box, as the start-up registers it";
    EXPECT_EQ(page->getMsgBox()->getParent(), page->getLeftDownNode());
    ASSERT_NE(page->getDynamicMenu(), nullptr);
    EXPECT_EQ(DynamicMenu::openedView, page->getDynamicMenu());
    EXPECT_TRUE(page->getDynamicMenu()->getPosition().equals(CCPoint(960, 350)));
    EXPECT_NE(page->getTeamTaskBar(), nullptr);
    EXPECT_TRUE(page->getIsFuncListOpen());
    EXPECT_TRUE(page->getIsTeamTaskOpen());
    EXPECT_FALSE(page->ccTouchBegan(nullptr, nullptr)) << "the HUD never takes a touch itself";
}

// Every label of the page and of its heads names a font the program ships, else its text never shows.
TEST_F(MainUIPageTest, EveryLabelOfThePageNamesAShippedFont) {
    unsigned labels = 0;
    // A std::function rather than auto, since the lambda calls itself through the captured name. A
    // node that never had a child has no children array, hence the null check before the descent.
    std::function<void(CCNode*)> walk = [&](CCNode* node) {
        if (auto* label = dynamic_cast<CCLabelBMFont*>(node)) {
            ++labels;
            const std::string font = label->getFntFile();
            EXPECT_FALSE(font.empty()) << "a label without a font";
            if (!font.empty()) {
                EXPECT_NE(shippedPath(font), "") << font;
            }
        }
        if (!node->getChildren()) return;
        for (CCObject* child : node->getChildren()->data()) walk(static_cast<CCNode*>(child));
    };
    walk(page);
    // A lower bound, so that a walk which found no labels cannot pass.
    EXPECT_GE(labels, 9u) << "the page's seven, the hero's and the target's levels";
    ASSERT_NE(page->getPetView(), nullptr);
    // 1001 is the first delay that is shown; a label whose font is missing would get no width from
    // its text.
    page->showNetworkDelay(1001);
    EXPECT_GT(page->get_lblNetworkDelay()->getContentSize().width, 0) << "the note's text shows";
}

TEST_F(MainUIPageTest, NoticeFlagsMarkTheItemAndTheFunctionListButton) {
    // Types run from 1 to 12, and a type's bit is its number less one. Type 0 has no bit and 13
    // would need bit 12, so both leave the mask at 0.
    page->setHUDMenuItemNoticeFlag(0, true);
    page->setHUDMenuItemNoticeFlag(13, true);
    EXPECT_EQ(page->getHUDNoticeMask(), 0u) << "types 0 and 13 are ignored";

    page->addNoticeFlagForHUDMenuItem(kHUDMenuMall);
    page->addNoticeFlagForHUDMenuItem(kHUDMenuActivity);
    // Bits 5 and 10 belong to types 6 and 11: 32 + 1024 = 1056.
    EXPECT_EQ(page->getHUDNoticeMask(), (1u << 5) | (1u << 10));
    EXPECT_NE(flagOf(page->getHUDMenuItem(kHUDMenuMall)), nullptr);
    EXPECT_NE(flagOf(page->getFuncListBtn()), nullptr);
    // The button carries one mark for the whole mask, so it stays until the mask is 0: 1056 loses
    // one bit here and the other below.
    page->removeNoticeFlagForHUDMenuItem(kHUDMenuMall);
    EXPECT_NE(flagOf(page->getFuncListBtn()), nullptr) << "one bit is still set";
    page->removeNoticeFlagForHUDMenuItem(kHUDMenuActivity);
    EXPECT_EQ(flagOf(page->getFuncListBtn()), nullptr) << "the last bit takes it away";
    EXPECT_FALSE(page->isHUDMenuItemHaveNoticeFlag());

    CCNode* mall = page->getHUDMenuItem(kHUDMenuMall);
    page->addOutsideLightForHUDMenuItem(kHUDMenuMall);
    // A second light on the same item must not stack, as a single removal has to leave none.
    page->addOutsideLightForHUDMenuItem(kHUDMenuMall);
    unsigned lights = 0;
    // Adds the result of the comparison, 0 or 1, for each child.
    for (CCObject* child : mall->getChildren()->data()) lights += static_cast<CCNode*>(child)->getTag() == MainUIPage::kLightTag;
    EXPECT_EQ(lights, 1u);
    page->removeOutsideLightForHUDMenuItem(kHUDMenuMall);
    EXPECT_EQ(mall->getChildByTag(MainUIPage::kLightTag), nullptr);
    EXPECT_NE(page->getHUDMenuItem(kHUDMenuRedWelfare)->getChildByTag(MainUIPage::kLightTag), nullptr)
        << "the red welfare item turns its light from the entry on";
}

// The shipped row has no item 12 (no selector drives one: kHUDMenuLast is the top of the range), so an
// item of the case's own under that tag keeps the last type's bit, 12 - 1, covered.
TEST_F(MainUIPageTest, TheLastMenuTypeTakesTheLastBit) {
    ASSERT_EQ(page->getHUDMenuItem(kHUDMenuLast), nullptr) << "item 12 ships now: use it";
    // Items are found by their tag on the top menu, so a bare item under tag 12 is enough to take
    // a mark. Its bit is 1 << 11 = 2048, the highest one the mask uses.
    page->getMenuOnTop()->addChild(CCMenuItemImage::create(), 0, kHUDMenuLast);
    page->addNoticeFlagForHUDMenuItem(kHUDMenuLast);
    EXPECT_EQ(page->getHUDNoticeMask(), 1u << 11);
    EXPECT_NE(flagOf(page->getHUDMenuItem(kHUDMenuLast)), nullptr);
    EXPECT_NE(flagOf(page->getFuncListBtn()), nullptr);
    page->removeNoticeFlagForHUDMenuItem(kHUDMenuLast);
    EXPECT_EQ(page->getHUDNoticeMask(), 0u);
    EXPECT_EQ(flagOf(page->getFuncListBtn()), nullptr);
}

TEST_F(MainUIPageTest, FirstRechargeStateTurnsTheRechargeImage) {
    auto* recharge = static_cast<CCMenuItemImage*>(page->getHUDMenuItem(kHUDMenuRecharge));
    auto* image = static_cast<CCSprite*>(recharge->getNormalImage());
    CCSpriteFrame* first = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(MainUIPage::kFirstRechargeFrame);
    CCSpriteFrame* again = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(MainUIPage::kRechargeFrame);
    // Both frames are checked first, since isFrameDisplayed() reads the frame it is given.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(image->isFrameDisplayed(first)) << "no state yet: first recharge";
    // Of the states tried, 1 alone switches to the plain recharge image; 2 keeps the
    // first-recharge one, as having no state does. An icon that was never set reads as 0.
    page->setIconState(MainUIPage::kFirstRechargeIcon, 2);
    EXPECT_TRUE(image->isFrameDisplayed(first));
    EXPECT_EQ(page->getIconState(MainUIPage::kFirstRechargeIcon), 2);
    page->setIconState(MainUIPage::kFirstRechargeIcon, 1);
    EXPECT_TRUE(image->isFrameDisplayed(again));
    EXPECT_EQ(page->getIconState(12345), 0);
}

TEST_F(MainUIPageTest, TheKillerSwitchWaitsForLevelForty) {
    UDButton* button = page->getPvpModeBtn();
    EXPECT_FALSE(button->isVisible()) << "hidden on entry";
    // Both sides of the limit are tried: at 39 the button stays hidden although true is passed, at
    // 40 it shows. The page is told again after each change of level, and passing false hides the
    // button at a level that would allow it.
    hero->getInfo()->setLevel(39);
    page->updatePVPMode(true);
    EXPECT_FALSE(button->isVisible());
    hero->getInfo()->setLevel(40);
    page->updatePVPMode(true);
    EXPECT_TRUE(button->isVisible());
    page->updatePVPMode(false);
    EXPECT_FALSE(button->isVisible());
}

TEST_F(MainUIPageTest, TheDelayNoteShowsAboveOneSecond) {
    CCLabelBMFont* label = page->get_lblNetworkDelay();
    std::string note = shippedText("networkDelayNote");
    // The expected text is built from the shipped one, so its wording may change as long as it
    // keeps %lld, whose four characters give way to the number below.
    const size_t number = note.find("%lld");
    ASSERT_NE(number, std::string::npos) << note;
    // The limit is strict: 1000 shows nothing, 1001 does, and a later 20 takes the note away
    // again.
    page->showNetworkDelay(1000);
    EXPECT_FALSE(label->isVisible());
    page->showNetworkDelay(1001);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), note.replace(number, 4, "1001"));
    page->showNetworkDelay(20);
    EXPECT_FALSE(label->isVisible());
}

// A text of the case's own: the shipped note holds no stray conversion, which must stay as written.
TEST_F(MainUIPageTest, TheDelayNotePutsInOnlyTheNumber) {
    useOwnStrings("<key>networkDelayNote</key><string>Delay %d ms (%s) 100%%</string>");
    page->showNetworkDelay(1001);
    // %d becomes 1001, %s stays although there is no argument for it, and %% shrinks to one
    // percent sign. Handing the text to printf with the number alone would make %s read an
    // argument that was never passed.
    EXPECT_STREQ(page->get_lblNetworkDelay()->getString(), "Delay 1001 ms (%s) 100%");
}

TEST_F(MainUIPageTest, TheFunctionListOpensOnlyWhenItsMoveEnds) {
    CCNode* list = page->getFuncList();
    // The closed list stands past the width of its frame plus that of the entrances, so the
    // expected x is worked out from the shipped sizes instead of written as a number.
    const float closedX = page->getFuncList()->getParent()->getContentSize().width +
                          page->getUnityEnteranceNode()->getContentSize().width;
    // Closing clears the flag at once, while opening sets it only when the move is over.
    page->closeFuncList();
    EXPECT_FALSE(page->getIsFuncListOpen());
    stepFrames(20);
    EXPECT_FLOAT_EQ(list->getPositionX(), closedX) << "beside the frame and the entrances";

    page->openFuncList();
    stepFrames(4);
    // After 4 frames the flag is still false, so the list counts as closed and its running move
    // goes on.
    page->closeFuncList();
    EXPECT_GT(list->numberOfRunningActions(), 0u) << "a close while opening does nothing";
    page->openFuncList();  // restarts the move
    // The move takes more than 8 and at most 10 frames, about 0.2 seconds. Without the restart the
    // 4 frames from before would count as well, and 4 + 8 = 12 would have ended it here.
    stepFrames(8);
    EXPECT_FALSE(page->getIsFuncListOpen());
    stepFrames(2);
    EXPECT_TRUE(page->getIsFuncListOpen());
    EXPECT_FLOAT_EQ(list->getPositionX(), MainUIPage::kFuncListOpenX);

    page->hideFunctionList(true);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(page->getFuncListBtn()->isVisible());
}

// The last seconds before a match show their digits over the windows, then the page's start image.
TEST_F(MainUIPageTest, TheCountDownShowsItsDigitsAndThenTheStartImage) {
    // 2500 ms left show a 2, as only whole seconds count. After 46 frames, about 1022 ms, 1478 are
    // left and show a 1; after 91 frames, about 2022 ms, 478 are left, which is no whole second,
    // so the digits go and the start image comes.
    int64_t end = Global::Instance()->getServerTime() + 2500;
    int32_t seconds = 0;
    char state = 2;
    CountDownNumbers* node = CountDownNumbers::create(end, seconds, state);
    ASSERT_NE(node, nullptr);
    root()->addChild(node, CountDownNumbers::kTag);
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    ASSERT_NE(node->getDigit(), nullptr);
    EXPECT_TRUE(node->getDigit()->isFrameDisplayed(frames->spriteFrameByName("count_down_2.png")));
    stepFrames(46);
    EXPECT_TRUE(node->getDigit()->isFrameDisplayed(frames->spriteFrameByName("count_down_1.png")));
    stepFrames(45);
    EXPECT_EQ(root()->getChildByTag(CountDownNumbers::kTag), nullptr);
    auto* start = dynamic_cast<CCSprite*>(root()->getChildByTag(MainUIPage::kStartImageTag));
    ASSERT_NE(start, nullptr) << "the start image is shipped";
    EXPECT_TRUE(start->isFrameDisplayed(frames->spriteFrameByName(MainUIPage::kStartImageFrame)));
    // 25 frames are about 0.56 seconds, just past the time the image stays.
    stepFrames(25);
    EXPECT_EQ(root()->getChildByTag(MainUIPage::kStartImageTag), nullptr) << "half a second";
}

TEST_F(MainUIPageTest, TheArenaNeedsLevelForty) {
    hero->getInfo()->setLevel(39);
    // Read before the press, so that an arena window opened beside the alert would show up as one
    // more child.
    const unsigned windows = root()->getChildrenCount();
    page->button_competition();
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    EXPECT_EQ(AlertView::Instance()->queue().front().text, shippedText("competitionAlert"));
    // Two missing texts would compare as equal, so the alert also has to hold something.
    EXPECT_FALSE(AlertView::Instance()->queue().front().text.empty());
    EXPECT_EQ(root()->getChildrenCount(), windows) << "nothing opens";
}

TEST_F(MainUIPageTest, TheMenuButtonSlidesTheBottomBarAway) {
    CCNode* leftDown = page->getLeftDownNode();
    const float shown = leftDown->getPositionY();
    page->button_menuItems();
    EXPECT_TRUE(page->isSlidAway());
    // The flag turns at once, but the bar needs its frames. The 100 is measured from the shipped
    // place, so the second press has to bring back exactly the first y.
    stepFrames(20);
    EXPECT_FLOAT_EQ(leftDown->getPositionY(), shown - 100);
    page->button_menuItems();
    EXPECT_FALSE(page->isSlidAway());
    stepFrames(20);
    EXPECT_FLOAT_EQ(leftDown->getPositionY(), shown);
}

TEST_F(MainUIPageTest, ArenaAndNpcDialogueHideTheirParts) {
    page->handleNodesForCompetition(true);
    EXPECT_FALSE(page->getIsFuncListOpen());
    EXPECT_FALSE(page->getIsTeamTaskOpen());
    // The cast gives the braced list one element type, which the loop needs to deduce.
    for (CCNode* node : {page->getFuncListBtn(), page->getMenuBtn(), page->getLeftDownNode(),
                         static_cast<CCNode*>(page->getDynamicMenu())})
        EXPECT_FALSE(node->isVisible());
    page->handleNodesForCompetition(false);
    // Leaving the arena opens the lists again, and the function list counts as open only at the
    // end of its move, so 12 frames go by before the flags are read.
    stepFrames(12);
    EXPECT_TRUE(page->getIsFuncListOpen());
    EXPECT_TRUE(page->getIsTeamTaskOpen());
    for (CCNode* node : {page->getFuncListBtn(), page->getMenuBtn(), page->getLeftDownNode(),
                         static_cast<CCNode*>(page->getDynamicMenu())})
        EXPECT_TRUE(node->isVisible());

    page->changeNpcViewMode(true);
    EXPECT_FALSE(page->getMenuBtn()->isVisible());
    EXPECT_TRUE(page->getLeftDownNode()->isVisible()) << "the dialogue hides only the menu and the bottom";
    page->changeNpcViewMode(false);
    EXPECT_TRUE(page->getMenuBtn()->isVisible());

    // The team list shows only for a hero in a team.
    page->changeToTeamList(true);
    // The box was open after the arena, so without a team the call closes it. With a team mark of
    // 1 the same call opens it on the team's page, 0, and passing false turns to the quests, page
    // 1.
    EXPECT_FALSE(page->getIsTeamTaskOpen());
    hero->getInfo()->setTeamMark(1);
    page->changeToTeamList(true);
    EXPECT_TRUE(page->getIsTeamTaskOpen());
    EXPECT_EQ(page->getTeamTaskBar()->getCurWinIdx(), 0);
    page->changeToTeamList(false);
    EXPECT_EQ(page->getTeamTaskBar()->getCurWinIdx(), 1);
}

}  // namespace
