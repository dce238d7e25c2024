// The welfare strip reached from the welfare hub, and the first-pay guide the new-item message
// raises, against the scripted server through the real dispatch.
#include "net/handlers/HandlerWorld.h"


#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/FirstPayGuideView.h"
#include "features/activities/SignInData.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "features/activities/recharge/FirstRecharge.h"
#include "features/activities/welfare/GameActivity.h"
#include "features/activities/welfare/WelfarePackage.h"
#include "features/activities/welfare/WelfareView.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/NewGoodThingPrompt.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "hud/MainUIPage.h"
#include "net/messages/ForgingMessages.h"
#include "resources/AnimationNode.h"
#include "roles/Hero.h"
#include "roles/Wing.h"
#include "ui/TipsCenter.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

// Drives the welfare strip and the first-pay guide from outside: server messages are built field
// by field and delivered, nodes are tapped or their handlers called, and the checks read the views
// and the requests that came out. The builders at the top write the packets, and the fixture puts
// a career 2 hero in place and takes the shared singletons down afterwards. A strip case delivers
// the package list before it opens the hub, since the hub's strip button depends on what the store
// holds. The guide cases start from the new-item message instead.
USING_NS_CC;

namespace handlertest {
namespace {

// An answer carries its request's number with the high bit set: the claim goes out as 0x301 and
// comes back as 0x80000301.
constexpr uint32_t kWelfareListRes = 0x80000300u;
constexpr uint32_t kWelfareAwardReq = 0x301u;
constexpr uint32_t kWelfareAwardRes = 0x80000301u;
// Delivered by the cases as a server message although it lacks the high bit.
constexpr uint32_t kNewThingReq = 0x92u;
constexpr uint32_t kUseItemReq = 0x37u;
constexpr uint32_t kQueryKnapsackRes = 0x80000033u;
constexpr uint32_t kAmassExpRes = 0x80000924u;

// Writes one package record in the order the list answer carries it: the fixed fields first, then
// three lists of equal length. The state is not part of the record; welfareList adds it after the
// last package.
Wire& package(Wire& w, const std::string& type, const std::string& name, std::initializer_list<int64_t> items) {
    w.str(type).str(name).str(name + " title").i8(0).str("").str("<p>" + name + " gift</p>").i32(415);
    w.i32s(items);
    w.count(static_cast<int64_t>(items.size()));
    // The second list runs 1, 2, 3 and so on, so items {73, 74, 75} go with {1, 2, 3} here and
    // with {-1, -1, -1} in the list below.
    for (size_t i = 0; i < items.size(); ++i) w.i32(static_cast<int64_t>(i + 1));
    w.count(static_cast<int64_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) w.i32(-1);
    return w;
}

// The item list does not own its elements, so a Package has to be built inside the call that reads
// it, as the cases do.
struct Package {
    std::string type;
    std::string name;
    int8_t state;
    std::initializer_list<int64_t> items;
};

// Writes all the packages first and then all their states as a second counted list. The two are
// matched by position alone, so both loops must run over the packages in the same order.
Wire welfareList(std::initializer_list<Package> packages) {
    Wire w;
    w.i8(1).count(static_cast<int64_t>(packages.size()));
    for (const Package& p : packages) package(w, p.type, p.name, p.items);
    w.count(static_cast<int64_t>(packages.size()));
    for (const Package& p : packages) w.i8(p.state);
    return w;
}

// The last byte, the kind, decides what opens: with 2 the cases below expect the guide, as long as
// the first recharge is not done.
Wire newThing(int64_t itemId, int index, const std::string& name, int kind) {
    Wire w;
    w.i64(itemId).i32(index).i32(400).i8(3).str(name).str("shiny").i8(kind);
    return w;
}

// Takes the middle in the node's own space and converts it to world space, so a tap lands right
// however deeply the node is nested.
CCPoint centreOf(CCNode* node) {
    return node->convertToWorldSpace(CCPoint(node->getContentSize().width / 2, node->getContentSize().height / 2));
}

// Sets up a hero whose career and avatar the guide cases rely on: career 2 picks the reward
// article and outfit, and the avatar bytes become the figure's parts.
class WelfareStripTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setLevel(35);
        record->setCareer(2);
        record->setSex(1);
        // The length is passed explicitly. These three bytes come back as the hero figure's parts
        // {1, 2, 3}.
        record->setAvatar(std::string("\x01\x02\x03", 3));
        Hero::makeInstance(std::move(record));
        rebuildHud();  // the page reads the hero, as a new map scene builds it
    }
    void TearDown() override {
        // The views go first, while the managers they read still exist; the singletons follow, and
        // the base fixture comes last.
        root()->removeAllChildrenWithCleanup(true);
        // This is static state, so it would carry over into the next case if it were not reset.
        NewGoodThingPrompt::setFirstPayGuide(nullptr);
        WaitingLayer::purgeInstance();
        WelfareManager::DestoryInstance();
        VIPManager::DestoryInstance();
        ActiveMgr::DestoryInstance();
        SignInData::DestoryInstance();
        TipsCenter::DestoryInstance();
        BagDataManager::DestoryInstance();
        Hero::clearInstance();
        ShippedHandlerWorld::TearDown();
    }

