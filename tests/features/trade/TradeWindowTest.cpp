// The trade window from the invitation to the result, through the real dispatch, against the
// scripted server: offers, take-backs, coins, lock and confirm, cancel and the ignored strays.
#include "HandlerWorld.h"

#include <memory>

#include "UiFrames.h"
#include "app/Strings.h"
#include "app/player_setting_manager.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/pet_detail_view.h"
#include "features/trade/shop/shop_manager.h"
#include "features/trade/transaction/player_transaction.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCGLProgram.h"
#include "net/messages/ItemMessages.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/FadeAlertView.h"
#include "ui/NumberInputView.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

namespace handlertest {
namespace {

// A reply carries the number of its request with the top bit set, so 0x403 is answered by
// 0x80000403. The invitation runs the other way round: the server sends 0x402 and the client
// replies with 0x80000402.
constexpr uint32_t kSendTransactionRes = 0x80000401u;
constexpr uint32_t kNotifyTransactionReq = 0x00000402u;
constexpr uint32_t kNotifyTransactionRes = 0x80000402u;
constexpr uint32_t kAddItemReq = 0x00000403u;
constexpr uint32_t kAddItemRes = 0x80000403u;
constexpr uint32_t kDelItemReq = 0x00000404u;
constexpr uint32_t kDelItemRes = 0x80000404u;
constexpr uint32_t kStateReq = 0x00000405u;
constexpr uint32_t kStateRes = 0x80000405u;
constexpr uint32_t kResultNotify = 0x00000406u;
constexpr uint32_t kMultiItemInfoReq = 0x0000009Au;
constexpr uint32_t kPetQueryReq = 0x00000201u;

constexpr int32_t kHeroId = 7;
constexpr int32_t kPartnerId = 88;
constexpr int64_t kTradeId = 5001;
// Kept well below the 9999 typed at the keypad later, so that the cut to the hero's holding shows
// in the request.
constexpr int32_t kHeroCoins = 500;

// The fields of one ADD_TRANSACTION_ITEM_REQ.
struct Offer {
    int64_t trade = 0;
    int slot = 0;
    // The tests expect 0 for coins, 3 for a bag item and 4 for a pet.
    int kind = 0;
    int32_t count = 0;
    // The place in the grid the offer came from; coins have none and send -1, as they do for the
    // id.
    int16_t position = 0;
    int64_t id = 0;
};

// Reads in wire order, so the statements can't be reordered: trade, slot, kind, count, position,
// id.
Offer readOffer(const wire::Request& r) {
    wire::Reader in(r.body);
    Offer o;
    o.trade = static_cast<int64_t>(in.u64());
    o.slot = in.u8();
    o.kind = in.u8();
    o.count = static_cast<int32_t>(in.u32());
    // The high byte is read in a statement of its own because the order of two reads inside one
    // expression isn't fixed. The cast restores the sign: 0xFF and 0xFF make 65535, which becomes
    // -1, the position of a coin offer.
    const int hi = in.u8();
    o.position = static_cast<int16_t>((hi << 8) | in.u8());
    o.id = static_cast<int64_t>(in.u64());
    // A body too short for the fields fails here instead of passing as zeros.
    EXPECT_TRUE(in.ok);
    return o;
}

// The state of one CHANGE_TRANSACTION_STATE_REQ.
int readState(const wire::Request& r, int64_t trade = kTradeId) {
    // The trade id is checked on the way, so each caller also proves that the step belongs to its
    // trade. The state returned is 1 for lock, 2 for confirm and 3 for cancel.
    wire::Reader in(r.body);
    EXPECT_EQ(static_cast<int64_t>(in.u64()), trade);
    return in.u8();
}

// Puts a hero with coins and a known bag into the handler world and plays the server's side. Tests
// open a window with openTrade(), act on it, read the requests with sent() and feed answers
// through serverAdds() and serverState(). Since sent() hands over only what has gone out since the
// last call, each check covers just the steps after the previous one.
class TradeWindowTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        NetworkLogic::setHandler(&handler);
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        record->setName("Hero");
        record->setGoldcoin(kHeroCoins);
        Hero::makeInstance(std::move(record));
        // 1001 single, 1002 a stack of 7, 1003 bound, 1004–1007 more singles.
        putInBag({{1001, 1, 0}, {1002, 7, 0}, {1003, 1, 1}, {1004, 1, 0}, {1005, 1, 0}, {1006, 1, 0}, {1007, 1, 0}});
        // Drops whatever the setup itself sent, so a test's first read holds only its own
        // requests.
        sent();
    }
    void TearDown() override {
        // The pet manager is a singleton: without this, the pet added by one test would still be
        // in the grid of the next.
        PetDataManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }

