/*
 * Drives ItemInfoView tips with prepared bag data and checks what they show, where they stand,
 * which buttons they offer, what they request and when they close. Clicks end in recorders that
 * store their arguments as pairs, so a test compares the exact calls in order. The fixture holds
 * an extra reference on each tip passed to open(), which is why a tip can still be asked for its
 * parent after closing itself. Tests about requests start a ConnectedServer, trigger the tip, wait
 * for a request and stop the link before reading the list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "BagTestSupport.h"
#include "core/CCDirector.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "ext/CCScrollView.h"
#include "features/items/ItemInfoView.h"
#include "net/GameMessageFactory.h"
#include "roles/Hero.h"
#include "support/ConnectedServer.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
using bagtest::ShippedBagWorld;
using bagtest::int32Body;

namespace {

// Articles 500 and 501 share this part and can be compared; 502 goes on kPart + 1, so it counts as
// a different part.
constexpr int kPart = 3;

class RecordingDelegate : public ItemInfoViewDelegate {
public:
    void doThingWithItem(const int& index, const int& operation) override { calls.emplace_back(index, operation); }
    std::vector<std::pair<int, int>> calls;
};

class RecordingTarget : public CCObject, public Lifeline {
public:
    void clicked(ItemInfoView* tip, int button) { calls.emplace_back(tip, button); }
    // The tip pointer is stored without a retain. It is only compared by address, while open()
    // keeps the tip alive.
    std::vector<std::pair<ItemInfoView*, int>> calls;
};

class ItemTipTest : public ShippedBagWorld {
protected:
    // The order matters: the nodes leave the root while m_tips still holds its references, then
    // those are released, and only then does the base fixture take its world down.
    void TearDown() override {
        root()->removeAllChildren();
        TearDownTips();
        ShippedBagWorld::TearDown();
    }

    // Opens a tip on the root and keeps it alive past its own closing.
    ItemInfoView* open(ItemInfoView* tip) {
        EXPECT_NE(tip, nullptr);
        // EXPECT_NE records a failure but carries on, so this return keeps a null tip away from
        // addChild, retain and m_tips.
        if (!tip) return nullptr;
        root()->addChild(tip, 1);
        // This reference is separate from the parent's. When a tip closes, the parent's reference
        // goes and this one stays until TearDownTips().
        tip->retain();
        m_tips.push_back(tip);
        return tip;
    }
    // Clearing the list makes a second call harmless, which the destructor relies on after a
    // normal TearDown.
    void TearDownTips() {
        for (ItemInfoView* tip : m_tips) tip->release();
        m_tips.clear();
    }
    ~ItemTipTest() override { TearDownTips(); }

    void wear(std::vector<long long> ids) { bag()->setItemIdsInContainer(kContainerEquipment, ids); }
    // The item must already be in the bag data, because the result of getItem() is dereferenced
    // directly.
    void describe(long long itemId, const std::string& text) { bag()->getItem(itemId)->description = text; }
    // The position is in the tip's own space, so moving the tip does not change it.
    CCPoint closePos(ItemInfoView* tip) { return tip->getChildByTag(ItemInfoView::kCloseTag)->getPosition(); }

    std::vector<ItemInfoView*> m_tips;
};

std::vector<wire::Request> ofType(const std::vector<wire::Request>& all, uint32_t type) {
    std::vector<wire::Request> out;
    for (const wire::Request& r : all) {
        if (r.type == type) out.push_back(r);
    }
    return out;
}

}  // namespace

TEST_F(ItemTipTest, ItemTipWaitsForItemAndTemplateThenFillsInWhereItStands) {
    ItemInfoView* tip = open(ItemInfoView::create(nullptr, 88, 2, false));
    tip->setPosition(CCPoint(120, 80));
    EXPECT_EQ(tip->getContent(), nullptr);
    // No buttons are expected yet, and the close button sits at y 540; the tips below that do have
    // buttons put it at 585.
    EXPECT_EQ(tip->getContentSize().width, ItemInfoView::kItemWidth);
    EXPECT_TRUE(closePos(tip).equals(CCPoint(350, 540)));

    // Another item's arrival is not ours.
    item(87, 600);
    EXPECT_EQ(tip->getContent(), nullptr);
    item(88, 600);
    // The text is set before the notification goes out, so the item is complete when the tip hears
    // of it.
    describe(88, "A small potion");
    CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kNewItem, BoxedInt64::create(88));
    EXPECT_EQ(tip->getContent(), nullptr) << "the template is still missing";
    // The item's arrival alone gives the tip its article id, although the content still has to
    // wait for article 600.
    EXPECT_EQ(tip->getArticleId(), 600);

    bag()->addNormalArticle(normal(600));
    bag()->postNewArticleNotifi(600);
    ASSERT_NE(tip->getContent(), nullptr);
    // The position was set while the tip was empty; filling it in must not move it.
    EXPECT_TRUE(tip->getPosition().equals(CCPoint(120, 80)));
    EXPECT_EQ(tip->getIndex(), 2);
}

TEST_F(ItemTipTest, TemplateWithoutDescriptionAsksOnceAndFillsInOnTheAnswer) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    bag()->addNormalArticle(normal(70));
    ItemInfoView* first = open(ItemInfoView::create(70));
    ItemInfoView* second = open(ItemInfoView::create(70));
    EXPECT_EQ(first->getContent(), nullptr);
    EXPECT_EQ(first->getContentSize().width, ItemInfoView::kTemplateWidth);
    EXPECT_TRUE(closePos(first).equals(CCPoint(330, 540)));
    // The flag belongs to the article, not to a tip, so both tips on template 70 share it and only
    // one request goes out.
    EXPECT_TRUE(bag()->getArticleById(70, false)->getDescriptionRequested());

    bag()->setArticleDescription(70, "An old sword");
    // The text for 70 is already stored here, yet a notification carrying 71 must leave the tip
    // empty: the id decides, not the presence of text.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kArticleDes, CCInteger::create(71));
    EXPECT_EQ(first->getContent(), nullptr) << "another template's description";
    CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kArticleDes, CCInteger::create(70));
    EXPECT_NE(first->getContent(), nullptr);
    EXPECT_NE(second->getContent(), nullptr) << "the second tip waited for the same answer";

    ASSERT_TRUE(link.server.waitForRequests(1));
    // The link is stopped before the list is read, so the count of one covers both tips.
    link.stop();
    std::vector<wire::Request> asked = ofType(link.server.requests(), OutgoingType::QUERY_ARTICLE_DESCRIPTION_REQ);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, int32Body(70));
}

TEST_F(ItemTipTest, ComparesOnlyWithAnotherWornItemOfThePart) {
    bag()->addEquipArticle(equip(500, kPart));
    bag()->addEquipArticle(equip(501, kPart));
    bag()->addEquipArticle(equip(502, kPart + 1));
    item(10, 500);
    item(11, 501);
    item(12, 502);
    // A comparison needs three things: it was asked for, an item is worn on the same part, and
    // that item is not the one shown. The isEquip column is false in the last row although item 11
    // is equipment, so it depends on the comparison being asked for as well.
    struct Case {
        const char* name;
        long long shown;
        std::vector<long long> worn;
        bool compare;
        bool comparing;
        bool isEquip;
    };
    for (const Case& c : {Case{"another worn item", 11, {10}, true, true, true},
                          Case{"the worn item itself", 10, {10}, true, false, true},
                          Case{"nothing on that part", 11, {12}, true, false, true},
                          Case{"no comparison asked", 11, {10}, false, false, false}}) {
        // The worn items have to be in place before create(), since the tip's comparing state is
        // checked straight after it.
        wear(c.worn);
        ItemInfoView* tip = open(ItemInfoView::create(nullptr, c.shown, 0, c.compare));
        RecordingDelegate delegate;
        tip->setDelegate(&delegate);
        EXPECT_EQ(tip->isComparing(), c.comparing) << c.name;
        EXPECT_EQ(tip->getIsEquip(), c.isEquip) << c.name;
        EXPECT_EQ(tip->getContentSize().width, c.comparing ? ItemInfoView::kCompareWidth : ItemInfoView::kItemWidth)
            << c.name;
        EXPECT_EQ(tip->getChildByTag(ItemInfoView::kDividerTag) != nullptr, c.comparing) << c.name;
        EXPECT_TRUE(closePos(tip).equals(CCPoint(tip->getContentSize().width + 20, 585))) << c.name;
        if (c.comparing) {
            ASSERT_NE(tip->getButton(ItemInfoView::kLeft), nullptr);
            // Half the button's width plus 330 places it under the right-hand text: a button 100
            // wide would stand at x 380.
            EXPECT_FLOAT_EQ(tip->getButton(ItemInfoView::kLeft)->getPositionX(),
                            tip->getButton(ItemInfoView::kLeft)->getContentSize().width / 2 + 330);
            ASSERT_NE(tip->getButton(ItemInfoView::kRight), nullptr);
            EXPECT_EQ(tip->getButton(ItemInfoView::kMiddle), nullptr);
            // The worn item's text stands on the left, the one shown on the right.
            CCNode* content = tip->getContent();
            ASSERT_NE(content, nullptr);
            // Content and view have the same width, 28 less than the tip, which leaves nothing to
            // scroll sideways.
            EXPECT_FLOAT_EQ(content->getContentSize().width, ItemInfoView::kCompareWidth - 28);
            EXPECT_FLOAT_EQ(tip->getScrollView()->getViewSize().width, ItemInfoView::kCompareWidth - 28);
            ASSERT_EQ(content->getChildrenCount(), 2u);
            auto* worn = static_cast<CCNode*>(content->getChildren()->objectAtIndex(0));
            auto* shown = static_cast<CCNode*>(content->getChildren()->objectAtIndex(1));
            EXPECT_FLOAT_EQ(worn->getPositionX(), 0);
            EXPECT_FLOAT_EQ(shown->getPositionX(), ItemInfoView::kCompareWidth - 28);
            tip->firstButtonClicked();
            EXPECT_EQ(delegate.calls, (std::vector<std::pair<int, int>>{{0, 5}})) << "equipment: resolve";
        } else {
            ASSERT_NE(tip->getButton(ItemInfoView::kMiddle), nullptr) << c.name;
            EXPECT_EQ(tip->getButton(ItemInfoView::kLeft), nullptr) << c.name;
        }
        tip->closeMe();
    }
}

TEST_F(ItemTipTest, ButtonsAndActionsFollowTheTemplate) {
    using Calls = std::vector<std::pair<int, int>>;
    // Each pair is the index given to create() and an operation, so {6, 3} means index 6,
    // operation 3. An empty list means the click reports nothing.
    struct Case {
        const char* name;
        int articleType;
        bool useable;
        int count;
        int horse;
        int left, right, middle;  // button types, -1 for none
        Calls first, second, middle_;
    };
    // Actions follow the template even where no button is shown: "plain single" has neither left
    // nor right button, yet the first click gives operation 2 and the second gives 1. The "usable"
    // rows differ only in count, which adds a middle button for the stack, while the middle action
    // is 1 in both.
    const Case cases[] = {
        {"extended goods", 23, false, 1, 0, 5, 0, 6, {{6, 3}}, {{6, 2}}, {{6, 4}}},
        {"mount on foot", 24, false, 1, 0, 0, 8, -1, {{6, 2}}, {{6, 0}}, {}},
        {"mount while riding", 24, false, 1, 1, 0, 9, -1, {{6, 2}}, {{6, 0}}, {}},
        {"usable single", 5, true, 1, 0, 0, 11, -1, {{6, 2}}, {{6, 0}}, {{6, 1}}},
        {"usable stack", 5, true, 3, 0, 0, 11, 1, {{6, 2}}, {{6, 0}}, {{6, 1}}},
        {"plain stack", 7, false, 2, 0, 0, 1, -1, {{6, 2}}, {{6, 1}}, {}},
        {"plain single", 7, false, 1, 0, -1, -1, 0, {{6, 2}}, {{6, 1}}, {}},
    };
    for (const Case& c : cases) {
        // Each row registers article 600 and item 88 again with other values, so both singletons
        // are dropped first to keep the previous row's data out.
        BagDataManager::DestoryInstance();
        Hero::clearInstance();
        Hero::makeInstance()->getInfo()->setHorse(static_cast<int8_t>(c.horse));
        if (c.useable) bag()->addUseableArticle(useable(600, 0, 0, static_cast<int8_t>(c.articleType)));
        else bag()->addNormalArticle(normal(600, static_cast<int8_t>(c.articleType)));
        item(88, 600, static_cast<int16_t>(c.count));
        // The first two clicks close the tip, so each click gets a new tip and an empty recorder.
        for (int button = 0; button < 3; ++button) {
            ItemInfoView* tip = open(ItemInfoView::create(nullptr, 88, 6, false));
            RecordingDelegate delegate;
            tip->setDelegate(&delegate);
            EXPECT_EQ(tip->getButtonType(ItemInfoView::kLeft), c.left) << c.name;
            EXPECT_EQ(tip->getButtonType(ItemInfoView::kRight), c.right) << c.name;
            EXPECT_EQ(tip->getButtonType(ItemInfoView::kMiddle), c.middle) << c.name;
            EXPECT_FLOAT_EQ(tip->getContentSize().height, ItemInfoView::kButtonRowHeight);
            EXPECT_FLOAT_EQ(tip->getScrollView()->getPositionY(), 59);
            EXPECT_TRUE(closePos(tip).equals(CCPoint(350, 585))) << c.name;
            if (button == 0) tip->firstButtonClicked();
            if (button == 1) tip->secondButtonClicked();
            if (button == 2) tip->midButtonClicked();
            const Calls& expect = button == 0 ? c.first : button == 1 ? c.second : c.middle_;
            EXPECT_EQ(delegate.calls, expect) << c.name << " button " << button;
            EXPECT_EQ(tip->getParent() == nullptr, button != 2) << c.name << ": only the middle button leaves it open";
            if (tip->getParent()) tip->closeMe();
        }
    }
}

TEST_F(ItemTipTest, LoneMiddleButtonTakesTheFirstActionAndOutsideTouchesCloseOnTouchEnd) {
    bag()->addNormalArticle(normal(600, 7));
    item(88, 600);
    ItemInfoView* tip = open(ItemInfoView::create(nullptr, 88, 3, false));
    // With the anchor at the lower left corner, the position is that corner, which makes it easy
    // to tell inside points from outside ones.
    tip->setAnchorPoint(CCPoint(0, 0));
    tip->setPosition(CCPoint(40, 20));
    RecordingDelegate delegate;
    tip->setDelegate(&delegate);
    stepFrames(1);
    UDButton* middle = tip->getButton(ItemInfoView::kMiddle);
    ASSERT_NE(middle, nullptr);
    const CCSize size = middle->getContentSize();
    // Touches are given in world space, so the button's local centre is converted first.
    touch().tap(middle->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
    stepFrames(1);
    // The tap on a lone middle button gives operation 2, the first action, whereas
    // midButtonClicked() reports nothing for the same kind of item in the table above.
    EXPECT_EQ(delegate.calls, (std::vector<std::pair<int, int>>{{3, 2}})) << "the first button's throw";
    EXPECT_EQ(tip->getParent(), nullptr);

    ItemInfoView* other = open(ItemInfoView::create(nullptr, 88, 3, false));
    other->setAnchorPoint(CCPoint(0, 0));
    other->setPosition(CCPoint(0, 0));
    stepFrames(1);
    touch().tap(CCPoint(200, 200));
    EXPECT_NE(other->getParent(), nullptr) << "inside: swallowed, still open";
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    touch().tap(CCPoint(win.width - 5, win.height - 5));
    EXPECT_EQ(other->getParent(), nullptr) << "outside: gone once the window root reports the touch over";
}

TEST_F(ItemTipTest, WithoutDelegateTheTargetHearsFirstAndSecondButtons) {
    bag()->addNormalArticle(normal(600));
    item(88, 600);
    RecordingTarget target;
    for (int button = 0; button < 3; ++button) {
        ItemInfoView* tip = open(ItemInfoView::create(nullptr, 88, 1, false));
        tip->set_target(&target, iteminfo_selector(RecordingTarget::clicked));
        tip->set_op_type(ItemInfoView::kLeft, 0);
        // The target is shared by all three passes, so earlier calls are removed before each
        // click.
        target.calls.clear();
        if (button == 0) tip->firstButtonClicked();
        if (button == 1) tip->secondButtonClicked();
        if (button == 2) tip->midButtonClicked();
        // The middle button is not passed on to the target and does not close the tip, so the test
        // closes it by hand.
        if (button == 2) {
            EXPECT_TRUE(target.calls.empty());
            EXPECT_NE(tip->getParent(), nullptr);
            tip->closeMe();
        } else {
            EXPECT_EQ(target.calls, (std::vector<std::pair<ItemInfoView*, int>>{{tip, button}}));
            EXPECT_EQ(tip->getParent(), nullptr);
        }
    }
}

TEST_F(ItemTipTest, PlacementGoesToTheRoomierSideAndStaysOnScreen) {
    bag()->addNormalArticle(normal(600));
    item(88, 600);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    struct Case {
        const char* name;
        CCPoint centre;
        CCPoint anchor;
        CCPoint expect;
    };
    // Expected points are for the tip's anchored corner. The cell is 60 wide, so a third is 20: a
    // centre at win.width - 60 gives x = win.width - 80. The max and min then keep the far edges
    // 20 inside the window; with a width of 960 and a tip of 330, max(880, 350) stays 880.
    const float tipW = ItemInfoView::kItemWidth, tipH = ItemInfoView::kHeight;
    const Case cases[] = {
        // Lower right: above and to the left, a third of the cell away.
        {"lower right", CCPoint(win.width - 60, 60), CCPoint(1, 0),
         CCPoint(std::max(win.width - 80, tipW + 20), std::min(80.f, win.height - tipH - 20))},
        // Upper left, right at the edge: pushed 20 inside.
        {"upper left", CCPoint(30, win.height - 30), CCPoint(0, 1),
         CCPoint(std::min(50.f, win.width - tipW - 20), std::max(win.height - 50, tipH + 20))},
    };
    for (const Case& c : cases) {
        CCNode* cell = CCNode::create();
        cell->setContentSize(CCSize(60, 60));
        cell->setAnchorPoint(CCPoint(0.5f, 0.5f));
        cell->setPosition(c.centre);
        // The cell joins the root before the tip is created, because the tip takes the cell's
        // centre as a world point and that depends on the parent.
        root()->addChild(cell);
        ItemInfoView* tip = open(ItemInfoView::create(cell, 88, 0, false));
        EXPECT_TRUE(tip->getAnchorWorldPoint().equals(c.centre)) << c.name;
        tip->autoAdjustPosition();
        EXPECT_TRUE(tip->getAnchorPoint().equals(c.anchor)) << c.name;
        // The tip's position is in the root's space, so it is converted through the root, not
        // through the tip itself.
        const CCPoint world = root()->convertToWorldSpace(tip->getPosition());
        EXPECT_NEAR(world.x, c.expect.x, 0.01) << c.name;
        EXPECT_NEAR(world.y, c.expect.y, 0.01) << c.name;
        tip->closeMe();
    }
}

TEST_F(ItemTipTest, AnotherPlayersItemIsFetchedFromItsOwner) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    // The name has to be set before the calls below, as the third one must match the hero to be
    // skipped.
    Hero::makeInstance()->getInfo()->setName("Lin");
    bag()->addNormalArticle(normal(600));
    item(5, 600);
    setBag({5});
    ItemInfoView::checkItemData(5, "Mei");   // in the bag already
    ItemInfoView::checkItemData(9, "");      // no owner
    ItemInfoView::checkItemData(9, "Lin");   // the hero's own
    ItemInfoView::checkItemData(9, "Mei");
    // Only the fourth call should send anything. It comes last, so a request wrongly sent by an
    // earlier call would raise the count above one.
    ASSERT_TRUE(link.server.waitForRequests(1));
    link.stop();
    std::vector<wire::Request> asked = ofType(link.server.requests(), OutgoingType::MULTI_ITEM_INFO_REQ);
    ASSERT_EQ(asked.size(), 1u);
    const wire::Bytes& body = asked[0].body;
    ASSERT_GE(body.size(), 8u);
    EXPECT_EQ(body.back(), 9) << "the item id ends the request";
}

TEST_F(ItemTipTest, OwnTextTipAndWorldPositionOnceRunning) {
    // This tip does not go through open(): it must have no parent yet, so that the world position
    // can be set before it enters the scene.
    ItemInfoView* tip = ItemInfoView::create(712, "a <font color='ff0000'>rare</font> thing");
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->getContent(), nullptr) << "the given text needs no template";
    EXPECT_EQ(tip->getMode(), ItemInfoView::kModeTemplate);
    EXPECT_EQ(tip->getUseType(), -1);
    EXPECT_EQ(tip->getContentSize().width, ItemInfoView::kTemplateWidth);
    EXPECT_TRUE(closePos(tip).equals(CCPoint(330, 540)));

    CCNode* holder = CCNode::create();
    holder->setPosition(CCPoint(100, 50));
    root()->addChild(holder);
    tip->setWorldSpacePosition(CCPoint(300, 200));
    holder->addChild(tip);
    EXPECT_TRUE(root()->convertToWorldSpace(CCPoint(0, 0)).equals(CCPoint(0, 0)));
    // The holder stands at (100, 50) and the root at the world origin, so world (300, 200) becomes
    // (300 - 100, 200 - 50) = (200, 150).
    EXPECT_TRUE(tip->getPosition().equals(CCPoint(200, 150))) << "placed in the parent's space on entering";
}
