// The money exchange opened as window type 24 under the main page's tab bar, through the real
// dispatch: pages of sell orders, pulling at either end, buying a row and posting a sell order,
// the coin mode and the batch sizes.
#include "HandlerWorld.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>

#include "NpkWriter.h"
#include "UiFrames.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/trade/exchange/MoneyExchange.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/NumberInputView.h"
#include "ui/UICenter.h"
#include "ui/widgets/UDTabBar.h"

namespace handlertest {
namespace {

constexpr uint32_t kGetReq = 0x00000425u;
constexpr uint32_t kAddReq = 0x00000426u;
constexpr uint32_t kBuyReq = 0x00000427u;
constexpr uint32_t kGetRes = 0x80000425u;
constexpr uint32_t kAddRes = 0x80000426u;
constexpr uint32_t kBuyRes = 0x80000427u;
constexpr int32_t kHeroId = 4242;

std::string textOf(cocos2d::CCNode* node) {
    auto* label = dynamic_cast<cocos2d::CCLabelProtocol*>(node);
    return label ? label->getString() : "";
}

struct Page {
    int8_t mode;
    int16_t cursor;
    int8_t direction;
    int32_t batch;
};

Page pageOf(const wire::Request& request) {
    wire::Reader r(request.body);
    Page page;
    page.mode = static_cast<int8_t>(r.u8());
    page.cursor = static_cast<int16_t>(r.u16());
    page.direction = static_cast<int8_t>(r.u8());
    page.batch = static_cast<int32_t>(r.u32());
    return page;
}

struct Order {
    int64_t id;
    int32_t price;
    int32_t owner;
};

class MoneyExchangeTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        writeStrings();
        NetworkLogic::setHandler(&handler);
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        record->setGoldingot(1234567);
        record->setGoldcoin(-5000);
        Hero::makeInstance(std::move(record));
        sent();
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        AlertView::Instance()->closeViewAndClearAllData();
        NetworkLogic::setHandler(nullptr);
        UICenter::DestoryInstance();
        AlertView::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    // Words of our own: each of the questions' four parts is told apart only by distinct words.
    void writeStrings() {
        useOwnStrings("<key>me_tag</key><array><string>Ingots</string><string>Coins</string></array>"
                      "<key>me_segment</key><array><string>10</string><string>100</string><string>500</string></array>"
                      "<key>titleHotIngot</key><array><string> ingots</string><string> coins</string></array>"
                      "<key>me_Btn_Title</key><array><string>b0</string><string>b1</string></array>"
                      "<key>me_sellArea_Tips</key><array><string>t0</string><string>t1</string><string>t2</string></array>"
                      "<key>me_addbuy_tips</key><string>Pay %d%s for %d%s?</string>"
                      "<key>me_addsell_tips</key><string>Sell %d%s for %d%s?</string>"
                      "<key>me_goldIngot_descripion</key><string>Ingot mode</string>"
                      "<key>me_coin_descripion</key><string>Coin mode</string>");
    }
    // Window type 24, as the function list or a server's window request opens it.
    MoneyExchange* open() {
        UICenter::Instance()->openWindows(24, -1);
        auto* bar = dynamic_cast<UDTabBar*>(root()->getChildByTag(MoneyExchange::kRootTag));
        return bar ? dynamic_cast<MoneyExchange*>(bar->getCurNode()) : nullptr;
    }
    void deliverPage(int8_t mode, int16_t cursor, std::initializer_list<Order> orders) {
        Wire w;
        w.i8(mode).i16(99).i16(cursor).i32(7).count(static_cast<int64_t>(orders.size()));
        for (const Order& o : orders) w.i64(o.id).i32(o.price).i32(o.owner);
        deliver(kGetRes, w);
    }
    std::vector<int64_t> idsOf(MoneyExchange* exchange) {
        std::vector<int64_t> ids;
        for (const auto& order : exchange->getOrders()) ids.push_back(order->orderId);
        return ids;
    }
    void press(MoneyExchange* exchange, int tag) {
        auto* button = cocos2d::CCNode::create();
        button->setTag(tag);
        exchange->buttonClicked(button);
    }
    // The front question's text, answered with the confirm button.
    std::string confirmFront() {
        stepFrames(1);
        auto& queue = AlertView::Instance()->queue();
        if (queue.empty()) return "";
        AlertMsg msg = queue.front();
        AlertView::Instance()->closeViewAndClearAllData();
        if (msg.delegate) msg.delegate->alertViewCallback(msg, kAlertBtnSure);
        return msg.text;
    }
};

TEST_F(MoneyExchangeTest, PagesOfOrdersFromTheServerAndPullingAtEitherEnd) {
    MoneyExchange* exchange = open();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(MoneyExchange::openedView, exchange);
    EXPECT_EQ(hud()->getCurViewType(), MainUIPage::kViewTypeMoneyExchange);
    EXPECT_EQ(textOf(exchange->getIngotLabel()), "1,234,567");
    EXPECT_EQ(textOf(exchange->getCoinLabel()), "- 5,000");
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kGetReq});
    Page first = pageOf(got[0]);
    EXPECT_EQ(first.mode, 1);
    EXPECT_EQ(first.cursor, 0);
    EXPECT_EQ(first.direction, 0) << "the first page asks from the bottom";
    EXPECT_EQ(first.batch, 10);
    EXPECT_TRUE(exchange->isLoading());

    // Pulling while the page is on its way sends nothing.
    exchange->updateFromTop(nullptr);
    exchange->updateFromBottom(nullptr);
    EXPECT_TRUE(sent().empty());

    deliverPage(1, 3, {{11, 900, 1}, {12, 950, kHeroId}, {13, 990, 2}});
    EXPECT_FALSE(exchange->isLoading());
    EXPECT_EQ(exchange->getPageCursor(), 3);
    ASSERT_NE(exchange->getTable(), nullptr);
    EXPECT_EQ(exchange->getTable()->getParent(), exchange);
    EXPECT_EQ(idsOf(exchange), (std::vector<int64_t>{11, 12, 13}));

    // Rows: the batch and the price; the hero's own order in red.
    auto* own = dynamic_cast<MoneyExchangeCell*>(
        exchange->getTable()->cellAtIndex(1)->getChildByTag(MoneyExchange::kCellTag));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(textOf(own->getNumLabel()), "10 ingots");
    EXPECT_EQ(textOf(own->getPriceLabel()), "950");
    EXPECT_EQ(dynamic_cast<cocos2d::CCRGBAProtocol*>(own->getPriceLabel())->getColor().g, 0);
    auto* other = dynamic_cast<MoneyExchangeCell*>(
        exchange->getTable()->cellAtIndex(0)->getChildByTag(MoneyExchange::kCellTag));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(dynamic_cast<cocos2d::CCRGBAProtocol*>(other->getPriceLabel())->getColor().g, 255);

    // From the bottom: a repeated order moves to the end; three in all sit at the top of the view.
    exchange->updateFromBottom(nullptr);
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kGetReq});
    EXPECT_EQ(pageOf(got[0]).direction, 0);
    EXPECT_EQ(pageOf(got[0]).cursor, 3);
    deliverPage(1, 4, {{11, 900, 1}});
    EXPECT_EQ(idsOf(exchange), (std::vector<int64_t>{12, 13, 11}));
    EXPECT_FLOAT_EQ(exchange->getTable()->getContentOffset().y, 400 - 96 * 3);

    // From the top: page 0, the list starts again.
    exchange->updateFromTop(nullptr);
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kGetReq});
    EXPECT_EQ(pageOf(got[0]).direction, 1);
    EXPECT_EQ(pageOf(got[0]).cursor, 0);
    deliverPage(1, 0, {{21, 800, 1}});
    EXPECT_EQ(idsOf(exchange), (std::vector<int64_t>{21}));

    // A page for a closed window is dropped.
    root()->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(MoneyExchange::openedView, nullptr);
    deliverPage(1, 0, {{31, 1, 1}});
}

