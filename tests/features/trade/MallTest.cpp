/*
 * Drives the mall window through its real views, from the tabs and shop segments to offers, tips,
 * countdowns and the tutorial's purchase. The fixture gives the hero known balances and registers
 * one article that all goods and offers refer to. Cases open the mall under the window root, call
 * the page's callbacks or tap the screen, and then look at labels, grids and children of the root.
 * Requests are checked against a local test server, while server answers are handed straight to a
 * MessageHandler, which finds the page through MallPage::openedView. That pointer and the data
 * singletons are shared state, so TearDown clears the views first and the singletons after.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "NpkWriter.h"
#include "ShippedWorld.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "app/Global.h"
#include "features/activities/RechargeCenter.h"
#include "features/activities/RechargePurchase.h"
#include "features/activities/recharge_data_manager.h"
#include "features/items/BagDataManager.h"
#include "features/quests/guide/GuideTestSupport.h"
#include "features/trade/MallView.h"
#include "features/trade/goods/GoodsBuyOptBox.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/market/CurrencyTransaction.h"
#include "features/trade/mall/LimitShopCell.h"
#include "features/trade/mall/MallPage.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCImage.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "net/handlers/MessageHandler.h"
#include "net/messages/ActivityMessages.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"
#include "support/ConnectedServer.h"

USING_NS_CC;

namespace {

constexpr int32_t kArticleId = 900;

// The tests below read three of these values back: the 3 is the number on a quantity cell's label,
// a non-zero limited flag brings the badge, and secondsLeft feeds the countdown.
std::unique_ptr<ActivityComodity> offer(int32_t id, int32_t secondsLeft = 0, int8_t limited = 0) {
    auto o = std::make_unique<ActivityComodity>();
    o->value1 = id;
    o->value2 = kArticleId;
    o->text = "offer " + std::to_string(id);
    o->value5 = 80;
    o->value6 = 120;
    o->value7 = 3;
    o->value8 = 10;
    o->value9 = limited;
    o->extraValue = secondsLeft;
    return o;
}

class MallTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // The shipped program has no bitmap fonts yet: the case brings the number font.
        writeDigitFont();
        holdings(1500, 70);
        // Goods and offers carry only an article id, so article 900 has to be known before a cell
        // or a tip is built for it.
        Article article;
        article.setId(kArticleId);
        BagDataManager::shared()->addNormalArticle(article);
    }
    void TearDown() override {
        // Views go first, because their exit and destruction may still reach for the singletons
        // purged below.
        root()->removeAllChildrenWithCleanup(true);
        RechargePurchase::purge();
        WaitingLayer::purgeInstance();
        recharge_data_manager::DestoryInstance();
        Global::DestoryInstance();
        Hero::clearInstance();
        shop_manager::DestoryInstance();
        BagDataManager::DestoryInstance();
        ShippedWorld::TearDown();
    }

    // Replaces the whole record, so it serves both for the first set-up and for a change of
    // balance in the middle of a test. Coins and bills stay at 9000 and 42, which gives every
    // currency a number of its own that a label can be recognised by.
    static void holdings(int32_t ingot, int32_t boundIngot) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setGoldingot(ingot);
        record->setGoldingotBind(boundIngot);
        record->setGoldcoin(9000);
        record->setGoldcoinBill(42);
        if (Hero* hero = Hero::Instance())
            hero->setInfo(std::move(record));
        else
            Hero::makeInstance(std::move(record));
    }

    // The number font the price labels use: digits 14 points wide.
    void writeDigitFont() {
        std::string fnt =
            "info face=\"d\" size=20\ncommon lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\n"
            "page id=0 file=\"digits.png\"\nchars count=10\n";
        // All ten digits share one glyph cell at 0,0, since only the advance matters here: "1500"
        // comes out 4 * 14 = 56 points wide.
        for (int c = '0'; c <= '9'; ++c) {
            fnt += "char id=" + std::to_string(c) +
                   " x=0 y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=14 page=0 chnl=0\n";
        }
        writeFile("font/font_number.fnt", fnt);
        // 128 * 32 pixels of 4 bytes are 16384 bytes, all 255, which is opaque white. The size has
        // to agree with scaleW and scaleH in the font text.
        std::vector<unsigned char> pixels(128 * 32 * 4, 255);
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 128, 32));
        // Saved beside the .fnt file, which names its page by file name alone. The false keeps the
        // alpha channel.
        ASSERT_TRUE(image.saveToFile((resourceRoot() + "font/digits.png").c_str(), false));
    }

    MallView* openMall() {
        MallView* mall = MallView::create();
        // An ASSERT cannot be used in a function that returns a value, so a failure is only noted
        // here and callers check the pointer themselves before going on.
        EXPECT_NE(mall, nullptr);
        if (mall) root()->addChild(mall, 0, MallView::kTag);
        return mall;
    }
};

TEST_F(MallTest, TabsPickTheCurrencyAndSegmentsPickTheShop) {
    // Started before the mall opens, so that the requests made while loading are recorded too.
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    MallView* mall = openMall();
    ASSERT_NE(mall, nullptr);
    MallPage* page = mall->getPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(MallPage::openedView, page);
    EXPECT_EQ(page->getShopId(), 9);
    EXPECT_EQ(page->getShopBox()->getShopId(), 9);
    EXPECT_EQ(page->getSegmentBar()->getSegmentCount(), 6);
    EXPECT_STREQ(page->getMoneyLabel()->getString(), "1500");
    EXPECT_STREQ(page->getBindMoneyLabel()->getString(), "70");
    // Loading asks for the offers once; the table asks for its goods.
    ASSERT_TRUE(link.server.waitForRequests(2));

    // Each row gives the tab and segment to pick, and then the number of segments, the shop and
    // the balance that should show.
    struct Case {
        int tab;
        int segment;
        int segments;
        int32_t shop;
        const char* money;
    };
    // The shop is the tab's first shop plus the segment: tab 1 starts at 20, so segment 3 gives
    // 23, and tab 0 starts at 9, so segment 5 gives 14. The row for tab 0 has to stay last, as the
    // checks after the loop need the ingot label and a segment other than 0.
    for (const Case& c : {Case{1, 0, 4, 20, "70"}, Case{1, 3, 4, 23, "70"}, Case{3, 0, 1, 40, "42"},
                          Case{2, 4, 5, 34, "9000"}, Case{0, 5, 6, 14, "1500"}}) {
        SCOPED_TRACE(c.shop);
        mall->getTabBar()->setTabAtIndexSelected(c.tab);
        // Setting the tab already leaves the page on a segment; the callback is called by hand
        // only when the case wants a different one.
        if (c.segment != page->getSegment()) page->segmentChoosedAtIndexCallback(page->getSegmentBar(), c.segment);
        EXPECT_EQ(mall->getSelectedTab(), c.tab);
        // Tabs 0 to 3 map to the pay types 10, 20, 30 and 40.
        EXPECT_EQ(page->getCurShopPayType(), c.tab * 10 + 10);
        EXPECT_EQ(page->getSegmentBar()->getSegmentCount(), c.segments);
        EXPECT_EQ(page->getSegmentBar()->getSelectedIndex(), c.segment);
        EXPECT_EQ(page->getShopId(), c.shop);
        EXPECT_EQ(page->getShopBox()->getShopId(), c.shop);
        EXPECT_STREQ(page->getMoneyLabel()->getString(), c.money);
    }

    // Only the tab's own currency rewrites the label.
    CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
    // Both balances change, but a label is rewritten only on a notification. Property 39 is not
    // the one this tab shows, so 1500 stays; 38 is, and brings 1499.
    holdings(1499, 71);
    center->postNotification("propertyChanged", CCInteger::create(39));
    EXPECT_STREQ(page->getMoneyLabel()->getString(), "1500");
    center->postNotification("propertyChanged", CCInteger::create(38));
    EXPECT_STREQ(page->getMoneyLabel()->getString(), "1499");

    // Back on the first ingot shop the offers are asked for again.
    const size_t before = link.server.requests().size();
    page->segmentChoosedAtIndexCallback(page->getSegmentBar(), 0);
    ASSERT_TRUE(link.server.waitForRequests(before + 1));
    bool askedOffers = false;
    for (const wire::Request& r : link.server.requests()) askedOffers |= r.type == 0x904u;
    EXPECT_TRUE(askedOffers);

    // The market button opens the currency market, which asks for its book.
    const size_t asked = link.server.requests().size();
    page->marketButtonClicked();
    ASSERT_NE(CurrencyTransaction::openedView, nullptr);
    EXPECT_EQ(root()->getChildByTag(CurrencyTransaction::kTag), CurrencyTransaction::openedView);
    ASSERT_TRUE(link.server.waitForRequests(asked + 2));
    bool askedBook = false;
    // The book's request may come behind others. The log is therefore read again each time it has
    // grown by one, until the book turns up or no further request arrives in time.
    for (size_t wait = asked + 2; !askedBook && link.server.waitForRequests(wait); ++wait) {
        for (const wire::Request& r : link.server.requests()) askedBook |= r.type == 0x420u;
    }
    EXPECT_TRUE(askedBook);
    CurrencyTransaction::openedView->ExitUIView();
    EXPECT_NE(root()->getChildByTag(MallView::kTag), nullptr) << "closing the market leaves the mall";

    page->rechargeButtonClicked();
    EXPECT_NE(dynamic_cast<RechargeCenter*>(root()->getChildByTag(34)), nullptr);
    // Closing the page takes the whole mall window with it and clears openedView, which the
    // handler relies on to find a page.
    page->closeClicked();
    EXPECT_EQ(root()->getChildByTag(MallView::kTag), nullptr);
    EXPECT_EQ(MallPage::openedView, nullptr);
    link.stop();
}

TEST_F(MallTest, OffersShowOnlyOnTheFirstIngotShop) {
    MallView* mall = openMall();
    ASSERT_NE(mall, nullptr);
    MallPage* page = mall->getPage();

    // Three offers in two columns fill one row and start a second, so index 2 checks that the
    // last, half-empty row is built as well.
    MallPage::OfferList quantity, timed;
    quantity.push_back(offer(1, 0, 1));
    quantity.push_back(offer(2));
    quantity.push_back(offer(3));
    timed.push_back(offer(4, 65));
    page->updateLimitCommodity(quantity, timed);
    ASSERT_NE(page->getQuantityGrid(), nullptr);
    ASSERT_NE(page->getTimedGrid(), nullptr);
    EXPECT_EQ(page->getQuantityGrid()->getColum(), 2);
    auto* limited = dynamic_cast<LimitShopCell*>(page->getQuantityGrid()->getCellAtIdx(0));
    ASSERT_NE(limited, nullptr);
    EXPECT_NE(limited->getBadge(), nullptr);
    EXPECT_STREQ(limited->getInfoLabel()->getString(), "3");
    EXPECT_EQ(dynamic_cast<LimitShopCell*>(page->getQuantityGrid()->getCellAtIdx(1))->getBadge(), nullptr);
    ASSERT_NE(page->getQuantityGrid()->getCellAtIdx(2), nullptr);
    auto* countdown = dynamic_cast<LimitShopCell*>(page->getTimedGrid()->getCellAtIdx(0));
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->getListKind(), LimitShopCell::kTimedOffers);

    // A tapped offer opens its tip under the window root.
    const unsigned children = root()->getChildrenCount();
    page->vGridCellTouched(page->getQuantityGrid(), limited);
    ASSERT_EQ(root()->getChildrenCount(), children + 1);
    // The newest child of the root is the last in its list, which is how the tip is found without
    // a tag.
    auto* tip = dynamic_cast<GoodsInfoView*>(root()->getChildren()->lastObject());
    ASSERT_NE(tip, nullptr);
    // Anchored by its right edge, so the tip extends to the left of the point where it is placed.
    EXPECT_FLOAT_EQ(tip->getAnchorPoint().x, 1);
    tip->removeFromParentAndCleanup(true);

    // A shorter list leaves no cell of a freed offer behind.
    quantity.clear();
    timed.clear();
    timed.push_back(offer(5, 100000));
    page->updateLimitCommodity(quantity, timed);
    // With an empty list the grid itself stays and merely has no cell at index 0; only a change of
    // shop takes the grid away.
    EXPECT_EQ(page->getQuantityGrid()->getCellAtIdx(0), nullptr);
    EXPECT_EQ(page->getTimedOffers().size(), 1u);

    // Another shop drops the grids and leaves later answers alone.
    page->segmentChoosedAtIndexCallback(page->getSegmentBar(), 1);
    EXPECT_EQ(page->getQuantityGrid(), nullptr);
    EXPECT_EQ(page->getTimedGrid(), nullptr);
    quantity.push_back(offer(6));
    page->updateLimitCommodity(quantity, timed);
    EXPECT_EQ(page->getQuantityGrid(), nullptr);
    EXPECT_EQ(quantity.size(), 1u) << "the caller keeps what the page did not take";

    // The server's answer reaches the open page only.
    MessageHandler handler;
    page->segmentChoosedAtIndexCallback(page->getSegmentBar(), 0);
    // Here the lists still hold what was refused above; back on shop 9 the page takes offer 6 out
    // of them.
    handler.handle_GET_ACTIVITY_SHOP_RES(quantity, timed);
    ASSERT_NE(page->getQuantityGrid(), nullptr);
    EXPECT_NE(page->getQuantityGrid()->getCellAtIdx(0), nullptr);
    page->closeClicked();
    EXPECT_EQ(MallPage::openedView, nullptr);
    quantity.push_back(offer(7));
    handler.handle_GET_ACTIVITY_SHOP_RES(quantity, timed);
    // Offer 6 went into the page earlier, so the one entry left is offer 7, untouched because no
    // page was open to take it.
    EXPECT_EQ(quantity.size(), 1u);
}

TEST_F(MallTest, GoodsTipsOpenByTheColumnOfTheTappedGoods) {
    shop_manager::GoodsList list;
    // With three goods to a row, indexes 0 to 2 fill the first row and index 3 stands alone in the
    // second.
    for (int i = 0; i < 4; ++i) {
        auto g = std::make_unique<GameCommodity>();
        g->commodityId = 100 + i;
        g->articleId = kArticleId;
        g->name = "goods";
        g->realPrice = 10;
        g->currencyType = shop_manager::kCurrencyIngot;
        list.push_back(std::move(g));
    }
    // Stored for shop 9, the one the mall opens on, before the mall is created, so the cells are
    // there without a server.
    shop_manager::shared()->push_shop_data(9, 0, &list);
    MallView* mall = openMall();
    ASSERT_NE(mall, nullptr);
    MallPage* page = mall->getPage();
    EXPECT_EQ(page->getShopCellByIdx(1, 1), nullptr) << "the second row holds one goods";
    // Taken as 0 * 3 + 3 this would be index 3, which exists. The column has to be checked on its
    // own, or the cell of the next row would be returned.
    EXPECT_EQ(page->getShopCellByIdx(0, 3), nullptr);
    struct Case {
        int row;
        int column;
        float anchorX;
        CCPoint point;
    };
    // The column alone decides the place. Tips for column 0 start with their left edge at 295,
    // those for columns 1 and 2 end with their right edge at 300 and 570; row 1 repeats the values
    // of row 0.
    for (const Case& c : {Case{0, 0, 0, ccp(295, 583)}, Case{0, 1, 1, ccp(300, 583)}, Case{0, 2, 1, ccp(570, 583)},
                          Case{1, 0, 0, ccp(295, 583)}}) {
        SCOPED_TRACE(c.row * 3 + c.column);
        ShopCell* cell = page->getShopCellByIdx(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        const unsigned before = root()->getChildrenCount();
        page->getShopBox()->shopCellTouched(cell);
        ASSERT_EQ(root()->getChildrenCount(), before + 1);
        auto* tip = dynamic_cast<GoodsInfoView*>(root()->getChildren()->lastObject());
        ASSERT_NE(tip, nullptr);
        EXPECT_FLOAT_EQ(tip->getAnchorPoint().x, c.anchorX);
        EXPECT_FLOAT_EQ(tip->getAnchorPoint().y, 1);
        // The case's points are in the page's own space while the tip hangs under the window root,
        // so they are converted before comparing.
        const CCPoint world = page->convertToWorldSpace(c.point);
        EXPECT_FLOAT_EQ(tip->getPositionX(), world.x);
        EXPECT_FLOAT_EQ(tip->getPositionY(), world.y);
        tip->removeFromParentAndCleanup(true);
    }
}

TEST_F(MallTest, TimedOffersCountDownUnderADay) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Zero and below give dashes, and under a day the clock shows. From 86400 on, whole days plus
    // one are shown: 86400 / 86400 + 1 = 2, and 176400 / 86400 = 2 with the rest dropped, plus one
    // is 3.
    for (const Case& c : {Case{0, "--:--:--"}, Case{-3, "--:--:--"}, Case{65, "00:01:05"}, Case{86399, "23:59:59"},
                          Case{86400, "2天"}, Case{2 * 86400 + 3600, "3天"}}) {
        EXPECT_EQ(LimitShopCell::timeLeftText(c.seconds), c.text) << c.seconds;
    }

    // The offer made here is destroyed at the end of the statement, so a cell may use it only
    // during create() and must keep its own copy of what it needs later.
    LimitShopCell* longOne = LimitShopCell::create(*offer(1, 2 * 86400 + 3600), LimitShopCell::kTimedOffers);
    LimitShopCell* shortOne = LimitShopCell::create(*offer(2, 65), LimitShopCell::kTimedOffers);
    ASSERT_NE(longOne, nullptr);
    ASSERT_NE(shortOne, nullptr);
    root()->addChild(longOne);
    root()->addChild(shortOne);
    // A time of a day or more is a fixed text, so no countdown action runs on the label.
    EXPECT_EQ(longOne->getInfoLabel()->numberOfRunningActions(), 0u);
    EXPECT_EQ(longOne->getBadge(), nullptr);
    EXPECT_NE(longOne->getTimedBadge(), nullptr);
    // Limited in quantity as well: both badges, the time's on top.
    LimitShopCell* both = LimitShopCell::create(*offer(3, 600, 1), LimitShopCell::kTimedOffers);
    ASSERT_NE(both, nullptr);
    ASSERT_NE(both->getBadge(), nullptr);
    ASSERT_NE(both->getTimedBadge(), nullptr);
    EXPECT_GT(both->getTimedBadge()->getZOrder(), both->getBadge()->getZOrder());
    EXPECT_STREQ(shortOne->getInfoLabel()->getString(), "00:01:05");
    const ccColor3B red = shortOne->getInfoLabel()->getColor();
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);

    // At 45 frames a second, 95 frames are two full seconds and a little to spare: 65 - 2 = 63,
    // shown as 00:01:03.
    stepFrames(45 * 2 + 5);
    EXPECT_STREQ(shortOne->getInfoLabel()->getString(), "00:01:03");
    // Together with the 95 before, 2975 frames make about 66 seconds, past the 65 the offer had.
    // The countdown has to stop at zero and not run on below it.
    stepFrames(45 * 64);
    EXPECT_STREQ(shortOne->getInfoLabel()->getString(), "--:--:--");
    EXPECT_EQ(shortOne->getSecondsLeft(), 0);
    expectLogLines();  // the cells log their time left
}

// The tutorial's mall guide in the real mall: the bound-ingot tab, its first goods, the purchase,
// the close button (the function list that opens the mall is walked in the tutorial's own tests).
TEST_F(MallTest, TheMallGuideBuysTheFirstBoundIngotGoodsAndEndsWhenTheMallCloses) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    // The guide is set one step before the mall; opening the window is what moves it on to step 4.
    NewGuideManager* guides = guidetest::startAt(7, 3);

    MallView* mall = openMall();
    ASSERT_NE(mall, nullptr);
    MallPage* page = mall->getPage();
    // Taps the middle of the guide's opening, as a player would. The opening is read only after
    // the 30 frames, once the views have settled, so the tap lands on the current target.
    auto tapHole = [&]() {
        stepFrames(30);
        const CCRect hole = guidetest::hole();
        touch().tap(CCPoint(hole.getMidX(), hole.getMidY()));
        stepFrames(2);
    };
    stepFrames(1);
    ASSERT_EQ(guides->getCurStep(), 4) << "the tab bar the page lies in";
    EXPECT_FLOAT_EQ(guidetest::hole().origin.x, GuideView::targetRectOf(mall->getTabBar()->getTabAtIndex(1)).origin.x);
    tapHole();
    ASSERT_EQ(page->getCurShopPayType(), MallPage::kPayBoundIngot);
    // The tab is chosen but its goods are not there yet. The guide has to wait on step 4, as step
    // 5 points at a cell that does not exist so far.
    stepFrames(3);
    EXPECT_TRUE(guides->isGuideing()) << "the shop's goods are still on the way";
    ASSERT_EQ(guides->getCurStep(), 4);
    shop_manager::GoodsList list;
    auto goods = std::make_unique<GameCommodity>();
    goods->commodityId = 300;
    goods->articleId = kArticleId;
    goods->name = "cheap";
    goods->realPrice = 5;
    goods->currencyType = shop_manager::kCurrencyBoundIngot;
    list.push_back(std::move(goods));
    MessageHandler handler;
    // Segment 0 of the bound-ingot tab is shop 20, so the list reaches the shop now on show, and
    // its first cell gives the guide its next target.
    handler.handle_SHOP_GET_CARGO_LIST_RES(MallPage::shopIdFor(MallPage::kPayBoundIngot, 0), 0, list);
    stepFrames(1);
    ASSERT_EQ(guides->getCurStep(), 5);
    ShopCell* first = page->getShopCellByIdx(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(guidetest::hole().origin.x, GuideView::targetRectOf(first).origin.x);

    tapHole();
    // The tap on the first goods opens the purchase box, and the guide's opening moves to its
    // button.
    GoodsBuyOptBox* box = GoodsBuyOptBox::singleton;
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isRunning());
    EXPECT_EQ(guides->getCurStep(), 6);
    EXPECT_FLOAT_EQ(guidetest::hole().origin.x, GuideView::targetRectOf(box->getOptButton()).origin.x);
    // Taken before the tap, so the wait below can be satisfied only by a request that follows it.
    const size_t before = link.server.requests().size();
    tapHole();
    ASSERT_TRUE(link.server.waitForRequests(before + 1)) << "the purchase goes out";
    EXPECT_EQ(GoodsBuyOptBox::singleton, nullptr);
    EXPECT_EQ(guides->getCurStep(), 7);
    EXPECT_FLOAT_EQ(guidetest::hole().origin.x, GuideView::targetRectOf(page->getCloseBtn()).origin.x);

    tapHole();
    EXPECT_EQ(MallPage::openedView, nullptr);
    stepFrames(1);
    // The page is gone right after the tap, but the guide gets one more frame to notice it and to
    // record guide 7 as finished.
    EXPECT_FALSE(guides->isGuideing());
    EXPECT_TRUE(guides->isGuideFinish(7));
    guidetest::dropGuides();
    AlertView::DestoryInstance();  // the bought goods' box clears its alerts
    link.stop();
    expectLogLines();
}

}  // namespace

