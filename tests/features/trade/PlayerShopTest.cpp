// Player shops as a player meets them: the server's shop list opens the browser, a shop's goods
// are bought through the goods tip, the own-shop list leads to the management window, and a shop
// is created, stocked, priced, funded, retyped and cleaned up; every message through the real
// dispatch, every request read back from the scripted game server.
#include "TradeWorld.h"

#include "features/trade/playershop/PlayerShopModel.h"
#include "features/trade/playershop/PlayerShop_maintain.h"
#include "features/trade/playershop/PlayerShop_player.h"
#include "features/trade/playershop/PlayerShop_self.h"
#include "features/trade/goods/GoodsBuyOptBox.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/widgets/UDTextView.h"

using namespace tradetest;
USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A reply's type is its request's number with the top bit set: 0x851 pairs with 0x80000851. The
// tests deliver the Res values and compare the Req values with what the client sent.
constexpr uint32_t kShopListRes = 0x80000851u;
constexpr uint32_t kCargoListRes = 0x80000850u;
constexpr uint32_t kCommodityUpdateRes = 0x80000861u;
constexpr uint32_t kMyShopListRes = 0x80000852u;
constexpr uint32_t kCreateShopRes = 0x80000853u;
constexpr uint32_t kMyShopViewRes = 0x80000854u;
constexpr uint32_t kQueryCommodityRes = 0x80000855u;
constexpr uint32_t kEditCommodityRes = 0x80000856u;
constexpr uint32_t kMyShopOperateRes = 0x80000860u;
constexpr uint32_t kMultiItemInfoRes = 0x8000009Au;
constexpr uint32_t kShopListReq = 0x851u;
constexpr uint32_t kCargoListReq = 0x850u;
constexpr uint32_t kCreateShopReq = 0x853u;
constexpr uint32_t kMyShopViewReq = 0x854u;
constexpr uint32_t kEditCommodityReq = 0x856u;
constexpr uint32_t kMyShopEditReq = 0x857u;
constexpr uint32_t kMoneyOperateReq = 0x858u;
constexpr uint32_t kBuyGoodsReq = 0x859u;
constexpr uint32_t kMyShopOperateReq = 0x860u;
constexpr int32_t kShopId = 11;

// Appends one shop row to a list message and returns the same Wire, so the caller's message grows
// in place. The caller writes the row count first and must then add exactly that many rows. The
// varying values are those the tests read back; the rest stay empty or 0.
Wire& listEntry(Wire& w, int32_t id, const std::string& name, int8_t type, int64_t fame) {
    return w.str("").i32(id).str(name).str("").i8(type).i64(fame).str("").i32(0).i32(0).str("");
}

// Builds the management window's message with fixed numbers that the labels are checked against:
// 250 shows as 2.50% tax and 300 as 300% hot. State and fame are left to the caller, since those
// differ between a closed and a broken shop.
Wire viewOf(int8_t state, int64_t fame = 5) {
    Wire w;
    w.i16(250).i16(300).i32(10).i32(10);
    w.str("").i32(kShopId).str("Armoury").i8(1).i64(fame).i32(500).i16(3).i16(7).i8(state).str("Hi").i8(50).i32(9);
    return w;
}

class PlayerShopTest : public TradeWorld {
protected:
    std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
    // Order and duplicates are kept, so comparing the result with a list also checks how many
    // requests went out.
    std::vector<uint32_t> types(const std::vector<wire::Request>& requests) {
        std::vector<uint32_t> out;
        for (const wire::Request& r : requests) out.push_back(r.type);
        return out;
    }
    // Takes everything sent since the last look and expects exactly one request of this type, so a
    // stray earlier request fails here too. With nothing sent it returns a default Request, which
    // keeps the caller's body check from indexing an empty vector.
    wire::Request only(uint32_t type) {
        std::vector<wire::Request> out = sent();
        EXPECT_EQ(types(out), std::vector<uint32_t>{type});
        return out.empty() ? wire::Request() : out[0];
    }
    void typeInto(InputView* dialog, const std::string& value) {
        // A failed ASSERT leaves this helper but not the test that called it; the null dialog is
        // then not touched here, while the test goes on to its next line.
        ASSERT_NE(dialog, nullptr);
        dialog->getEditBox()->setText(value);
        press(dialog, InputView::kConfirmTag);
    }
};

}  // namespace