    // The welfare strip as a player reaches it: the HUD's welfare button, then the hub's entrance.
    WelfareView* openStrip() {
        hud()->button_welfare();
        auto* hub = dynamic_cast<GameActivity*>(root()->getChildByTag(GameActivity::kTag));
        // Gives null when the hub did not open or hides its strip button, so callers assert the
        // result before using it.
        if (!hub || !hub->getStripButton() || !hub->getStripButton()->isVisible()) return nullptr;
        stepFrames(60);  // the hub pops in
        // The daily page waits for its offline experience; the server's answer lifts the wait.
        deliver(kAmassExpRes, Wire().i32(10).i32(20).i32(30).i32(2).i32(3).i32(4));
        touch().tap(centreOf(hub->getStripButton()));
        return dynamic_cast<WelfareView*>(root()->getChildByTag(WelfareView::kTag));
    }

};

// With a VIP package alone in the store the hub has nothing to put on the strip.
TEST_F(WelfareStripTest, TheHubOffersTheStripOnlyForPackagesBeyondVip) {
    deliver(kWelfareListRes, welfareList({{"vip", "vipWelfareLevel1", 0, {31}}}));
    hud()->button_welfare();
    auto* hub = dynamic_cast<GameActivity*>(root()->getChildByTag(GameActivity::kTag));
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->getStripButton(), nullptr);
    EXPECT_FALSE(hub->getStripButton()->isVisible());
    // Goes around the hidden button: the hub's own handler must refuse as well, not just the
    // button.
    hub->openWelfareStrip();
    EXPECT_EQ(root()->getChildByTag(WelfareView::kTag), nullptr);
}

