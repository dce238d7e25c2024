// The mystery, merit and fortune shops through the real dispatch: each reached the way a player
// reaches it, listing the goods the scripted server sends, buying through the shop's request and
// following the hero's money and bag as the server changes them.
#include "HandlerWorld.h"
#include "SelfChange.h"

#include <cstdio>
#include <memory>
#include <tuple>
#include <utility>

#include "UiFrames.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "features/activities/bonus/BonusView.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/trade/exchange/SuperExchangeManager.h"
#include "features/trade/exchange/SuperExchangeView.h"
#include "features/trade/goods/GoodsBuyOptBox.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/npcshop/ShopBox.h"
#include "features/trade/npcshop/npc_shop_buy_panel.h"
#include "features/trade/shop/shop_manager.h"
#include "features/trade/rareshops/GongXunShop.h"
#include "features/trade/rareshops/HongYun.h"
#include "features/trade/rareshops/MysteryShop.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "hud/HudWindows.h"
#include "hud/MainUIPage.h"
#include "hud/panels/PropertyPerson.h"
#include "hud/panels/RoleInfo.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace handlertest {
namespace {

// A reply carries its request's number with the top bit set: 0x220 is answered by 0x80000220,
// 0x235 by 0x80000235 and 0x90A by 0x8000090A. Numbers without that bit go both ways, as requests
// from the client and as messages the server pushes.
constexpr uint32_t kCargoListReq = 0x220u;
constexpr uint32_t kBuyGoodsReq = 0x221u;
constexpr uint32_t kRefreshReq = 0x226u;
constexpr uint32_t kFortuneListReq = 0x235u;
constexpr uint32_t kCargoListRes = 0x80000220u;
constexpr uint32_t kFortuneListRes = 0x80000235u;
constexpr uint32_t kFortuneNotify = 0x00000234u;
// Despite the Req in their names, this message, kShopWindowInfoReq and kCellNotifyReq are
// delivered to the client in these tests, not expected from it.
constexpr uint32_t kDeleteGoodsReq = 0x00000224u;
constexpr uint32_t kShopWindowInfoReq = 0x00000225u;
constexpr uint32_t kQueryKnapsackRes = 0x80000033u;
constexpr uint32_t kMultiItemInfoRes = 0x8000009Au;
constexpr uint32_t kCellNotifyReq = 0x00000034u;
constexpr uint32_t kExchangeInfoReq = 0x90Au;
constexpr uint32_t kExchangeReq = 0x90Cu;
constexpr uint32_t kExchangeInfoRes = 0x8000090Au;
constexpr uint32_t kExchangeEntryNotify = 0x0000090Bu;
// SetUp registers an article for kArticleId alone, so the exchange test registers this one itself
// before entries that name it arrive.
constexpr int32_t kOreArticle = 910;
constexpr int32_t kMysteryShop = 61;
constexpr int32_t kFortuneShop = 77;
constexpr int32_t kArticleId = 900;
constexpr int32_t kJadeArticle = 4401;
// The hero's own field ids on the wire.
constexpr int8_t kCoinField = 3;
// These ids pick which of the hero's amounts heroField changes. They are a different numbering
// from the currency kinds in goods records and the pay orders of a shop.
constexpr int8_t kIngotField = 6;
constexpr int8_t kMeritField = 15;

// One goods record of the shop lists (the fortune list adds the highlight byte).
Wire& goods(Wire& w, int64_t id, int32_t price, int8_t currency, int8_t activity = 0, int32_t num = 1) {
    // The fields must be appended in exactly this order, since the wire format has no tags. The
    // same Wire comes back, so a caller can go on chaining; the fortune list uses that to add its
    // highlight byte straight after the record.
    return w.i64(id).i32(kArticleId).str("goods " + std::to_string(id)).str("").i32(1).i32(price).i8(currency)
        .i8(activity).i32(5).i32(num).i8(2);
}

// A null node or one that is not a label gives "?", so a missing label shows up as a failed
// comparison instead of a crash.
std::string text(CCNode* node) {
    auto* label = dynamic_cast<CCLabelProtocol*>(node);
    return label ? label->getString() : "?";
}

// The three fields of a buy request in the order they lie in its body.
struct Buy {
    int32_t shop;
    int64_t goods;
    int32_t count;
};

// Each read moves the reader forward, so these statements must stay in wire order: four bytes of
// shop, eight of goods, four of count. Brace-free assignments into a struct keep that order plain.
Buy readBuy(const wire::Request& r) {
    wire::Reader in(r.body);
    Buy b;
    b.shop = static_cast<int32_t>(in.u32());
    b.goods = static_cast<int64_t>(in.u64());
    b.count = static_cast<int32_t>(in.u32());
    return b;
}

// Serves the list and refresh requests alike, because both start with the shop id. Whatever may
// follow it in the body is not looked at.
int32_t readShopId(const wire::Request& r) { return static_cast<int32_t>(wire::Reader(r.body).u32()); }

// Fixture for whole shop visits. Server messages go in through deliver, which runs the real
// dispatch, and what the client answers is collected by sent. Since sent also empties that
// collection, a bare call to it marks the point from which the next check counts requests. The
// helpers below build messages, find windows and cells in the node tree, and stand in for taps.
class RareShopsTest : public ShippedHandlerWorld {
protected:
    // The hero and the article must exist before the bag message and before a window opens,
    // because the windows read their amounts as they are built. The starting amounts, 9000, 300,
    // 40 and 120, all differ, so a label bound to the wrong one is noticed.
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        NetworkLogic::setHandler(&handler);
        Article article;
        article.setId(kArticleId);
        BagDataManager::shared()->addNormalArticle(article);
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setGoldcoin(9000);
        record->setGoldingot(300);
        record->setGoldingotBind(40);
        record->setGongXunValue(120);
        Hero::makeInstance(std::move(record));
        // A bag of three empty cells.
        deliver(kQueryKnapsackRes, Wire().i8(0).i64s({-1, -1, -1}));
        // Drops whatever the setup itself caused to be sent, so each test starts with an empty
        // request list.
        sent();
    }
    // The time source, the alert queue and the two managers are shared state that would leak into
    // the next test. Windows are taken down while the managers still exist, and the base world
    // goes last because it carries the scene the windows stood in.
    void TearDown() override {
        MysteryShop::setTimeOfDaySource(nullptr);
        if (AlertView* alerts = AlertView::existing()) alerts->closeViewAndClearAllData();
        root()->removeAllChildrenWithCleanup(true);
        NetworkLogic::setHandler(nullptr);
        shop_manager::DestoryInstance();
        SuperExchangeManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }

    // The hero's own field changes as the server sends them.
    void heroField(int8_t field, int32_t value) {
        // Goes through the dispatch instead of setting the hero directly, so the notification that
        // redraws the money labels is exercised too.
        deliver(kSelfChange, selfChange(field, value));
    }
    // An item arriving in the first bag cell.
    void itemArrives(int64_t itemId) {
        // The item record is delivered before the cell notification. The notification holds
        // nothing but container, cell and item id, so the bag has to know the item by then.
        Wire info;
        info.i8(1).count(1).i64(itemId).i32(kArticleId).i8(1).i16(1).i32(2).i8(0).str("");
        deliver(kMultiItemInfoRes, info);
        deliver(kCellNotifyReq, Wire().i8(0).i32(0).i64(itemId));
    }

    template <class T>
    static T* childOf(CCNode* parent) {
        // Looks at direct children only and returns the first match, so a tip nested deeper is not
        // found. Tests that open several tips in one window therefore remove the earlier one
        // first.
        CCObject* child = nullptr;
        CCARRAY_FOREACH(parent->getChildren(), child) {
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        }
        return nullptr;
    }
    static ShopCell* cellAt(ShopBox* box, unsigned row, int column) {
        // Goods cells are children of the row cell, tagged with their column. A null box, a row
        // past the end and an unfilled column all give null, which the callers assert on.
        CCTableViewCell* cells = box ? box->cellAtIndex(row) : nullptr;
        return cells ? dynamic_cast<ShopCell*>(cells->getChildByTag(column)) : nullptr;
    }
    // Taps a goods cell and presses the buy button of the tip it opens in the window.
    void buyFrom(CCNode* window, ShopBox* box, unsigned row, int column) {
        // A failed ASSERT leaves only this helper, not the calling test. The request checks that
        // follow the call then fail as well.
        ShopCell* cell = cellAt(box, row, column);
        ASSERT_NE(cell, nullptr);
        box->shopCellTouched(cell);
        GoodsInfoView* tip = childOf<GoodsInfoView>(window);
        ASSERT_NE(tip, nullptr);
        ASSERT_NE(tip->getBuyBox(), nullptr);
        tip->getBuyBox()->optButtonClicked();
        EXPECT_EQ(childOf<GoodsInfoView>(window), nullptr) << "the tip goes once the request is sent";
    }
    // Calls the menu handler directly with a made-up button. The handlers tell their buttons apart
    // by tag, so the tag is all the button needs; no touch is simulated and no layout has to be
    // loaded for it.
    void press(CCObject* target, SEL_MenuHandler handler, int tag) {
        UDButton* button = UDButton::create();
        button->setTag(tag);
        (target->*handler)(button);
    }
    // Choice 0 is the confirming one. The extra frame lets work put off to the next update run
    // before the caller reads the requests.
    void confirmAlert() {
        ASSERT_FALSE(AlertView::Instance()->queue().empty());
        AlertView::Instance()->alert_view_sprite_callback(0);
        stepFrames(1);
    }
    // The shipped text of the key with its one number filled in.
    static std::string filled(const char* key, int value) {
        // The shipped text is itself the printf format, so the key must name a text with exactly
        // one integer placeholder. Text longer than 255 bytes would be cut off, not overrun the
        // buffer.
        char text[256];
        std::snprintf(text, sizeof text, shippedText(key).c_str(), value);
        return text;
    }
    // Joins amount and unit without a space, the way the exchange rows print a cost.
    static std::string ingots(int amount) { return std::to_string(amount) + Strings::shared()->strForKey("moneyType", "type_2"); }
    // Reads the oldest question waiting and leaves it queued, so confirmAlert can still answer it.
    // An empty queue gives an empty string.
    std::string alertText() {
        return AlertView::Instance()->queue().empty() ? "" : AlertView::Instance()->queue().front().text;
    }

