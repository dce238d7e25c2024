/*
 * Checks the recharge shop from a single card up to the whole window, against the shipped
 * resources. Goods built by hand go into the shared data manager, cards and the paged box read
 * them from there, and a single tap travels from the box through the centre to a payment submitter
 * that the test replaces. The data manager, the purchase object and the waiting layer are
 * singletons, so the fixture destroys them after each case to keep goods from leaking into the
 * next. Cases that count requests connect a test server before they open a window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFrames.h"
#include "ShippedWorld.h"
#include "app/Global.h"
#include "cocos2d.h"
#include "GameServer.h"
#include "features/activities/RechargeCenter.h"
#include "features/activities/RechargePurchase.h"
#include "features/activities/recharge_box.h"
#include "support/ConnectedServer.h"
#include "features/activities/RechargeRecord.h"
#include "ui/UIHandle.h"
#include "ui/WaitingLayer.h"
#include "features/activities/recharge_data_manager.h"
#include "resources/ResManager.h"
#include "ui/widgets/OutsideLight.h"

USING_NS_CC;

namespace {

// The identifier is "20" put before the price, so price "128" gives text1 "20128" and price "9"
// gives "209". In value3, bit 1 asks for the double sign and bit 2 for the ribbon, so 3 shows
// both.
std::unique_ptr<RechargeItem> goods(const std::string& price, int8_t flag, int8_t descSwitch = 0, int32_t bonus = 0) {
    auto item = std::make_unique<RechargeItem>();
    item->text1 = "20" + price;
    item->text2 = "Ingots";
    item->text3 = price;
    item->value1 = 60;
    item->value2 = bonus;
    item->value3 = flag;
    item->value4 = descSwitch;
    item->text4 = "first recharge doubles";
    return item;
}

struct Taps : RechargeBoxDelegate {
    std::vector<int> indexes;
    void shopCellTouchedForTimes(recharge_box*, recharge_item_cell* cell, const int& times) override {
        indexes.push_back(cell ? cell->getIndex() : -1);
    }
};

class RechargeCardWorld : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // The sheet the centre loads when it opens: most cases make cards without the centre.
        ResManager::Instance()->loadIfNotExist("plist/recharge");
        // The corner mark's picture is named by the server's goods ("hot" here), not by the program.
        uitest::addFrame("recharge_flag_hot.png", 40, 20);
    }
    // Nodes leave the scene first, while the singletons that cards and windows work with still
    // exist.
    void TearDown() override {
        root()->removeAllChildren();
        RechargePurchase::purge();
        WaitingLayer::purgeInstance();
        recharge_data_manager::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    static recharge_data_manager* data() { return recharge_data_manager::Instance(); }
    void store(std::vector<std::unique_ptr<RechargeItem>> list) { data()->storeGoods(list); }
};

TEST_F(RechargeCardWorld, FlagsAndTextsPickWhatTheCardShows) {
    struct Case { int8_t flag; int8_t descSwitch; int32_t bonus; bool sign; bool ribbon; bool desc; bool bonusLine; };
    // The description wins over the bonus line: the third case has a bonus of 5 but descSwitch 1,
    // so only the description shows. The second has the same bonus with the switch off and gets
    // the bonus line.
    for (const Case& c : {Case{0, 0, 0, false, false, false, false}, Case{1, 0, 5, true, false, false, true},
                          Case{2, 1, 5, false, true, true, false}, Case{3, 1, 0, true, true, true, false}}) {
        auto item = goods("128", c.flag, c.descSwitch, c.bonus);
        recharge_item_cell* cell = recharge_item_cell::create(item.get(), 4);
        ASSERT_NE(cell, nullptr);
        SCOPED_TRACE(int(c.flag));
        EXPECT_EQ(cell->getIdentifier(), 20128);
        EXPECT_EQ(cell->getPrice(), 128);
        EXPECT_FALSE(cell->getClipToBound()) << "the double sign hangs below the card";
        EXPECT_EQ(cell->getDoubleSign() != nullptr, c.sign);
        EXPECT_EQ(cell->getRibbon() != nullptr, c.ribbon);
        EXPECT_EQ(cell->getDescLabel() != nullptr, c.desc);
        EXPECT_EQ(cell->getBonusLabel() != nullptr, c.bonusLine);
        if (cell->getDoubleSign()) {
            EXPECT_TRUE(cell->getDoubleSign()->getPosition().equals(ccp(0, -5)));
        }
        if (cell->getRibbon()) {
            EXPECT_TRUE(cell->getRibbon()->getPosition().equals(ccp(0, recharge_item_cell::kHeight)));
        }
    }
    EXPECT_EQ(recharge_item_cell::create(nullptr, 0), nullptr);
}

TEST_F(RechargeCardWorld, CornerMarkAndPriceWidth) {
    // The mark becomes part of a frame name: "hot" finds the recharge_flag_hot.png added in SetUp,
    // while "none", "../hot" and an empty mark lead to no picture and the card is made without
    // one.
    struct Case { const char* price; const char* mark; bool marked; bool squeezed; };
    for (const Case& c : {Case{"6", "hot", true, false}, Case{"6", "none", false, false}, Case{"6", "../hot", false, false},
                          Case{"99999999", "", false, true}}) {
        auto item = goods(c.price, 0);
        item->text5 = c.mark;
        recharge_item_cell* cell = recharge_item_cell::create(item.get(), 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getCornerMark() != nullptr, c.marked) << c.mark;
        ASSERT_NE(cell->getPriceLabel(), nullptr);
        // Content size ignores the node's own scale, so the width on screen is the product of
        // both. A price too wide is shrunk to exactly kPriceWidth, and a short one keeps scale 1.
        float shown = cell->getPriceLabel()->getContentSize().width * cell->getPriceLabel()->getScaleX();
        if (c.squeezed) {
            EXPECT_FLOAT_EQ(shown, recharge_item_cell::kPriceWidth) << c.price;
        } else {
            EXPECT_FLOAT_EQ(cell->getPriceLabel()->getScaleX(), 1.f) << c.price;
        }
    }
}

TEST_F(RechargeCardWorld, UsedUpDoubleGiftHidesTheSignOfThatPriceOnly) {
    std::vector<std::unique_ptr<RechargeItem>> list;
    list.push_back(goods("128", 3));
    list.push_back(goods("30", 1));
    store(std::move(list));
    recharge_item_cell* big = recharge_item_cell::create(data()->getRechargeInfo(0), 0);
    recharge_item_cell* small = recharge_item_cell::create(data()->getRechargeInfo(1), 1);
    root()->addChild(big);
    root()->addChild(small);

    // The notification carries the price whose double gift is used up. No card here costs 55, so
    // nothing may change.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(recharge_item_cell::kItemChange, CCInteger::create(55));
    EXPECT_TRUE(big->getDoubleSign()->isVisible());
    EXPECT_TRUE(small->getDoubleSign()->isVisible());
    EXPECT_EQ(data()->getRechargeInfo(0)->value3, 3);

    // Only the double bit is taken from the goods: 3 becomes 2, so the ribbon stays, and the 30
    // card keeps its 1. The stored item changes along with the sprite, so a card made from it
    // later has no sign either.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(recharge_item_cell::kItemChange, CCInteger::create(128));
    EXPECT_FALSE(big->getDoubleSign()->isVisible());
    EXPECT_TRUE(big->getRibbon()->isVisible());
    EXPECT_TRUE(small->getDoubleSign()->isVisible());
    EXPECT_EQ(data()->getRechargeInfo(0)->value3, 2);
    EXPECT_EQ(data()->getRechargeInfo(1)->value3, 1);

    // Off screen a card no longer listens.
    small->removeFromParent();
    // The card may be freed by now, so only the stored goods are checked. Their flag stays 1,
    // which shows that the listening card makes the change and not the data manager.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(recharge_item_cell::kItemChange, CCInteger::create(30));
    EXPECT_EQ(data()->getRechargeInfo(1)->value3, 1);
}

TEST_F(RechargeCardWorld, OnlySingleTapsSelectAndReachTheDelegate) {
    std::vector<std::unique_ptr<RechargeItem>> list;
    for (int i = 0; i < 9; ++i) list.push_back(goods(std::to_string(6 + i), 0));
    store(std::move(list));
    // Two by four gives 8 cells a page, so 9 goods need a second page, and valid indexes run from
    // 0 to 8.
    recharge_box* box = recharge_box::create(2, 4, false);
    ASSERT_NE(box, nullptr);
    Taps taps;
    box->setDelegate(&taps);
    root()->addChild(box);
    box->reloadData();
    EXPECT_EQ(box->numberOfCellsInPageView(box), 9);
    EXPECT_EQ(box->getPageCount(), 2) << "8 cards on the first page, 1 on the second";
    EXPECT_EQ(box->gridCellAtIndex(box, 9), nullptr);

    auto* first = dynamic_cast<recharge_item_cell*>(box->getCellAtIndex(0));
    auto* third = dynamic_cast<recharge_item_cell*>(box->getCellAtIndex(2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    // The last argument is the number of touches; a count of 2 must leave both the light and the
    // delegate's list alone.
    box->pageCellTouchedForTimes(box, third, 2);
    EXPECT_TRUE(taps.indexes.empty()) << "a double touch does nothing";
    EXPECT_EQ(box->getHighlight(), nullptr);

    box->pageCellTouchedForTimes(box, first, 1);
    box->pageCellTouchedForTimes(box, third, 1);
    EXPECT_EQ(taps.indexes, (std::vector<int>{0, 2}));
    EXPECT_EQ(box->getSelectedIndex(), 2);
    ASSERT_NE(box->getHighlight(), nullptr);
    EXPECT_TRUE(box->getHighlight()->getPosition().equals(third->getPosition()));
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    // Selecting the third card gives the first its plain background back, so just one of them
    // looks chosen.
    EXPECT_TRUE(first->getBgd()->isFrameDisplayed(frames->spriteFrameByName(recharge_item_cell::kBackground)));
    EXPECT_TRUE(third->getBgd()->isFrameDisplayed(frames->spriteFrameByName(recharge_item_cell::kBackgroundSelected)));

    // A reload forgets the light; the selection stays.
    box->reloadData();
    EXPECT_EQ(box->getHighlight(), nullptr);
    EXPECT_EQ(box->getSelectedIndex(), 2);
}

TEST_F(RechargeCardWorld, CentreAsksForGoodsOnceAndBuysOnATap) {
    std::vector<std::string> bought;
    RechargePurchase::shared()->setSubmitter([&bought](const sp_platform::_Wendrel_Pay_Param& pay) {
        bought.push_back(pay.productId);
        return true;
    });
    // Connected first, because opening the centre sends the goods request that is counted at the
    // end.
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    RechargeCenter* centre = RechargeCenter::create();
    ASSERT_NE(centre, nullptr);
    root()->addChild(centre);
    EXPECT_EQ(RechargeCenter::openedView, centre);
    ASSERT_NE(WaitingLayer::existing(), nullptr) << "no goods yet: the centre waits for them";
    EXPECT_TRUE(centre->getBox()->getPosition().equals(ccp(38, 90)));

    std::vector<std::unique_ptr<RechargeItem>> list;
    for (int i = 0; i < 9; ++i) list.push_back(goods(std::to_string(6 + i), 0));
    // The open centre hears of the stored goods by itself: without a reload call here the box is
    // filled, 9 cards on 2 pages, and the first card lit.
    store(std::move(list));
    recharge_box* box = centre->getBox();
    EXPECT_EQ(box->getPageCount(), 2);
    ASSERT_NE(box->getHighlight(), nullptr) << "the first card is lit";
    // Index 3 has price 6 + 3 = 9, so its product id is "209".
    auto* fourth = dynamic_cast<recharge_item_cell*>(box->getCellAtIndex(3));
    ASSERT_NE(fourth, nullptr);
    box->pageCellTouchedForTimes(box, fourth, 1);
    box->pageCellTouchedForTimes(box, fourth, 1);
    EXPECT_EQ(centre->getSelectedIndex(), 3);
    // Each tap reaches the bridge; its SDK layer ignores one while a payment screen is up.
    EXPECT_EQ(bought, (std::vector<std::string>{"209", "209"}));

    centre->removeFromParent();
    EXPECT_EQ(RechargeCenter::openedView, nullptr);
    // The goods outlive the window in the data manager, so a second centre can fill its box
    // without a request. The selection does not: it starts at 0 again, not at 3.
    RechargeCenter* again = RechargeCenter::create();
    root()->addChild(again);
    EXPECT_EQ(again->getSelectedIndex(), 0);
    EXPECT_EQ(again->getBox()->getCellAtIndex(8) != nullptr, true) << "goods held: shown at once";
    again->removeFromParent();

    // The request may reach the server a little later, hence the wait before counting.
    ASSERT_TRUE(link.server.waitForRequests(1));
    std::vector<wire::Request> got = link.server.requests();
    ASSERT_EQ(got.size(), 1u) << "the second opening asks nothing";
    EXPECT_EQ(got[0].type, 0x00000800u);
    wire::Reader in(got[0].body);
    EXPECT_EQ(in.str(), Global::Instance()->getAppId());
    link.stop();
}

TEST_F(RechargeCardWorld, CentreAndRecordsTakeEachOthersPlace) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    // With goods already held the centre asks for none, so the first request the server sees is
    // the one from the records window.
    std::vector<std::unique_ptr<RechargeItem>> list;
    list.push_back(goods("6", 0));
    store(std::move(list));
    RechargeCenter* centre = RechargeCenter::create();
    UIHandle::Instance()->addChildWithShader(centre, 34, 0, true, 0, true);
    stepFrames(2);
    // This call takes the centre off the stage, so its pointer is not used again; the open windows
    // are found through openedView from here on.
    centre->showRecordView();
    EXPECT_EQ(RechargeCenter::openedView, nullptr);
    ASSERT_NE(RechargeRecord::openedView, nullptr);
    RechargeRecord::openedView->showRechargeCenter();
    EXPECT_EQ(RechargeRecord::openedView, nullptr);
    EXPECT_NE(RechargeCenter::openedView, nullptr);
    stepFrames(2);
    ASSERT_TRUE(link.server.waitForRequests(1));
    EXPECT_EQ(link.server.requests()[0].type, 0x00000871u) << "the records window asked for page 1";
    link.stop();
}

}  // namespace