    struct Stack {
        int64_t id;
        int16_t count;
        int8_t binding;
    };
    // The order of the stacks becomes the order of the bag, and the cell indices used in the tests
    // rest on it.
    void putInBag(std::vector<Stack> stacks) {
        std::vector<long long> ids;
        for (const Stack& s : stacks) {
            Item item;
            item.itemId = s.id;
            item.articleId = 900;
            item.count = s.count;
            item.binding = s.binding;
            ids.push_back(s.id);
            // The manager gets a heap copy because the local item ends with each turn of the loop.
            BagDataManager::Instance()->addItem(new Item(item));
        }
        BagDataManager::Instance()->setItemIdsInContainer(kContainerBag, ids);
    }

    // The invitation accepted at the alert and the server's opening of the trade.
    player_transaction* openTrade() {
        // Uses EXPECT rather than ASSERT throughout, since a fatal assertion can't be used in a
        // function that returns a value. If a step fails, the result may be null, so callers check
        // it before use.
        dispatch(handler, kNotifyTransactionReq, Wire().i32(kPartnerId).str("Trade with Lin?").bytes(), 31);
        EXPECT_EQ(AlertView::Instance()->queue().size(), 1u);
        // The failed expectation above doesn't stop the function, and front() on an empty queue is
        // undefined.
        if (!AlertView::Instance()->queue().empty()) {
            // A copy, so the message outlives any change the callback makes to the queue.
            AlertMsg msg = AlertView::Instance()->queue().front();
            UICenter::Instance()->alertViewCallback(msg, kAlertBtnSure);
        }
        std::vector<wire::Request> got = sent();
        EXPECT_EQ(typesOf(got), std::vector<uint32_t>{kNotifyTransactionRes});
        // The answered alert is cleared, so that later checks for an empty queue see only new
        // alerts.
        AlertView::Instance()->closeViewAndClearAllData();
        deliver(kSendTransactionRes, Wire().i64(kTradeId).str("").i32(kPartnerId));
        stepFrames(1);
        return player_transaction::openedView;
    }

    // Plays the server's word that an offer stands, for either side. Passing another trade id, or
    // a player outside the trade, makes a stray message; any id but the hero's goes out under the
    // name Lin.
    void serverAdds(int32_t player, int slot, int kind, int32_t count, int16_t position, int64_t id,
                    int64_t trade = kTradeId) {
        // The 900 is the article id that putInBag() gives its items.
        deliver(kAddItemRes, Wire().i32(player).str(player == kHeroId ? "Hero" : "Lin").i64(trade).i8(slot).i8(kind)
                                 .i32(count).i16(position).i64(id).i32(900).i32(12));
    }
    // Reports the state one side has reached: 0 is open, 1 locked, 2 confirmed and 3 cancelled.
    void serverState(int32_t player, int state, int64_t trade = kTradeId) {
        deliver(kStateRes, Wire().i32(player).i64(trade).i8(state));
    }
    // The index counts the cells of the window's grid, not the bag's places. Bound 1003 is left
    // out, so cell 1 is 1002, cell 2 is 1004 and cell 3 is 1005.
    UDPageCell* bagCell(player_transaction* w, int index) { return w->getBagGrid()->getCellAtIndex(index); }
    // The pet tip on the window root, if one shows.
    pet_detail_view* petTip() {
        // Returns the first match among the direct children, or null when there is none. The loop
        // condition covers a root without a child array.
        cocos2d::CCArray* children = root()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            if (auto* tip = dynamic_cast<pet_detail_view*>(children->objectAtIndex(i))) return tip;
        }
        return nullptr;
    }
    size_t tipsShown() {
        TipInstance* instant = TipsCenter::shared()->instant();
        // Tips still waiting in the queue count too, so the number doesn't depend on how many
        // bubbles fit on screen at once. Tests compare it with an earlier count rather than with a
        // fixed value.
        return instant ? instant->bubbles().size() + instant->queued() : 0;
    }
};