    // The shop-window message of a secret shop that takes coins.
    MysteryShop* talkToMysteryNpc(int8_t payOrder = 0, int32_t articleId = -1) {
        // The defaults describe a shop paid in coins: pay order 0 and article -1 for no article.
        // For pay order 3 the caller passes the article whose count is the money. The result is
        // null if no window of the expected tag and type stands in the root.
        deliver(kShopWindowInfoReq,
                Wire().i32(kMysteryShop).str("Night market").i8(1).i8(payOrder).i32(articleId).str("Jade").i32(55));
        return dynamic_cast<MysteryShop*>(root()->getChildByTag(MainUIPage::kMysteryShopTag));
    }
    void sendMysteryGoods(int32_t shop, int8_t rate) {
        // The shop id is a parameter so that a test can send a list the open window must ignore.
        // Rate is the number of refreshes a day and drives the countdown. The three goods differ
        // in price, and the last one uses another currency.
        Wire list;
        list.i32(shop).i8(rate).count(3);
        goods(list, 501, 250, 0);
        goods(list, 502, 40, 0);
        goods(list, 503, 7, 2);
        deliver(kCargoListRes, list);
    }
};

TEST_F(RareShopsTest, ASecretShopOpensTheMysteryShopWhichListsBuysAndFollowsMoneyAndBag) {
    // Pins the clock to 27000 seconds after midnight. Without it the countdown text would depend
    // on when the test runs.
    MysteryShop::setTimeOfDaySource([] { return 7 * 3600 + 30 * 60; });
    MysteryShop* shop = talkToMysteryNpc();
    ASSERT_NE(shop, nullptr) << "a secret shop opens instead of the buy panel";
    EXPECT_EQ(childOf<npc_shop_buy_panel>(root()), nullptr);
    EXPECT_EQ(shop->getZOrder(), MainUIPage::kMysteryShopZOrder) << "it stands over the other shaded windows";
    EXPECT_EQ(shop->getShopId(), kMysteryShop);
    EXPECT_EQ(text(shop->getFreeGridNum()), "3");
    // This window groups thousands with a comma.
    EXPECT_EQ(text(shop->getMoneyNum()), "9,000");
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kCargoListReq}) << "no goods held: the grid asks for them";
    EXPECT_EQ(readShopId(got[0]), kMysteryShop);

    // Four refreshes a day at 07:30: the next is at 12:00.
    sendMysteryGoods(kMysteryShop, 4);
    // Three goods in two columns need two rows, the second one half filled. Row 0, column 1 is
    // thus the second goods, 502.
    ASSERT_EQ(shop->getShopBox()->numberOfCellsInTableView(shop->getShopBox()), 2u) << "two columns";
    EXPECT_EQ(cellAt(shop->getShopBox(), 0, 1)->getCargoId(), 502);
    // From 07:30 to 12:00 is 16200 seconds, shown in three separate labels.
    EXPECT_EQ(text(shop->getHourLabel()) + ":" + text(shop->getMinLabel()) + ":" + text(shop->getSecLabel()), "04:30:00");
    EXPECT_TRUE(shop->isCounting());
    // These tests count 45 frames as a second, so 46 frames reach just past the first tick:
    // 04:30:00 becomes 04:29:59.
    stepFrames(46);
    EXPECT_EQ(text(shop->getSecLabel()), "59");

    // An even cell's tip hangs from its left edge, an odd one's from its right.
    shop->getShopBox()->shopCellTouched(cellAt(shop->getShopBox(), 0, 0));
    GoodsInfoView* evenTip = childOf<GoodsInfoView>(shop);
    ASSERT_NE(evenTip, nullptr);
    EXPECT_FLOAT_EQ(evenTip->getAnchorPoint().x, 0);
    // The first tip has to go, or childOf would find it again in place of the one opened next.
    evenTip->removeFromParentAndCleanup(true);

    // Buying the second goods: the request names shop, goods and count.
    ShopCell* second = cellAt(shop->getShopBox(), 0, 1);
    shop->getShopBox()->shopCellTouched(second);
    GoodsInfoView* tip = childOf<GoodsInfoView>(shop);
    ASSERT_NE(tip, nullptr);
    // Anchor 1 means the position names the tip's right edge, so the tip extends left from 578 and
    // stays beside an odd cell.
    EXPECT_FLOAT_EQ(tip->getAnchorPoint().x, 1);
    EXPECT_FLOAT_EQ(tip->getPositionX(), 578);
    tip->getBuyBox()->optButtonClicked();
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kBuyGoodsReq});
    const Buy buy = readBuy(got[0]);
    EXPECT_EQ(buy.shop, kMysteryShop);
    EXPECT_EQ(buy.goods, 502);
    EXPECT_EQ(buy.count, 1);

    // The server takes the coins and puts the item in the bag.
    heroField(kCoinField, 8960);
    EXPECT_EQ(text(shop->getMoneyNum()), "8,960");
    // One of the three empty cells is now taken, so the free count falls from 3 to 2.
    itemArrives(7001);
    EXPECT_EQ(text(shop->getFreeGridNum()), "2");

    // A list for another shop leaves the countdown alone; the refresh button asks for new goods.
    MysteryShop::setTimeOfDaySource([] { return 13 * 3600; });
    sendMysteryGoods(kMysteryShop + 1, 4);
    // The new clock makes this check count. Had the other shop's list been taken, the next point
    // after 13:00 would be 18:00 and the label would read 05; 04 shows the old countdown is still
    // running.
    EXPECT_EQ(text(shop->getHourLabel()), "04");
    shop->updateGoods();
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kRefreshReq});
    EXPECT_EQ(readShopId(got[0]), kMysteryShop);

    // Closing drops the goods: the next visit asks again.
    shop->close();
    // Closing clears both the window pointer and the held list. The second visit therefore finds
    // no goods and sends the list request again, which the last check relies on.
    EXPECT_EQ(MysteryShop::singleton, nullptr);
    EXPECT_EQ(shop_manager::shared()->get_shop_data(kMysteryShop), nullptr);
    ASSERT_NE(talkToMysteryNpc(), nullptr);
    EXPECT_EQ(sentTypes(), std::vector<uint32_t>{kCargoListReq});
}