// The steps build on each other: the browser opened by page 1 is the one that later shows goods,
// buys, and turns to page 2, so a block cannot be moved without the state before it.
TEST_F(PlayerShopTest, ShopsAreBrowsedPagedAndBoughtFrom) {
    Wire refused;
    refused.i16(3).i16(2).count(0);
    deliver(kShopListRes, refused);
    EXPECT_EQ(PlayerShop_player::openedView(), nullptr) << "page 3 of 2 opens nothing";

    Wire page1;
    page1.i16(1).i16(2).count(2);
    // The fame is 2^32 + 5 = 4294967301. Cut to 32 bits it would read 5, so the label checked
    // below shows whether the upper half survived.
    listEntry(page1, kShopId, "Armoury", 1, (int64_t(1) << 32) + 5);
    listEntry(page1, 12, "Herbs", 0, 40);
    deliver(kShopListRes, page1);
    PlayerShop_player* browser = PlayerShop_player::openedView();
    ASSERT_NE(browser, nullptr);
    stepFrames(1);
    EXPECT_EQ(text(browser->getPageLab()), "1/2");
    EXPECT_FALSE(browser->getPreviousButton()->isEnabled());
    EXPECT_TRUE(browser->getNextButton()->isEnabled());
    auto* row = dynamic_cast<PlayerShop_shopItemCell*>(browser->getShopTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row->getItem()->getFameLab()), "4294967301") << "fame keeps its 64 bits";
    // The same out-of-range message again, this time with a window open: page 3 of 2 must neither
    // replace page 1 nor empty the list.
    deliver(kShopListRes, refused);
    EXPECT_EQ(browser->getPage(), 1) << "an open browser keeps its page";

    // A row asks for the shop's goods; the answer fills the grid and highlights the row.
    browser->tableCellTouched(browser->getShopTable(), row);
    EXPECT_EQ(only(kCargoListReq).body, body(Wire().i32(kShopId)));
    Wire cargo;
    cargo.i32(kShopId).str("Armoury").i64(5).str("Bob").count(1);
    // The goods have key 900, unit price 1500 and count 20, which gives the total 1500 * 20 =
    // 30,000 checked further down. The key, not the item type, identifies the goods in the
    // purchase and in count updates.
    cargo.i64(900).i32(kStone).str("Stone").str("A stone").i32(1).i32(1500).i8(0).i32(1).i32(20).i8(1);
    deliver(kCargoListRes, cargo);
    EXPECT_EQ(browser->getShownShopId(), kShopId);
    EXPECT_EQ(text(browser->getShopNameLab()), "Armoury");
    EXPECT_TRUE(row->getItem()->getSelected());
    browser->tableCellTouched(browser->getShopTable(), row);
    EXPECT_TRUE(sent().empty()) << "the shown shop's row asks nothing";
    Wire keyless;
    keyless.i32(12).str("Herbs").i64(0).str("Ann").count(0);
    // This reply names shop 12 and has no goods, so accepting it would empty the grid. The goods
    // of shop 11 still being there shows it was dropped.
    deliver(kCargoListRes, keyless);
    EXPECT_EQ(browser->getGoods().size(), 1u) << "no shop key: ignored";

    // A goods cell shows unit price and total and opens the goods tip; buying asks first.
    UDPageCell* cell = browser->getGoodsGrid()->getCellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    browser->pageCellTouchedForTimes(browser->getGoodsGrid(), cell, 1);
    EXPECT_EQ(text(browser->getItemPrice()), "1,500");
    EXPECT_EQ(text(browser->getItemTotal()), "30,000");
    GoodsInfoView* tip = childOf<GoodsInfoView>(browser);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getUseType(), PlayerShop_player::kPlayerShopTipKind);
    ASSERT_NE(tip->getBuyBox(), nullptr);
    tip->getBuyBox()->optButtonClicked();
    EXPECT_TRUE(sent().empty()) << "nothing goes before the player confirms";
    // Answering the question with button 0 confirms it, and that releases the request: shop 11,
    // goods key 900 and an amount of 1, not the whole stack of 20.
    answerAlert(0);
    EXPECT_EQ(only(kBuyGoodsReq).body, body(Wire().i32(kShopId).i64(900).i16(1)));

    // The server's count updates: a count of 0 drops the goods.
    deliver(kCommodityUpdateRes, Wire().i64(901).i16(3));
    // Key 901 is not in the shown shop, so its update changes nothing and adds no entry.
    EXPECT_EQ(browser->getGoods().size(), 1u);
    deliver(kCommodityUpdateRes, Wire().i64(900).i16(4));
    // The update carries the count left, not a difference: 20 becomes 4, where subtracting would
    // give 16.
    EXPECT_EQ(browser->getGoods()[0]->num, 4);
    deliver(kCommodityUpdateRes, Wire().i64(900).i16(0));
    EXPECT_TRUE(browser->getGoods().empty());

    // Paging asks; the new page clears the shown shop.
    press(browser, PlayerShop_player::kNextTag);
    EXPECT_EQ(only(kShopListReq).body, body(Wire().i16(2)));
    // Page 2 has been asked for but has not arrived, so page 1 is still the current one and asking
    // for it sends nothing. The page number moves with the server's reply, not with the button.
    browser->checkShopListByPageNum(1);
    browser->checkShopListByPageNum(3);
    EXPECT_TRUE(sent().empty()) << "the current page and pages past the count ask nothing";
    Wire page2;
    page2.i16(2).i16(2).count(1);
    listEntry(page2, 13, "Pets", 2, 1);
    deliver(kShopListRes, page2);
    EXPECT_EQ(PlayerShop_player::openedView(), browser);
    // -1 stands for no shop shown. The shop from page 1 is not on the new page, so its id and name
    // are cleared along with the turn.
    EXPECT_EQ(browser->getShownShopId(), -1);
    EXPECT_EQ(text(browser->getShopNameLab()), "");
    EXPECT_TRUE(browser->getPreviousButton()->isEnabled());
    EXPECT_FALSE(browser->getNextButton()->isEnabled());
}