// Follows one trade all the way. Each step is checked twice: the request goes out but the window
// stays as it was, then the server's answer changes it.
TEST_F(TradeWindowTest, ATradeRunsFromTheInvitationThroughOffersAndBothLocksToTheResult) {
    player_transaction* w = openTrade();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(root()->getChildByTag(player_transaction::kTag), w);
    EXPECT_EQ(w->getTradeId(), kTradeId);
    EXPECT_EQ(w->getPartnerId(), kPartnerId);
    EXPECT_EQ(w->getBagItemIds(), (std::vector<long long>{1001, 1002, 1004, 1005, 1006, 1007})) << "bound items stay out";
    EXPECT_EQ(std::string(dynamic_cast<cocos2d::CCLabelProtocol*>(w->getMainButtonTitle())->getString()), shippedText("buttonLock"));

    // A single item goes on the second touch without a keypad; the slot waits for the server.
    UDPageCell* single = bagCell(w, 0);
    ASSERT_NE(single, nullptr);
    w->pageCellTouchedForTimes(w->getBagGrid(), single, 1);
    EXPECT_NE(single->getButtonMask(), nullptr) << "the transaction button shows";
    w->pageCellTouchedForTimes(w->getBagGrid(), single, 2);
    // The repeat comes while the first offer is unanswered; the item is already reserved, so no
    // second request goes out.
    w->pageCellTouchedForTimes(w->getBagGrid(), single, 2);
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kAddItemReq}) << "asked once";
    Offer o = readOffer(got[0]);
    EXPECT_EQ(o.trade, kTradeId);
    EXPECT_EQ(o.slot, 0);
    EXPECT_EQ(o.kind, 3);
    EXPECT_EQ(o.count, 1);
    // Item 1001 sits in cell 0 of the grid, and that index is what is sent.
    EXPECT_EQ(o.position, 0);
    EXPECT_EQ(o.id, 1001);
    // A negative iid marks an empty slot.
    EXPECT_LT(w->heroSlot(0).iid, 0) << "nothing shown before the server's answer";

    serverAdds(kHeroId, 0, 3, 1, 0, 1001);
    EXPECT_EQ(w->heroSlot(0).iid, 1001);
    // Both sides share one numbering of cells: the partner's slots start at 0 and the hero's at
    // 10, so hero slot 0 is cell 10 and partner slot 1 is cell 1.
    EXPECT_EQ(w->slotCell(10)->getIdentifier(), 1001);

    // The partner's goods, unknown to the hero's bag, are asked for so the tip can show them.
    serverAdds(kPartnerId, 2, 3, 4, 9, 7777);
    EXPECT_EQ(w->partnerSlot(2).iid, 7777);
    EXPECT_EQ(w->partnerSlot(2).num, 4);
    EXPECT_EQ(typesOf(sent()), std::vector<uint32_t>{kMultiItemInfoReq});
    // Coins travel as an offer too: kind 0 in slot 4, the amount as the count, and -1 for position
    // and id.
    serverAdds(kPartnerId, 4, 0, 1234567, -1, -1);
    EXPECT_STREQ(w->getPartnerCoinLabel()->getString(), "1,234,567");
    // A partner's pet in a slot is looked up with the partner's id.
    serverAdds(kPartnerId, 1, 4, 1, 0, 66);
    w->cellTouchedForTimes(w->slotCell(1), 1);
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kPetQueryReq});
    wire::Reader petQuery(got[0].body);
    // The owner's id comes before the pet's id in the query.
    EXPECT_EQ(static_cast<int32_t>(petQuery.u32()), kPartnerId);
    EXPECT_EQ(static_cast<int32_t>(petQuery.u32()), 66);

    // Coins: more than the hero holds is cut to his holding.
    w->coinAreaTouched();
    auto* keypad = dynamic_cast<NumberInputView*>(root()->getChildByTag(UICenter::kDepotKeyboardTag));
    ASSERT_NE(keypad, nullptr);
    // The keypad sets no limit for coins; the window cuts the amount once typing ends, so 9999
    // against 500 held sends 500.
    EXPECT_EQ(keypad->getUpperBound(), INT64_MAX);
    // Of these three endings only the last sends anything: the first has no keypad data and the
    // second has an amount of 0.
    w->keyboardFinished(nullptr, 5);
    _sKeyBoardData coins;
    coins.data1 = -1;
    coins.data2 = player_transaction::kCoinSlot;
    w->keyboardFinished(&coins, 0);
    w->keyboardFinished(&coins, 9999);
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kAddItemReq});
    o = readOffer(got[0]);
    EXPECT_EQ(o.slot, 4);
    EXPECT_EQ(o.kind, 0);
    EXPECT_EQ(o.count, kHeroCoins);
    EXPECT_EQ(o.position, -1);
    EXPECT_EQ(o.id, -1);
    serverAdds(kHeroId, 4, 0, kHeroCoins, -1, -1);
    EXPECT_STREQ(w->getHeroCoinLabel()->getString(), "500");

    // A stack asks for its count; a count of 0 sends nothing.
    w->pageCellTouchedForTimes(w->getBagGrid(), bagCell(w, 1), 2);
    keypad = dynamic_cast<NumberInputView*>(root()->getChildByTag(UICenter::kDepotKeyboardTag));
    ASSERT_NE(keypad, nullptr);
    // The bound is the size of the stack, 7 for item 1002.
    EXPECT_EQ(keypad->getUpperBound(), 7);
    _sKeyBoardData stack;
    stack.data1 = 1002;
    stack.data2 = 1;
    w->keyboardFinished(&stack, 0);
    w->keyboardFinished(&stack, 3);
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kAddItemReq});
    o = readOffer(got[0]);
    // Slot 0 is taken by 1001, so the next free one is 1. The position is 1 as well, because 1002
    // is in cell 1.
    EXPECT_EQ(o.slot, 1);
    EXPECT_EQ(o.count, 3);
    EXPECT_EQ(o.position, 1);
    serverAdds(kHeroId, 1, 3, 3, 1, 1002);

    // Taking back a slot: the second touch asks, the server's answer empties it.
    w->cellTouchedForTimes(w->slotCell(10), 1);
    EXPECT_NE(w->slotCell(10)->getButtonMask(), nullptr) << "the cancel button shows";
    w->cellTouchedForTimes(w->slotCell(10), 2);
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kDelItemReq});
    EXPECT_EQ(w->heroSlot(0).iid, 1001) << "still there until the server says";
    deliver(kDelItemRes, Wire().i32(kHeroId).i64(kTradeId).i8(0));
    EXPECT_LT(w->heroSlot(0).iid, 0);
    // An emptied cell goes back to the identifier -1.
    EXPECT_EQ(w->slotCell(10)->getIdentifier(), -1);

    // Lock: asked once; offers wait while the lock is asked for.
    w->transaction();
    w->transaction();
    w->pageCellTouchedForTimes(w->getBagGrid(), bagCell(w, 2), 2);
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kStateReq});
    EXPECT_EQ(readState(got[0]), 1);
    EXPECT_FALSE(w->getHeroLock()->isVisible()) << "not locked before the server says so";
    EXPECT_FALSE(w->getMainButton()->isEnabled());

    serverState(kHeroId, 1);
    EXPECT_EQ(w->getHeroState(), 1);
    EXPECT_TRUE(w->getHeroLock()->isVisible());
    EXPECT_FALSE(w->getMainButton()->isEnabled()) << "ahead of the partner";
    EXPECT_EQ(std::string(dynamic_cast<cocos2d::CCLabelProtocol*>(w->getMainButtonTitle())->getString()), shippedText("confirmTransaction"));
    // Calling the method directly goes past the disabled button, so the refusal has to come from
    // transaction() itself. The empty read after the locked-bag touches proves it.
    w->transaction();
    // Locked: the bag shows tips but no transaction button, and coins stay closed.
    UDPageCell* later = bagCell(w, 3);
    w->pageCellTouchedForTimes(w->getBagGrid(), later, 1);
    EXPECT_EQ(later->getButtonMask(), nullptr);
    w->pageCellTouchedForTimes(w->getBagGrid(), later, 2);
    w->coinAreaTouched();
    EXPECT_TRUE(sent().empty());

    serverState(kPartnerId, 1);
    EXPECT_TRUE(w->getPartnerLock()->isVisible());
    EXPECT_TRUE(w->getPartnerBarLock()->isVisible());
    // The button opens again only when the partner has caught up: both are now at state 1, and the
    // next step is the confirmation.
    EXPECT_TRUE(w->getMainButton()->isEnabled());
    w->transaction();
    w->transaction();
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kStateReq}) << "confirmed once";
    EXPECT_EQ(readState(got[0]), 2);
    serverState(kHeroId, 2);
    serverState(kPartnerId, 2);
    EXPECT_FALSE(w->getMainButton()->isEnabled());
    // Both sides have confirmed, so there is no further step; the empty read at the end of the
    // test covers this call too.
    w->transaction();

    // The result closes the window and sends no stray cancel.
    deliver(kResultNotify, Wire().i64(kTradeId).i8(0).str(""));
    EXPECT_EQ(player_transaction::openedView, nullptr);
    EXPECT_EQ(root()->getChildByTag(player_transaction::kTag), nullptr);
    // Result code 0 shows a shipped text in the fading alert. A failure, code 1, goes to the alert
    // queue with the server's own text instead.
    ASSERT_NE(FadeAlertView::current(), nullptr);
    EXPECT_EQ(std::string(FadeAlertView::current()->getLabel()->getString()), shippedText("TransactionSuccess"));
    EXPECT_TRUE(sent().empty());
}