TEST_F(MoneyExchangeTest, BuyingARowAndPostingASellOrderGoThroughTheirQuestions) {
    MoneyExchange* exchange = open();
    ASSERT_NE(exchange, nullptr);
    deliverPage(1, 0, {{11, 900, 1}, {12, 950, 2}});
    sent();

    // Nothing to buy without a row, nothing to sell without a price.
    press(exchange, MoneyExchange::kBuy);
    press(exchange, MoneyExchange::kSell);
    stepFrames(1);
    EXPECT_TRUE(AlertView::Instance()->queue().empty());
    EXPECT_EQ(exchange->getPending(), MoneyExchange::kPendingNone);

    // Touching a row asks, and the confirm buys that order.
    exchange->tableCellTouched(exchange->getTable(), exchange->getTable()->cellAtIndex(1));
    EXPECT_EQ(confirmFront(), "Pay 950 coins for 10 ingots?");
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kBuyReq});
    wire::Reader buy(got[0].body);
    EXPECT_EQ(buy.u8(), 1u);
    EXPECT_EQ(static_cast<int64_t>(buy.u64()), 12);

    // A refused purchase only alerts; an accepted one asks for the page again from the top.
    deliver(kBuyRes, Wire().i8(0).str("Sold out"));
    EXPECT_TRUE(sent().empty());
    stepFrames(1);
    AlertView::Instance()->closeViewAndClearAllData();
    deliver(kBuyRes, Wire().i8(1).str(""));
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kGetReq});
    EXPECT_EQ(pageOf(got[0]).direction, 1);

    // Selling 100 ingots: the batch button, the keypad's price, the question, the order.
    press(exchange, MoneyExchange::kSellBatchFirst + 1);
    EXPECT_EQ(exchange->getSellBatch(), 100);
    exchange->inputNumClicked(nullptr, 0);
    ASSERT_NE(dynamic_cast<NumberInputView*>(root()->getChildByTag(MoneyExchange::kKeypadTag)), nullptr);
    exchange->inputNumClicked(nullptr, 0);
    exchange->keyboardFinished(nullptr, 12000);
    EXPECT_EQ(textOf(exchange->getInputLabel()), "12,000");
    press(exchange, MoneyExchange::kSell);
    EXPECT_EQ(confirmFront(), "Sell 100 ingots for 12000 coins?");
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kAddReq});
    wire::Reader add(got[0].body);
    EXPECT_EQ(add.u8(), 1u);
    EXPECT_EQ(add.u32(), 12000u);
    EXPECT_EQ(add.u32(), 100u);
    deliver(kAddRes, Wire().i8(1).str(""));
    EXPECT_EQ(exchange->getTypedPrice(), 0);
    EXPECT_EQ(textOf(exchange->getInputLabel()), "0");
    EXPECT_EQ(sentTypes(), std::vector<uint32_t>{kGetReq});
}

