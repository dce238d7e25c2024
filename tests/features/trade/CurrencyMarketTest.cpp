// The currency market through the real dispatch: the book and the own orders as the server sends
// them, an order placed and one cancelled, each followed by asking for both lists again.
#include "HandlerWorld.h"

#include <memory>

#include "features/trade/market/CurrencyTransaction.h"
#include "gfx/CCLabelTTF.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/NumberInputView.h"
#include "ui/UICenter.h"
#include "ui/widgets/UDButton.h"

namespace handlertest {
namespace {

// Request types have the top bit clear. The matching answer is the same number with the top bit
// set, so 0x00000420 is answered by 0x80000420.
constexpr uint32_t kAllOrdersReq = 0x00000420u;
constexpr uint32_t kMyOrdersReq = 0x00000421u;
constexpr uint32_t kCancelReq = 0x00000422u;
constexpr uint32_t kAddReq = 0x00000423u;
constexpr uint32_t kAllOrdersRes = 0x80000420u;
constexpr uint32_t kMyOrdersRes = 0x80000421u;
constexpr uint32_t kCancelRes = 0x80000422u;
constexpr uint32_t kAddRes = 0x80000423u;
// The order matters: vectors compare element by element, so asking for the own orders before the
// book would fail these checks.
const std::vector<uint32_t> kAskBoth = {kAllOrdersReq, kMyOrdersReq};

// Reads the text through the label protocol, so it works for whichever label class a row uses. A
// missing child or a node that is no label gives an empty string, which then fails the comparison
// instead of crashing.
std::string textOf(cocos2d::CCNode* node) {
    auto* label = dynamic_cast<cocos2d::CCLabelProtocol*>(node);
    return label ? label->getString() : "";
}

// Fixture that routes messages through the handler and gives the hero known balances. Requests are
// taken out of the record with sent() or sentTypes(), so each check sees what was asked since the
// last one.
class CurrencyMarketTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        NetworkLogic::setHandler(&handler);
        auto record = std::make_unique<PlayerBattleAgent>();
        // These two balances return in the checks: 30 and 9000 as the texts of the ingot and coin
        // labels, and 9000 again as the upper bound for a typed buy price.
        record->setGoldingot(30);
        record->setGoldcoin(9000);
        Hero::makeInstance(std::move(record));
        // Empties the record, so that the first check of a test starts with no requests left from
        // the set-up.
        sent();
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        // Cleared before the base tears down, so NetworkLogic is not left holding a pointer to a
        // handler that goes with the fixture.
        NetworkLogic::setHandler(nullptr);
        ShippedHandlerWorld::TearDown();
    }

    // A side of the book: count, then price and count of each order.
    static Wire& book(Wire& w, std::initializer_list<std::pair<int, int>> orders) {
        w.count(static_cast<int64_t>(orders.size()));
        for (auto [price, count] : orders) w.i32(price).i32(count);
        return w;
    }
    // One own order as a test writes it. Whether it is a buy or a sell is not in the record; it
    // follows from which of the two lists the order is sent in.
    struct Own {
        int64_t id;
        int price;
        int count;
    };
    // One list of own orders: a count, then id, price and count of each order, closed by a 64-bit
    // field that stays 0 here. The full answer takes two calls, buys first and sells second.
    static Wire& own(Wire& w, std::initializer_list<Own> orders) {
        w.count(static_cast<int64_t>(orders.size()));
        for (const Own& o : orders) w.i64(o.id).i32(o.price).i32(o.count).i64(0);
        return w;
    }
    // Panel 0 holds the buy side, 1 the sell side and 2 the own orders. Rows are tagged from 0
    // within their panel, and the cells of a row are again found by tag.
    cocos2d::CCNode* row(CurrencyTransaction* m, int panel, int index) { return m->getPanel(panel)->getChildByTag(index); }
    // Stands in for a tap: buttonClicked gets a bare node, so the tag alone selects the action.
    void press(CurrencyTransaction* m, int tag) {
        auto* button = cocos2d::CCNode::create();
        button->setTag(tag);
        m->buttonClicked(button);
    }
};