// Covers both ways out: the cancel button, which waits for the server, and the close button, which
// doesn't.
TEST_F(TradeWindowTest, ACancelledTradeClosesOnTheServersWordAndLeavesTheBagAsItWas) {
    player_transaction* w = openTrade();
    ASSERT_NE(w, nullptr);
    w->pageCellTouchedForTimes(w->getBagGrid(), bagCell(w, 0), 2);
    serverAdds(kHeroId, 0, 3, 1, 0, 1001);
    serverAdds(kPartnerId, 0, 3, 2, 3, 8888);
    // Throws away the offer and the item lookup, so that the next read holds the cancel alone.
    sent();

    w->cancelClicked();
    w->cancelClicked();
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kStateReq}) << "cancelled once";
    EXPECT_EQ(readState(got[0]), 3);
    EXPECT_EQ(player_transaction::openedView, w) << "open until the server confirms";
    // With a cancel under way, neither locking nor offering gets through.
    w->transaction();
    w->pageCellTouchedForTimes(w->getBagGrid(), bagCell(w, 2), 2);
    EXPECT_TRUE(sent().empty());

    // The word comes for the partner, not the hero: a cancel from either side ends the trade.
    serverState(kPartnerId, 3);
    EXPECT_EQ(player_transaction::openedView, nullptr);
    EXPECT_EQ(root()->getChildByTag(player_transaction::kTag), nullptr);
    EXPECT_TRUE(sent().empty()) << "no second cancel on closing";
    BagDataManager* bag = BagDataManager::Instance();
    ASSERT_NE(bag->getItem(1001), nullptr);
    // An offer leaves the bag untouched even after the server has confirmed the slot; the window
    // only displays it.
    EXPECT_EQ(bag->getItem(1001)->count, 1);
    EXPECT_EQ(bag->getItem(1002)->count, 7);
    EXPECT_EQ(bag->getItemIndexInbag(1001), 0);
    EXPECT_EQ(bag->getItem(8888), nullptr) << "nothing of the partner's arrived";
    EXPECT_EQ(*bag->getItemIdsInContainer(kContainerBag), (std::vector<long long>{1001, 1002, 1003, 1004, 1005, 1006, 1007}));

    // Closed another way (the window's close button), the trade is cancelled once.
    w = openTrade();
    ASSERT_NE(w, nullptr);
    w->closeClicked();
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kStateReq});
    EXPECT_EQ(readState(got[0]), 3);
    // Unlike the cancel button, closing takes the window away at once, with no answer from the
    // server.
    EXPECT_EQ(player_transaction::openedView, nullptr);
}