TEST_F(PlayerShopTest, OwnShopsListAndCreation) {
    Wire mine;
    mine.count(2).i32(kShopId).str("Armoury").i8(50).i8(1).i32(12).str("Herbs").i8(51).i8(3);
    deliver(kMyShopListRes, mine);
    PlayerShop_maintain* list = PlayerShop_maintain::openedView();
    ASSERT_NE(list, nullptr);
    stepFrames(1);
    // Two shops still give five rows; the rows past the shops are empty slots, such as index 4
    // with shop id -1, and touching one asks nothing.
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 5u);
    auto* empty = dynamic_cast<PlayerShop_itemCell*>(list->getTable()->cellAtIndex(4));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getItem()->getShopId(), -1);
    list->tableCellTouched(list->getTable(), empty);
    EXPECT_TRUE(sent().empty());
    auto* first = dynamic_cast<PlayerShop_itemCell*>(list->getTable()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getItem()->getShopLayer()->isVisible());
    list->tableCellTouched(list->getTable(), first);
    // Touching a real shop asks for its management view, and the list closes at once without
    // waiting for the answer.
    EXPECT_EQ(only(kMyShopViewReq).body, body(Wire().i32(kShopId)));
    EXPECT_EQ(PlayerShop_maintain::openedView(), nullptr);

    deliver(kCreateShopRes, Wire().i16(15).i32(200000));
    PlayerShop_create* create = PlayerShop_create::openedView();
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(text(create->getHotLab()), "15%");
    EXPECT_EQ(text(create->getNeedMoneyLab()), "200,000");
    press(create, PlayerShop_create::kCreateTag);
    EXPECT_EQ(alerts(), std::vector<std::string>{shippedText("playerShopLabel", "nameIsNull")});
    // Clears the alert so that the next check finds just the message of its own step.
    AlertView::Instance()->closeViewAndClearAllData();
    create->openNameInput();
    // The name has 13 characters, which is too long. The dialog accepts it; the length is checked
    // when the create button is pressed, as is the empty name above.
    typeInto(childOf<InputView>(create), "ThirteenChars");
    press(create, PlayerShop_create::kCreateTag);
    EXPECT_EQ(alerts(), std::vector<std::string>{shippedText("stall_text", "nameLengthInvalid")});
    AlertView::Instance()->closeViewAndClearAllData();
    EXPECT_TRUE(sent().empty());
    create->openNameInput();
    typeInto(childOf<InputView>(create), "Forge");
    EXPECT_EQ(create->getChosenName(), "Forge");

    // The type chooser: one at a time; a tap picks the type and closes it.
    press(create, PlayerShop_create::kTypeTag);
    ChooseShopType* chooser = ChooseShopType::openedView();
    ASSERT_NE(chooser, nullptr);
    // A second press while the chooser is open must leave the same instance in place, since the
    // pointer taken above is used for the tap below.
    press(create, PlayerShop_create::kTypeTag);
    EXPECT_EQ(ChooseShopType::openedView(), chooser);
    chooser->typeTapped(chooser->typeButton(2));
    EXPECT_EQ(create->getChosenType(), 2);
    EXPECT_EQ(ChooseShopType::openedView(), nullptr);
    press(create, PlayerShop_create::kGuideTag);
    // Pressing the guide button twice leaves the guide open; the second press does not toggle it
    // shut.
    press(create, PlayerShop_create::kGuideTag);
    EXPECT_NE(PlayerShop_guide::openedView(), nullptr);

    press(create, PlayerShop_create::kCreateTag);
    EXPECT_EQ(only(kCreateShopReq).body, body(Wire().str("Forge").i8(2)));
    // The window closes as the request goes out; no reply has been delivered at this point.
    EXPECT_EQ(PlayerShop_create::openedView(), nullptr);
}