TEST_F(CurrencyMarketTest, TheBookAndOwnOrdersShowAsSentAndEveryChangeAsksAgain) {
    CurrencyTransaction* market = CurrencyTransaction::EnterUIView();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(CurrencyTransaction::EnterUIView(), market) << "one market at a time";
    EXPECT_EQ(root()->getChildByTag(CurrencyTransaction::kTag), market);
    EXPECT_EQ(sentTypes(), kAskBoth);
    EXPECT_EQ(textOf(market->getIngotLabel()), "30");
    EXPECT_EQ(textOf(market->getCoinLabel()), "9000");

    // Seven buy orders: five rows; the best row coloured; an empty sell side keeps its best price.
    Wire all;
    // Seven orders against five rows: index 4 is {110, 5}, the last one shown, while 100 and 90
    // get no row. The buy side comes first in the message and the sell side second.
    book(all, {{120, 3}, {118, 1}, {117, 9}, {115, 2}, {110, 5}, {100, 1}, {90, 1}});
    book(all, {});
    deliver(kAllOrdersRes, all);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(row(market, 0, i)->isVisible()) << i;
    EXPECT_EQ(textOf(row(market, 0, 0)->getChildByTag(1)), "120");
    EXPECT_EQ(textOf(row(market, 0, 4)->getChildByTag(2)), "5");
    auto* best = dynamic_cast<cocos2d::CCLabelTTF*>(row(market, 0, 0)->getChildByTag(1));
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->getColor().g, 158);
    EXPECT_EQ(market->getBestBuyPrice(), 120);
    // With no sell orders the best sell price stays 0 and the five rows of that panel are hidden,
    // though the buy side of the same answer was filled.
    EXPECT_EQ(market->getBestSellPrice(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(row(market, 1, i)->isVisible()) << i;

    // Own orders: sells first, three rows at most.
    Wire mine;
    // The message carries buys 501 and 502, then sells 601 and 602. The panel turns that round to
    // 601, 602, 501, and 502 falls off because only three rows exist. Kind 1 is a sell and kind 0
    // a buy.
    own(mine, {{501, 100, 2}, {502, 101, 3}});
    own(mine, {{601, 130, 1}, {602, 131, 1}});
    deliver(kMyOrdersRes, mine);
    EXPECT_EQ(market->getOwnOrderId(0), 601);
    EXPECT_EQ(market->getOwnOrderKind(0), 1);
    EXPECT_EQ(market->getOwnOrderId(1), 602);
    EXPECT_EQ(market->getOwnOrderId(2), 501);
    EXPECT_EQ(market->getOwnOrderKind(2), 0);
    EXPECT_EQ(textOf(row(market, 2, 0)->getChildByTag(0)), shippedText("transSell"));
    EXPECT_EQ(textOf(row(market, 2, 2)->getChildByTag(1)), "100");

    // Cancel the third row; a success asks for both lists, a failure alerts.
    press(market, CurrencyTransaction::kCancelFirst + 2);
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kCancelReq});
    wire::Reader cancel(got[0].body);
    EXPECT_EQ(static_cast<int64_t>(cancel.u64()), 501);
    EXPECT_EQ(cancel.u8(), 0u);
    deliver(kCancelRes, Wire().i8(1).i8(0).i64(501));
    EXPECT_EQ(sentTypes(), kAskBoth);

    // Selling presets the best buy price with a count of 1; the typed price is kept as a number.
    press(market, CurrencyTransaction::kSell);
    CurrencyTransactionAddOrder* dialog = CurrencyTransactionAddOrder::shared();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getParent(), nullptr);
    EXPECT_EQ(dialog->getKind(), 1);
    // The best buy price of 120 from the book delivered above becomes the preset of a sell order.
    EXPECT_EQ(textOf(dialog->getPriceLabel()), "120");
    EXPECT_EQ(textOf(dialog->getCountLabel()), "1");
    EXPECT_EQ(textOf(dialog->getPriceCaption()), shippedText("sellPrice"));
    dialog->fieldTouched(kCTInputCount);
    auto* keypad = dynamic_cast<NumberInputView*>(root()->getChildByTag(UICenter::kDepotKeyboardTag));
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->getUpperBound(), CurrencyTransactionAddOrder::kMostTyped) << "no count the wire cannot carry";
    _sKeyBoardData count;
    // data1 tells the dialog which field the typed number belongs to; here the count goes from 1
    // to 4 and the price stays at 120.
    count.data1 = kCTInputCount;
    dialog->keyboardFinished(&count, 4);
    auto* confirm = cocos2d::CCNode::create();
    confirm->setTag(CurrencyTransactionAddOrder::kConfirm);
    dialog->buttonClicked(confirm);
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kAddReq});
    wire::Reader add(got[0].body);
    // The body is the kind (1, a sell), the price 120, the count 4 and a closing zero byte, read
    // in exactly that order.
    EXPECT_EQ(add.u8(), 1u);
    EXPECT_EQ(add.u32(), 120u);
    EXPECT_EQ(add.u32(), 4u);
    EXPECT_EQ(add.u8(), 0u);
    EXPECT_TRUE(add.ok);
    deliver(kAddRes, Wire().i8(1).str(""));
    EXPECT_EQ(sentTypes(), kAskBoth);
    // A refusal asks for neither list and queues the server's own text as an alert. AlertView is a
    // shared instance, so the test empties the queue afterwards.
    deliver(kAddRes, Wire().i8(0).str("Price out of range"));
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    EXPECT_EQ(AlertView::Instance()->queue().front().text, "Price out of range");
    AlertView::Instance()->closeViewAndClearAllData();

    press(market, CurrencyTransaction::kClose);
    EXPECT_EQ(CurrencyTransaction::openedView, nullptr);
    // The same kind of success answer that made the open market ask again above. Closing reset
    // openedView, so this time no request may follow.
    deliver(kCancelRes, Wire().i8(1).i8(0).i64(502));
    EXPECT_TRUE(sent().empty()) << "a closed market asks for nothing";
}