// Goes through input that has to be ignored or refused, then the failed result and an invitation
// that arrives during a trade.
TEST_F(TradeWindowTest, StrayMessagesFullSlotsAndEmptyPursesChangeNothing) {
    player_transaction* w = openTrade();
    ASSERT_NE(w, nullptr);

    // Messages of another trade leave this one alone, the closing ones included.
    serverAdds(kPartnerId, 0, 3, 1, 0, 4444, kTradeId + 1);
    deliver(kDelItemRes, Wire().i32(kPartnerId).i64(kTradeId + 1).i8(0));
    serverState(kPartnerId, 3, kTradeId + 1);
    deliver(kResultNotify, Wire().i64(kTradeId + 1).i8(1).str("failed"));
    // These three carry the right trade id and are dropped for other reasons: a slot the window
    // doesn't have, an unknown kind, and a player who is on neither side.
    serverAdds(kPartnerId, 7, 3, 1, 0, 4445);
    serverAdds(kPartnerId, 0, 9, 1, 0, 4446);
    serverAdds(12345, 0, 3, 1, 0, 4447);
    EXPECT_EQ(player_transaction::openedView, w);
    for (int slot = 0; slot < player_transaction::kSlots; ++slot) {
        EXPECT_LT(w->partnerSlot(slot).iid, 0) << slot;
        EXPECT_LT(w->heroSlot(slot).iid, 0) << slot;
    }
    EXPECT_TRUE(AlertView::Instance()->queue().empty());
    EXPECT_TRUE(sent().empty());

    // Five slots asked for; the sixth offer tips and sends nothing.
    const int64_t items[] = {1001, 1004, 1005, 1006, 1007};
    // No answer is delivered in between, so a slot counts as taken from the moment it is asked
    // for. Otherwise all five would aim at slot 0.
    for (int i = 0; i < 5; ++i) w->offerBagItem(items[i]);
    EXPECT_EQ(sent().size(), 5u);
    const size_t tips = tipsShown();
    // Pets and items share the same slots, so a pet is refused once items have filled them.
    w->offerPet(66, 0);
    EXPECT_EQ(tipsShown(), tips + 1);
    EXPECT_TRUE(sent().empty());

    // With no coins a tap on the coin area tips and leaves the keypad closed. The coins going
    // raise the shipped money tip of their own.
    Hero::Instance()->getInfo()->setGoldcoin(0);
    // One tip came from the full slots and one from the coins dropping to 0.
    EXPECT_EQ(tipsShown(), tips + 2);
    stepFrames(60);
    cocos2d::CCNode* area = w->getCoinArea();
    ASSERT_NE(area, nullptr);
    const cocos2d::CCSize size = area->getContentSize();
    // A real touch at the centre of the area, in world coordinates, rather than a call to
    // coinAreaTouched(), so the hit test is covered as well.
    touch().tap(area->convertToWorldSpace(cocos2d::CCPoint(size.width / 2, size.height / 2)));
    EXPECT_EQ(root()->getChildByTag(UICenter::kDepotKeyboardTag), nullptr);
    EXPECT_EQ(tipsShown(), tips + 3);

    // A failed trade shows the server's reason.
    deliver(kResultNotify, Wire().i64(kTradeId).i8(1).str("Bag full"));
    EXPECT_EQ(player_transaction::openedView, nullptr);
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    EXPECT_EQ(AlertView::Instance()->queue().front().text, "Bag full");
    AlertView::Instance()->closeViewAndClearAllData();

    // An invitation during a trade is dropped; one after it is put to the player.
    w = openTrade();
    ASSERT_NE(w, nullptr);
    dispatch(handler, kNotifyTransactionReq, Wire().i32(99).str("Again?").bytes(), 40);
    EXPECT_TRUE(AlertView::Instance()->queue().empty());
    // The dropped invitation isn't answered with a refusal either; nothing at all goes back.
    EXPECT_TRUE(sent().empty());
}