TEST_F(RareShopsTest, TheCountdownEndsInARefreshRequestAndARateOfZeroNeverCounts) {
    // Two seconds before midnight. With one refresh a day the next point is midnight itself, so
    // the countdown starts at 2.
    MysteryShop::setTimeOfDaySource([] { return 23 * 3600 + 59 * 60 + 58; });
    MysteryShop* shop = talkToMysteryNpc();
    ASSERT_NE(shop, nullptr);
    sent();
    sendMysteryGoods(kMysteryShop, 1);
    EXPECT_EQ(text(shop->getSecLabel()), "02");
    // 92 frames cover the two seconds with two frames to spare. After that the window has to wait
    // for the server, and 90 more frames must not send a second request.
    stepFrames(45 * 2 + 2);
    EXPECT_EQ(sentTypes(), std::vector<uint32_t>{kRefreshReq}) << "midnight came: one refresh";
    EXPECT_FALSE(shop->isCounting()) << "the answer starts it again";
    stepFrames(90);
    EXPECT_TRUE(sent().empty());

    // A list with rate 0 also counts as an answer, yet it must leave the countdown stopped.
    sendMysteryGoods(kMysteryShop, 0);
    EXPECT_FALSE(shop->isCounting());
    stepFrames(90);
    EXPECT_TRUE(sent().empty()) << "no countdown, no automatic refresh";
}

TEST_F(RareShopsTest, RefreshPointsFollowTheRateAndTheDay) {
    constexpr int64_t kHour = 3600000;
    // Time goes in as milliseconds of the day and comes out as seconds. The day is split into 24 /
    // rate hours and the next point strictly after now is taken: rate 4 gives points every 6
    // hours, so 07:30 waits until 12:00, and exactly 06:00 waits the full 6 hours.
    struct Case {
        const char* name;
        uint8_t rate;
        int64_t nowMs;
        int32_t seconds;
    };
    // Out-of-day times are folded back into one day first. 31:30 becomes 07:30 and gives 16200
    // seconds, while one hour before midnight is 23:00 and gives 3600. Rate 0 must be caught
    // before the division.
    for (const Case& c : {Case{"four a day at 07:30", 4, 7 * kHour + 30 * 60000, 4 * 3600 + 30 * 60},
                          Case{"once a day, just before midnight", 1, 24 * kHour - 5000, 5},
                          Case{"on a point: the next one", 4, 6 * kHour, 6 * 3600},
                          Case{"never", 0, 7 * kHour, 0},
                          Case{"an adjust past the day's end counts into the next day", 4,
                               24 * kHour + 7 * kHour + 30 * 60000, 4 * 3600 + 30 * 60},
                          Case{"an adjust before the day's start", 4, -kHour, 3600},
                          Case{"three a day (period rounded down)", 3, 0, 8 * 3600}}) {
        EXPECT_EQ(MysteryShop::secondsToRefresh(c.rate, c.nowMs), c.seconds) << c.name;
    }
}