TEST_F(CurrencyMarketTest, BuyingStartsFromTheBestSellPriceAndRefusesEmptyOrders) {
    CurrencyTransaction* market = CurrencyTransaction::EnterUIView();
    ASSERT_NE(market, nullptr);
    // Opening the market asks for both lists. Taking those requests out here lets the later check
    // for an empty record speak for the confirm button alone.
    sent();
    // Never filled: a buy starts at 0 with a count of 0, and confirming sends nothing.
    press(market, CurrencyTransaction::kBuy);
    CurrencyTransactionAddOrder* dialog = CurrencyTransactionAddOrder::shared();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPrice(), 0);
    EXPECT_EQ(dialog->getCount(), 0);
    auto* confirm = cocos2d::CCNode::create();
    confirm->setTag(CurrencyTransactionAddOrder::kConfirm);
    dialog->buttonClicked(confirm);
    EXPECT_TRUE(sent().empty());

    // A buy price cannot be typed above the hero's coins.
    Wire all;
    book(all, {});
    book(all, {{95, 2}});
    deliver(kAllOrdersRes, all);
    press(market, CurrencyTransaction::kBuy);
    dialog = CurrencyTransactionAddOrder::shared();
    ASSERT_NE(dialog, nullptr);
    // The only sell order is {95, 2}. Its price becomes the preset, but the count starts at 1 and
    // not at the 2 on offer.
    EXPECT_EQ(dialog->getPrice(), 95);
    EXPECT_EQ(dialog->getCount(), 1);
    dialog->fieldTouched(kCTInputPrice);
    auto* keypad = dynamic_cast<NumberInputView*>(root()->getChildByTag(UICenter::kDepotKeyboardTag));
    ASSERT_NE(keypad, nullptr);
    // The price keypad of a buy is bounded by the 9000 coins given to the hero in SetUp, unlike
    // the count keypad, which is bounded by kMostTyped.
    EXPECT_EQ(keypad->getUpperBound(), 9000);
}

}  // namespace
}  // namespace handlertest