TEST_F(PlayerShopTest, AShopIsManagedStockedFundedRetypedAndCleanedUp) {
    // Cell 0 holds item 1, a stack of 4, and cell 1 holds item 2, which is bound. The stocking
    // steps below pick them by these positions, and the stack of 4 gives the shelf total.
    bagOf(10, {item(1, kStone, 4), item(2, kStone, 1, 1)});
    deliver(kMyShopViewRes, viewOf(kShopClosed, (int64_t(1) << 32) + 5));
    PlayerShop_self* shop = PlayerShop_self::openedView();
    ASSERT_NE(shop, nullptr);
    auto* bar = dynamic_cast<UDTabBar*>(shop->getParent());
    ASSERT_NE(bar, nullptr) << "inside its tab bar";
    stepFrames(1);
    EXPECT_TRUE(windowsTabBarHolds(bar, shop));
    ASSERT_NE(bar->getTabAtIndex(1), nullptr);
    EXPECT_TRUE(bar->getTabAtIndex(0)->isFrameDisplayed(
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("bookmark_selected.png")));
    EXPECT_EQ(text(shop->label("taxRate")), "2.50%");
    // 300 does not fit in one byte; cut to 8 bits it would show 44%.
    EXPECT_EQ(text(shop->label("hot")), "300%") << "hot keeps its 16 bits";
    EXPECT_EQ(text(shop->label("visibility")), "4294967301") << "fame keeps its 64 bits";
    EXPECT_EQ(text(shop->label("bizCost")), "240");
    EXPECT_EQ(text(shop->label("shopType")), shippedText("playerShopType", "type_1"));
    EXPECT_TRUE(shop->button(PlayerShop_self::kMoneyAction)->isEnabled());
    // A null sign counts as not showing the frame, so the check fails cleanly instead of
    // dereferencing it.
    auto signShows = [&](const char* frame) {
        return shop->getBusinessFlag() &&
               shop->getBusinessFlag()->isFrameDisplayed(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame));
    };
    EXPECT_TRUE(signShows("sign_shangdian_ting.png")) << "a closed shop's sign";

    // Opening for business: asked, then switched on the server's success only.
    press(shop, PlayerShop_self::kBusiness);
    EXPECT_EQ(only(kMyShopOperateReq).body, body(Wire().i32(kShopId).i8(1)));
    // The request alone changes nothing: the shop stays closed until the reply with 1 arrives.
    // From then on funding and renaming are disabled.
    EXPECT_FALSE(shop->isInBusiness());
    deliver(kMyShopOperateRes, Wire().i8(1).str(""));
    EXPECT_TRUE(shop->isInBusiness());
    EXPECT_TRUE(signShows("sign_shangdian_kai.png")) << "an open shop's sign";
    EXPECT_FALSE(shop->button(PlayerShop_self::kMoneyAction)->isEnabled());
    EXPECT_FALSE(shop->button(PlayerShop_self::kRename)->isEnabled());

    // The shelf page: in business a bag item cannot be put up.
    shop->tabBarSelectAtIndex(nullptr, 1);
    ASSERT_NE(shop->getBagGrid(), nullptr);
    ASSERT_NE(shop->getShelfGrid(), nullptr);
    // The last argument is the tap count. Two taps on a bag item try to put it up for sale; on the
    // shelf one tap selects and two take the item down.
    shop->bagCellTouchedForTimes(shop->getBagGrid(), shop->getBagGrid()->getCellAtIndex(0), 2);
    EXPECT_EQ(alerts(), std::vector<std::string>{shippedText("playerShopLabel", "sellFail")});
    AlertView::Instance()->closeViewAndClearAllData();
    // The shop has to be closed again here, because the stocking below would be refused while it
    // is in business.
    press(shop, PlayerShop_self::kBusiness);
    EXPECT_EQ(only(kMyShopOperateReq).body, body(Wire().i32(kShopId).i8(0)));
    deliver(kMyShopOperateRes, Wire().i8(1).str("Closed"));
    EXPECT_FALSE(shop->isInBusiness());
    AlertView::Instance()->closeViewAndClearAllData();

    // Stocking: a bound item does nothing; a price goes out for the server to confirm.
    shop->bagCellTouchedForTimes(shop->getBagGrid(), shop->getBagGrid()->getCellAtIndex(1), 2);
    EXPECT_EQ(childOf<TotalInputView>(shop), nullptr);
    shop->bagCellTouchedForTimes(shop->getBagGrid(), shop->getBagGrid()->getCellAtIndex(0), 2);
    typePrice(shop, 300);
    EXPECT_EQ(only(kEditCommodityReq).body, body(Wire().i32(kShopId).i64(1).i32(300)));
    // The shelf is filled by this message, not by the typed price. It carries the item id and the
    // price but no count.
    deliver(kQueryCommodityRes, Wire().i32(kShopId).i8(50).count(1).i64(1).i32(300));
    stepFrames(1);
    UDPageCell* shelf = shop->getShelfGrid()->getCellAtIndex(0);
    ASSERT_NE(shelf, nullptr);
    shop->bagCellTouchedForTimes(shop->getShelfGrid(), shelf, 1);
    EXPECT_EQ(shop->getSelectedShelfItem(), 1);
    EXPECT_EQ(text(shop->label("itemPrice")), "300");
    // 300 * 4 = 1,200; the 4 is the stack size of bag item 1, since the shelf message has no
    // count.
    EXPECT_EQ(text(shop->label("itemTotal")), "1,200");
    // The edited item is the selected one, so its price label follows the reply at once, without
    // another tap.
    deliver(kEditCommodityRes, Wire().i8(1).str("").i64(1).i32(450));
    EXPECT_EQ(text(shop->label("itemPrice")), "450");
    shop->bagCellTouchedForTimes(shop->getShelfGrid(), shelf, 2);
    // Two taps on the shelf item send -1 in the place of the price, which takes the item off the
    // shelf.
    EXPECT_EQ(only(kEditCommodityReq).body, body(Wire().i32(kShopId).i64(1).i32(-1)));

    // Funds: the amount from the pad, put in by tag 1.
    press(shop, PlayerShop_self::kMoneyAction);
    PlayerShop_MoneyAction* funds = childOf<PlayerShop_MoneyAction>(root());
    ASSERT_NE(funds, nullptr);
    funds->numberInputCallback(nullptr, 2000);
    press(funds, PlayerShop_MoneyAction::kPutInTag);
    // The byte after the shop id tells the money operations apart: 1 puts funds in, 2 donates, and
    // 5 cleans up a broken shop with amount 0.
    EXPECT_EQ(only(kMoneyOperateReq).body, body(Wire().i32(kShopId).i8(1).i32(2000)));

    // Donation on the keypad: 0 sends nothing, more than the hero holds is refused.
    for (int64_t typed : {0, 99999, 100}) {
        // Three rounds share the checks after the loop: 0 passes silently, 99999 raises the one
        // alert, and 100 sends the one request. A request from either of the first two would make
        // the final check fail.
        press(shop, PlayerShop_self::kDonation);
        InputView* donation = childOf<InputView>(root());
        ASSERT_NE(donation, nullptr);
        donation->numberinputCallback(nullptr, typed);
        press(donation, InputView::kConfirmTag);
    }
    EXPECT_EQ(alerts(), std::vector<std::string>{shippedText("playerShopText", "payExplain")});
    AlertView::Instance()->closeViewAndClearAllData();
    EXPECT_EQ(only(kMoneyOperateReq).body, body(Wire().i32(kShopId).i8(2).i32(100)));
    // Leading blanks are skipped, a minus sign is taken, and reading stops at the first character
    // that is not a digit. Text without a leading number gives 0.
    EXPECT_EQ(playershop::leadingNumber(" -12abc"), -12);
    EXPECT_EQ(playershop::leadingNumber("abc"), 0);

    // Renaming: the same name with blanks is only a tip; a new name goes as typed.
    press(shop, PlayerShop_self::kRename);
    // Blanks are ignored when comparing with the current name "Armoury", but they are not stripped
    // from what is sent, as " Forge" below shows.
    typeInto(childOf<InputView>(root()), "  Armoury ");
    EXPECT_TRUE(sent().empty());
    press(shop, PlayerShop_self::kRename);
    typeInto(childOf<InputView>(root()), " Forge");
    // Renaming, retyping and the introduction share this request. Fields that a dialog does not
    // edit go out as an empty string, or -1 for the type.
    EXPECT_EQ(only(kMyShopEditReq).body, body(Wire().i32(kShopId).str(" Forge").i8(-1).str("")));

    // The type dialog and the introduction dialog fill only their own field.
    press(shop, PlayerShop_self::kRetype);
    PlayerShop_retype* retype = childOf<PlayerShop_retype>(root());
    ASSERT_NE(retype, nullptr);
    retype->chooseClicked();
    ASSERT_NE(ChooseShopType::openedView(), nullptr);
    ChooseShopType::openedView()->typeTapped(ChooseShopType::openedView()->typeButton(2));
    retype->confirmClicked();
    EXPECT_EQ(only(kMyShopEditReq).body, body(Wire().i32(kShopId).str("").i8(2).str("")));
    press(shop, PlayerShop_self::kModifyInfo);
    PlayerShop_detail* detail = childOf<PlayerShop_detail>(root());
    ASSERT_NE(detail, nullptr);
    detail->getEditBox()->setString("");
    detail->confirmClicked();
    // An empty introduction is refused and the dialog stays open, so the same pointer can be
    // filled and confirmed again.
    EXPECT_EQ(alerts(), std::vector<std::string>{shippedText("playerShopLabel", "detailIsNull")});
    AlertView::Instance()->closeViewAndClearAllData();
    detail->getEditBox()->setString("Fine blades");
    detail->confirmClicked();
    EXPECT_EQ(only(kMyShopEditReq).body, body(Wire().i32(kShopId).str("").i8(-1).str("Fine blades")));

    // A broken shop: the server's view refills the window; cleaning up closes the tab bar.
    deliver(kMyShopViewRes, viewOf(kShopBroken));
    // The window is refilled rather than reopened, so the pointer held since the start of the test
    // stays valid.
    EXPECT_EQ(PlayerShop_self::openedView(), shop);
    EXPECT_EQ(shop->getPage(), 1) << "the shelf page stays shown";
    shop->tabBarSelectAtIndex(nullptr, 0);
    EXPECT_FALSE(shop->button(PlayerShop_self::kBusiness)->isVisible());
    EXPECT_TRUE(signShows("sign_shangdian_po.png")) << "a broken shop's sign";
    // With the business button hidden, the money button moves to (200, 42), and pressing it asks
    // about cleaning up instead of opening the funds dialog.
    EXPECT_TRUE(shop->button(PlayerShop_self::kMoneyAction)->getPosition().equals(CCPoint(200, 42)));
    press(shop, PlayerShop_self::kMoneyAction);
    EXPECT_EQ(alerts(), std::vector<std::string>{shippedText("playerShopText", "cleanShopView")});
    answerAlert(0);
    EXPECT_EQ(only(kMoneyOperateReq).body, body(Wire().i32(kShopId).i8(5).i32(0)));
    // The window closes once the clean-up request is sent, before any reply.
    EXPECT_EQ(PlayerShop_self::openedView(), nullptr);
}