TEST_F(RareShopsTest, TheMysteryShopShowsTheHoldingOfItsPayOrder) {
    BagDataManager* bag = BagDataManager::shared();
    // The stack of 1234 is entered by id and then placed in a bag cell below. Its count is larger
    // than a thousand, so the comma is checked for article holdings too.
    auto* jade = new Item();
    jade->itemId = 8001;
    jade->articleId = kJadeArticle;
    jade->count = 1234;
    bag->addItem(jade);
    std::vector<long long> cells = {8001, -1, -1};
    bag->setItemIdsInContainer(kContainerBag, cells);
    // Pay order 0 shows coins, 2 ingots, 6 bound ingots and 3 the count of the named article.
    // Orders 4 and 5 show 0 in this window, although the hero holds 120 merit.
    struct Case {
        int8_t payOrder;
        int32_t article;
        const char* shown;
    };
    for (const Case& c : {Case{0, -1, "9,000"}, Case{2, -1, "300"}, Case{6, -1, "40"}, Case{3, kJadeArticle, "1,234"},
                          Case{4, -1, "0"}, Case{5, -1, "0"}}) {
        SCOPED_TRACE(c.payOrder);
        MysteryShop* shop = talkToMysteryNpc(c.payOrder, c.article);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(text(shop->getMoneyNum()), c.shown);
        // Each pass needs a fresh window, since the pay order comes with the message that opens
        // it.
        shop->close();
    }
}

TEST_F(RareShopsTest, ThePersonPanelOpensTheMeritShopWhichSellsForMerit) {
    // The person panel's merit button: the role window's second tab, as its tab bar asks the hero's head for it.
    RoleInfo* head = RoleInfo::create();
    ASSERT_NE(head, nullptr);
    auto* panel = dynamic_cast<PropertyPerson*>(head->tabBarSelectAtIndex(nullptr, 1));
    ASSERT_NE(panel, nullptr);
    root()->addChild(panel);
    // Tag 106 is the merit button among those sharing this handler.
    press(panel, menu_selector(PropertyPerson::smallBtnCallBack), 106);
    GongXunShop* shop = childOf<GongXunShop>(root());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getParent(), root());
    EXPECT_EQ(text(shop->getMeritLabel()), "120");
    EXPECT_EQ(text(shop->getBagLeftLabel()), "3");
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kCargoListReq});
    EXPECT_EQ(readShopId(got[0]), 95);

    // Goods priced in merit carry the merit name.
    Wire list;
    list.i32(95).i8(0).count(4);
    // Four goods over three columns fill one row and start a second. Row 0, column 2 is the third
    // goods, 603, which is the one bought below.
    for (int64_t id : {601, 602, 603, 604}) goods(list, id, 30, shop_manager::kCurrencyMerit);
    deliver(kCargoListRes, list);
    ASSERT_EQ(shop->getShopBox()->numberOfCellsInTableView(shop->getShopBox()), 2u);
    ShopCell* first = cellAt(shop->getShopBox(), 0, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getCurrencyName(), nullptr);
    EXPECT_EQ(text(first->getCurrencyName()), shippedText("GongXunShopItem"));

    // The third column's tip sits at the window's right; buying sends shop 95's request.
    buyFrom(shop, shop->getShopBox(), 0, 2);
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kBuyGoodsReq});
    EXPECT_EQ(readBuy(got[0]).shop, 95);
    EXPECT_EQ(readBuy(got[0]).goods, 603);

    // Only the merit moves its label; the bag follows the item.
    heroField(kCoinField, 10);
    EXPECT_EQ(text(shop->getMeritLabel()), "120");
    heroField(kMeritField, 90);
    EXPECT_EQ(text(shop->getMeritLabel()), "90");
    itemArrives(7002);
    EXPECT_EQ(text(shop->getBagLeftLabel()), "2");

    // Reopened from the arena's road: the held list shows at once, without a request.
    shop->closeCallBack();
    CCNode* again = hud::readWindow(GongXunShop::kClassName, "ccb/shop/");
    ASSERT_NE(again, nullptr);
    root()->addChild(again);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(dynamic_cast<GongXunShop*>(again)->getShopBox()->numberOfCellsInTableView(nullptr), 2u);
}