// Walks one strip from opening to closing. State 2 means claimed and 0 claimable, so "a" and "f"
// are already taken and "b" is the one package on the strip left to claim.
TEST_F(WelfareStripTest, StripShowsATypeUnrollsAndClaimsThroughTheServer) {
    deliver(kWelfareListRes, welfareList({{"daily", "a", 2, {71, 72}},
                                          {"daily", "b", 0, {73, 74, 75}},
                                          {"festival", "f", 2, {76}},
                                          {"vip", "vipWelfareLevel1", 0, {31}}}));
    WelfareView* view = openStrip();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(WelfareView::openedView, view);
    ASSERT_NE(root()->getChildByTag(GameActivity::kTag), nullptr) << "the strip opens over the hub";

    ASSERT_EQ(view->getTabs().size(), 2u) << "vip is the VIP window's";
    EXPECT_EQ(view->getTabs()[0]->getName(), "daily");
    EXPECT_EQ(view->getTabs()[1]->getName(), "festival");
    // With no tab touched yet the first one is chosen.
    EXPECT_EQ(view->getChosenTab(), view->getTabs()[0]);
    EXPECT_TRUE(view->getTabs()[0]->isChoosed());

    WelfareScroll* strip = view->getScroll();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->getGetButton(), nullptr) << "the strip's members bind through the window's file";
    ASSERT_EQ(strip->getPackages().size(), 2u);
    WelfarePackage* b = strip->getPackages()[1];
    // "a" stands before it but has state 2, so the choice passes on to index 1.
    EXPECT_EQ(strip->getSelected(), b) << "the first claimable one";
    EXPECT_TRUE(strip->getGetButton()->isEnabled());
    // The row starts at 14.625 and advances by 85 + 4.625 per package, so index 1 lies at 89.625 +
    // 14.625 = 104.25.
    EXPECT_FLOAT_EQ(b->getPositionX(), (85 + 4.625f) + 14.625f);
    EXPECT_FLOAT_EQ(b->getPositionY(), 50);
    ASSERT_NE(strip->getDescription(), nullptr);
    EXPECT_EQ(strip->getGridRecord(), b->getWelfare());
    ASSERT_NE(strip->getGrid(), nullptr);
    // Cells count from 0, so index 2 holds the third item of {73, 74, 75}.
    auto* item = dynamic_cast<BagItemCell*>(strip->getGrid()->getCellAtIndex(2));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getArticleId(), 75);
    EXPECT_EQ(dynamic_cast<BagItemCell*>(strip->getGrid()->getCellAtIndex(3)), nullptr) << "empty beyond the list";

    // The axes run out from the middle to the ends; only what lies between them is drawn.
    const float width = strip->getContentSize().width;
    // Six frames catch the strip half open: something is drawn already, but less than the full
    // width.
    stepFrames(6);
    const float early = strip->getLastClip().size.width;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, width - 20);
    stepFrames(60);
    EXPECT_FLOAT_EQ(strip->getLeftAxis()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(strip->getRightAxis()->getPositionX(), width);
    // The clip ends 10 short of the strip's edge on both sides, which makes width - 20, and its
    // left edge lies at local x 10.
    EXPECT_NEAR(strip->getLastClip().size.width, width - 20, 0.01);
    EXPECT_NEAR(strip->getLastClip().origin.x, strip->convertToWorldSpace(CCPoint(10, 0)).x, 0.01);

    // Drops the requests that opening the strip caused, so the next call returns just what the tap
    // sent.
    sent();
    touch().tap(centreOf(strip->getGetButton()));
    std::vector<wire::Request> requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kWelfareAwardReq}));
    EXPECT_EQ(wire::Reader(requests[0].body).str(), "b");

    Wire claimed;
    // The answer names the package and gives its new state; it carries no position or type.
    claimed.str("b").i8(2);
    deliver(kWelfareAwardRes, claimed);
    // The mark appears on the same node: the claim answer changes the package in place and does
    // not rebuild the row.
    EXPECT_NE(b->getChildByTag(WelfarePackage::kClaimedTag), nullptr);
    EXPECT_FALSE(strip->getGetButton()->isEnabled());
    // Calls the handler directly, because a tap on the disabled button would not show whether the
    // handler itself refuses.
    strip->getBtnClicked();
    EXPECT_TRUE(sent().empty()) << "a claimed package is not asked for again";

    // Another tab: every package claimed, the first one shown but not chosen until touched.
    touch().tap(centreOf(view->getTabs()[1]));
    EXPECT_EQ(view->getChosenTab(), view->getTabs()[1]);
    EXPECT_FALSE(view->getTabs()[0]->isChoosed());
    // The strip object stays the same when the tab changes; just its packages are replaced, so "b"
    // must not be used from here on.
    ASSERT_EQ(strip->getPackages().size(), 1u);
    WelfarePackage* f = strip->getPackages()[0];
    // Nothing is claimable here, so nothing is selected, yet the grid and the description still
    // show the first package.
    EXPECT_EQ(strip->getSelected(), nullptr);
    EXPECT_EQ(strip->getGridRecord(), f->getWelfare());
    EXPECT_NE(strip->getDescription(), nullptr);
    EXPECT_FALSE(strip->getGetButton()->isEnabled());
    touch().tap(centreOf(f));
    EXPECT_EQ(strip->getSelected(), f);
    // Choosing "f" does not enable the button, since its state is 2.
    EXPECT_FALSE(strip->getGetButton()->isEnabled());

    // Only the close button (tag 0) closes it.
    view->close(strip->getGetButton());
    EXPECT_EQ(root()->getChildByTag(WelfareView::kTag), view);
    touch().tap(centreOf(view->getCloseButton()));
    EXPECT_EQ(root()->getChildByTag(WelfareView::kTag), nullptr);
    EXPECT_EQ(WelfareView::openedView, nullptr);
    EXPECT_NE(root()->getChildByTag(GameActivity::kTag), nullptr) << "back to the hub";
}