TEST_F(MoneyExchangeTest, TheCoinTabAndTheBatchSizesAskForTheirOwnFirstPage) {
    MoneyExchange* exchange = open();
    ASSERT_NE(exchange, nullptr);
    deliverPage(1, 5, {{11, 900, 1}});
    sent();
    auto* bar = dynamic_cast<UDTabBar*>(root()->getChildByTag(MoneyExchange::kRootTag));
    ASSERT_NE(bar, nullptr);

    // The main page routes the bar's second tab to the window.
    hud()->tabBarSelectAtIndex(bar, 1);
    EXPECT_EQ(exchange->getMode(), MoneyExchange::kCoinMode);
    EXPECT_EQ(exchange->getTable(), nullptr) << "the old mode's rows go";
    EXPECT_EQ(textOf(exchange->getSellTitle()), "b1") << "element 1 - mode";
    EXPECT_EQ(exchange->getGoldArea()->getPosition().y, 92);
    EXPECT_EQ(exchange->getCoinArea()->getPosition().y, 170);
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kGetReq});
    EXPECT_EQ(pageOf(got[0]).mode, 0);
    EXPECT_EQ(pageOf(got[0]).cursor, 0);
    deliverPage(0, 0, {{41, 700, 1}});
    auto* row = dynamic_cast<MoneyExchangeCell*>(
        exchange->getTable()->cellAtIndex(0)->getChildByTag(MoneyExchange::kCellTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row->getPriceLabel()), "10");
    EXPECT_EQ(textOf(row->getNumLabel()), "700 coins");

    // Batch tabs: 500, then back to 10.
    for (auto [tab, batch] : {std::pair{2, 500}, std::pair{0, 10}}) {
        exchange->segmentChoosedAtIndexCallback(exchange->getSegment(), tab);
        got = sent();
        ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kGetReq});
        EXPECT_EQ(pageOf(got[0]).batch, batch);
        EXPECT_EQ(exchange->getcurGoldIndotNums(), batch);
    }

    // The hero's holdings follow the property notices.
    Hero::Instance()->getInfo()->setGoldcoin(70000);
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->postNotification("propertyChanged",
                                                                              cocos2d::CCInteger::create(35));
    EXPECT_EQ(textOf(exchange->getCoinLabel()), "70,000");
}

// The rows of the last mode or batch size go with the table: "buy" cannot take one of them
// under the new one before its own page has come.
TEST_F(MoneyExchangeTest, ARowChosenBeforeATabOrBatchChangeIsNotBoughtAfterIt) {
    MoneyExchange* exchange = open();
    ASSERT_NE(exchange, nullptr);
    auto* bar = dynamic_cast<UDTabBar*>(root()->getChildByTag(MoneyExchange::kRootTag));
    ASSERT_NE(bar, nullptr);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the coin tab", [&] { hud()->tabBarSelectAtIndex(bar, 1); }},
        {"the ingot tab", [&] { hud()->tabBarSelectAtIndex(bar, 0); }},
        {"the 100 batch", [&] { exchange->segmentChoosedAtIndexCallback(exchange->getSegment(), 1); }},
    };
    for (const auto& [name, change] : changes) {
        deliverPage(static_cast<int8_t>(exchange->getMode()), 0, {{11, 900, 1}});
        exchange->tableCellTouched(exchange->getTable(), exchange->getTable()->cellAtIndex(0));
        stepFrames(1);
        AlertView::Instance()->closeViewAndClearAllData();
        sent();
        change();
        EXPECT_EQ(typesOf(sent()), std::vector<uint32_t>{kGetReq}) << name;
        press(exchange, MoneyExchange::kBuy);
        stepFrames(1);
        EXPECT_TRUE(AlertView::Instance()->queue().empty()) << name;
        EXPECT_TRUE(sent().empty()) << name;
    }
}

}  // namespace
}  // namespace handlertest