TEST_F(RareShopsTest, TheBonusHubOpensTheFortuneShopWhichBuysBatchesAllAndRerolls) {
    BonusView* hub = BonusView::create();
    ASSERT_NE(hub, nullptr);
    root()->addChild(hub);
    sent();
    // Activity 20012 leads to the fortune shop, as 20014 leads to the super exchange in the test
    // further down.
    hub->openActivity(20012);
    HongYun* panel = HongYun::singleton;
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->getParent(), nullptr);
    EXPECT_EQ(sentTypes(), std::vector<uint32_t>{kFortuneListReq});
    // The labels are indexed 0 coins, 1 ingots, 2 bound ingots. Here 9000 stands without a comma,
    // unlike in the mystery shop.
    EXPECT_EQ(text(panel->getMoneyLabel(0)), "9000");
    EXPECT_EQ(text(panel->getMoneyLabel(1)), "300");
    EXPECT_EQ(text(panel->getMoneyLabel(2)), "40");
    EXPECT_EQ(panel->getGrid(), nullptr) << "nothing shows before the list";

    // Nothing held yet: buy all and reroll do nothing.
    press(panel, menu_selector(HongYun::buttonClicked), HongYun::kBuyAllTag);
    press(panel, menu_selector(HongYun::buttonClicked), HongYun::kRerollTag);
    EXPECT_TRUE(AlertView::Instance()->queue().empty());

    Wire list;
    // The fortune list has its own head: after the shop id and one byte come the fortune value 66,
    // the extra percentage 15 and the reroll cost 20, then the number of goods.
    list.i32(kFortuneShop).i8(2).i32(66).i32(15).i32(20).count(6);
    // Activities 11 to 19 give the mark digit, activity minus 10: 13 shows 3, 19 shows 9, 11 shows
    // 1. The values 10 and 20 sit just outside that range and 0 means none, so those three expect
    // -1.
    const int8_t activities[] = {13, 10, 20, 19, 11, 0};
    // Id, price and batch size all grow with i, so goods i can be told from its request: goods 702
    // has batch 12. Just the first has the highlight byte set and just the last is priced in
    // currency 4.
    for (int i = 0; i < 6; ++i) goods(list, 700 + i, 100 + i, i == 5 ? 4 : 0, activities[i], 10 + i).i8(i == 0 ? 1 : 0);
    deliver(kFortuneListRes, list);
    EXPECT_EQ(panel->getShopId(), kFortuneShop);
    EXPECT_EQ(panel->getRefreshConsume(), 20);
    EXPECT_EQ(text(panel->getFortuneLabel()), "66");
    EXPECT_EQ(text(panel->getExtraLabel()), "15%");
    ASSERT_NE(panel->getGrid(), nullptr);
    struct Card {
        int mark;
        bool glow;
        bool price;
    };
    const Card cards[] = {{3, true, true}, {-1, false, true}, {-1, false, true},
                          {9, false, true}, {1, false, true}, {-1, false, false}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        auto* card = dynamic_cast<HongYunCell*>(panel->getGrid()->getCellAtIdx(i));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getGoodsId(), 700 + i);
        EXPECT_EQ(card->getMarkDigit(), cards[i].mark);
        EXPECT_EQ(card->getChildByTag(HongYunCell::kGlowTag) != nullptr, cards[i].glow);
        EXPECT_EQ(card->getChildByTag(HongYunCell::kPriceTag) != nullptr, cards[i].price) << "merit shows no price";
    }
    // Tapping a card's icon opens the article's tip in the window root.
    auto* firstCard = dynamic_cast<HongYunCell*>(panel->getGrid()->getCellAtIdx(0));
    // This tip is looked for in the root, not in the panel, whereas the super exchange puts its
    // tip inside its own view.
    firstCard->itemTapped(firstCard->getItemCell());
    EXPECT_NE(childOf<ItemInfoView>(root()), nullptr);
    sent();
    // The notification holds the new fortune value alone; it updates the label without a new list.
    deliver(kFortuneNotify, Wire().i32(70));
    EXPECT_EQ(text(panel->getFortuneLabel()), "70");

    // One card's button buys its whole batch at once.
    dynamic_cast<HongYunCell*>(panel->getGrid()->getCellAtIdx(2))->buy();
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kBuyGoodsReq});
    EXPECT_EQ(readBuy(got[0]).shop, kFortuneShop);
    EXPECT_EQ(readBuy(got[0]).goods, 702);
    EXPECT_EQ(readBuy(got[0]).count, 12);
    heroField(kIngotField, 150);
    EXPECT_EQ(text(panel->getMoneyLabel(1)), "150");

    // Buy all: confirmed with the extra value, then one request per goods in list order.
    press(panel, menu_selector(HongYun::buttonClicked), HongYun::kBuyAllTag);
    EXPECT_EQ(alertText(), filled("buyAll", 15));
    confirmAlert();
    got = sent();
    // Six requests, so 702 is bought again: sending a buy does not take goods off the held list,
    // only the server's delete message does. The goods without a shown price are included as well.
    ASSERT_EQ(got.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(got[i].type, kBuyGoodsReq);
        EXPECT_EQ(readBuy(got[i]).goods, 700 + i);
        EXPECT_EQ(readBuy(got[i]).count, 10 + i);
    }

    // Reroll after its confirmation; the sold goods leave the grid.
    press(panel, menu_selector(HongYun::buttonClicked), HongYun::kRerollTag);
    EXPECT_EQ(alertText(), filled("refreshHongYun", 20));
    confirmAlert();
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kRefreshReq});
    EXPECT_EQ(readShopId(got[0]), kFortuneShop);
    // With 700 and 701 gone, 702 moves up to place 0 and four cards remain at places 0 to 3, so
    // place 4 is null.
    deliver(kDeleteGoodsReq, Wire().i32(kFortuneShop).i64s({700, 701}));
    EXPECT_EQ(dynamic_cast<HongYunCell*>(panel->getGrid()->getCellAtIdx(0))->getGoodsId(), 702);
    EXPECT_EQ(panel->getGrid()->getCellAtIdx(4), nullptr);

    // The worship button opens worship inside the panel.
    press(panel, menu_selector(HongYun::buttonClicked), HongYun::kWorshipTag);
    ASSERT_NE(Worship::openedView, nullptr);
    EXPECT_EQ(Worship::openedView->getParent(), panel);

    // The same extra value leaves its label alone; closing drops the goods; a late list is dropped.
    panel->getExtraLabel()->setString("x");
    panel->setExtraValue(15);
    EXPECT_EQ(text(panel->getExtraLabel()), "x");
    panel->closeClicked();
    EXPECT_EQ(HongYun::singleton, nullptr);
    EXPECT_EQ(shop_manager::shared()->get_shop_data(kFortuneShop), nullptr);
    // The same list as before arrives after closing. With no panel open it must not be stored, or
    // the next visit would start from stale goods.
    deliver(kFortuneListRes, list);
    EXPECT_EQ(shop_manager::shared()->get_shop_data(kFortuneShop), nullptr);
    hub->onClose();
}