// Both sides' pets show in a tip of the trade's own size, its text laid out to that size.
TEST_F(TradeWindowTest, PetsGoOnFromTheirGridAndEitherSidesPetShowsInItsTip) {
    Pet own;
    own.setId(41);
    own.setName("Rex");
    PetDataManager::Instance()->addPet(own);
    player_transaction* w = openTrade();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->getPetIds(), std::vector<int>{41});
    UDPageCell* cell = w->getPetGrid()->getCellAtIndex(0);
    ASSERT_NE(cell, nullptr);

    // A failed ASSERT inside a lambda leaves only the lambda, so the test goes on after it.
    const auto expectTipSize = [](pet_detail_view* tip, const char* which) {
        ASSERT_NE(tip, nullptr) << which;
        EXPECT_FLOAT_EQ(tip->getContentSize().width, 350) << which;
        EXPECT_FLOAT_EQ(tip->getContentSize().height, 410) << which;
        ASSERT_NE(tip->getScrollView(), nullptr) << which;
        // The margin is taken off on both sides, hence twice.
        EXPECT_FLOAT_EQ(tip->getScrollView()->getViewSize().width, 350 - 2 * show_tips_view::kMargin) << which;
        EXPECT_FLOAT_EQ(tip->getScrollView()->getViewSize().height, 410 - 2 * show_tips_view::kMargin) << which;
    };
    w->pageCellTouchedForTimes(w->getPetGrid(), cell, 1);
    expectTipSize(petTip(), "the hero's pet");
    EXPECT_NE(cell->getButtonMask(), nullptr) << "the transaction button shows";
    w->pageCellTouchedForTimes(w->getPetGrid(), cell, 2);
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kAddItemReq});
    Offer o = readOffer(got[0]);
    EXPECT_EQ(o.slot, 0);
    EXPECT_EQ(o.kind, 4);
    EXPECT_EQ(o.count, 1);
    EXPECT_EQ(o.position, 0) << "the pet's place in its grid";
    EXPECT_EQ(o.id, 41);

    // The partner's pet: looked up on a touch, shown when the answer for that slot arrives.
    serverAdds(kPartnerId, 3, 4, 1, 0, 66);
    w->cellTouchedForTimes(w->slotCell(3), 1);
    EXPECT_EQ(typesOf(sent()), std::vector<uint32_t>{kPetQueryReq});
    // The tip showing at this moment, if there is one; the two answers below are told apart by
    // whether it has been replaced.
    pet_detail_view* before = petTip();
    // Calls the handler directly with ready-made pets, so the decoding of this message isn't
    // exercised here.
    const auto answer = [&](int32_t petId) {
        std::vector<std::unique_ptr<Pet>> pets;
        pets.push_back(std::make_unique<Pet>());
        pets.back()->setId(petId);
        pets.back()->setName("Lin's pet");
        std::vector<PetSkillPojo> skills;
        handler.handle_PET_QUERY_DATA_RES(1, kPartnerId, pets, skills);
    };
    answer(67);
    EXPECT_EQ(petTip(), before) << "another pet than the touched slot's";
    answer(66);
    EXPECT_NE(petTip(), before);
    expectTipSize(petTip(), "the partner's pet");
}

