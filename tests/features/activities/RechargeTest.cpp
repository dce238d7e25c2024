/*
 * Checks the recharge logic below the shop's cards: the goods list, the price and payment
 * parameters, the hand-over to the payment bridge, and the order records with their pages. Stored
 * goods are announced by a notification, and a purchase looks its item up by index, turns the
 * price into fen and passes the result to a submitter that the fixture replaces with a recorder.
 * Record pages are first driven without a window, then the last cases use the real row and window.
 * The fixture destroys the shared purchase, data and global objects after each case, so no goods
 * or submitter carries over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "ShippedWorld.h"
#include "app/Global.h"
#include "features/activities/RechargePurchase.h"
#include "features/activities/RechargeRecord.h"
#include "features/activities/RechargeRecordPage.h"
#include "features/activities/recharge_data_manager.h"
#include "support/ConnectedServer.h"
#include "gfx/CCLabelTTF.h"

namespace {

constexpr uint32_t kRechargeRecordReq = 0x00000871u;

std::unique_ptr<RechargeItem> goods(const std::string& id, const std::string& price, int8_t flag = 0) {
    auto item = std::make_unique<RechargeItem>();
    item->text1 = id;
    item->text2 = "Ingots " + price;
    item->text3 = price;
    item->value1 = 60;
    item->value3 = flag;
    return item;
}

// A result of 0 means paid, and the non-zero values used here count as failed. The amount is in
// fen, a hundredth of a yuan.
std::unique_ptr<PlayerRechargeOrderInfo> order(const std::string& id, int8_t result, int32_t fen) {
    auto o = std::make_unique<PlayerRechargeOrderInfo>();
    o->orderText = id;
    o->value1 = result;
    o->value2 = fen;
    o->time = 1700000000123;
    return o;
}

class RechargeWorld : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        notes().listen(recharge_data_manager::kRechargeDataResp);
        // Notes each payment before it answers, so a refused one is recorded too; m_accept decides
        // the answer. It captures the fixture, which is why TearDown purges the purchase object
        // before the fixture goes away.
        RechargePurchase::shared()->setSubmitter([this](const sp_platform::_Wendrel_Pay_Param& pay) {
            m_submitted.push_back(pay);
            return m_accept;
        });
    }
    void TearDown() override {
        RechargePurchase::purge();
        recharge_data_manager::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    static recharge_data_manager* data() { return recharge_data_manager::Instance(); }
    // Ids run from "100" to "108" and prices from 6 to 54 yuan in steps of 6.
    void storeNine() {
        std::vector<std::unique_ptr<RechargeItem>> list;
        for (int i = 0; i < 9; ++i) list.push_back(goods(std::to_string(100 + i), std::to_string(6 * (i + 1))));
        data()->storeGoods(list);
    }
    // Expected texts come from the shipped strings, so a change of wording does not break the
    // cases.
    static std::string paidText() { return shippedText("rechargeSuccess"); }
    static std::string failedText() { return shippedText("rechargeFaild"); }
    static std::string yuan(int amount) { return std::to_string(amount) + shippedText("recharge_unit_yuan"); }
    std::vector<sp_platform::_Wendrel_Pay_Param> m_submitted;
    bool m_accept = true;
};

TEST_F(RechargeWorld, ServerGoodsReplaceTheListAndAnnounceIt) {
    std::vector<std::unique_ptr<RechargeItem>> first;
    first.push_back(goods("1", "6"));
    data()->storeGoods(first);
    storeNine();
    EXPECT_EQ(data()->getDataSize(), 9) << "the old list is gone";
    EXPECT_EQ(notes().count(recharge_data_manager::kRechargeDataResp), 2);
    EXPECT_EQ(data()->getRechargeInfo(0)->text1, "100");
    EXPECT_EQ(data()->getRechargeInfo(8)->text1, "108");
    // Valid indexes run from 0 to size minus 1, so 9 is the first one past the end.
    for (int bad : {-1, 9, 1000}) EXPECT_EQ(data()->getRechargeInfo(bad), nullptr) << bad;
    data()->addRechargeItem(static_cast<RechargeItem*>(nullptr));
    EXPECT_EQ(data()->getDataSize(), 9);
    data()->clearAllOldData();
    EXPECT_TRUE(data()->isEmpty());
}

TEST_F(RechargeWorld, DoubleSignLeavesOnlyTheFirstCardOfThatPrice) {
    std::vector<std::unique_ptr<RechargeItem>> list;
    list.push_back(goods("1", "128", 3));
    list.push_back(goods("2", "128", 3));
    list.push_back(goods("3", "30", 1));
    list.push_back(goods("4", "6", 2));
    data()->storeGoods(list);
    data()->setDoubleSignhideByItemPrice("128");
    data()->setDoubleSignhideByItemPrice("30");
    data()->setDoubleSignhideByItemPrice("999");
    // A call with a matching price clears bit 1 on the first card of that price and leaves the
    // ribbon bit: the first 128 goes from 3 to 2, the second keeps 3, the 30 goes from 1 to 0. No
    // call names price 6, and 999 matches nothing.
    const int8_t want[] = {2, 3, 0, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(data()->getRechargeInfo(i)->value3, want[i]) << i;
}

TEST_F(RechargeWorld, PayParametersComeFromTheCardOrNotAtAll) {
    struct Case { const char* price; bool valid; int64_t fen; };
    // A price has to be a plain positive number that comes to whole fen: "12.30" is 1230 and
    // "6.000" is 600, but "0.105" would leave half a fen and "0.009" is less than one. A minus
    // sign, a leading space, a unit or an exponent is refused, and so is zero.
    for (const Case& c : {Case{"6", true, 600}, Case{"128", true, 12800}, Case{"0.5", true, 50}, Case{"", false, 0},
                          Case{"abc", false, 0}, Case{"6yuan", false, 0}, Case{"-6", false, 0}, Case{"0", false, 0},
                          Case{"1.2.3", false, 0}, Case{".", false, 0}, Case{" 6", false, 0},
                          Case{"0.01", true, 1}, Case{"12.30", true, 1230}, Case{"6.000", true, 600},
                          Case{"0.105", false, 0}, Case{"6.001", false, 0}, Case{"0.009", false, 0},
                          Case{"0.00", false, 0}, Case{"1e3", false, 0}, Case{"1000000000", false, 0}}) {
        auto item = goods("2001", c.price);
        auto pay = makeRechargePayParam(*item, 42, "s7");
        ASSERT_EQ(pay.has_value(), c.valid) << c.price;
        if (!pay) continue;
        EXPECT_EQ(pay->roleId, "42");
        EXPECT_EQ(pay->amount, 1);
        EXPECT_EQ(pay->productName, item->text2);
        EXPECT_EQ(pay->serverCode, "s7");
        EXPECT_EQ(pay->productId, "2001");
        // One piece is bought, so the total equals the unit price.
        EXPECT_EQ(pay->unitPriceFen, c.fen);
        EXPECT_EQ(pay->totalMoneyFen, c.fen);
        EXPECT_EQ(pay->reserve_1, sp_platform::_Wendrel_Role_Info{}.toJsonString());
    }
}

TEST_F(RechargeWorld, PricesAreCountedInWholeFen) {
    struct Case { const char* price; std::optional<int64_t> fen; };
    // A dot may come first or last as long as there is a digit. Nine digits before the point pass,
    // 999999999.99 being 99999999999 fen, while a 17-digit number is refused even though its value
    // is 1, so the length counts and not just the value.
    for (const Case& c : {Case{"6", 600}, Case{"0.5", 50}, Case{".5", 50}, Case{"6.", 600}, Case{"0.01", 1},
                          Case{"999999999.99", 99999999999}, Case{"19.990", 1999}, Case{"0.105", std::nullopt},
                          Case{"0.001", std::nullopt}, Case{"00000000000000001", std::nullopt}}) {
        EXPECT_EQ(rechargePriceFen(c.price), c.fen) << c.price;
    }
}

TEST_F(RechargeWorld, EveryTapReachesTheBridge) {
    RechargePurchase* buy = RechargePurchase::shared();
    EXPECT_FALSE(buy->doRecharge(0, 42, "s7")) << "no goods yet";
    storeNine();
    EXPECT_FALSE(buy->doRecharge(9, 42, "s7")) << "index past the list";
    EXPECT_TRUE(m_submitted.empty());

    // A player who cancelled the payment screen can pay again at once: the bridge decides.
    EXPECT_TRUE(buy->doRecharge(2, 42, "s7"));
    EXPECT_TRUE(buy->doRecharge(3, 42, "s7"));
    ASSERT_EQ(m_submitted.size(), 2u);
    EXPECT_EQ(m_submitted[0].productId, "102");
    EXPECT_EQ(m_submitted[1].productId, "103");

    // A refused hand-over holds nothing.
    m_accept = false;
    EXPECT_FALSE(buy->doRecharge(4, 42, "s7"));
    m_accept = true;
    EXPECT_TRUE(buy->doRecharge(4, 42, "s7"));
    // The refused hand-over is recorded as well: two payments, one refused and one accepted make
    // 4.
    EXPECT_EQ(m_submitted.size(), 4u);

    // A tap that arrives while the hand-over runs is refused.
    bool inner = true;
    // inner starts as true, so only a refusal turns it false. Were the inner call let through, it
    // would run this submitter again and recurse without end.
    buy->setSubmitter([&](const sp_platform::_Wendrel_Pay_Param& pay) {
        m_submitted.push_back(pay);
        inner = buy->doRecharge(5, 42, "s7");
        return true;
    });
    EXPECT_TRUE(buy->doRecharge(5, 42, "s7"));
    EXPECT_FALSE(inner);
    EXPECT_EQ(m_submitted.size(), 5u);
    // Replaces the submitter that refers to the local variable inner, which ends with this test.
    buy->setSubmitter([this](const sp_platform::_Wendrel_Pay_Param& pay) {
        m_submitted.push_back(pay);
        return m_accept;
    });

    // A card with a malformed price never reaches the SDK.
    std::vector<std::unique_ptr<RechargeItem>> bad;
    bad.push_back(goods("7", "6 yuan"));
    data()->storeGoods(bad);
    EXPECT_FALSE(buy->doRecharge(0, 42, "s7"));
    EXPECT_EQ(m_submitted.size(), 5u);
}

TEST_F(RechargeWorld, RecordPagesMoveButtonsAndLabel) {
    struct Case { int page; int total; bool last; bool next; const char* text; };
    // The last-page button goes back one page and needs a page above 1; the next-page button needs
    // a page below the total. On 1 of 1 both are off.
    for (const Case& c : {Case{1, 1, false, false, "1/1"}, Case{2, 5, true, true, "2/5"}, Case{1, 5, false, true, "1/5"},
                          Case{5, 5, true, false, "5/5"}}) {
        RechargeRecordPage page;
        EXPECT_FALSE(page.pageLabelVisible());
        RechargeRecordPage::Orders orders;
        orders.push_back(order("A1", 0, 600));
        EXPECT_TRUE(page.updateByDate(c.page, c.total, orders));
        EXPECT_TRUE(orders.empty()) << "the page took the orders";
        EXPECT_EQ(page.lastPageEnabled(), c.last) << c.text;
        EXPECT_EQ(page.nextPageEnabled(), c.next) << c.text;
        EXPECT_TRUE(page.pageLabelVisible());
        EXPECT_EQ(page.pageText(), c.text);
    }
}

TEST_F(RechargeWorld, AnEmptyPageKeepsTheRowsShown) {
    RechargeRecordPage page;
    RechargeRecordPage::Orders none;
    EXPECT_FALSE(page.updateByDate(1, 1, none)) << "a player without orders gets no table";
    EXPECT_EQ(page.rowCount(), 0);
    EXPECT_EQ(page.pageText(), "1/1");

    RechargeRecordPage::Orders two;
    two.push_back(order("A1", 0, 600));
    two.push_back(order("A2", 1, 3000));
    ASSERT_TRUE(page.updateByDate(1, 3, two));
    // The label moves on to 2/3 while the two rows of page 1 stay, so an empty reply changes the
    // page numbers but not the orders.
    EXPECT_FALSE(page.updateByDate(2, 3, none));
    EXPECT_EQ(page.rowCount(), 2);
    EXPECT_EQ(page.order(1)->orderText, "A2");
    EXPECT_EQ(page.order(2), nullptr);
    EXPECT_EQ(page.pageText(), "2/3");
}

TEST_F(RechargeWorld, RowTextsShowResultTimeAndWholeYuan) {
    struct Case { int8_t result; int32_t fen; std::string status; cocos2d::ccColor3B colour; std::string amount; };
    // Fen are cut down to whole yuan, not rounded: 1999 gives 19 and 99 gives 0. Results 1 and -3
    // both count as failed, so the sign does not matter.
    for (const Case& c : {Case{0, 1999, paidText(), {0, 255, 0}, yuan(19)}, Case{1, 600, failedText(), {255, 0, 0}, yuan(6)},
                          Case{-3, 99, failedText(), {255, 0, 0}, yuan(0)}}) {
        auto o = order("ORD-9", c.result, c.fen);
        RechargeRecordRow row = rechargeRecordRowOf(*o);
        EXPECT_EQ(row.result, c.status);
        EXPECT_TRUE(row.resultColor == c.colour) << c.status;
        EXPECT_EQ(row.amount, c.amount);
        EXPECT_EQ(row.orderId, "ORD-9");
        EXPECT_EQ(row.time, Global::formatMicToSec(o->time));
    }
}

TEST_F(RechargeWorld, PageRequestsStayInsideTheServersPages) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    RechargeRecordPage page;
    EXPECT_TRUE(page.requestCurrentPage());
    EXPECT_FALSE(page.showLastPage()) << "no page 0";
    RechargeRecordPage::Orders none;
    page.updateByDate(2, 3, none);
    // Both requests start from page 2, as the first one does not move it: they ask for 3 and then
    // for 1.
    EXPECT_TRUE(page.showNextPage());
    EXPECT_TRUE(page.showLastPage());
    EXPECT_EQ(page.currentPage(), 2) << "only the reply moves the page";
    page.updateByDate(3, 3, none);
    EXPECT_FALSE(page.showNextPage());

    ASSERT_TRUE(link.server.waitForRequests(3));
    std::vector<wire::Request> got = link.server.requests();
    // Refused moves send nothing: two of the five calls return false, which leaves the requests
    // for 1, 3 and 1.
    ASSERT_EQ(got.size(), 3u);
    const uint32_t want[] = {1, 3, 1};
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, kRechargeRecordReq) << i;
        wire::Reader in(got[i].body);
        EXPECT_EQ(in.u32(), want[i]) << i;
    }
    link.stop();
}

TEST_F(RechargeWorld, AReusedRowShowsTheNewOrderInItsColour) {
    auto paid = order("OK-1", 0, 1999);
    auto failed = order("NO-2", 2, 600);
    EXPECT_EQ(RechargeRecordCell::create(nullptr), nullptr);
    RechargeRecordCell* row = RechargeRecordCell::create(paid.get());
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getResultLabel(), nullptr);
    EXPECT_EQ(std::string(row->getResultLabel()->getString()), paidText());
    EXPECT_TRUE(row->getResultLabel()->getColor() == (cocos2d::ccColor3B{0, 255, 0}));
    EXPECT_EQ(std::string(row->getAmountLabel()->getString()), yuan(19));

    // Table rows are reused, so an update has to replace both the text and the colour of the
    // result; the amount is yellow even for a failed order.
    row->updateSelf(failed.get());
    EXPECT_EQ(std::string(row->getResultLabel()->getString()), failedText());
    EXPECT_TRUE(row->getResultLabel()->getColor() == (cocos2d::ccColor3B{255, 0, 0}));
    EXPECT_STREQ(row->getOrderLabel()->getString(), "NO-2");
    EXPECT_EQ(std::string(row->getAmountLabel()->getString()), yuan(6));
    EXPECT_EQ(std::string(row->getTimeLabel()->getString()), Global::formatMicToSec(failed->time));
    EXPECT_TRUE(row->getAmountLabel()->getColor() == (cocos2d::ccColor3B{255, 255, 0}));
}

TEST_F(RechargeWorld, RecordWindowAsksForItsPageAndBuildsTheTableOnTheFirstOrders) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    // The window asks for page 1 by itself; the request is checked at the end, after a wait for it
    // to arrive.
    RechargeRecord* window = RechargeRecord::create();
    ASSERT_NE(window, nullptr);
    root()->addChild(window);
    EXPECT_EQ(RechargeRecord::openedView, window);
    EXPECT_FALSE(window->getPageLabel()->isVisible());

    int page = 1, total = 1;
    RechargeRecordPage::Orders none;
    window->updateByDate(page, total, none);
    EXPECT_EQ(window->getTable(), nullptr) << "no orders, no table";
    EXPECT_TRUE(window->getPageLabel()->isVisible());
    EXPECT_STREQ(window->getPageLabel()->getString(), "1/1");

    page = 2;
    total = 5;
    RechargeRecordPage::Orders two;
    two.push_back(order("A1", 0, 600));
    two.push_back(order("A2", 1, 1999));
    window->updateByDate(page, total, two);
    EXPECT_TRUE(two.empty());
    cocos2d::extension::CCTableView* table = window->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->getPosition().equals(cocos2d::CCPoint(25, 100)));
    EXPECT_EQ(window->numberOfCellsInTableView(table), 2u);
    // A table cell is a container and the row hangs in it under kTag. cellAtIndex returns null for
    // a cell that is not in use, and the lookup passes that on as null.
    auto rowAt = [&](unsigned int i) -> RechargeRecordCell* {
        cocos2d::extension::CCTableViewCell* cell = table->cellAtIndex(i);
        return cell ? dynamic_cast<RechargeRecordCell*>(cell->getChildByTag(RechargeRecordCell::kTag)) : nullptr;
    };
    ASSERT_NE(rowAt(1), nullptr);
    EXPECT_EQ(std::string(rowAt(1)->getAmountLabel()->getString()), yuan(19));

    page = 3;
    RechargeRecordPage::Orders one;
    one.push_back(order("B9", 4, 3000));
    window->updateByDate(page, total, one);
    EXPECT_EQ(window->getTable(), table) << "the table is reloaded, not made again";
    ASSERT_NE(rowAt(0), nullptr);
    EXPECT_STREQ(rowAt(0)->getOrderLabel()->getString(), "B9");
    EXPECT_EQ(std::string(rowAt(0)->getResultLabel()->getString()), failedText());
    EXPECT_STREQ(window->getPageLabel()->getString(), "3/5");

    window->removeFromParent();
    EXPECT_EQ(RechargeRecord::openedView, nullptr);
    ASSERT_TRUE(link.server.waitForRequests(1));
    std::vector<wire::Request> got = link.server.requests();
    // Filling pages from replies sends nothing, so the opening request stays the only one.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kRechargeRecordReq);
    wire::Reader in(got[0].body);
    EXPECT_EQ(in.u32(), 1u);
    link.stop();
}

}  // namespace