// One article and its amount on either side of an exchange.
struct Element {
    int32_t article;
    int16_t count;
};

// One entry of the super exchange as the server pushes it.
Wire exchangeEntry(std::initializer_list<Element> give, std::initializer_list<Element> get, int16_t id, int8_t vip,
                   int32_t cost) {
    // Both sides use the same layout, a count followed by article, a fixed 1 and a 16-bit amount,
    // and the give side comes first. Behind them come entry id, VIP limit and cost; 0 stands for
    // no limit or no cost. The last three bytes are the same for each entry the test sends.
    Wire w;
    w.count(static_cast<int64_t>(give.size()));
    for (const Element& e : give) w.i32(e.article).i32(1).i16(e.count);
    w.count(static_cast<int64_t>(get.size()));
    for (const Element& e : get) w.i32(e.article).i32(1).i16(e.count);
    return w.i16(id).i8(vip).i32(cost).i8(2).i8(5).i8(0);
}

// Covers a missing grid, cell or label with "?", so a row that failed to build is reported as a
// wrong text.
std::string countOf(UDPageViewGrid* grid, int index) {
    UDPageCell* cell = grid ? grid->getCellAtIndex(index) : nullptr;
    return cell && cell->getTextLabel() ? cell->getTextLabel()->getString() : "?";
}