// A step or an offer the server leaves unanswered is given up after a while, so the window never
// stays blocked and the reserved slot and item are free again; an answer that refuses ends the
// wait at once.
TEST_F(TradeWindowTest, ARefusedOrUnansweredStepOrOfferEndsItsWait) {
    player_transaction* w = openTrade();
    ASSERT_NE(w, nullptr);
    const auto waitFor = [this](double seconds) {
        // Time passes only by stepping frames. The two extra frames make up for the cast rounding
        // down: at an interval of 1/60, 1.5 seconds come to about 92 frames.
        stepFrames(static_cast<unsigned>(seconds / director()->getAnimationInterval()) + 2);
    };
    w->transaction();
    EXPECT_EQ(typesOf(sent()), std::vector<uint32_t>{kStateReq});
    EXPECT_FALSE(w->getMainButton()->isEnabled()) << "waiting for the server";
    serverState(kHeroId, 0);  // the same state again: refused
    EXPECT_TRUE(w->getMainButton()->isEnabled());

    w->transaction();
    EXPECT_EQ(typesOf(sent()), std::vector<uint32_t>{kStateReq});
    // The wait still holds after 9 seconds and is over after another 1.5, so the limit being
    // tested lies between 9 and about 10.5 seconds.
    waitFor(9);
    EXPECT_FALSE(w->getMainButton()->isEnabled());
    waitFor(1.5);
    EXPECT_TRUE(w->getMainButton()->isEnabled()) << "the silence is given up";
    w->transaction();
    ASSERT_EQ(typesOf(sent()), std::vector<uint32_t>{kStateReq}) << "the step may be asked again";
    // Ends the third wait. Offers are held back while a lock is asked for, so the part below would
    // send nothing without this.
    serverState(kHeroId, 0);

    // An offer nobody answers keeps its item and slot only for a while.
    w->pageCellTouchedForTimes(w->getBagGrid(), bagCell(w, 0), 2);
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kAddItemReq});
    EXPECT_EQ(readOffer(got[0]).slot, 0);
    w->pageCellTouchedForTimes(w->getBagGrid(), bagCell(w, 0), 2);
    EXPECT_TRUE(sent().empty()) << "still reserved";
    waitFor(10.5);
    // The same touch as the one refused above; only the elapsed time makes the difference.
    w->pageCellTouchedForTimes(w->getBagGrid(), bagCell(w, 0), 2);
    got = sent();
    ASSERT_EQ(typesOf(got), std::vector<uint32_t>{kAddItemReq});
    EXPECT_EQ(readOffer(got[0]).slot, 0) << "the slot is free again";
    EXPECT_EQ(readOffer(got[0]).id, 1001);
}