// A second list answer while the strip is open replaces the store's records, so packages must be
// rebuilt or they would keep pointers to freed ones. The player's tab has to survive that.
TEST_F(WelfareStripTest, ARefilledStoreRebuildsTheOpenStripKeepingItsType) {
    deliver(kWelfareListRes, welfareList({{"daily", "a", 0, {71}}, {"festival", "f", 0, {76}}}));
    WelfareView* view = openStrip();
    ASSERT_NE(view, nullptr);
    // Moves off the default first tab, otherwise keeping the type could not be told from falling
    // back to the first one.
    view->chooseTab(view->getTabs()[1]);
    WelfareScroll* strip = view->getScroll();
    ASSERT_EQ(strip->getPackages().size(), 1u);

    // The same names come again: the records the packages pointed at are replaced.
    deliver(kWelfareListRes, welfareList({{"daily", "a", 0, {71}}, {"festival", "f", 2, {76}}, {"festival", "g", 0, {77, 78}}}));
    ASSERT_EQ(view->getTabs().size(), 2u);
    EXPECT_EQ(view->getChosenTab()->getName(), "festival");
    ASSERT_EQ(strip->getPackages().size(), 2u);
    // Compares pointers, not names: the package must hold the very record the store holds now.
    EXPECT_EQ(strip->getPackages()[0]->getWelfare(), WelfareManager::Instance()->getWelfare("f"));
    // "f" came back with state 2, so the selection moves to "g", the first claimable package.
    EXPECT_EQ(strip->getSelected(), strip->getPackages()[1]);
    Wire claimed;
    claimed.str("g").i8(2);
    // A claim after the rebuild shows that the new packages still follow the answers.
    deliver(kWelfareAwardRes, claimed);
    EXPECT_NE(strip->getPackages()[1]->getChildByTag(WelfarePackage::kClaimedTag), nullptr);

    // Closing the hub takes the strip with it.
    auto* hub = dynamic_cast<GameActivity*>(root()->getChildByTag(GameActivity::kTag));
    ASSERT_NE(hub, nullptr);
    hub->close();
    EXPECT_EQ(WelfareView::openedView, nullptr);
}

// Careers 0 to 3 have their own article and outfit; 4 and -1 lie outside the table and give -1 for
// both.
TEST_F(WelfareStripTest, CareerPicksTheRewardArticleAndOutfit) {
    struct Case { int career; int32_t article; int outfit; };
    for (const Case& c : {Case{0, 10570010, 3}, Case{1, 10570009, 3}, Case{2, 10570011, 5}, Case{3, 10570008, 0},
                          Case{4, -1, -1}, Case{-1, -1, -1}}) {
        EXPECT_EQ(FirstPayGuideView::careerArticle(c.career), c.article) << c.career;
        EXPECT_EQ(FirstPayGuideView::rewardOutfit(c.career), c.outfit) << c.career;
    }
    // The outfit replaces the part at index 1 and leaves the rest: career 2 has outfit 5, so {1,
    // 2, 3} becomes {1, 5, 3}.
    EXPECT_EQ(FirstPayGuideView::rewardParts(2, {1, 2, 3}), (std::vector<uint8_t>{1, 5, 3}));
    EXPECT_EQ(FirstPayGuideView::rewardParts(2, {1}), (std::vector<uint8_t>{1})) << "too short to carry an outfit";
    // Career 7 has no outfit, so the parts come back unchanged.
    EXPECT_EQ(FirstPayGuideView::rewardParts(7, {1, 2}), (std::vector<uint8_t>{1, 2}));
}