TEST_F(RareShopsTest, TheBonusHubOpensTheSuperExchangeWhichShowsEntriesAndExchanges) {
    BagDataManager* bag = BagDataManager::shared();
    // The stacks are chosen for the two ways of showing a holding: 1500 is past the point where
    // digits are replaced, 3 is printed as it is.
    for (auto [id, article, count] : {std::tuple{8101, kArticleId, 1500}, std::tuple{8102, kOreArticle, 3}}) {
        auto* held = new Item();
        held->itemId = id;
        held->articleId = article;
        held->count = static_cast<int16_t>(count);
        bag->addItem(held);
    }
    // Two of four cells are filled, so two are free. Cell 2, the first empty one, receives the new
    // stack later in the test.
    std::vector<long long> cells = {8101, 8102, -1, -1};
    bag->setItemIdsInContainer(kContainerBag, cells);
    Article ore;
    ore.setId(kOreArticle);
    bag->addNormalArticle(ore);

    BonusView* hub = BonusView::create();
    ASSERT_NE(hub, nullptr);
    root()->addChild(hub);
    sent();
    hub->openActivity(20014);
    SuperExchangeView* view = SuperExchangeView::openedView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(sentTypes(), std::vector<uint32_t>{kExchangeInfoReq}) << "nothing held: the entries are asked for";
    EXPECT_EQ(text(view->getBagLeftLabel()), "2");
    EXPECT_EQ(text(view->getIngotLabel()), "300");
    EXPECT_EQ(text(view->getCoinLabel()), "9000");

    deliver(kExchangeInfoRes, Wire().str("Ends 3 Jan"));
    EXPECT_EQ(text(view->getStopTimeLabel()), "Ends 3 Jan");
    // The give grid shows held/needed, the get grid the amount alone. Entry 1 has no limit and no
    // cost, entry 2 needs VIP 3 and costs 50, so the two rows cover both looks of the cost and
    // limit labels.
    deliver(kExchangeEntryNotify, exchangeEntry({{kArticleId, 10}, {kOreArticle, 10}}, {{kOreArticle, 2}}, 1, 0, 0));
    deliver(kExchangeEntryNotify, exchangeEntry({{kOreArticle, 1}}, {{kArticleId, 1}}, 2, 3, 50));
    ASSERT_EQ(view->getRows().size(), 2u);
    SuperExchangeCell* first = view->getRows()[0];
    EXPECT_EQ(countOf(first->getGiveGrid(), 0), "***/10") << "a thousand or more shows asterisks";
    EXPECT_EQ(countOf(first->getGiveGrid(), 1), "3/10");
    EXPECT_EQ(countOf(first->getGetGrid(), 0), "2");
    EXPECT_EQ(text(first->getCostLabel()), shippedText("empty"));
    EXPECT_FALSE(first->getLimitLabel()->isVisible());
    SuperExchangeCell* second = view->getRows()[1];
    EXPECT_EQ(text(second->getCostLabel()), ingots(50));
    EXPECT_TRUE(second->getLimitLabel()->isVisible());
    EXPECT_EQ(text(second->getVipDesc()), filled("superExchangeVipLimit", 3));
    // Rows are 136 high and hang from the top: two rows stand at 400 and 264.
    EXPECT_FLOAT_EQ(first->getPositionY(), 400);
    EXPECT_FLOAT_EQ(second->getPositionY(), 400 - 136);

    // An item of either grid opens its tip in the view.
    second->pageCellTouchedForTimes(second->getGetGrid(), second->getGetGrid()->getCellAtIndex(0), 1);
    EXPECT_NE(childOf<ItemInfoView>(view), nullptr);
    sent();

    // The fourth entry makes the content four rows high, laid out again from the top.
    deliver(kExchangeEntryNotify, exchangeEntry({{kOreArticle, 1}}, {{kArticleId, 1}}, 3, 0, 0));
    deliver(kExchangeEntryNotify, exchangeEntry({{kOreArticle, 1}}, {{kArticleId, 1}}, 4, 0, 0));
    ASSERT_EQ(view->getRows().size(), 4u);
    EXPECT_FLOAT_EQ(view->getScroll()->getContentSize().height, 4 * 136);
    // Four rows need 544, so the top moves from 400 to 544 and the rows stand at 544, 408, 272 and
    // 136. Rows already shown must be moved too, not just the new ones.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(view->getRows()[i]->getPositionY(), 4 * 136 - i * 136) << i;

    // An entry sent again replaces the held one: its row redraws in place, no row is added.
    deliver(kExchangeEntryNotify, exchangeEntry({{kOreArticle, 4}}, {{kArticleId, 1}}, 2, 0, 0));
    // The match is made by entry id, here 2. Because the row object is kept, the pointer taken
    // earlier still names it and can be checked for the new needs, cost and limit.
    ASSERT_EQ(view->getRows().size(), 4u);
    EXPECT_EQ(countOf(second->getGiveGrid(), 0), "3/4");
    EXPECT_EQ(text(second->getCostLabel()), shippedText("empty"));
    EXPECT_FALSE(second->getLimitLabel()->isVisible());

    // Exchanging sends the entry id; the server's answer moves the money and the bag.
    second->doExchange();
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kExchangeReq});
    wire::Reader body(got[0].body);
    EXPECT_EQ((body.u8() << 8) | body.u8(), 2);
    heroField(kCoinField, 12345);
    EXPECT_EQ(text(view->getCoinLabel()), "12,345");
    auto* more = new Item();
    more->itemId = 8103;
    more->articleId = kOreArticle;
    more->count = 5;
    // The item is added before the notification that places it in cell 2. The ore stacks then sum
    // to 3 + 5 = 8, and one cell is left free.
    bag->addItem(more);
    deliver(kCellNotifyReq, Wire().i8(0).i32(2).i64(8103));
    EXPECT_EQ(text(view->getBagLeftLabel()), "1");
    EXPECT_EQ(countOf(second->getGiveGrid(), 0), "8/4") << "the holdings follow the bag";

    // Opened again with the entries held: no request, the rows and the end time at once.
    hub->onClose();
    UIHandle::Instance()->closeViews();
    EXPECT_EQ(SuperExchangeView::openedView, nullptr);
    BonusView* again = BonusView::create();
    ASSERT_NE(again, nullptr);
    root()->addChild(again);
    sent();
    again->openActivity(20014);
    ASSERT_NE(SuperExchangeView::openedView, nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(SuperExchangeView::openedView->getRows().size(), 4u);
    EXPECT_EQ(text(SuperExchangeView::openedView->getStopTimeLabel()), "Ends 3 Jan");
    again->onClose();
}

}  // namespace
}  // namespace handlertest