// The two name lines are laid out at one size with their outline; a cell's tip stands on the
// cell's centre.
TEST_F(TradeWindowTest, NameLinesAreOneStrokedSizeAndTipsStandOnTheCellsCentre) {
    player_transaction* w = openTrade();
    ASSERT_NE(w, nullptr);
    int lines = 0;
    cocos2d::CCArray* children = w->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* line = dynamic_cast<TagNode*>(children->objectAtIndex(i));
        // Only the window's direct children are looked at, and those that aren't name lines are
        // skipped.
        if (!line) continue;
        ++lines;
        int labels = 0;
        for (unsigned j = 0; line->getChildren() && j < line->getChildren()->count(); ++j) {
            auto* label = dynamic_cast<cocos2d::CCLabelTTF*>(line->getChildren()->objectAtIndex(j));
            if (!label) continue;
            ++labels;
            EXPECT_FLOAT_EQ(label->getFontSize(), 24) << label->getString();
            // The outline is recognised by the shader: a label drawn without a stroke would have
            // another program.
            EXPECT_EQ(label->getShaderProgram(),
                      cocos2d::CCShaderCache::sharedShaderCache()->programForKey("label_stroke"))
                << label->getString();
        }
        // Without this count, a line with no labels would pass, since the checks in the loop would
        // not run.
        EXPECT_GE(labels, 2) << "the name and the level";
    }
    EXPECT_EQ(lines, 1) << "the hero's line (the partner is not on the map)";

    UDPageCell* cell = bagCell(w, 0);
    ASSERT_NE(cell, nullptr);
    w->pageCellTouchedForTimes(w->getBagGrid(), cell, 1);
    ItemInfoView* tip = nullptr;
    for (unsigned i = 0; root()->getChildren() && i < root()->getChildren()->count(); ++i) {
        // With several tips on the root, the last one wins.
        if (auto* found = dynamic_cast<ItemInfoView*>(root()->getChildren()->objectAtIndex(i))) tip = found;
    }
    ASSERT_NE(tip, nullptr);
    const cocos2d::CCSize size = cell->getContentSize();
    // The cell and the tip have different parents, so both points are turned into world
    // coordinates before they are compared.
    const cocos2d::CCPoint centre = cell->convertToWorldSpace(cocos2d::CCPoint(size.width / 2, size.height / 2));
    const cocos2d::CCPoint at = root()->convertToWorldSpace(tip->getPosition());
    EXPECT_FLOAT_EQ(at.x, centre.x);
    EXPECT_FLOAT_EQ(at.y, centre.y);
    // The position is the tip's centre only with this anchor; with another one, the two equal
    // points above would prove nothing about the centre.
    EXPECT_EQ(tip->getAnchorPoint(), cocos2d::CCPoint(0.5f, 0.5f));
}

}  // namespace
}  // namespace handlertest