// Follows one guide from the message through a late article name and a second message to the pay
// button.
TEST_F(WelfareStripTest, NewItemOfKindTwoOpensTheFirstPayGuideOnceAndLeadsToFirstRecharge) {
    deliver(kNewThingReq, newThing(9001, 4, "Jade", 2));
    FirstPayGuideView* guide = FirstPayGuideView::singleton;
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->getParent(), root());
    // The guide takes the place of the ordinary prompt for this message.
    EXPECT_EQ(NewGoodThingPrompt::openedView, nullptr);
    EXPECT_EQ(guide->getItemId(), 9001);
    EXPECT_EQ(guide->getDescription(), "shiny");
    EXPECT_EQ(std::string(guide->getNameLabel(1)->getString()), "Jade");
    ASSERT_NE(guide->getGiftCell(), nullptr);
    EXPECT_EQ(guide->getGiftCell()->getPosition(), CCPoint(220, 126));
    ASSERT_NE(guide->getCareerCell(), nullptr);
    // Career 2 comes from the hero made in SetUp, and the table above maps it to this article.
    EXPECT_EQ(guide->getCareerCell()->getArticleId(), 10570011) << "career 2";
    ASSERT_NE(guide->getCommonCell(), nullptr);
    EXPECT_EQ(guide->getCommonCell()->getArticleId(), FirstPayGuideView::kCommonArticle);
    ASSERT_NE(guide->getHeroFigure(), nullptr);
    ASSERT_NE(guide->getRewardFigure(), nullptr);
    EXPECT_EQ(guide->getHeroFigure()->getParts(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(guide->getRewardFigure()->getParts(), (std::vector<uint8_t>{1, 5, 3}));
    ASSERT_NE(guide->getWing(), nullptr);
    EXPECT_EQ(guide->getWing()->getPosition(), CCPoint(660, 350));
    EXPECT_EQ(guide->getWing()->getDirection(), 0);

    // The articles' data arrives later: the names follow.
    Article career;
    // The id must be the career cell's article, as that is how the guide finds which label to
    // rename: label 2, while label 1 names the new item.
    career.setId(10570011);
    career.setName("Robe");
    BagDataManager::Instance()->addNormalArticle(career);
    EXPECT_EQ(std::string(guide->getNameLabel(2)->getString()), "Robe");

    // Counted before the second message, so that a second guide laid over the first would show up.
    const unsigned shown = root()->getChildrenCount();
    deliver(kNewThingReq, newThing(9002, 5, "Pearl", 2));
    EXPECT_EQ(FirstPayGuideView::singleton, guide);
    EXPECT_EQ(root()->getChildrenCount(), shown) << "the open guide is refilled";
    EXPECT_EQ(guide->getItemId(), 9002);
    EXPECT_EQ(std::string(guide->getNameLabel(1)->getString()), "Pearl");

    touch().tap(centreOf(guide->getPayButton()));
    // Read before another frame runs; the pointer is not used after that.
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_NE(FirstRecharge::openedView, nullptr) << "through the HUD's first-recharge button";
}

// The message puts the item in cell 4, but the bag is sorted before the button is pressed. The
// request must follow the item and not the cell the message named.
TEST_F(WelfareStripTest, TheGuidesUseButtonUsesItsItemWhereItLiesAfterSorting) {
    // Both items have the same article, so the item id is what tells them apart.
    for (long long id : {9001LL, 8LL}) {
        auto* item = new Item();
        item->itemId = id;
        item->articleId = 400;
        BagDataManager::Instance()->addItem(item);
    }
    deliver(kNewThingReq, newThing(9001, 4, "Jade", 2));
    FirstPayGuideView* guide = FirstPayGuideView::singleton;
    ASSERT_NE(guide, nullptr);
    // Sorting moves the guide's item to cell 0 and another one into its old cell.
    deliver(kQueryKnapsackRes, Wire().i8(0).i64s({9001, -1, -1, -1, 8, -1, -1, -1, -1, -1}));
    stepFrames(1);
    ASSERT_EQ(FirstPayGuideView::singleton, guide) << "its item is still in the bag";
    // Empties the request log so that the tap's request stands alone.
    sent();
    touch().tap(centreOf(guide->getUseButton()));
    std::vector<wire::Request> requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kUseItemReq}));
    // Item 9001 is now first in the sorted list, so the request carries 0; a 4 would use item 8
    // instead.
    EXPECT_EQ(wire::Reader(requests[0].body).u32(), 0u) << "the cell the item is in now";
}

// Three ways a guide ends or does not start: its item is used, its item leaves the bag, or the
// first recharge is done.
TEST_F(WelfareStripTest, GuideGoesWithItsItemAndGivesWayOnceRecharged) {
    deliver(kNewThingReq, newThing(9001, 4, "Jade", 2));
    FirstPayGuideView* guide = FirstPayGuideView::singleton;
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->getParent(), nullptr);
    // The notice carries the id of the used item. Id 7 is not the guide's 9001, so the guide must
    // stay.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kUseItem, BoxedInt64::create(7));
    EXPECT_NE(guide->getParent(), nullptr) << "another item was used";
    CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kUseItem, BoxedInt64::create(9001));
    EXPECT_EQ(guide->getParent(), nullptr);
    // The guide leaves the tree at once, but the singleton is checked after a frame has run. The
    // old pointer must not be used past this step.
    stepFrames(1);
    EXPECT_EQ(FirstPayGuideView::singleton, nullptr);

    deliver(kNewThingReq, newThing(9003, 2, "Amber", 2));
    guide = FirstPayGuideView::singleton;
    ASSERT_NE(guide, nullptr);
    // Cell 2 and id 9003 match the message that opened this second guide.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kBagChange,
                                                                       BagEventObject::create(kContainerBag, 2, -1, 9003));
    EXPECT_EQ(guide->getParent(), nullptr) << "the item left the bag";
    stepFrames(1);

    // Once the first recharge is done the same message is an ordinary notable item.
    hud()->setIconState(MainUIPage::kFirstRechargeIcon, 1);
    deliver(kNewThingReq, newThing(9004, 1, "Onyx", 2));
    EXPECT_EQ(FirstPayGuideView::singleton, nullptr);
    // The ordinary prompt is looked for a frame after the message.
    stepFrames(1);
    EXPECT_NE(NewGoodThingPrompt::openedView, nullptr);
}

}  // namespace
}  // namespace handlertest
